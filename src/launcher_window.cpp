// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The window: its widget tree, the parts that work on it, and the commands that forward to them.

#include "launcher_window.h"
#include "core/profiles/profile_document.h"
#include "core/profiles/profile_files.h"
#include "core/profiles/profile_folder_watch.h"
#include "core/profiles/profile_store.h"
#include "core/text/sentence.h"
#include "window/dropped_files.h"
#include "window/eliding_combo_box.h"
#include "window/enter_presses_button.h"
#include "window/entry_looks.h"
#include "window/entry_menu.h"
#include "window/launch_list_widget.h"
#include "window/list_editor.h"
#include "window/message_box.h"
#include "window/open_dialogs.h"
#include "window/path_item_delegate.h"
#include "window/profile_bar.h"
#include "window/profile_delay.h"
#include "window/profile_menu.h"
#include "window/quoted_text.h"
#include "window/runner.h"
#include "window/tab_order.h"
#include "window/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The profile selector's width, in characters of an average name.
constexpr int kProfileNameChars = 8;

} // namespace

MultiProfileLauncher::MultiProfileLauncher() : QWidget(nullptr)
{
    setWindowTitle(tr("Simple Dovrant"));
    setGeometry(200, 200, 450, 400);

    profiles_dir = kProfilesFolder;
    store = std::make_unique<ProfileStore>(profiles_dir);
    QString reason;
    if (!store->make_folder(&reason)) {
        usable = false;
        message_box::critical(this, tr("Error"),
                              tr("Cannot create the profiles directory '%1': %2.")
                                  .arg(left_to_right_unit(QDir::toNativeSeparators(
                                           QDir(profiles_dir).absolutePath())),
                                       inside_sentence(reason)));
        return;
    }

    auto *layout = new QVBoxLayout;

    auto *profile_row = new QHBoxLayout;
    auto *profile_label = new QLabel(tr("Select Profile:"));
    profile_row->addWidget(profile_label);
    // A name too long for it ends in "…", and shows whole as the selector's tool tip.
    profile_combo = new ElidingComboBox;
    profile_combo->setEditable(false);
    // As wide as a usual name, whatever the longest one: a long name would otherwise widen the
    // window beyond the screen for good. Its list opens as wide as the names need.
    profile_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    profile_combo->setMinimumContentsLength(kProfileNameChars);
    profile_label->setBuddy(profile_combo);
    // Right-click, the Menu key or Shift+F10 opens the menu of the current profile.
    profile_combo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(profile_combo, &QWidget::customContextMenuRequested, this,
            &MultiProfileLauncher::show_profile_menu);
    profile_combo->installEventFilter(this);
    connect(profile_combo, &QComboBox::currentTextChanged, this,
            &MultiProfileLauncher::load_profile);
    profile_row->addWidget(profile_combo);
    auto *new_button = new QPushButton(tr("New Profile"));
    connect(new_button, &QPushButton::clicked, this, &MultiProfileLauncher::create_profile);
    profile_row->addWidget(new_button);
    auto *delete_button = new QPushButton(tr("Delete Profile"));
    connect(delete_button, &QPushButton::clicked, this, &MultiProfileLauncher::delete_profile);
    profile_row->addWidget(delete_button);
    layout->addLayout(profile_row);

    auto *launch_list = new LaunchListWidget;
    listWidget = launch_list;
    listWidget->setAccessibleName(tr("Programs to start"));
    // Every row has the same height; this spares the view measuring each of a large profile's
    // items on its first layout.
    listWidget->setUniformItemSizes(true);
    // The end of a path names the program: a path too long to show loses its middle.
    listWidget->setTextElideMode(Qt::ElideMiddle);
    listWidget->setItemDelegate(new PathItemDelegate(new EntryLooks(listWidget), listWidget));
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        auto *shortcut = new QShortcut(key, listWidget, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &MultiProfileLauncher::remove_selected_exe);
    }
    // Files dropped onto the list are added where they are dropped, and an entry dragged in it
    // moves; neither while a run goes on.
    launch_list->set_change_allowed([this]() { return !runner->running(); });
    connect(launch_list, &LaunchListWidget::urls_dropped, this,
            &MultiProfileLauncher::add_dropped_files);
    connect(launch_list, &LaunchListWidget::entry_dragged, this, &MultiProfileLauncher::move_entry);
    connect(launch_list, &LaunchListWidget::move_refused, this,
            [this](const QList<QUrl> &urls) { tell_moves_refused(this, urls); });
    // Right-click, the Menu key or Shift+F10 opens the menu of an entry.
    listWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listWidget, &QWidget::customContextMenuRequested, this,
            &MultiProfileLauncher::show_entry_menu);
    layout->addWidget(listWidget);
    // Window shortcuts with no menu or button: Undo, and Redo in both of its usual forms.
    auto *undo = new QAction(this);
    undo->setShortcuts(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, &MultiProfileLauncher::undo_list_edit);
    addAction(undo);
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!redo_keys.contains(key))
            redo_keys.append(key);
    }
    auto *redo = new QAction(this);
    redo->setShortcuts(redo_keys);
    connect(redo, &QAction::triggered, this, &MultiProfileLauncher::redo_list_edit);
    addAction(redo);

    const struct {
        const char *text;
        void (MultiProfileLauncher::*command)();
    } list_buttons[] = {
        {QT_TR_NOOP("Add EXE(s)"), &MultiProfileLauncher::add_exes},
        {QT_TR_NOOP("Remove Selected EXE"), &MultiProfileLauncher::remove_selected_exe},
        {QT_TR_NOOP("Move Up"), &MultiProfileLauncher::move_up},
        {QT_TR_NOOP("Move Down"), &MultiProfileLauncher::move_down},
    };
    for (const auto &entry : list_buttons) {
        auto *button = new QPushButton(tr(entry.text));
        connect(button, &QPushButton::clicked, this, entry.command);
        layout->addWidget(button);
    }

    auto *delay_label = new QLabel(tr("Delay between launches (seconds):"));
    layout->addWidget(delay_label);
    delay_spin = new QSpinBox;
    delay_spin->setAccessibleName(tr("Delay between launches (seconds)"));
    delay_label->setBuddy(delay_spin);
    delay_spin->setRange(0, kMaxProfileDelaySeconds);
    delay_spin->setValue(kDefaultProfileDelaySeconds);
    layout->addWidget(delay_spin);

    run_button = new QPushButton(tr("Run EXEs with Delay"));
    connect(run_button, &QPushButton::clicked, this, &MultiProfileLauncher::run_exes_with_delay);
    layout->addWidget(run_button);

    setLayout(layout);
    set_tab_order_from_layout(layout);
    press_focused_button_on_enter(this);
    keep_inside_screen_when_shown(this);

    // The parts, on the widgets above. Every box and dialog of the window goes through
    // OpenDialogs: what the folder watch reports while one is open, or while a run goes on,
    // is followed once it is over, from the event loop, never inside the command that opened it.
    document = std::make_unique<ProfileDocument>();
    folder_watch = new ProfileFolderWatch(profiles_dir, this);
    runner = new Runner(this, run_button, listWidget);
    // With no profile current, what is added goes into a new one, which the profile bar makes.
    list_editor = new ListEditor(
        this, listWidget, document.get(), folder_watch, [this]() { return runner->running(); },
        [this]() { return profile_bar->make_profile_current(); });
    entry_menu = new EntryMenu(this, listWidget, list_editor, runner);
    profile_bar = new ProfileBar(this, profile_combo, store.get(), document.get(), list_editor);
    profile_menu = new ProfileMenu(this, profile_combo, store.get(), profile_bar);
    // Owned by the window, which it follows through the spin box, the list editor and the
    // runner.
    new ProfileDelay(this, delay_spin, list_editor, runner);
    connect(folder_watch, &ProfileFolderWatch::changed, this,
            &MultiProfileLauncher::profiles_changed_on_disk);
    connect(runner, &Runner::finished, folder_watch, &ProfileFolderWatch::emit_postponed);
    connect(OpenDialogs::instance(), &OpenDialogs::all_closed, folder_watch,
            &ProfileFolderWatch::emit_postponed, Qt::QueuedConnection);
    load_profiles();
}

