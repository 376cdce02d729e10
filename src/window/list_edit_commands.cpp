// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The launch list's edits as undoable commands, on the document and the list alike.

#include "window/list_edit_commands.h"

#include "window/start_options_text.h"

#include <QListWidget>

#include <utility>

namespace {

// The item is taken out first, so to counts rows without it: in A B C D, moving 0 to 2 gives B C A
// D. Moving 2 to 0 then restores A B C D, which is why undo can just swap the two rows.
void move_item(QListWidget *list, int from, int to)
{
    list->insertItem(to, list->takeItem(from));
}

} // namespace

// The current row is read here, so a command has to be constructed before its edit touches the
// list.
ListEditCommand::ListEditCommand(ProfileDocument *document, QListWidget *list,
                                 std::function<void()> changed)
    : document_(document), list_(list), changed_(std::move(changed)),
      row_before_(list->currentRow()), row_after_(row_before_)
{
}

// The first run keeps whichever row apply() left current; later runs set that row again, since the
// selection may have been elsewhere in between. changed_ is called last, when document and list
// both hold the edit, and without a test, so it must be callable.
void ListEditCommand::redo()
{
    apply();
    if (applied_once_) {
        list_->setCurrentRow(row_after_);
    } else {
        applied_once_ = true;
        row_after_ = list_->currentRow();
    }
    changed_();
}

void ListEditCommand::undo()
{
    take_back();
    list_->setCurrentRow(row_before_);
    changed_();
}

InsertEntriesCommand::InsertEntriesCommand(ProfileDocument *document, QListWidget *list, int row,
                                           const QStringList &entries,
                                           std::function<void()> changed)
    : ListEditCommand(document, list, std::move(changed)), row_(row), entries_(entries)
{
    items_.reserve(size_t(entries.size()));
    for (const QString &entry : entries)
        items_.push_back(std::make_unique<QListWidgetItem>(entry));
}

InsertEntriesCommand::~InsertEntriesCommand() = default;

// Each item passes from the command to the list. Counting row up keeps the order: three entries
// inserted at 2 land at 2, 3 and 4.
void InsertEntriesCommand::apply()
{
    document_->insert_entries(row_, entries_);
    int row = row_;
    for (std::unique_ptr<QListWidgetItem> &item : items_)
        list_->insertItem(row++, item.release());
}

void InsertEntriesCommand::take_back()
{
    document_->take_entries(row_, entries_.size());
    // Always takes at row_, because each removal moves the next inserted item up into that place.
    // The items return to their own slots, ready for another redo.
    for (std::unique_ptr<QListWidgetItem> &item : items_)
        item.reset(list_->takeItem(row_));
}

RemoveEntryCommand::RemoveEntryCommand(ProfileDocument *document, QListWidget *list, int row,
                                       std::function<void()> changed)
    : ListEditCommand(document, list, std::move(changed)), row_(row)
{
}

RemoveEntryCommand::~RemoveEntryCommand() = default;

void RemoveEntryCommand::apply()
{
    // The view makes the following entry current (the previous one after the last).
    removed_ = document_->remove_entry(row_);
    // The command owns the item while it is out of the list, so undo puts back the same item with
    // all its data.
    item_.reset(list_->takeItem(row_));
}

void RemoveEntryCommand::take_back()
{
    document_->restore_entry(row_, removed_);
    list_->insertItem(row_, item_.release());
}

// The options to return to are read from the document now, before apply() overwrites them.
SetOptionsCommand::SetOptionsCommand(ProfileDocument *document, QListWidget *list, int row,
                                     const EntryOptions &options, std::function<void()> changed)
    : ListEditCommand(document, list, std::move(changed)), row_(row),
      before_(document->options(row)), after_(options)
{
}

void SetOptionsCommand::apply()
{
    document_->set_options(row_, after_);
    show_options();
}

void SetOptionsCommand::take_back()
{
    document_->set_options(row_, before_);
    show_options();
}

void SetOptionsCommand::show_options()
{
    // Shows what the document holds after the change, so redo and undo share this step.
    show_start_options(list_->item(row_), document_->options(row_),
                       document_->options_line_at(row_));
}

MoveEntryCommand::MoveEntryCommand(ProfileDocument *document, QListWidget *list, int from, int to,
                                   std::function<void()> changed)
    : ListEditCommand(document, list, std::move(changed)), from_(from), to_(to)
{
}

void MoveEntryCommand::apply()
{
    document_->move_entry(from_, to_);
    move_item(list_, from_, to_);
    // Makes the moved entry current, which the first redo() then records as the row to select on
    // later ones.
    list_->setCurrentRow(to_);
}

void MoveEntryCommand::take_back()
{
    document_->move_entry(to_, from_);
    move_item(list_, to_, from_);
}
