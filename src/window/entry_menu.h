// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The menu of an entry of the launch list: starting that one program (as administrator too,
// where the system offers it), its start options, opening its folder, copying its path,
// removing it.

#include <QObject>
#include <QPointer>

class ListEditor;
class QListWidget;
class QMenu;
class QPoint;
class QString;
class QWidget;
class Runner;

class EntryMenu : public QObject {
  public:
    EntryMenu(QWidget *window, QListWidget *list, ListEditor *editor, Runner *runner);

    // Opens the menu of the entry at pos (the list's viewport's coordinates); nothing during a
    // run, off the entries, or while one is open.
    void show(const QPoint &pos);
    void open_containing_folder(const QString &path);
    // Starts the entry at row now, with its start options (Runner::start_now).
    void start_this_program(int row);
    // Opens the Start Options dialog of the entry at row, and sets what the user chose there as
    // one edit of the list; nothing when OK changed nothing, or after Cancel.
    void edit_start_options(int row);

  private:
    QWidget *window_;
    QListWidget *list_;
    ListEditor *editor_;
    Runner *runner_;
    QPointer<QMenu> menu_; // while it is open
};
