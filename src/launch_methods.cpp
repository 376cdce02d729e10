// Launch list: running it and editing it.

#include "launcher_window.h"
#include "profile_format.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QOperatingSystemVersion>

void MultiProfileLauncher::run_exes_with_delay()
{
}

namespace {

// Programs on Windows end in .exe; elsewhere they mostly carry no extension at all, so every
// file is offered as well.
QString program_file_filter()
{
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        return "Executable Files (*.exe)";
    return "Executable Files (*.exe);;All Files (*)";
}

// Whether path comes back whole from a profile file: a line break would split it and white
// space at either end would be trimmed away when the profile is next loaded.
bool can_keep_in_profile(const QString &path)
{
    return !path.contains('\n') && !path.contains('\r') && trim_profile_space(path) == path;
}

} // namespace

void MultiProfileLauncher::add_exes()
{
    const QStringList chosen =
        QFileDialog::getOpenFileNames(this, "Select EXE Files", QString(), program_file_filter());
    QStringList refused;
    for (const QString &path : chosen) {
        if (!can_keep_in_profile(path))
            refused.append(path);
        else if (!is_in_list(path))
            listWidget->addItem(path);
    }
    if (!refused.isEmpty())
        QMessageBox::warning(this, "Unsupported Path",
                             "These files cannot be kept in a profile, because their paths hold a "
                             "line break or begin or end with white space:\n" +
                                 refused.join('\n'));
    save_profile();
}

void MultiProfileLauncher::remove_selected_exe()
{
    const int row = listWidget->currentRow();
    if (row < 0)
        return;
    // The view makes the following entry current (the previous one after the last).
    delete listWidget->takeItem(row);
    save_profile();
}

void MultiProfileLauncher::move_up()
{
    const int row = listWidget->currentRow();
    if (row > 0) {
        listWidget->insertItem(row - 1, listWidget->takeItem(row));
        listWidget->setCurrentRow(row - 1);
    }
    save_profile();
}

void MultiProfileLauncher::move_down()
{
    const int row = listWidget->currentRow();
    if (row >= 0 && row < listWidget->count() - 1) {
        listWidget->insertItem(row + 1, listWidget->takeItem(row));
        listWidget->setCurrentRow(row + 1);
    }
    save_profile();
}

bool MultiProfileLauncher::is_in_list(const QString &filepath) const
{
    for (int row = 0; row < listWidget->count(); ++row) {
        if (listWidget->item(row)->text() == filepath)
            return true;
    }
    return false;
}
