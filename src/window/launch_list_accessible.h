// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemView;

// The launch list as a screen reader finds it: a list whose rows are its entries, each read
// as the list shows it (its accessible text, else its path), selectable. Unlike Qt's own
// interface of an item view, which tells the current row as focused whether or not the view
// has the keyboard focus, a row is focused only while the list has it: once Tab has moved on to
// a button, or a run has given Stop the focus, the button alone is focused.
class LaunchListAccessible : public QAccessibleWidget {
  public:
    explicit LaunchListAccessible(QAbstractItemView *view);
    ~LaunchListAccessible() override;

    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Makes the launch lists (LaunchListWidget) use this interface; once is enough.
    static void install();

  private:
    QAbstractItemView *view() const;

    // The rows' interfaces, made when first asked for and kept while their rows are there.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> rows_;
};
