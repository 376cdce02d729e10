#include "launcher_window.h"
#include "startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    const bool gl_skipped = skip_unused_gl_integration();
    // Qt reads these when the application object is created.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    // How the desktop knows the program. Profiles do not depend on these names: they stay in
    // "profiles" under the working directory.
    QApplication::setApplicationName("simple-dovrant");
    QApplication::setApplicationVersion(DOVRANT_VERSION);
    QApplication::setOrganizationName("Dovrant");
    QApplication::setOrganizationDomain("dovrant.org");
    QGuiApplication::setDesktopFileName("org.dovrant.SimpleDovrant");
    Q_INIT_RESOURCE(resources);
    QApplication::setWindowIcon(window_icon());
    MultiProfileLauncher window;
    if (!window.is_usable())
        return 1;
    quit_after_first_paint_if_asked(&window);
    window.show();
    restore_gl_integration(gl_skipped);
    return app.exec();
}
