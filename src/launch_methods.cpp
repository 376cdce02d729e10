// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Launch list: running it and editing it.

#include "core/launch/launch_sequence.h"
#include "core/profiles/profile_folder_watch.h"
#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "os/regular_file.h"
#include "window/dropped_files.h"
#include "window/folder_opening.h"
#include "window/list_edit_commands.h"
#include "window/message_box.h"
#include "window/quoted_text.h"
#include "window/run_progress_description.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QEventLoopLocker>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QUndoStack>
#include <QUrl>

#include <functional>

namespace {

// The window while a launch sequence runs: its controls are disabled but the Stop button and the
// list, so what the user clicks or types into them meanwhile is dropped rather than queued for
// later, and it shows a wait cursor. The list can still be scrolled and read (its edit commands
// refuse to act while the sequence runs), with the usual cursor. The window itself stays
// enabled, so that it repaints, takes close requests, and the message boxes the sequence opens
// (windows of their own) stay usable.
class BusyWindow {
  public:
    BusyWindow(QWidget *window, QWidget *stop_button, QWidget *list)
        : window_(window), list_(list), had_cursor_(window->testAttribute(Qt::WA_SetCursor)),
          list_had_cursor_(list->testAttribute(Qt::WA_SetCursor)), cursor_(window->cursor()),
          list_cursor_(list->cursor())
    {
        // Space and Enter stop the sequence, wherever the focus was. Given first, so that the
        // focus moves straight there, not through each control disabled below.
        stop_button->setFocus();
        const auto children =
            window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child == stop_button || child == list || child->isWindow() ||
                qobject_cast<QLabel *>(child) || !child->isEnabled())
                continue;
            child->setEnabled(false);
            disabled_.append(child);
        }
        window->setCursor(Qt::WaitCursor);
        list->setCursor(Qt::ArrowCursor);
    }

    // The focus goes to the list: a key pressed once too often while the last box is dismissed
    // must not start the profile again.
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
        if (list_had_cursor_)
            list_->setCursor(list_cursor_);
        else
            list_->unsetCursor();
        if (window_->isVisible())
            list_->setFocus();
    }

    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

  private:
    QWidget *window_;
    QWidget *list_;
    bool had_cursor_;
    bool list_had_cursor_;
    QCursor cursor_;
    QCursor list_cursor_;
    QList<QPointer<QWidget>> disabled_;
};

// The list while a launch sequence runs: the entry that starts next is made current and
// scrolled into view, as the countdown to it runs. Once the sequence is over the entry that was
// current before is again.
class NextEntryMark : public QObject {
  public:
    NextEntryMark(QListWidget *list, LaunchSequence *sequence)
        : list_(list), sequence_(sequence), row_(list->currentRow())
    {
        connect(sequence, &LaunchSequence::pause_began, this, &NextEntryMark::mark_next);
        mark(0);
    }

    ~NextEntryMark() override
    {
        list_->setCurrentRow(row_);
        if (QListWidgetItem *item = list_->currentItem())
            list_->scrollToItem(item);
    }

    NextEntryMark(const NextEntryMark &) = delete;
    NextEntryMark &operator=(const NextEntryMark &) = delete;

  private:
    void mark_next() { mark(sequence_->tried()); }

    void mark(int row)
    {
        if (row < 0 || row >= list_->count())
            return;
        list_->setCurrentRow(row);
        list_->scrollToItem(list_->item(row));
    }

    QListWidget *list_;
    LaunchSequence *sequence_;
    int row_;
};

constexpr qint64 kSecond = 1000000000;
constexpr qint64 kMillisecond = 1000000;

