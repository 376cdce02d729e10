// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QListWidget>
#include <QStringList>
#include <QUrl>

#include <functional>

// The launch list as people handle it: files dropped onto it from a file manager, an entry
// dragged to another place in it, and the Menu key or Shift+F10 asking for the current entry's
// menu. It changes nothing itself: it says what was dropped or dragged where, and the window
// carries that out (and saves).
//
// QListWidget's own drag and drop cannot serve: InternalMove refuses drops from outside, and
// QListView::dropEvent relies on state set in its own startDrag, which also removes the dragged
// items when a drop elsewhere reports a move. So this class starts its own drags and handles
// every drag event itself. A drag of an entry is known by what it carries rather than by its
// source, which a platform sets only while its own drag loop runs.
//
// A screen reader hears the current entry as the focus only while the list has the keyboard
// focus: QListView tells every change of the current entry as a move of the focus, also one
// made while another control has it (a run marks each next entry current while Stop has it).
class LaunchListWidget : public QListWidget {
    Q_OBJECT

  public:
    explicit LaunchListWidget(QWidget *parent = nullptr);

    // Asked before a drag starts and of every drop: false refuses them (while a run goes on).
    void set_change_allowed(std::function<bool()> allowed);

    // What a drag of the entry at row carries: the entry's path as text, for other programs, and
    // which entry of this list it is, for a drop here.
    QMimeData *entry_drag_data(int row) const;
    // The row of the entry of this list that data is a drag of; -1 when it is none (another
    // list's, or an entry that has moved or gone since).
    int dragged_row(const QMimeData *data) const;

    // Where a drop at pos (in the viewport's coordinates) puts what it brings, as a row to
    // insert before: before the entry under the pointer, after it in its lower half, and after
    // the last entry below it.
    int drop_row(const QPoint &pos) const;

  signals:
    // Emitted from the event loop once a drop is over. Files (or other URLs) were dropped, to
    // be added before row, in the drop's order.
    void urls_dropped(int row, const QList<QUrl> &urls);
    // The entry at row from was dragged to before the entry at row to (count() after the last);
    // emitted only when that changes the order.
    void entry_dragged(int from, int to);
    // Emitted from the event loop once a drag of files that offered only to move them (a
    // Shift-drag from a file manager) was let go over the list, which refused it: the list never
    // moves a file. Where the drag's source does not drop on a refusal, letting go is known by
    // the drag leaving while the pointer is still over the list.
    void move_refused(const QList<QUrl> &urls);

  protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supported_actions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    // Whether a drag of event may be dropped here, and with which action; false leaves it
    // refused.
    bool accept_drag(QDropEvent *event);
    bool change_allowed() const;
    // A drag has left the list, or ended: no more scrolling and no drop indicator.
    void end_drag_over();
    // Emits move_refused(urls) from the event loop.
    void tell_move_refused(const QList<QUrl> &urls);

    std::function<bool()> change_allowed_;
    // What tells this list's drags from others: the process and the list.
    QByteArray drag_token() const;

    // The row before which the drop indicator stands, -1 when it is not shown.
    int indicator_row_ = -1;
    // The files of the drag over the list that offers only to move them; empty for any other.
    QList<QUrl> move_only_urls_;
};
