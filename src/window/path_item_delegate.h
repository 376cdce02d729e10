#pragma once

#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

// Draws the launch list's items, whose texts are paths, for reading: a path that holds
// right-to-left text is shown with its components in their order (path_for_display); a desktop
// entry is shown as the menu shows it, its application's icon and name first, then its path;
// and hovering an item shows its whole path as a tooltip. All are worked out for an item only
// when it is painted or hovered, never when the list is filled, so a profile of any length
// loads at the same cost; the items' texts stay exactly the paths.
class PathItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

  private:
    // How the menu shows the desktop entry at a path; found is false for any other path.
    struct MenuLook {
        bool found = false;
        QString name;
        QIcon icon;
    };
    // The look of path, read the first time it is asked for and kept from then on.
    const MenuLook &menu_look(const QString &path) const;

    mutable QHash<QString, MenuLook> menu_looks_;
};

// path as it is shown. Paths are left-to-right data, but the bidirectional algorithm would lay
// out a run of right-to-left components as one right-to-left text, reversing their order (in
// .../intl/A/B.sh with A and B Hebrew, A would stand next to ".sh"). When path holds
// right-to-left text, a left-to-right mark (U+200E) follows each separator, '/' or '\', which
// keeps every component in its place; any other path is returned unchanged.
QString path_for_display(const QString &path);

// text as a tool tip shows it: Qt would render a text that looks like markup as markup, so such
// a text is given as rich text that shows it as it is, on one line.
QString plain_tool_tip(const QString &text);
