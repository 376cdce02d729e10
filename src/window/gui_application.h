// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Making the QApplication the same way for the window and for the command line's box: how the
// desktop knows the program once it exists (what Qt reads before it is created is
// set_gui_attributes, in startup.h).

// The program's names, version and desktop entry, and the window's resources registered.
// Profiles do not depend on these names: they stay in "profiles" under the working directory.
// Call once the QApplication exists.
void identify_application();

// The window icon compiled in, for every window of the application that has none of its own,
// those shown already included. The main window takes it once it has painted for the first
// time: decoding its images is no part of what the user waits for to see the window, and the
// title bar and the task bar show it a moment later; a message box shown before that takes it
// first. Call after identify_application().
void set_application_icon();
