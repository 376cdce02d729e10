// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The launch list's loads, saves and edits, through the profile document.

#include "window/list_editor.h"

#include "core/profiles/profile_folder_watch.h"
#include "core/text/sentence.h"
#include "os/path_text.h"
#include "window/list_edit_commands.h"
#include "window/message_box.h"
#include "window/missing_entries.h"
#include "window/program_files.h"
#include "window/quoted_text.h"
#include "window/start_options_text.h"
#include "window/window_text.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The row nearest to row whose entry is entry; -1 when there is none.
int nearest_row(const QStringList &entries, const QString &entry, int row)
{
    int best = -1;
    for (int candidate = entries.indexOf(entry); candidate >= 0;
         candidate = entries.indexOf(entry, candidate + 1)) {
        if (best < 0 || std::abs(candidate - row) < std::abs(best - row))
            best = candidate;
    }
    return best;
}

} // namespace

ListEditor::ListEditor(QWidget *window, QListWidget *list, ProfileDocument *document,
                       ProfileFolderWatch *watch, std::function<bool()> busy,
                       std::function<bool()> make_profile)
    : QObject(window), window_(window), list_(list), document_(document), watch_(watch),
      busy_(std::move(busy)), make_profile_(std::move(make_profile)), history_(new QUndoStack(this))
{
    window_->installEventFilter(this);
}

bool ListEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::WindowActivate)
        find_missing_again();
    return QObject::eventFilter(watched, event);
}

void ListEditor::load(const QString &name, const QString &path)
{
    emit about_to_load();
    document_->load(name, path);
    show_document();
    tell_load_problem();
}

void ListEditor::show_document()
{
    // The history belongs to the list it was made on: choosing another profile, New, Delete,
    // Rename and reloading after a change on disk all load the list anew.
    history_->clear();
    list_->clear();
    list_->addItems(document_->entries());
    for (const int row : document_->missing_at_load())
        mark_missing_entry(list_->item(row), true);
    // Only an entry with kept lines after it can have start options.
    const QStringList &kept_after = document_->lines().kept_after;
    for (int row = 0; row < kept_after.size(); ++row) {
        if (!kept_after[row].isEmpty())
            show_start_options(list_->item(row), document_->options(row),
                               document_->options_line_at(row));
    }
    delay_refusal_told_ = false;
    watch_->watch_file(document_->path());
    emit shown();
}

void ListEditor::show_reloaded()
{
    // The current entry stays current when the file still holds it.
    const QListWidgetItem *item = list_->currentItem();
    const bool had_current = item != nullptr;
    const QString entry = had_current ? item->text() : QString();
    const int row = list_->currentRow();
    show_document();
    if (had_current) {
        const int found = nearest_row(document_->entries(), entry, row);
        if (found >= 0)
            list_->setCurrentRow(found);
    }
}

bool ListEditor::reload_if_changed()
{
    if (!document_->reload_if_changed())
        return false;
    show_reloaded();
    tell_load_problem();
    return true;
}

void ListEditor::tell_load_problem()
{
    // A file that was not read whole is never written over: a save would lose what is in it.
    const QString name = quoted_text(document_->name());
    if (document_->status() == ProfileDocument::Status::Unreadable)
        message_box::warning(window_, WindowText::tr("Read Failed"),
                             WindowText::tr("Could not read profile '%1': %2.")
                                 .arg(name, inside_sentence(document_->error())));
    else if (document_->status() == ProfileDocument::Status::NotUtf8)
        message_box::warning(
            window_, WindowText::tr("Not UTF-8 Text"),
            WindowText::tr("Profile '%1' is not UTF-8 text; it is shown but not changed.")
                .arg(name));
}

void ListEditor::find_missing_again()
{
    find_missing_entries_again(list_);
    list_->viewport()->update();
}

void ListEditor::save()
{
    save_inside_command();
    after_save(false);
}

void ListEditor::save_inside_command()
{
    saved_ = document_->save(&save_error_);
}

