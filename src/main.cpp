#include "command_line.h"
#include "gui_application.h"
#include "launcher_window.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (wants_command_line(argc, argv))
        return run_command_line(argc, argv);

    const bool gl_skipped = skip_unused_gl_integration();
    set_gui_attributes();
    QApplication app(argc, argv);
    identify_application();
    MultiProfileLauncher window;
    if (!window.is_usable())
        return 1;
    quit_after_first_paint_if_asked(&window);
    window.show();
    restore_gl_integration(gl_skipped);
    return app.exec();
}
