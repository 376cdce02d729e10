// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window_main.h"

#include "core/cli/box_platform.h"
#include "core/language/translations.h"
#include "launcher_window.h"
#include "window/gui_application.h"
#include "window/message_box.h"
#include "window/startup.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Whether destroying the QApplication may hang the process for good: Qt 5.15's Wayland
// platform, once a window has been closed on a loaded machine, can wait at its teardown for a
// read of the compositor's events that its main thread prepared and never finished (seen on
// sway with a bare QMessageBox too). The process, which ends right after, is spared it.
bool teardown_may_hang()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

// The box's application where destroying it may hang (teardown_may_hang); reachable, so that
// no leak is reported at the process's end.
QApplication *kept_box_application = nullptr;

// Qt 5 starts on X11 unless told otherwise, and aborts where no X server is: in a Wayland
// session that gave the program WAYLAND_DISPLAY alone (a systemd user unit, a compositor's own
// launcher). There, asked for no platform, the window starts on the one the command line's box
// would use. Nothing changes where DISPLAY is set or a platform is asked for.
QByteArray platform_for_window(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QByteArray();
    PlatformAsked asked;
    for (int i = 1; i < argc; ++i) {
        // Qt takes its options with one dash or two.
        QByteArray option(argv[i]);
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform" || option == "-display")
            return QByteArray();
        if (option == "-platformpluginpath" && i + 1 < argc)
            asked.plugin_path = QString::fromLocal8Bit(argv[i + 1]);
    }
    return platform_for_box(asked).toLocal8Bit();
}

} // namespace

int run_window(int &argc, char **argv)
{
    const bool gl_skipped = skip_unused_gl_integration();
    set_gui_attributes();
    const QByteArray platform = platform_for_window(argc, argv);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    // Chosen for this program alone: the programs it starts choose their own.
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    install_translations();
    identify_application();
    read_icon_theme();
    int status = 0;
    {
        MultiProfileLauncher window;
        if (!window.is_usable())
            return 1;
        // The icon after the first paint; the benchmarks' hook, installed after it, notes the
        // paint before the icon is read.
        after_first_paint(&window, set_application_icon);
        quit_after_first_paint_if_asked(&window);
        window.show();
        restore_gl_integration(gl_skipped);
        status = app.exec();
    }
    // The window has saved its profile when it closed, and is gone.
    if (teardown_may_hang()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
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
    // Left in place for the caller, whose process ends next (window_main.h).
    if (gui && teardown_may_hang())
        kept_box_application = gui.release();
}