void ListEditor::after_save(bool edited)
{
    const QString name = quoted_text(document_->name());
    switch (saved_) {
    case ProfileDocument::SaveResult::Saved:
        watch_->watch_file(document_->path());
        break;
    case ProfileDocument::SaveResult::NoProfile:
        break;
    case ProfileDocument::SaveResult::Refused:
        if (document_->take_refusal_to_tell())
            tell_not_saved();
        break;
    case ProfileDocument::SaveResult::ChangedOnDisk:
        // The document holds the file as the other program wrote it; the command that made the
        // edit has finished, so the history may go.
        show_reloaded();
        if (edited)
            tell_changed_on_disk();
        tell_load_problem();
        break;
    case ProfileDocument::SaveResult::Failed:
        message_box::warning(window_, WindowText::tr("Save Failed"),
                             WindowText::tr("Could not save profile '%1': %2.")
                                 .arg(name, inside_sentence(save_error_)));
        break;
    }
    saved_ = ProfileDocument::SaveResult::Saved;
}

void ListEditor::tell_not_saved()
{
    const QString name = quoted_text(document_->name());
    if (document_->status() == ProfileDocument::Status::Unreadable)
        message_box::warning(window_, WindowText::tr("Not Saved"),
                             WindowText::tr("Profile '%1' was not saved: it could not be read: %2.")
                                 .arg(name, inside_sentence(document_->error())));
    else
        message_box::warning(
            window_, WindowText::tr("Not Saved"),
            WindowText::tr("Profile '%1' was not saved: it is not UTF-8 text.").arg(name));
}

void ListEditor::tell_changed_on_disk()
{
    message_box::warning(window_, WindowText::tr("Changed on Disk"),
                         WindowText::tr("Profile '%1' was changed by another program; your "
                                        "change was not made, and the list now shows the file.")
                             .arg(quoted_text(document_->name())));
}

void ListEditor::edit(QUndoCommand *command)
{
    std::unique_ptr<QUndoCommand> owned(command);
    // The edit is made on what is on disk, or not at all: the file another program wrote is
    // shown instead, before anything is written over it.
    if (document_->reload_if_changed()) {
        show_reloaded();
        tell_changed_on_disk();
        tell_load_problem();
        return;
    }
    history_->push(owned.release());
    after_save(true);
}

void ListEditor::undo()
{
    step_through_history(&QUndoStack::undo);
}

void ListEditor::redo()
{
    step_through_history(&QUndoStack::redo);
}

void ListEditor::step_through_history(void (QUndoStack::*step)())
{
    if (busy_())
        return;
    // What another program wrote to the profile is loaded, with a history of its own, rather
    // than written over.
    if (reload_if_changed())
        return;
    (history_->*step)();
    after_save(true);
}

void ListEditor::set_options(int row, const EntryOptions &options)
{
    if (busy_() || row < 0 || row >= document_->count())
        return;
    edit(
        new SetOptionsCommand(document_, list_, row, options, [this]() { save_inside_command(); }));
}

void ListEditor::keep_delay(int seconds)
{
    if (busy_() || document_->name().isEmpty())
        return;
    if (!document_->may_save()) {
        if (!delay_refusal_told_) {
            delay_refusal_told_ = true;
            tell_not_saved();
        }
        return;
    }
    // The delay is the user's whatever the list holds: what another program wrote to the file
    // is loaded first, and the delay written into it.
    if (reload_if_changed() && !document_->may_save())
        return;
    document_->set_delay(seconds);
    save_inside_command();
    after_save(true);
}

bool ListEditor::is_in_list(const QString &path) const
{
    return row_of(path) >= 0;
}

int ListEditor::row_of(const QString &path) const
{
    // As the system compares paths (os/path_text.h): on Windows `C:/x/a.exe` and `C:\X\A.EXE`
    // are one file; elsewhere the path must be the same text.
    const std::string utf8 = path.toStdString();
    const QStringList &entries = document_->entries();
    for (int row = 0; row < entries.size(); ++row) {
        if (same_path_text(entries.at(row).toStdString(), utf8))
            return row;
    }
    return -1;
}

