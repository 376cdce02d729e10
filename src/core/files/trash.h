// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Moving a file to the desktop's Trash (the freedesktop Trash, the Recycle Bin on Windows), so
// that a file manager can restore it.

#include <QString>

#include <functional>

// Moves the file at path to the Trash. True when it is there, in the place the system named
// (location, when given, then says where); false when the Trash cannot take it (no Trash on its
// drive, none that can be made, a name too long for its records, a system that reports the file
// moved but names no place in a Trash), and then the file is still at path. A symbolic link
// goes to the Trash itself, not its target.
bool move_to_trash(const QString &path, QString *location = nullptr);

// The system's move to the Trash, as QFile::moveToTrash: true when it reports the file moved,
// with where it says it put it (empty when it names no place).
using SystemTrashMove = std::function<bool(const QString &path, QString *location)>;
// move_to_trash with the system's move given (a test's stand-in for it).
bool move_to_trash_with(const QString &path, QString *location, const SystemTrashMove &system_move);
