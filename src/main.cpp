#include "launcher_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MultiProfileLauncher window;
    if (!window.is_usable())
        return 1;
    window.show();
    return app.exec();
}
