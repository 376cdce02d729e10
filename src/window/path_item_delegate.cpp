// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/path_item_delegate.h"

#include "os/desktop_entry_look.h"
#include "os/program_icon.h"
#include "window/entry_icon.h"
#include "window/quoted_text.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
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

QString path_as_shown(const QString &path)
{
    return left_to_right_unit(path_for_display(QDir::toNativeSeparators(path)));
}

bool PathItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString path = index.data(Qt::DisplayRole).toString();
    QToolTip::showText(event->globalPos(), plain_tool_tip(path_as_shown(path)), view,
                       view->visualRect(index));
    return true;
}

namespace {

// The size of the list's icons, at which a shell's picture is asked for.
constexpr int kIconSize = 16;

// The icon the program at path carries in its resources (read_program_icon) as a QIcon; a null
// icon when it has none.
QIcon program_icon(const QString &path)
{
    QIcon icon;
    for (const ProgramIconImage &image : read_program_icon(path.toStdString())) {
        const QImage pixels(reinterpret_cast<const uchar *>(image.argb.data()), image.width,
                            image.height, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels.copy()));
    }
    return icon;
}

} // namespace

const PathItemDelegate::EntryLook &PathItemDelegate::entry_look(const QString &path) const
{
    auto known = looks_.constFind(path);
    if (known != looks_.constEnd())
        return *known;
    EntryLook look;
    const DesktopEntryLook read = read_desktop_entry_look(path.toStdString());
    if (read.found) {
        look.desktop_entry = true;
        look.name = QString::fromStdString(read.name);
        look.icon = desktop_entry_icon(read);
    }
    if (look.icon.isNull()) {
        // The system's icon for the file: on Windows a program's own (a shortcut's target's);
        // elsewhere the icon theme's for a program, else its file type's. Without any theme
        // the style's icon for a file.
        const QFileInfo file(path);
        if (file.isExecutable())
            look.icon = QIcon::fromTheme("application-x-executable");
        if (look.icon.isNull())
            look.icon = icon_provider_.icon(file);
        // A shell that gives no picture (wine's gives none for any file): a Windows program's
        // own icon, read from the file, else the system's icon for an application.
        if (look.icon.pixmap(kIconSize).isNull()) {
            const QIcon own = program_icon(path);
            if (!own.isNull())
                look.icon = own;
        }
    }
    return *looks_.insert(path, look);
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString path = option->text;
    const EntryLook &look = entry_look(path);
    if (!look.icon.isNull()) {
        option->icon = look.icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
    if (!look.desktop_entry) {
        option->text = path_as_shown(path);
        return;
    }
    const QString dash = QString(' ') + QChar(0x2014) + ' ';
    option->text = look.name + dash + path_as_shown(path);
    // A screen reader reads the row as it shows, once it has been shown (the model is the
    // list's own, whose texts stay the paths).
    const QString spoken = look.name + dash + QDir::toNativeSeparators(path);
    if (index.data(Qt::AccessibleTextRole).toString() != spoken)
        const_cast<QAbstractItemModel *>(index.model())
            ->setData(index, spoken, Qt::AccessibleTextRole);
}
