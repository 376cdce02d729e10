// Launch list: running it and editing it.

#include "launcher_window.h"
#include "message_box.h"
#include "process_start.h"
#include "profile_format.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

#include <chrono>
#include <thread>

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

// Returns when clock has passed deadline_ns, running the event loop meanwhile so that the window
// keeps repainting. Qt's default coarse timers may be 5% off, 15 s on a 300 s pause; a precise
// timer counts whole milliseconds and wakes up to one or two late, so it is set to end a
// millisecond early and the rest is slept off on the clock.
void wait_until(const QElapsedTimer &clock, qint64 deadline_ns)
{
    constexpr qint64 ms = 1000000;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (qint64 left = deadline_ns - clock.nsecsElapsed(); left > 0;
         left = deadline_ns - clock.nsecsElapsed()) {
        if (left <= 2 * ms) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(left));
            continue;
        }
        timer.start(int(left / ms) - 1);
        loop.exec();
    }
}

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
    const qint64 delay_ns = qint64(delay_spin->value()) * 1000000000;
    QStringList paths;
    for (int row = 0; row < listWidget->count(); ++row)
        paths.append(listWidget->item(row)->text());

    {
        launching = true;
        BusyWindow busy(this);
        QElapsedTimer clock;
        clock.start();
        // Start i is due at i times the delay after the click; an error box moves the
        // following starts back by the time it was open.
        qint64 due_ns = 0;
        for (int i = 0; i < paths.size(); ++i) {
            const StartResult result = start_detached(paths[i].toStdString());
            if (!result.ok) {
                message_box::critical(this, "Error",
                                      "Failed to start " + paths[i] + "\n" + "Error " +
                                          QString::number(result.error_code) + ": " +
                                          QString::fromStdString(result.message));
                due_ns = clock.nsecsElapsed();
            }
            if (i < paths.size() - 1 && delay_ns > 0) {
                due_ns += delay_ns;
                wait_until(clock, due_ns);
            }
        }
        launching = false;
    }

    // A close request made during the sequence was held back until now.
    if (close_pending) {
        close_pending = false;
        close();
    }
}

namespace {

// Programs on Windows end in .exe, and shortcuts to them in .lnk; elsewhere programs mostly
// carry no extension at all, so every file is offered as well (desktop entries among them).
QString program_file_filter()
{
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        return "Executable Files (*.exe);;Shortcuts (*.lnk)";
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
    // A shortcut is kept as the shortcut, not as its target: its arguments and working
    // directory are what it is chosen for (only Windows would resolve it).
    const QStringList chosen =
        QFileDialog::getOpenFileNames(this, "Select EXE Files", QString(), program_file_filter(),
                                      nullptr, QFileDialog::DontResolveSymlinks);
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
