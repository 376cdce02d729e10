// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Looking up how the launch list's entries look, outside painting.

#include "window/entry_looks.h"

#include "core/profiles/profile_files.h"
#include "os/desktop_entry_look.h"
#include "os/program_icon.h"
#include "window/entry_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QStyle>

#include <utility>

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

EntryLooks::EntryLooks(QListWidget *list) : QObject(list), list_(list)
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &EntryLooks::look_up_waiting);
    // The theme's sign of something missing, else the style's warning.
    missing_icon_ = QIcon::fromTheme("dialog-warning",
                                     list->style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

const EntryLooks::Look *EntryLooks::find(const QString &path) const
{
    const auto known = looks_.constFind(path);
    if (known != looks_.constEnd())
        return &*known;
    if (!asked_.contains(path)) {
        asked_.insert(path);
        waiting_.append(path);
        timer_.start();
    }
    return nullptr;
}

void EntryLooks::look_up_waiting()
{
    const QStringList paths = std::exchange(waiting_, QStringList());
    for (const QString &path : paths) {
        const Look &look = *looks_.insert(path, look_up(path));
        asked_.remove(path);
        if (!look.desktop_entry)
            continue;
        // A screen reader reads the row as it shows (the model is the list's own, whose texts
        // stay the paths).
        const QString spoken =
            look.name + ' ' + QChar(0x2014) + ' ' + QDir::toNativeSeparators(path);
        for (QListWidgetItem *item : list_->findItems(path, Qt::MatchExactly))
            item->setData(Qt::AccessibleTextRole, spoken);
    }
    list_->viewport()->update();
}

EntryLooks::Look EntryLooks::look_up(const QString &path)
{
    Look look;
    // A row that can be no path (a NUL in a line that is not text) looks like no file: what
    // comes before the NUL is another file's.
    if (!can_be_a_path(path))
        return look;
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
    return look;
}
