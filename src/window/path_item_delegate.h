#pragma once

#include <QStyledItemDelegate>

// Draws the launch list's items, whose texts are paths, for reading: a path that holds
// right-to-left text is shown with its components in their order (path_for_display), and
// hovering an item shows its whole path as a tooltip. Both are worked out for an item only when
// it is painted or hovered, never when the list is filled, so a profile of any length loads at
// the same cost; the items' texts stay exactly the paths.
class PathItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// path as it is shown. Paths are left-to-right data, but the bidirectional algorithm would lay
// out a run of right-to-left components as one right-to-left text, reversing their order (in
// .../intl/A/B.sh with A and B Hebrew, A would stand next to ".sh"). When path holds
// right-to-left text, a left-to-right mark (U+200E) follows each separator, '/' or '\', which
// keeps every component in its place; any other path is returned unchanged.
QString path_for_display(const QString &path);
