// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The edits of the launch list, as commands of a QUndoStack: each applies its edit to the
// profile document and to the list that shows it in redo(), and takes it back from both in
// undo(), through the same steps; both restore the list's current row as it was after (redo) or
// before (undo) the edit, and then call changed (the list editor saves the document). An entry
// carries its kept lines (the document's) wherever it goes. A command is made right before it
// is pushed, from the list as it is then; changed is its last step, and it never opens a box.

#include "core/profiles/profile_document.h"

#include <QUndoCommand>

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;

class ListEditCommand : public QUndoCommand {
  public:
    void redo() final;
    void undo() final;

  protected:
    ListEditCommand(ProfileDocument *document, QListWidget *list, std::function<void()> changed);
    virtual void apply() = 0;
    virtual void take_back() = 0;

    ProfileDocument *const document_;
    QListWidget *const list_;

  private:
    const std::function<void()> changed_;
    const int row_before_;
    // The current row after the edit, as the list chose it the first time it was applied.
    int row_after_;
    bool applied_once_ = false;
};

// New entries at row, before the entry that stands there (at the end when row is the number
// of entries): Add EXE(s) inserts at the end, a drop at the row it lands on.
class InsertEntriesCommand : public ListEditCommand {
  public:
    InsertEntriesCommand(ProfileDocument *document, QListWidget *list, int row,
                         const QStringList &entries, std::function<void()> changed);
    ~InsertEntriesCommand() override;

  private:
    void apply() override;
    void take_back() override;

    const int row_;
    const QStringList entries_;
    // The entries' items while they are out of the list.
    std::vector<std::unique_ptr<QListWidgetItem>> items_;
};

// The entry at row leaves the list; its kept lines go to the entry before it (to the top when
// it was the first), and come back with it.
class RemoveEntryCommand : public ListEditCommand {
  public:
    RemoveEntryCommand(ProfileDocument *document, QListWidget *list, int row,
                       std::function<void()> changed);
    ~RemoveEntryCommand() override;

  private:
    void apply() override;
    void take_back() override;

    const int row_;
    std::unique_ptr<QListWidgetItem> item_; // while it is out of the list
    ProfileDocument::Removed removed_;
};

// The start options of the entry at row (its options line, which stays after it) become
// options; undo gives back those it had.
class SetOptionsCommand : public ListEditCommand {
  public:
    SetOptionsCommand(ProfileDocument *document, QListWidget *list, int row,
                      const EntryOptions &options, std::function<void()> changed);

  private:
    void apply() override;
    void take_back() override;
    void show_options();

    const int row_;
    const EntryOptions before_;
    const EntryOptions after_;
};

// The entry at from, with its kept lines, moves to row to (counted in the list without it)
// and becomes current: Move Up and Move Down move by one, a drag any distance.
class MoveEntryCommand : public ListEditCommand {
  public:
    MoveEntryCommand(ProfileDocument *document, QListWidget *list, int from, int to,
                     std::function<void()> changed);

  private:
    void apply() override;
    void take_back() override;

    const int from_;
    const int to_;
};
