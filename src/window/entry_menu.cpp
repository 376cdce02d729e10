// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The menu of an entry of the launch list.

#include "window/entry_menu.h"

#include "core/profiles/profile_files.h"
#include "core/profiles/profile_format.h"

#include "os/process_start.h"
#include "window/folder_opening.h"
#include "window/list_editor.h"
#include "window/message_box.h"
#include "window/missing_entries.h"
#include "window/quoted_text.h"
#include "window/runner.h"
#include "window/start_options_dialog.h"
#include "window/window_text.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPersistentModelIndex>

#include <functional>

EntryMenu::EntryMenu(QWidget *window, QListWidget *list, ListEditor *editor, Runner *runner)
    : QObject(window), window_(window), list_(list), editor_(editor), runner_(runner)
{
}

void EntryMenu::show(const QPoint &pos)
{
    // The platform may turn the Menu key into a context-menu request too: one menu is enough.
    if (runner_->running() || (menu_ && menu_->isVisible()))
        return;
    QListWidgetItem *item = list_->itemAt(pos);
    if (!item)
        return;
    // The menu is the entry's: it is current and selected, as for the buttons below the list.
    list_->setCurrentItem(item);
    const QString path = item->text();
    // Found again right before the menu offers to start it.
    if (is_missing_entry(item) && names_program_file(path))
        mark_missing_entry(item, false);
    const bool missing = is_missing_entry(item);

    // Deleted once closed. Its items act from the event loop, after the menu has finished
    // handling the click or key that chose them (a box they open runs an event loop of its
    // own), and only while no run goes on.
    auto *menu = new QMenu(window_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add_item = [&](const QString &text, std::function<void()> command,
                              bool enabled = true) {
        QAction *action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(
            action, &QAction::triggered, window_,
            [this, command]() {
                if (!runner_->running())
                    command();
            },
            Qt::QueuedConnection);
    };
    // The entry the menu was opened on, wherever it is by now (a profile written by hand may
    // list one path twice).
    const QPersistentModelIndex entry = list_->model()->index(list_->row(item), 0);
    // The ways to start the entry come first: this one for every system, then any that only
    // one system offers.
    // A program that is not there cannot be started; its folder is offered while it is there,
    // unless the row's text can be no path at all (a NUL in a line that is not text): the
    // folder before the NUL is not its own.
    add_item(
        WindowText::tr("Start This Program"),
        [this, entry]() {
            if (entry.isValid())
                start_this_program(entry.row());
        },
        !missing);
    if (can_start_as_administrator())
        add_item(
            WindowText::tr("Start as Administrator"),
            [this, entry]() {
                if (entry.isValid())
                    runner_->start_as_administrator(entry.data().toString());
            },
            !missing);
    // Offered for a program that is not there too: it may come back.
    add_item(WindowText::tr("Start &Options…"), [this, entry]() {
        if (entry.isValid())
            edit_start_options(entry.row());
    });
    if (can_be_a_path(path) && (!missing || QFileInfo(QFileInfo(path).absolutePath()).isDir()))
        add_item(WindowText::tr("Open Containing Folder"),
                 [this, path]() { open_containing_folder(path); });
    add_item(WindowText::tr("Copy Path"),
             [path]() { QGuiApplication::clipboard()->setText(visible_line_text(path)); });
    menu->addSeparator();
    add_item(WindowText::tr("Remove"), [this, entry]() {
        if (!entry.isValid())
            return;
        list_->setCurrentRow(entry.row());
        editor_->remove_selected();
    });

    menu_ = menu;
    menu->popup(list_->viewport()->mapToGlobal(pos));
}

void EntryMenu::start_this_program(int row)
{
    const ProfileDocument *document = editor_->document();
    if (row >= 0 && row < document->count())
        runner_->start_now(launch_entry(*document, row));
}

void EntryMenu::edit_start_options(int row)
{
    const ProfileDocument *document = editor_->document();
    if (row < 0 || row >= document->count())
        return;
    const EntryOptions before = document->options(row);
    EntryOptions chosen = before;
    // The list stays as it is while the dialog is open: no run starts, and what the folder
    // watch reports waits for its end.
    if (ask_start_options(window_, document->entries().at(row), document->options_line_at(row),
                          &chosen) &&
        chosen != before)
        editor_->set_options(row, chosen);
}

void EntryMenu::open_containing_folder(const QString &path)
{
    // As the profiles folder is opened: no reason is known for a failure.
    const QString folder = QFileInfo(path).absolutePath();
    if (!open_folder(folder))
        message_box::warning(window_, WindowText::tr("Open Folder Failed"),
                             WindowText::tr("Could not open the folder '%1': no file manager "
                                            "could be started.")
                                 .arg(quoted_text(folder)));
}
