// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "launcher_window.h"
#include "core/profiles/profile_files.h"
#include "core/profiles/profile_folder_watch.h"
#include "window/dropped_files.h"
#include "window/eliding_combo_box.h"
#include "window/enter_presses_button.h"
#include "window/launch_list_widget.h"
#include "window/message_box.h"
#include "window/path_item_delegate.h"
#include "window/quoted_text.h"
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
#include <QUndoStack>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace {

// The profile selector's width, in characters of an average name.
constexpr int kProfileNameChars = 8;

// Creates dir with its missing parents; an existing directory is fine. On failure returns
// false and sets reason to the system's description.
bool make_directory(const QString &dir, QString *reason)
{
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::u8path(dir.toUtf8().toStdString());
    std::filesystem::create_directories(path, ec);
    if (!ec && std::filesystem::is_directory(path, ec))
        return true;
    if (!ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    *reason = QString::fromLocal8Bit(ec.message().c_str());
    return false;
}

// Makes Tab visit the controls of layout in the order they stand in it, nested layouts
// included: top to bottom, and left to right within a row.
void set_tab_order_from_layout(QLayout *layout, QWidget **previous)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout()) {
            set_tab_order_from_layout(inner, previous);
            continue;
        }
        QWidget *widget = item->widget();
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (*previous)
            QWidget::setTabOrder(*previous, widget);
        *previous = widget;
    }
}

} // namespace

MultiProfileLauncher::MultiProfileLauncher() : QWidget(nullptr)
{
    setWindowTitle(tr("Simple Dovrant"));
    setGeometry(200, 200, 450, 400);

    profiles_dir = kProfilesFolder;
    QString reason;
    if (!make_directory(profiles_dir, &reason)) {
        usable = false;
        message_box::critical(this, tr("Error"),
                              tr("Cannot create the profiles directory '%1': %2")
                                  .arg(left_to_right_unit(QDir::toNativeSeparators(
                                           QDir(profiles_dir).absolutePath())),
                                       reason));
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
    listWidget->setItemDelegate(new PathItemDelegate(listWidget));
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        auto *shortcut = new QShortcut(key, listWidget, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &MultiProfileLauncher::remove_selected_exe);
    }
    // Files dropped onto the list are added where they are dropped, and an entry dragged in it
    // moves; neither while a run goes on.
    launch_list->set_change_allowed([this]() { return !launching; });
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
    list_history = new QUndoStack(this);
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
    delay_spin->setRange(0, 300);
    delay_spin->setValue(5);
    layout->addWidget(delay_spin);

    run_button = new QPushButton(tr("Run EXEs with Delay"));
    connect(run_button, &QPushButton::clicked, this, &MultiProfileLauncher::run_exes_with_delay);
    layout->addWidget(run_button);

    setLayout(layout);
    QWidget *previous = nullptr;
    set_tab_order_from_layout(layout, &previous);
    press_focused_button_on_enter(this);
    keep_inside_screen_when_shown(this);

    folder_watch = new ProfileFolderWatch(profiles_dir, this);
    connect(folder_watch, &ProfileFolderWatch::changed, this,
            &MultiProfileLauncher::profiles_changed_on_disk);
    load_profiles();
}

bool MultiProfileLauncher::is_usable() const
{
    return usable;
}

void MultiProfileLauncher::closeEvent(QCloseEvent *event)
{
    // Closing during a launch sequence closes the window all the same: the remaining programs
    // still start on time, and the application quits after the last (run_exes_with_delay).
    if (usable) {
        // What another program wrote to the profile since the window last looked is not
        // written over, even in the moment before the folder watch reports it.
        load_profile_if_changed_on_disk();
        save_profile();
    }
    event->accept();
}
