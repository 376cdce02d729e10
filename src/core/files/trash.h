// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Moving a file to the desktop's Trash (the freedesktop Trash, the Recycle Bin on Windows), so
// that a file manager can restore it.

#include <QString>

// Moves the file at path to the Trash. True when it is there (location, when given, then says
// where); false when the Trash cannot take it (no Trash on its drive, none that can be made, a
// name too long for its records), and then the file is still at path. A symbolic link goes to
// the Trash itself, not its target.
bool move_to_trash(const QString &path, QString *location = nullptr);
