#include "window/path_item_delegate.h"

#include "os/desktop_entry_look.h"

#include <QAbstractItemView>
#include <QFile>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

bool is_right_to_left(uint code_point)
{
    switch (QChar::direction(code_point)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

bool holds_right_to_left(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        uint code_point = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code_point = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (is_right_to_left(code_point))
            return true;
    }
    return false;
}

} // namespace

QString plain_tool_tip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

QString path_for_display(const QString &path)
{
    if (!holds_right_to_left(path))
        return path;
    constexpr QChar kLeftToRightMark(0x200E);
    QString shown;
    shown.reserve(path.size() + path.count('/') + path.count('\\'));
    for (const QChar c : path) {
        shown += c;
        if (c == '/' || c == '\\')
            shown += kLeftToRightMark;
    }
    return shown;
}

bool PathItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString path = index.data(Qt::DisplayRole).toString();
    QToolTip::showText(event->globalPos(), plain_tool_tip(path_for_display(path)), view,
                       view->visualRect(index));
    return true;
}

const PathItemDelegate::MenuLook &PathItemDelegate::menu_look(const QString &path) const
{
    auto known = menu_looks_.constFind(path);
    if (known != menu_looks_.constEnd())
        return *known;
    MenuLook look;
    const DesktopEntryLook read = read_desktop_entry_look(path.toStdString());
    if (read.found) {
        look.found = true;
        look.name = QString::fromStdString(read.name);
        const QString icon = QString::fromStdString(read.icon);
        // A file named in Icon, or else a name in the icon theme (QIcon::fromTheme gives a null
        // icon for one the theme lacks).
        if (icon.startsWith('/') && QFile::exists(icon))
            look.icon = QIcon(icon);
        else if (!icon.isEmpty() && !icon.startsWith('/'))
            look.icon = QIcon::fromTheme(icon);
    }
    return *menu_looks_.insert(path, look);
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString path = option->text;
    option->text = path_for_display(path);
    const MenuLook &look = menu_look(path);
    if (!look.found)
        return;
    option->text = look.name + ' ' + QChar(0x2014) + ' ' + option->text;
    if (!look.icon.isNull()) {
        option->icon = look.icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}