QStringList ListEditor::insert_entries(int row, const QStringList &paths)
{
    QStringList added;
    QStringList listed;
    for (const QString &path : paths) {
        const auto same = [&path](const QString &other) {
            return same_path_text(other.toStdString(), path.toStdString());
        };
        if (is_in_list(path)) {
            if (std::none_of(listed.begin(), listed.end(), same))
                listed.append(path);
        } else if (std::none_of(added.begin(), added.end(), same)) {
            added.append(path);
        }
    }
    // All of them one edit; saved also when nothing was added.
    if (added.isEmpty())
        save();
    else
        edit(new InsertEntriesCommand(document_, list_, qBound(0, row, document_->count()), added,
                                      [this]() { save_inside_command(); }));
    // A file added that was listed already: the user finds it where it is.
    const int found = listed.isEmpty() ? -1 : row_of(listed.first());
    if (found >= 0) {
        list_->setCurrentRow(found);
        list_->scrollToItem(list_->item(found));
    }
    return listed;
}

void ListEditor::add_exes()
{
    // No edit while a launch sequence runs (the list shows what it started from); with no
    // profile current, a new one is made first, to hold the files.
    if (busy_() || !make_profile_())
        return;
    const QListWidgetItem *current = list_->currentItem();
    const int row = list_->currentRow();
    const QString entry = current && current->isSelected() && row < document_->count()
                              ? document_->entries().at(row)
                              : QString();
    const QStringList files =
        choose_program_files(window_, add_dialog_folder(last_add_folder_, entry));
    if (!files.isEmpty())
        last_add_folder_ = QDir::toNativeSeparators(QFileInfo(files.first()).absolutePath());
    QStringList refused;
    QStringList chosen;
    for (const QString &path : files) {
        if (can_keep_in_profile(path))
            chosen.append(path);
        else
            refused.append(path);
    }
    tell_unsupported_paths(window_, refused);
    // Appended after the last entry's kept lines.
    const QStringList listed = insert_entries(document_->count(), chosen);
    if (files.size() > 1)
        tell_not_added(window_, listed, QStringList());
}

void ListEditor::add_dropped_files(int row, const QList<QUrl> &urls)
{
    if (busy_())
        return;
    const DroppedFiles files = sort_dropped_files(urls);
    // Files go into a profile's file: with none current, into a new one, or nowhere.
    if (!files.added.isEmpty() && !make_profile_())
        return;
    // Added and saved before a box tells what was left out, so that the list the box's event
    // loop shows is the list on disk.
    const QStringList listed = insert_entries(row, files.added);
    tell_not_added(window_, urls.size() > 1 ? listed : QStringList(), files.not_files);
    tell_unsupported_paths(window_, files.unsupported);
}

void ListEditor::remove_selected()
{
    if (busy_())
        return;
    const int row = list_->currentRow();
    if (row < 0)
        return;
    edit(new RemoveEntryCommand(document_, list_, row, [this]() { save_inside_command(); }));
}

// A move past either end of the list is no edit, but the profile is still saved.
void ListEditor::move_up()
{
    if (busy_())
        return;
    const int row = list_->currentRow();
    if (row > 0)
        move_entry(row, row - 1);
    else
        save();
}

void ListEditor::move_down()
{
    if (busy_())
        return;
    const int row = list_->currentRow();
    if (row >= 0 && row < document_->count() - 1)
        move_entry(row, row + 2);
    else
        save();
}

void ListEditor::move_entry(int from, int to)
{
    const int count = document_->count();
    if (busy_() || from < 0 || from >= count || to < 0 || to > count)
        return;
    const int row = to > from ? to - 1 : to;
    if (row == from)
        return;
    // One edit, whatever the distance; the entry's kept lines go with it.
    edit(new MoveEntryCommand(document_, list_, from, row, [this]() { save_inside_command(); }));
}
