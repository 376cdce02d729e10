// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/files/trash.h"

#include "core/files/whole_file.h"
#include "os/file_rename.h"
#include "os/trash_place.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The record of a file in a freedesktop Trash, info/<name>.trashinfo beside files/<name>, names
// where it came from as a URL path ("Path=/home/me/My%20Profile.txt"); Qt 5.15.8 writes the path
// as it is, so a file manager cannot restore a file whose path holds a '%'. The record is
// written anew with the path escaped. Nothing to do on a Trash without such records.
void escape_trashed_path(const QString &trashed, const QString &original)
{
    const QFileInfo moved(trashed);
    QDir trash = moved.absoluteDir();
    if (trash.dirName() != "files" || !trash.cdUp())
        return;
    const QString info_path = trash.filePath("info/" + moved.fileName() + ".trashinfo");
    QFile info(info_path);
    if (!info.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> lines = info.readAll().split('\n');
    info.close();
    const QByteArray escaped = "Path=" + QUrl::toPercentEncoding(original, "/");
    for (QByteArray &line : lines) {
        if (line != escaped && (line == "Path=" + original.toUtf8() ||
                                line == "Path=" + QFile::encodeName(original))) {
            line = escaped;
            write_whole_file(info_path, lines.join('\n'));
            return;
        }
    }
}

} // namespace

bool move_to_trash(const QString &path, QString *location)
{
    if (!trash_takes_name(QFileInfo(path).fileName().toStdString()))
        return false;
    // Qt 5.15's freedesktop Trash is made inside the data folder ($XDG_DATA_HOME, by default
    // ~/.local/share) but never makes that folder. Without it, Qt warns "Unable to establish
    // trash directory", moves the file into files/ of the working directory and reports
    // success: the folder is made first, and where the file went is checked after.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty())
        QDir().mkpath(data);
    const QDir here = QDir::current();
    const bool had_files = here.exists("files");
    const bool had_info = here.exists("info");

    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    if (is_in_trash(trashed.toStdString())) {
        escape_trashed_path(trashed, QFileInfo(path).absoluteFilePath());
        if (location)
            *location = trashed;
        return true;
    }
    // Reported moved, but to no place named (the Recycle Bin may delete a file too large for
    // it): done when the file has gone, a failure when it is still there.
    if (trashed.isEmpty())
        return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    // Not in a Trash: it goes back where it was, and what the move made beside it goes too.
    const QFileInfo moved(trashed);
    if (!rename_no_replace(trashed.toStdString(), path.toStdString()).ok) {
        // Still somewhere the user can find it; nothing is lost.
        if (location)
            *location = trashed;
        return true;
    }
    const QDir files = moved.absoluteDir();
    if (files.dirName() == "files") {
        QDir trash = files;
        trash.cdUp();
        QFile::remove(trash.filePath("info/" + moved.fileName() + ".trashinfo"));
        // The folders this move made in the working directory, when empty.
        if (trash.absolutePath() == here.absolutePath()) {
            if (!had_files)
                trash.rmdir("files");
            if (!had_info)
                trash.rmdir("info");
        }
    }
    return false;
}
