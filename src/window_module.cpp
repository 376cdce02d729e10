// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The window's module: the two entry points the program's executable looks up in it
// (core/program/window_module.cpp). Only these are exported; the rest of the module, the
// window's library and the Core it stands on, stays inside it.

#include "window_main.h"

#include <QString>

extern "C" DOVRANT_MODULE_EXPORT int dovrant_run_window(int *argc, char **argv)
{
    return run_window(*argc, argv);
}

extern "C" DOVRANT_MODULE_EXPORT void
dovrant_show_failure_box(int *argc, char **argv, const QString *title, const QString *text)
{
    show_failure_box(*argc, argv, *title, *text);
}
