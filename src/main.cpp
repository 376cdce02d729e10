// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The program: the command line when it is asked for, the window otherwise. The executable
// stands on Qt Core alone; the window and the command line's box come from the window's
// module, loaded only for them.

#include "core/cli/command_line.h"
#include "core/program/window_module.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (!wants_command_line(argc, argv))
        return run_window_module(argc, argv);
    const int status = run_command_line(argc, argv, show_failure_box_of_window_module);
    // The box's application, left in place where destroying it could hang (FailureBox): the
    // process ends without its teardown.
    if (QCoreApplication::instance()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
