// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The rows of the launch list whose programs are not there: every line of a profile that names
// a program is a row, and one whose file is missing stays in its place, marked on its item
// (greyed by PathItemDelegate, with a "not found" icon and a description that says so). The
// mark travels with the item through moves, removals, Undo and Redo.

#include <QString>
#include <Qt>

class QListWidget;
class QListWidgetItem;

// The item data role of the mark: true on a missing row.
inline constexpr int kMissingEntryRole = Qt::UserRole + 1;

// Whether item is marked as naming no file that is there.
bool is_missing_entry(const QListWidgetItem *item);
// Marks item as missing or not; its accessible description then says so.
void mark_missing_entry(QListWidgetItem *item, bool missing);
// Asks again, for each row marked missing, whether its file is there, and clears the mark of
// those that came back. Each marked row costs the system one question; the others none.
void find_missing_entries_again(QListWidget *list);
// Whether list has rows and every one of them is marked missing.
bool all_rows_missing(const QListWidget *list);

// "Not found: PATH. It stays in this profile, and starts again once the file is there.", its NUL
// characters shown (visible_line_text).
QString missing_entry_text(const QString &path);
// What is wrong with path, when it is a line that can name no file (it holds a NUL character)
// or holds more than one file's path: it begins with '~', or a file that is there is followed
// by more (arguments). Empty otherwise. Asks the system about the line's beginnings: for a tool
// tip, never while painting.
QString missing_entry_hint(const QString &path);
