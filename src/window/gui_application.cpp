#include "window/gui_application.h"

#include "window/startup.h"

#include <QApplication>
#include <QIcon>

void set_gui_attributes()
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // A screen at 150 % gets the window at 1.5 times its size, not rounded up to twice.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void identify_application()
{
    QApplication::setApplicationName("simple-dovrant");
    QApplication::setApplicationVersion(DOVRANT_VERSION);
    QApplication::setOrganizationName("Dovrant");
    QApplication::setOrganizationDomain("dovrant.org");
    QGuiApplication::setDesktopFileName("org.dovrant.SimpleDovrant");
    Q_INIT_RESOURCE(resources);
    QApplication::setWindowIcon(window_icon());
}
