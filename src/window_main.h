// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The window's side of the program: what main() does when the window is asked for, and the
// box through which the command line tells a person of failures. The program's executable
// reaches both through the window's module (window_module.cpp), loaded only when needed, so
// that the command line never loads Qt Gui or Widgets.

class QString;

// Makes the QApplication, shows the window and runs it; returns the process's exit status. On
// Wayland, where Qt's teardown can hang, it ends the process itself with that status once the
// window has closed.
int run_window(int &argc, char **argv);

// Shows a critical box titled title with text, and returns once a person has closed it. Makes
// the QApplication for it when no application object exists; an existing QApplication is used
// as it is, and nothing is shown while only a QCoreApplication exists. On Wayland, where Qt's
// teardown can hang, the QApplication it made is left in place: the caller ends the process
// without destroying it.
void show_failure_box(int &argc, char **argv, const QString &title, const QString &text);