MultiProfileLauncher::~MultiProfileLauncher() = default;

bool MultiProfileLauncher::is_usable() const
{
    return usable;
}

void MultiProfileLauncher::closeEvent(QCloseEvent *event)
{
    // Closing during a launch sequence closes the window all the same: the remaining programs
    // still start on time, and the application quits after the last (run_exes_with_delay).
    // What another program wrote to the profile since the window last looked is not written
    // over, even in the moment before the folder watch reports it: the save finds it and
    // writes nothing. No change of the user's is lost then, since every edit saved at once.
    if (usable)
        list_editor->save();
    event->accept();
}

void MultiProfileLauncher::profiles_changed_on_disk()
{
    // The list a running sequence started from stays shown until the sequence ends, and a box
    // or dialog open inside a command keeps the list that command works on.
    if (runner->running() || OpenDialogs::any())
        folder_watch->postpone();
    else
        follow_profiles_on_disk();
}

bool MultiProfileLauncher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == profile_combo && profile_menu && profile_menu->take_menu_key(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The commands, each forwarded to the part that carries it out.

QString MultiProfileLauncher::profile_file_path(const QString &profile_name) const
{
    return store->path_of(profile_name);
}

void MultiProfileLauncher::load_profile()
{
    const QString name = profile_combo->currentText();
    list_editor->load(name, name.isEmpty() ? QString() : store->path_of(name));
}

void MultiProfileLauncher::save_profile()
{
    list_editor->save();
}

void MultiProfileLauncher::load_profiles()
{
    profile_bar->load_profiles();
}

void MultiProfileLauncher::create_profile()
{
    profile_bar->create_profile();
}

void MultiProfileLauncher::delete_profile()
{
    profile_bar->delete_profile();
}

void MultiProfileLauncher::rename_profile()
{
    profile_bar->rename_profile();
}

void MultiProfileLauncher::follow_profiles_on_disk()
{
    profile_bar->follow_profiles_on_disk();
}

void MultiProfileLauncher::show_profile_menu(const QPoint &pos)
{
    profile_menu->show(pos);
}

void MultiProfileLauncher::set_profile_shortcut(ShortcutPlace place, bool present)
{
    profile_menu->set_profile_shortcut(place, present);
}

void MultiProfileLauncher::open_profiles_folder()
{
    profile_menu->open_profiles_folder();
}

void MultiProfileLauncher::run_exes_with_delay()
{
    runner->run(profile_combo->currentText(), launch_entries(*document), delay_spin->value());
}

void MultiProfileLauncher::start_entry_as_administrator(int row)
{
    if (const QListWidgetItem *item = listWidget->item(row))
        runner->start_as_administrator(item->text());
}

void MultiProfileLauncher::add_exes()
{
    list_editor->add_exes();
}

void MultiProfileLauncher::remove_selected_exe()
{
    list_editor->remove_selected();
}

void MultiProfileLauncher::move_up()
{
    list_editor->move_up();
}

void MultiProfileLauncher::move_down()
{
    list_editor->move_down();
}

bool MultiProfileLauncher::is_in_list(const QString &filepath) const
{
    return list_editor->is_in_list(filepath);
}

void MultiProfileLauncher::add_dropped_files(int row, const QList<QUrl> &urls)
{
    list_editor->add_dropped_files(row, urls);
}

void MultiProfileLauncher::move_entry(int from, int to)
{
    list_editor->move_entry(from, to);
}

void MultiProfileLauncher::show_entry_menu(const QPoint &pos)
{
    entry_menu->show(pos);
}

void MultiProfileLauncher::start_this_program(const QString &path)
{
    // With the start options of the first entry of path; a path not listed has none.
    const int row = document->entries().indexOf(path);
    if (row >= 0)
        entry_menu->start_this_program(row);
    else
        runner->start_now({path, EntryOptions()});
}

void MultiProfileLauncher::open_containing_folder(const QString &path)
{
    entry_menu->open_containing_folder(path);
}

void MultiProfileLauncher::edit_list(QUndoCommand *command)
{
    list_editor->edit(command);
}

void MultiProfileLauncher::undo_list_edit()
{
    list_editor->undo();
}

void MultiProfileLauncher::redo_list_edit()
{
    list_editor->redo();
}