// The run button while a launch sequence runs: pressing it, or Escape anywhere in its window,
// stops the sequence, and its text tells how far the sequence has got. During a pause it counts
// the time to the next start down in whole seconds, rounded up, and changes on each whole second
// before the start is due, measured from the sequence's own due time so that it cannot drift.
class StopButton : public QObject {
  public:
    StopButton(QPushButton *button, LaunchSequence *sequence)
        : button_(button), sequence_(sequence), text_(button->text()),
          accessible_name_(button->accessibleName()), description_(button),
          had_cursor_(button->testAttribute(Qt::WA_SetCursor)), cursor_(button->cursor()),
          escape_(QKeySequence(Qt::Key_Escape), button->window())
    {
        button->setAccessibleName(MultiProfileLauncher::tr("Stop starting programs"));
        // The window shows a wait cursor; this one control still takes clicks.
        button->setCursor(Qt::ArrowCursor);
        connect(button, &QPushButton::clicked, sequence, &LaunchSequence::stop);
        connect(&escape_, &QShortcut::activated, sequence, &LaunchSequence::stop);
        connect(sequence, &LaunchSequence::program_started, this, &StopButton::show_progress);
        connect(sequence, &LaunchSequence::pause_began, this, &StopButton::show_progress);
        // Before the failure's box opens, if connected before it: no countdown while it is open.
        connect(sequence, &LaunchSequence::start_failed, this, &StopButton::show_progress);
        tick_.setSingleShot(true);
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, &StopButton::show_progress);
        // At once, with no event between the last start and the end that could show the text
        // of the last start.
        connect(sequence, &LaunchSequence::finished, this, &StopButton::restore);
    }

    ~StopButton() override { restore(); }

    StopButton(const StopButton &) = delete;
    StopButton &operator=(const StopButton &) = delete;

  private:
    void restore()
    {
        tick_.stop();
        button_->setText(text_);
        button_->setAccessibleName(accessible_name_);
        description_.restore();
        if (had_cursor_)
            button_->setCursor(cursor_);
        else
            button_->unsetCursor();
    }

    void show_progress()
    {
        const QString started = QString::number(sequence_->started());
        QString text =
            MultiProfileLauncher::tr("Stop (%1 of %n started)", nullptr, sequence_->count())
                .arg(started);
        const qint64 left = sequence_->next_start_in_ns();
        tick_.stop();
        if (left > 0) {
            const qint64 seconds = (left + kSecond - 1) / kSecond;
            const QString next =
                QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
            text = MultiProfileLauncher::tr("Stop (%1 of %n started, next in %2)", nullptr,
                                            sequence_->count())
                       .arg(started, next);
            // The next whole second before the start; the last one is the start itself. Should
            // the timer come early, the text is still the same and the tick is set again.
            const qint64 to_tick = left - (seconds - 1) * kSecond;
            if (seconds > 1)
                tick_.start(int((to_tick + kMillisecond - 1) / kMillisecond));
        }
        // A screen reader hears the button by its name throughout, and the progress as its
        // description.
        if (button_->text() != text) {
            button_->setText(text);
            description_.set(text);
        }
    }

    QPushButton *button_;
    LaunchSequence *sequence_;
    QString text_;
    QString accessible_name_;
    RunProgressDescription description_;
    bool had_cursor_;
    QCursor cursor_;
    QShortcut escape_;
    QTimer tick_;
};

} // namespace

