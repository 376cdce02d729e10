// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The launch list's edits as undoable commands.

#include "window/list_edit_commands.h"

#include "core/profiles/profile_format.h"
#include "window/kept_lines.h"

#include <QListWidget>

#include <utility>

namespace {

void move_item(QListWidget *list, int from, int to)
{
    list->insertItem(to, list->takeItem(from));
}

} // namespace

ListEditCommand::ListEditCommand(QListWidget *list, std::function<void()> changed)
    : list_(list), changed_(std::move(changed)), row_before_(list->currentRow()),
      row_after_(row_before_)
{
}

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

InsertEntriesCommand::InsertEntriesCommand(QListWidget *list, int row, const QStringList &entries,
                                           std::function<void()> changed)
    : ListEditCommand(list, std::move(changed)), row_(row)
{
    items_.reserve(size_t(entries.size()));
    for (const QString &entry : entries)
        items_.push_back(std::make_unique<QListWidgetItem>(entry));
}

InsertEntriesCommand::~InsertEntriesCommand() = default;

void InsertEntriesCommand::apply()
{
    int row = row_;
    for (std::unique_ptr<QListWidgetItem> &item : items_)
        list_->insertItem(row++, item.release());
}

void InsertEntriesCommand::take_back()
{
    for (std::unique_ptr<QListWidgetItem> &item : items_)
        item.reset(list_->takeItem(row_));
}

RemoveEntryCommand::RemoveEntryCommand(QListWidget *list, int row, std::function<void()> changed)
    : ListEditCommand(list, std::move(changed)), row_(row)
{
}

RemoveEntryCommand::~RemoveEntryCommand() = default;

void RemoveEntryCommand::apply()
{
    // The view makes the following entry current (the previous one after the last).
    item_.reset(list_->takeItem(row_));
    const QString before = kept_lines_at(list_, row_ - 1);
    length_before_ = before.size();
    set_kept_lines_at(list_, row_ - 1, joined_kept_lines(before, kept_lines_after(item_.get())));
}

void RemoveEntryCommand::take_back()
{
    set_kept_lines_at(list_, row_ - 1, kept_lines_at(list_, row_ - 1).left(length_before_));
    list_->insertItem(row_, item_.release());
}

MoveEntryCommand::MoveEntryCommand(QListWidget *list, int from, int to,
                                   std::function<void()> changed)
    : ListEditCommand(list, std::move(changed)), from_(from), to_(to)
{
}

void MoveEntryCommand::apply()
{
    move_item(list_, from_, to_);
    list_->setCurrentRow(to_);
}

void MoveEntryCommand::take_back()
{
    move_item(list_, to_, from_);
}
