// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Who holds the copyright and under which licence the program may be used, as the command line
// tells it.

#include <QString>

// The lines --version prints after its first one, in the GNU style: the copyright, the
// licence (translated) and the absence of warranty. Each line ends in "\n".
QString copyright_notice();

// What --help and /? end with: on Windows, where the help is all a console user sees of the
// program, an empty line and copyright_notice(); elsewhere (where the manual page tells it)
// nothing.
QString help_notice();
