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

#include <filesystem>
#include <system_error>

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

// A second name for the file at path, beside it, made before the move so that a move that
// ends in no place named cannot lose the file: a hard link (the same file, nothing copied),
// else a copy. Empty when neither can be made. Its name is no profile's (no ".txt").
QString keep_beside(const QString &path)
{
    namespace fs = std::filesystem;
    const QFileInfo info(path);
    std::error_code ec;
    for (int n = 0; n < 100; ++n) {
        const QString keep = info.absoluteDir().filePath(QString(".dovrant-keep-%1").arg(n));
        const fs::path from = fs::u8path(path.toUtf8().toStdString());
        const fs::path to = fs::u8path(keep.toUtf8().toStdString());
        if (fs::symlink_status(to, ec).type() != fs::file_type::not_found)
            continue;
        fs::create_hard_link(from, to, ec);
        if (!ec)
            return keep;
        ec.clear();
        if (fs::is_symlink(fs::symlink_status(from, ec)))
            fs::copy_symlink(from, to, ec);
        else
            fs::copy_file(from, to, ec);
        return ec ? QString() : keep;
    }
    return QString();
}

bool is_at(const QString &path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(std::filesystem::u8path(path.toUtf8().toStdString()), ec)
               .type() != std::filesystem::file_type::not_found;
}

} // namespace

bool move_to_trash(const QString &path, QString *location)
{
    return move_to_trash_with(path, location, [](const QString &from, QString *to) {
        return QFile::moveToTrash(from, to);
    });
}

bool move_to_trash_with(const QString &path, QString *location, const SystemTrashMove &system_move)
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

    // A move counts only when the system names the place in the Trash it went to. The Recycle
    // Bin reports success for a file it deleted for good (too large for it, or no Bin on its
    // drive, with no question asked) and names no place: the second name brings it back.
    const QString keep = keep_beside(path);
    if (keep.isEmpty())
        return false;
    QString trashed;
    const bool moved = system_move(path, &trashed);
    if (moved && !trashed.isEmpty() && is_in_trash(trashed.toStdString())) {
        QFile::remove(keep);
        escape_trashed_path(trashed, QFileInfo(path).absoluteFilePath());
        if (location)
            *location = trashed;
        return true;
    }
    // Not in a Trash: what the move made goes back where it was, with the folders it made in
    // the working directory, when empty.
    if (moved && !trashed.isEmpty() && is_at(trashed) &&
        rename_no_replace(trashed.toStdString(), path.toStdString()).ok) {
        const QFileInfo stray(trashed);
        const QDir files = stray.absoluteDir();
        if (files.dirName() == "files") {
            QDir trash = files;
            trash.cdUp();
            QFile::remove(trash.filePath("info/" + stray.fileName() + ".trashinfo"));
            if (trash.absolutePath() == here.absolutePath()) {
                if (!had_files)
                    trash.rmdir("files");
                if (!had_info)
                    trash.rmdir("info");
            }
        }
    }
    if (!is_at(path) && !rename_no_replace(keep.toStdString(), path.toStdString()).ok) {
        // Still somewhere the user can find it; nothing is lost.
        if (location)
            *location = is_at(trashed) ? trashed : keep;
        return true;
    }
    QFile::remove(keep);
    return false;
}