void MultiProfileLauncher::run_exes_with_delay()
{
    // While a sequence runs, the button stops it instead (StopButton); this guards a call made
    // another way.
    if (launching)
        return;
    if (listWidget->count() == 0) {
        message_box::warning(this, tr("No Files"), tr("Please add EXE files first."));
        return;
    }
    QStringList paths;
    for (int row = 0; row < listWidget->count(); ++row)
        paths.append(listWidget->item(row)->text());

    launching = true;
    {
        // The window may be closed while programs are still due: the application then quits
        // once this lock is released, after the last start, and not before.
        const QEventLoopLocker quit_after_the_sequence;
        BusyWindow busy(this, run_button, listWidget);
        LaunchSequence sequence(paths, delay_spin->value());
        const StopButton stop_button(run_button, &sequence);
        const NextEntryMark next_entry(listWidget, &sequence);
        // With the window open, a failure's box holds the sequence until it is answered. Once
        // the window has been closed nobody waits for one: the failures are collected and told
        // together, in one box of its own in the middle of the screen, after the last start.
        const bool was_shown = isVisible();
        const QString profile = profile_combo->currentText();
        QStringList unseen_failures;
        connect(&sequence, &LaunchSequence::start_failed, this,
                [&](int, const QString &path, const StartResult &result) {
                    if (was_shown && !isVisible())
                        unseen_failures.append(cannot_start_text(
                            left_to_right_unit(QDir::toNativeSeparators(path)), result));
                    else
                        tell_start_failure(path, result);
                });
        // The window keeps repainting while the sequence waits for its next start.
        QEventLoop loop;
        connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
        sequence.start();
        if (sequence.is_running())
            loop.exec();
        // Before the lock above is released: the application quits once this box is closed.
        if (!unseen_failures.isEmpty())
            message_box::critical(nullptr, tr("Error"),
                                  launch_problems_text(left_to_right_unit(profile),
                                                       sequence.count(), unseen_failures));
    }
    launching = false;
    // The sequence is over here, however it ended: the last program tried, stopped, or the
    // window closed meanwhile (it is then hidden, and the application about to quit).
    folder_watch->emit_postponed();
}

void MultiProfileLauncher::tell_start_failure(const QString &path, const StartResult &result)
{
    message_box::critical(
        this, tr("Error"),
        tr("Failed to start %1\n%2")
            .arg(quoted_text(QDir::toNativeSeparators(path)), start_failure_text(result)));
}

void MultiProfileLauncher::start_entry_as_administrator(int row)
{
    const QListWidgetItem *item = listWidget->item(row);
    if (launching || !item || !can_start_as_administrator())
        return;
    const QString path = item->text();
    const StartResult result = start_as_administrator(path.toStdString());
    if (!result.ok && !result.cancelled)
        tell_start_failure(path, result);
}

namespace {

bool on_windows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

// Programs on Windows end in .exe, shortcuts to them in .lnk, and scripts in .bat or .cmd;
// elsewhere programs mostly carry no extension at all, so every file is offered as well
// (desktop entries among them).
QString program_file_filter()
{
    const QString programs = MultiProfileLauncher::tr("Executable Files (*.exe)");
    if (on_windows())
        return programs + ";;" + MultiProfileLauncher::tr("Shortcuts (*.lnk)") + ";;" +
               MultiProfileLauncher::tr("Batch Files (*.bat *.cmd)") + ";;" +
               MultiProfileLauncher::tr("All Files (*)");
    return programs + ";;" + MultiProfileLauncher::tr("All Files (*)");
}

// The filter the file dialog opens with: elsewhere than on Windows, every file, or a folder of
// programs would look empty.
QString preselected_program_filter()
{
    return on_windows() ? MultiProfileLauncher::tr("Executable Files (*.exe)")
                        : MultiProfileLauncher::tr("All Files (*)");
}

// Whether path comes back whole from a profile file: a line break would split it and white
// space at either end would be trimmed away when the profile is next loaded.
bool can_keep_in_profile(const QString &path)
{
    return !path.contains('\n') && !path.contains('\r') && trim_profile_space(path) == path;
}

// Tells of the paths among chosen that a profile cannot keep (see can_keep_in_profile).
void tell_unsupported_paths(QWidget *window, const QStringList &paths)
{
    if (!paths.isEmpty())
        message_box::warning(
            window, MultiProfileLauncher::tr("Unsupported Path"),
            MultiProfileLauncher::tr("These files cannot be kept in a profile, because their "
                                     "paths hold a line break or begin or end with white "
                                     "space:\n%1")
                .arg(quoted_lines(paths)));
}

// A path as the boxes quote it.
QString quoted_path(const QString &path)
{
    return MultiProfileLauncher::tr("'%1'").arg(quoted_text(path));
}

} // namespace

