// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QStyledItemDelegate>

class EntryLooks;

// Draws the launch list's items, whose texts are paths, for reading: every item with an icon
// (a desktop entry's own, else the system's for the file); a path with the system's separators
// (backslashes on Windows), as one left-to-right unit under a right-to-left layout, and one that
// holds right-to-left text with its components in their order (path_as_shown); a desktop entry
// as the menu shows it, its application's name first, then its path, which is also the row's
// accessible text; and hovering an item shows its whole path as a tooltip, with a line for each
// of its start options set (start_options_text.h). What needs a file
// read comes from EntryLooks, which looks it up outside painting for the rows shown, so a
// profile of any length loads at the same cost and a row shows as a plain path until its look
// is known; the delegate reads no file and never writes to the model, and the items' texts stay
// exactly the paths (the file, comparisons and starts use them).
class PathItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    PathItemDelegate(const EntryLooks *looks, QObject *parent);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

  private:
    const EntryLooks *looks_;
};

// path as the list and its tool tips show it: with the system's separators, with
// path_for_display's marks, and as one unit (left_to_right_unit).
QString path_as_shown(const QString &path);

// path as it is shown. Paths are left-to-right data, but the bidirectional algorithm would lay
// out a run of right-to-left components as one right-to-left text, reversing their order (in
// .../intl/A/B.sh with A and B Hebrew, A would stand next to ".sh"). When path holds
// right-to-left text, a left-to-right mark (U+200E) follows each separator, '/' or '\', which
// keeps every component in its place; any other path is returned unchanged.
QString path_for_display(const QString &path);

// text as a tool tip shows it: Qt would render a text that looks like markup as markup, so such
// a text is given as rich text that shows it as it is, on one line.
QString plain_tool_tip(const QString &text);
