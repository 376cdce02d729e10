// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window_main.h"

#include "core/language/translations.h"
#include "launcher_window.h"
#include "window/gui_application.h"
#include "window/message_box.h"
#include "window/startup.h"

#include <QApplication>

#include <memory>

int run_window(int &argc, char **argv)
{
    const bool gl_skipped = skip_unused_gl_integration();
    set_gui_attributes();
    QApplication app(argc, argv);
    install_translations();
    identify_application();
    read_icon_theme();
    MultiProfileLauncher window;
    if (!window.is_usable())
        return 1;
    // The icon after the first paint; the benchmarks' hook, installed after it, notes the
    // paint before the icon is read.
    after_first_paint(&window, set_application_icon);
    quit_after_first_paint_if_asked(&window);
    window.show();
    restore_gl_integration(gl_skipped);
    return app.exec();
}

void show_failure_box(int &argc, char **argv, const QString &title, const QString &text)
{
    std::unique_ptr<QApplication> gui;
    if (!QCoreApplication::instance()) {
        // No program is started any more: the box may skip the OpenGL integration for good.
        skip_unused_gl_integration();
        set_gui_attributes();
        gui = std::make_unique<QApplication>(argc, argv);
        install_translations();
        identify_application();
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        message_box::critical(nullptr, title, text);
}
