// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

// Draws the launch list's items, whose texts are paths, for reading: every item with an icon
// (a desktop entry's own, else the system's for the file); a path with the system's separators
// (backslashes on Windows), as one left-to-right unit under a right-to-left layout, and one that
// holds right-to-left text with its components in their order (path_as_shown); a desktop entry
// as the menu shows it, its application's name first, then its path, which is also the row's
// accessible text; and hovering an item shows its whole path as a tooltip. All are worked out
// for an item only when it is painted or hovered, and kept per path, never when the list is
// filled, so a profile of any length loads at the same cost; the items' texts stay exactly the
// paths (the file, comparisons and starts use them).
class PathItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

  private:
    // How an entry shows: a desktop entry as the menu shows it, any file with its icon.
    struct EntryLook {
        bool desktop_entry = false;
        QString name; // a desktop entry's
        QIcon icon;
    };
    // The look of path, read the first time it is asked for and kept from then on.
    const EntryLook &entry_look(const QString &path) const;

    QFileIconProvider icon_provider_;
    mutable QHash<QString, EntryLook> looks_;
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
