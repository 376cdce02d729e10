#include "window/path_item_delegate.h"

#include <QAbstractItemView>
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

// text for a tooltip, which Qt would render as markup if it looked like some.
QString plain_tooltip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

} // namespace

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
    QToolTip::showText(event->globalPos(), plain_tooltip(path_for_display(path)), view,
                       view->visualRect(index));
    return true;
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = path_for_display(option->text);
}
