// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/launch_list_widget.h"

#include "window/launch_list_accessible.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

// The format of an entry dragged inside the list: the list's drag token and the entry's row, as
// text. Other programs get the entry's path as plain text.
const QString kEntryFormat = QStringLiteral("application/x-simple-dovrant-entry");

} // namespace

LaunchListWidget::LaunchListWidget(QWidget *parent) : QListWidget(parent)
{
    LaunchListAccessible::install();
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The view's own drop indicator follows the state of its own drag and drop; this class
    // draws its own (paintEvent).
    setDropIndicatorShown(false);
}

void LaunchListWidget::set_change_allowed(std::function<bool()> allowed)
{
    change_allowed_ = std::move(allowed);
}

bool LaunchListWidget::change_allowed() const
{
    return !change_allowed_ || change_allowed_();
}

int LaunchListWidget::drop_row(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return count();
    const QRect rect = visualRect(index);
    return pos.y() >= rect.top() + rect.height() / 2 ? index.row() + 1 : index.row();
}

void LaunchListWidget::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous); // without QListView's focus event
}

void LaunchListWidget::keyPressEvent(QKeyEvent *event)
{
    // The Menu key and Shift+F10 open the current entry's menu on it, where Qt puts the menu of
    // a keyboard's context-menu request, as a right-click does at the pointer. Where the
    // platform also turns the Menu key into such a request, the window opens one menu all the
    // same.
    const bool menu_key = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shift_f10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if ((menu_key || shift_f10) && contextMenuPolicy() == Qt::CustomContextMenu) {
        QListWidgetItem *item = currentItem();
        if (item) {
            scrollToItem(item);
            emit customContextMenuRequested(visualItemRect(item).center());
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

QByteArray LaunchListWidget::drag_token() const
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
           QByteArray::number(quintptr(this), 16);
}

QMimeData *LaunchListWidget::entry_drag_data(int row) const
{
    auto *data = new QMimeData;
    data->setData(kEntryFormat, drag_token() + ' ' + QByteArray::number(row));
    data->setText(item(row)->text());
    return data;
}

int LaunchListWidget::dragged_row(const QMimeData *data) const
{
    if (!data || !data->hasFormat(kEntryFormat))
        return -1;
    const QByteArray payload = data->data(kEntryFormat);
    const int space = payload.lastIndexOf(' ');
    if (space < 0 || payload.left(space) != drag_token())
        return -1;
    bool ok = false;
    const int row = payload.mid(space + 1).toInt(&ok);
    if (!ok || row < 0 || row >= count() || item(row)->text() != data->text())
        return -1;
    return row;
}

void LaunchListWidget::startDrag(Qt::DropActions)
{
    QListWidgetItem *dragged = currentItem();
    if (!dragged || !change_allowed())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(entry_drag_data(row(dragged)));
    const QRect rect = visualItemRect(dragged);
    QPixmap pixmap(rect.size() * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    viewport()->render(&pixmap, QPoint(), QRegion(rect));
    drag->setPixmap(pixmap);
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    // Whatever the action a drop elsewhere reports, the entry stays: only a drop here moves it.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    end_drag_over();
}

bool LaunchListWidget::accept_drag(QDropEvent *event)
{
    move_only_urls_.clear();
    if (!change_allowed())
        return false;
    const QMimeData *data = event->mimeData();
    if (dragged_row(data) >= 0) {
        event->setDropAction(Qt::MoveAction);
        return true;
    }
    if (data->hasFormat(kEntryFormat) || !data->hasUrls())
        return false;
    // Files from outside are never moved, so that a Shift-drag from a file manager leaves them
    // where they are: a copy, or a link, is all the list takes.
    const Qt::DropAction proposed = event->proposedAction();
    if (proposed == Qt::CopyAction || proposed == Qt::LinkAction)
        event->setDropAction(proposed);
    else if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else {
        // Refused, so that the pointer shows the drop is not taken; told once it is let go.
        move_only_urls_ = data->urls();
        return false;
    }
    return true;
}

void LaunchListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (accept_drag(event)) {
        event->accept();
        // The state in which the view scrolls a long list while the pointer rests near its top
        // or bottom edge (startAutoScroll).
        setState(DraggingState);
    } else if (!move_only_urls_.isEmpty()) {
        // Followed, to tell the refusal once the drag is let go here: Qt sends the rest of a drag
        // (its moves, its leave, its drop) only where it was taken on entering. Every move is
        // refused (dragMoveEvent), and the move's answer is what the drag's source shows.
        event->accept();
    } else {
        event->ignore();
    }
}

void LaunchListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Accepted or refused for the whole list, so that the drop indicator follows the pointer.
    const int row = accept_drag(event) ? drop_row(event->pos()) : -1;
    if (row >= 0) {
        event->accept();
        const QRect area = viewport()->rect();
        const int margin = autoScrollMargin();
        if (hasAutoScroll() &&
            (event->pos().y() - area.top() < margin || area.bottom() - event->pos().y() < margin))
            startAutoScroll();
    } else {
        event->ignore();
    }
    if (row != indicator_row_) {
        indicator_row_ = row;
        viewport()->update();
    }
}

void LaunchListWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    // A source that does not drop where it was refused ends the drag over the list with a leave
    // (X11's drag and drop, GTK's file managers); a pointer that leaves the list is elsewhere.
    const bool let_go_here = viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
    const QList<QUrl> refused = move_only_urls_;
    end_drag_over();
    event->accept();
    if (let_go_here && !refused.isEmpty())
        tell_move_refused(refused);
}

void LaunchListWidget::tell_move_refused(const QList<QUrl> &urls)
{
    QMetaObject::invokeMethod(
        this, [this, urls]() { emit move_refused(urls); }, Qt::QueuedConnection);
}

void LaunchListWidget::end_drag_over()
{
    move_only_urls_.clear();
    stopAutoScroll();
    setState(NoState);
    indicator_row_ = -1;
    viewport()->update();
}

void LaunchListWidget::dropEvent(QDropEvent *event)
{
    end_drag_over();
    if (!accept_drag(event)) {
        event->ignore();
        const QList<QUrl> refused = move_only_urls_;
        move_only_urls_.clear();
        if (!refused.isEmpty())
            tell_move_refused(refused);
        return;
    }
    const int row = drop_row(event->pos());
    event->accept();
    // Carried out from the event loop once the drop is over: a box it opens would otherwise hold
    // up the drag, and the program the files come from with it.
    const int from = dragged_row(event->mimeData());
    if (from >= 0) {
        if (row == from || row == from + 1)
            return;
        const QString text = item(from)->text();
        QMetaObject::invokeMethod(
            this,
            [this, from, row, text]() {
                if (from < count() && row <= count() && item(from)->text() == text)
                    emit entry_dragged(from, row);
            },
            Qt::QueuedConnection);
        return;
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    QMetaObject::invokeMethod(
        this, [this, row, urls]() { emit urls_dropped(qMin(row, count()), urls); },
        Qt::QueuedConnection);
}

void LaunchListWidget::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (indicator_row_ < 0)
        return;
    // A line between the rows where the drop goes.
    int y = 0;
    if (indicator_row_ < count())
        y = visualItemRect(item(indicator_row_)).top();
    else if (count() > 0)
        y = visualItemRect(item(count() - 1)).bottom() + 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
