// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/path_item_delegate.h"

#include "core/profiles/profile_format.h"
#include "window/entry_looks.h"
#include "window/missing_entries.h"
#include "window/quoted_text.h"
#include "window/start_options_text.h"

#include <QAbstractItemView>
#include <QDir>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Turns the path in a row into what the reader sees, at the moment the row is painted or hovered.
// initStyleOption and helpEvent both start from the model's own text and use path_as_shown, which
// adds path_for_display's marks only when a scan finds right-to-left characters. The unaltered
// path remains the key for finding the row's look, so a shown form must not be used for a lookup.
bool is_right_to_left(uint code_point)
{
    // Besides right-to-left letters, the controls that open a right-to-left run count.
    // Arabic-Indic digits have a class of their own, so U+0663 alone gives false.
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
        // A character beyond U+FFFF takes two units, and only the pair tells its direction: D83A
        // DD00 is U+1E900, a right-to-left letter. The extra step of i skips the low half.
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
    // The exact final length: seven characters with two separators become nine.
    shown.reserve(path.size() + path.count('/') + path.count('\\'));
    for (const QChar c : path) {
        shown += c;
        if (c == '/' || c == '\\')
            shown += kLeftToRightMark;
    }
    return shown;
}

QString path_as_shown(const QString &path)
{
    return left_to_right_unit(path_for_display(visible_line_text(QDir::toNativeSeparators(path))));
}

PathItemDelegate::PathItemDelegate(const EntryLooks *looks, QObject *parent)
    : QStyledItemDelegate(parent), looks_(looks)
{
}

bool PathItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString path = index.data(Qt::DisplayRole).toString();
    QString tip = path_as_shown(path);
    if (index.data(kMissingEntryRole).toBool()) {
        tip = missing_entry_text(path);
        const QString hint = missing_entry_hint(path);
        if (!hint.isEmpty())
            tip += '\n' + hint;
    }
    // Then how it starts, a line for each choice set.
    const QString options = index.data(kStartOptionsRole).toString();
    if (!options.isEmpty())
        tip += '\n' + options;
    // The rectangle ties the tip to its row: Qt hides it once the pointer leaves that area.
    QToolTip::showText(event->globalPos(), plain_tool_tip(tip), view, view->visualRect(index));
    return true;
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Copied before option->text is replaced below, since the lookup needs the model's path.
    const QString path = option->text;
    const EntryLooks::Look *look = looks_->find(path);
    // Every row has room for its icon from the first paint, before the icon is known: the rows
    // keep their height, which the list measures once (uniform item sizes).
    option->features |= QStyleOptionViewItem::HasDecoration;
    // Being missing outranks any look found: even a desktop entry then shows its path without a
    // name.
    if (index.data(kMissingEntryRole).toBool()) {
        // Greyed, but not disabled: it can be selected, moved and removed like any row.
        option->palette.setColor(QPalette::Text,
                                 option->palette.color(QPalette::Disabled, QPalette::Text));
        option->icon = looks_->missing_icon();
        option->text = path_as_shown(path);
        return;
    }
    if (look)
        option->icon = look->icon;
    if (!look || !look->desktop_entry) {
        option->text = path_as_shown(path);
        return;
    }
    option->text = look->name + ' ' + QChar(0x2014) + ' ' + path_as_shown(path);
}