void MultiProfileLauncher::add_exes()
{
    // No edit while a launch sequence runs (the list shows what it started from).
    if (launching)
        return;
    // A shortcut is kept as the shortcut, not as its target: its arguments and working
    // directory are what it is chosen for (only Windows would resolve it).
    QString filter = preselected_program_filter();
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("Select EXE Files"), QString(), program_file_filter(), &filter,
        QFileDialog::DontResolveSymlinks);
    QStringList refused;
    QStringList added;
    for (const QString &chosen_path : chosen) {
        // As the system writes paths: with backslashes on Windows.
        const QString path = QDir::toNativeSeparators(chosen_path);
        if (!can_keep_in_profile(path))
            refused.append(path);
        else if (!is_in_list(path) && !added.contains(path))
            added.append(path);
    }
    tell_unsupported_paths(this, refused);
    // All of them one edit, appended after the last entry's kept lines; saved also when
    // nothing was added.
    if (added.isEmpty())
        save_profile();
    else
        edit_list(new InsertEntriesCommand(listWidget, listWidget->count(), added,
                                           [this]() { save_profile(); }));
}

void MultiProfileLauncher::remove_selected_exe()
{
    if (launching)
        return;
    const int row = listWidget->currentRow();
    if (row < 0)
        return;
    edit_list(new RemoveEntryCommand(listWidget, row, [this]() { save_profile(); }));
}

// A move past either end of the list is no edit, but the profile is still saved.
void MultiProfileLauncher::move_up()
{
    if (launching)
        return;
    const int row = listWidget->currentRow();
    if (row > 0)
        edit_list(new MoveEntryCommand(listWidget, row, row - 1, [this]() { save_profile(); }));
    else
        save_profile();
}

void MultiProfileLauncher::move_down()
{
    if (launching)
        return;
    const int row = listWidget->currentRow();
    if (row >= 0 && row < listWidget->count() - 1)
        edit_list(new MoveEntryCommand(listWidget, row, row + 1, [this]() { save_profile(); }));
    else
        save_profile();
}

void MultiProfileLauncher::edit_list(QUndoCommand *command)
{
    list_history->push(command);
}

void MultiProfileLauncher::undo_list_edit()
{
    if (launching)
        return;
    // What another program wrote to the profile is loaded, with a history of its own, rather
    // than written over.
    load_profile_if_changed_on_disk();
    list_history->undo();
}

void MultiProfileLauncher::redo_list_edit()
{
    if (launching)
        return;
    load_profile_if_changed_on_disk();
    list_history->redo();
}

bool MultiProfileLauncher::is_in_list(const QString &filepath) const
{
    // On Windows a line written with / names the same file as with \ (the only separators
    // there); elsewhere the path must be the same text.
    const QString native = QDir::toNativeSeparators(filepath);
    for (int row = 0; row < listWidget->count(); ++row) {
        if (QDir::toNativeSeparators(listWidget->item(row)->text()) == native)
            return true;
    }
    return false;
}

void MultiProfileLauncher::add_dropped_files(int row, const QList<QUrl> &urls)
{
    if (launching)
        return;
    // Only existing files are added, as Add EXE(s) chooses them: a program, a script, a desktop
    // entry or a shortcut, kept as the shortcut itself.
    QStringList added;
    QStringList unsupported;
    QStringList not_files;
    for (const QUrl &url : urls) {
        const QString file = dropped_file_path(url);
        if (file.isEmpty()) {
            not_files.append(quoted_path(url.toDisplayString()));
            continue;
        }
        // As the system writes paths: with backslashes on Windows.
        const QString path = QDir::toNativeSeparators(file);
        if (!names_regular_file(path.toUtf8().constData()))
            not_files.append(quoted_path(path));
        else if (!can_keep_in_profile(path))
            unsupported.append(path);
        else if (!is_in_list(path) && !added.contains(path))
            added.append(path);
    }
    // All of them one edit, as Add EXE(s) makes; saved also when nothing was added. Added and
    // saved before a box tells what was left out, so that the list the box's event loop shows
    // is the list on disk.
    if (added.isEmpty())
        save_profile();
    else
        edit_list(new InsertEntriesCommand(listWidget, qBound(0, row, listWidget->count()), added,
                                           [this]() { save_profile(); }));
    if (!not_files.isEmpty())
        message_box::warning(this, tr("Not Added"),
                             tr("Not added, since they are not files:") + "\n" +
                                 not_files.join('\n'));
    tell_unsupported_paths(this, unsupported);
}

