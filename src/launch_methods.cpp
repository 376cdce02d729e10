// Launch list: running it and editing it.

#include "launch_sequence.h"
#include "launcher_window.h"
#include "message_box.h"
#include "profile_format.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QSpinBox>

namespace {

// The window while a launch sequence runs: its controls are disabled, so what the user clicks or
// types meanwhile is dropped rather than queued for later, and it shows a wait cursor. The
// window itself stays enabled, so that it repaints, takes close requests, and the message boxes
// the sequence opens (windows of their own) stay usable.
class BusyWindow {
  public:
    explicit BusyWindow(QWidget *window)
        : window_(window), had_cursor_(window->testAttribute(Qt::WA_SetCursor)),
          cursor_(window->cursor()), focus_(window->focusWidget())
    {
        const auto children =
            window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child->isWindow() || qobject_cast<QLabel *>(child) || !child->isEnabled())
                continue;
            child->setEnabled(false);
            disabled_.append(child);
        }
        window->setCursor(Qt::WaitCursor);
    }

    ~BusyWindow()
    {
        for (const QPointer<QWidget> &child : disabled_) {
            if (child)
                child->setEnabled(true);
        }
        if (had_cursor_)
            window_->setCursor(cursor_);
        else
            window_->unsetCursor();
        if (focus_ && focus_->isEnabled())
            focus_->setFocus();
    }

    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

  private:
    QWidget *window_;
    bool had_cursor_;
    QCursor cursor_;
    QPointer<QWidget> focus_;
    QList<QPointer<QWidget>> disabled_;
};

} // namespace

void MultiProfileLauncher::run_exes_with_delay()
{
    // The controls are disabled while a sequence runs; this guards a call made another way.
    if (launching)
        return;
    if (listWidget->count() == 0) {
        message_box::warning(this, "No Files", "Please add EXE files first.");
        return;
    }
    QStringList paths;
    for (int row = 0; row < listWidget->count(); ++row)
        paths.append(listWidget->item(row)->text());

    {
        launching = true;
        BusyWindow busy(this);
        LaunchSequence sequence(paths, delay_spin->value());
        connect(&sequence, &LaunchSequence::start_failed, this,
                [this](int, const QString &path, const StartResult &result) {
                    message_box::critical(this, "Error",
                                          "Failed to start " + path + "\n" +
                                              start_failure_text(result));
                });
        // The window keeps repainting while the sequence waits for its next start.
        QEventLoop loop;
        connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
        sequence.start();
        if (sequence.is_running())
            loop.exec();
        launching = false;
    }

    // A close request made during the sequence was held back until now.
    if (close_pending) {
        close_pending = false;
        close();
    }
}

namespace {

bool on_windows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

// Programs on Windows end in .exe; elsewhere they mostly carry no extension at all, so every
// file is offered as well.
QString program_file_filter()
{
    if (on_windows())
        return "Executable Files (*.exe)";
    return "Executable Files (*.exe);;All Files (*)";
}

// The filter the file dialog opens with: elsewhere than on Windows, every file, or a folder of
// programs would look empty.
QString preselected_program_filter()
{
    return on_windows() ? "Executable Files (*.exe)" : "All Files (*)";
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
    QString filter = preselected_program_filter();
    const QStringList chosen = QFileDialog::getOpenFileNames(this, "Select EXE Files", QString(),
                                                             program_file_filter(), &filter);
    QStringList refused;
    for (const QString &path : chosen) {
        if (!can_keep_in_profile(path))
            refused.append(path);
        else if (!is_in_list(path))
            listWidget->addItem(path);
    }
    if (!refused.isEmpty())
        message_box::warning(this, "Unsupported Path",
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
