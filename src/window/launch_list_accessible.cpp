// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/launch_list_accessible.h"

#include "core/profiles/profile_format.h"
#include "window/missing_entries.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QWidget>
#include <QWindow>

namespace {

// One row of the list.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // The index is turned into a persistent one here, so this object keeps naming the same entry
    // while rows are inserted or removed above it.
    RowAccessible(QAbstractItemView *view, const QModelIndex &index) : view_(view), index_(index) {}

    // Turns false once the view is destroyed (the QPointer clears itself) or the row is removed.
    // The methods that read the view's geometry or selection test it first, since an interface may
    // be asked after either has happened.
    bool isValid() const override { return view_ && index_.isValid(); }
    // A row is a model entry and no QObject, so Qt cannot find this interface through an object;
    // LaunchListAccessible::child registers it and finds it again by its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(view_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: {
            // The accessible text wins when the item has one; an empty or unset role falls back to
            // the displayed line.
            const QString spoken = index_.data(Qt::AccessibleTextRole).toString();
            // A NUL, which a row of a line that is not text may hold, shown as the list shows
            // it: a screen reader's bus carries no NUL.
            return spoken.isEmpty() ? visible_line_text(index_.data(Qt::DisplayRole).toString())
                                    : spoken;
        }
        case QAccessible::Description:
            // A missing row's description is made when asked: a profile may hold millions.
            if (index_.data(kMissingEntryRole).toBool())
                return missing_entry_text(index_.data().toString());
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect answers in viewport coordinates, so only the corner is mapped and the size
        // stays. With the viewport's origin at (500, 200) on the screen, a 300 by 20 row at (0,
        // 40) gives (500, 240), 300 by 20.
        const QRect rect = view_->visualRect(index_);
        return QRect(view_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        // A row scrolled out of the viewport still exists and stays valid; it is only marked as
        // not visible at present.
        if (!view_->viewport()->rect().intersects(view_->visualRect(index_)))
            state.invisible = true;
        if (index_.flags() & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
        }
        const QItemSelectionModel *selection = view_->selectionModel();
        if (selection && selection->isSelected(index_))
            state.selected = true;
        // Only while the list has the focus is its current row the focus.
        if (selection && selection->currentIndex() == index_ && view_->hasFocus())
            state.focused = true;
        if (!(index_.flags() & Qt::ItemIsEnabled))
            state.disabled = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is the one extra interface a row offers; null for any other type
        // tells Qt that it is not supported.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Selecting the row makes it the current entry, as a click does.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        // An unknown action name, or a row that has gone, is ignored without an error.
        if (name == toggleAction() && isValid())
            view_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    QModelIndex index() const { return index_; }

  private:
    QPointer<QAbstractItemView> view_;
    QPersistentModelIndex index_;
};

// Qt asks with the name of a class and the object. Null for anything but the launch list leaves
// the object to other factories, and the cast makes sure that the constructor gets an item view.
QAccessibleInterface *launch_list_factory(const QString &class_name, QObject *object)
{
    auto *view = qobject_cast<QAbstractItemView *>(object);
    if (class_name == QLatin1String("LaunchListWidget") && view)
        return new LaunchListAccessible(view);
    return nullptr;
}

} // namespace

void LaunchListAccessible::install()
{
    // The initializer of a static local runs once, so each list may call install() from its
    // constructor and the factory is still registered a single time.
    static const bool installed = []() {
        QAccessible::installFactory(launch_list_factory);
        return true;
    }();
    Q_UNUSED(installed)
}

LaunchListAccessible::LaunchListAccessible(QAbstractItemView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

LaunchListAccessible::~LaunchListAccessible()
{
    // The rows' interfaces belong to Qt's accessibility cache, which does not drop them with this
    // object, so they are deleted by id here.
    for (const QAccessible::Id id : qAsConst(rows_))
        QAccessible::deleteAccessibleInterface(id);
}

QAbstractItemView *LaunchListAccessible::view() const
{
    // The cast holds because the constructor takes nothing but a QAbstractItemView for the widget.
    return static_cast<QAbstractItemView *>(widget());
}

QAccessible::State LaunchListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The focus is the current row's, when there is one (focusChild).
    if (view()->currentIndex().isValid())
        state.focused = false;
    return state;
}

QAccessibleInterface *LaunchListAccessible::focusChild() const
{
    // Uses the same condition as RowAccessible::state(), so the row returned here is also the one
    // that reports itself focused.
    if (!view()->hasFocus())
        return nullptr;
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? child(current.row()) : nullptr;
}

QAccessibleInterface *LaunchListAccessible::childAt(int x, int y) const
{
    // Screen coordinates are mapped to the viewport, the reverse of RowAccessible::rect(). A point
    // below the last row hits no index and gives null.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

int LaunchListAccessible::childCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

// Gives the row's interface from rows_, or makes and registers one. The keys are persistent
// indexes, which follow their rows: an interface made for row 5 is found again by child(6) after
// one row is inserted above it.
QAccessibleInterface *LaunchListAccessible::child(int index) const
{
    const QAbstractItemModel *model = view()->model();
    if (!model || index < 0 || index >= childCount())
        return nullptr;
    // The interfaces of rows gone since are let go.
    for (auto row = rows_.begin(); row != rows_.end();) {
        // A key turns invalid when its row is removed. Its interface is deleted before the hash
        // entry is erased, as the entry holds the only id kept for it; erase() returns the next
        // position, so the loop advances only in the other branch.
        if (row.key().isValid()) {
            ++row;
            continue;
        }
        QAccessible::deleteAccessibleInterface(row.value());
        row = rows_.erase(row);
    }
    const QPersistentModelIndex item(model->index(index, 0, view()->rootIndex()));
    auto known = rows_.constFind(item);
    if (known != rows_.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *row = new RowAccessible(view(), item);
    // Registering hands the object to Qt's cache, so the hash keeps an id and not an owning
    // pointer.
    rows_.insert(item, QAccessible::registerAccessibleInterface(row));
    return row;
}

int LaunchListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // These tests come before the cast below, which is valid only for a RowAccessible: the child
    // must be a list item whose parent is this very list.
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return static_cast<const RowAccessible *>(child)->index().row();
}
