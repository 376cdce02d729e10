// Launch list: running it and editing it.

#include "launcher_window.h"

#include <QListWidget>

void MultiProfileLauncher::run_exes_with_delay()
{
}

void MultiProfileLauncher::add_exes()
{
}

void MultiProfileLauncher::remove_selected_exe()
{
}

void MultiProfileLauncher::move_up()
{
}

void MultiProfileLauncher::move_down()
{
}

bool MultiProfileLauncher::is_in_list(const QString &filepath) const
{
    for (int row = 0; row < listWidget->count(); ++row) {
        if (listWidget->item(row)->text() == filepath)
            return true;
    }
    return false;
}