void MultiProfileLauncher::move_entry(int from, int to)
{
    const int count = listWidget->count();
    if (launching || from < 0 || from >= count || to < 0 || to > count)
        return;
    const int row = to > from ? to - 1 : to;
    if (row == from)
        return;
    // One edit, as Move Up and Move Down make; the entry's kept lines go with it.
    edit_list(new MoveEntryCommand(listWidget, from, row, [this]() { save_profile(); }));
}

void MultiProfileLauncher::show_entry_menu(const QPoint &pos)
{
    // The platform may turn the Menu key into a context-menu request too: one menu is enough.
    if (launching || (entry_menu && entry_menu->isVisible()))
        return;
    QListWidgetItem *item = listWidget->itemAt(pos);
    if (!item)
        return;
    // The menu is the entry's: it is current and selected, as for the buttons below the list.
    listWidget->setCurrentItem(item);
    const QString path = item->text();

    // Deleted once closed. Its items act from the event loop, after the menu has finished
    // handling the click or key that chose them (a box they open runs an event loop of its
    // own), and only while no run goes on.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add_item = [&](const QString &text, std::function<void()> command) {
        QAction *action = menu->addAction(text);
        connect(
            action, &QAction::triggered, this,
            [this, command]() {
                if (!launching)
                    command();
            },
            Qt::QueuedConnection);
    };
    // The entry the menu was opened on, wherever it is by now (a profile written by hand may
    // list one path twice).
    const QPersistentModelIndex entry = listWidget->model()->index(listWidget->row(item), 0);
    // The ways to start the entry come first: this one for every system, then any that only
    // one system offers.
    add_item(tr("Start This Program"), [this, path]() { start_this_program(path); });
    if (can_start_as_administrator())
        add_item(tr("Start as Administrator"), [this, entry]() {
            if (entry.isValid())
                start_entry_as_administrator(entry.row());
        });
    add_item(tr("Open Containing Folder"), [this, path]() { open_containing_folder(path); });
    add_item(tr("Copy Path"), [path]() { QGuiApplication::clipboard()->setText(path); });
    menu->addSeparator();
    add_item(tr("Remove"), [this, entry]() {
        if (!entry.isValid())
            return;
        listWidget->setCurrentRow(entry.row());
        remove_selected_exe();
    });

    entry_menu = menu;
    menu->popup(listWidget->viewport()->mapToGlobal(pos));
}

void MultiProfileLauncher::start_this_program(const QString &path)
{
    // Through the engine of a run, at once: a sequence of one has no pause.
    LaunchSequence sequence({path}, 0);
    connect(&sequence, &LaunchSequence::start_failed, this,
            [this](int, const QString &failed, const StartResult &result) {
                tell_start_failure(failed, result);
            });
    QEventLoop loop;
    connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
    sequence.start();
    if (sequence.is_running())
        loop.exec();
}

void MultiProfileLauncher::open_containing_folder(const QString &path)
{
    // As the profiles folder is opened (shortcut_methods.cpp): Qt tells no reason for a failure.
    const QString folder = QFileInfo(path).absolutePath();
    if (!open_folder(folder))
        message_box::warning(this, tr("Open Folder Failed"),
                             tr("Could not open the folder '%1': no file manager could be "
                                "started.")
                                 .arg(quoted_text(folder)));
}
