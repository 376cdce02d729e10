// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/gui_application.h"

#include "window/startup.h"

#include <QApplication>
#include <QIcon>

void identify_application()
{
    QApplication::setApplicationName("simple-dovrant");
    QApplication::setApplicationVersion(DOVRANT_VERSION);
    QApplication::setOrganizationName("Dovrant");
    QApplication::setOrganizationDomain("dovrant.org");
    // The desktop entry's name, without its ".desktop" suffix, as Qt expects it.
    QGuiApplication::setDesktopFileName("org.dovrant.SimpleDovrant");
    // Registers the resources even where a static library's own registration would be dropped at
    // linking. The macro must stay outside any namespace.
    Q_INIT_RESOURCE(resources);
}

void set_application_icon()
{
    QApplication::setWindowIcon(window_icon());
}
