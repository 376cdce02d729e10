// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Text for the standard streams, whatever the system: the command line's output and reports,
// and the executable's own line when the window cannot be loaded.

#include "os/console.h"

class QString;

// Writes text to the standard stream whole, in the encoding the system's streams take (UTF-8
// on Windows, which a console shows as UTF-16; the locale's elsewhere); false, with errno set,
// when not all of it could be written.
bool write_standard_text(StandardStream stream, const QString &text);
