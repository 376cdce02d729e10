#include "core/files/trash.h"

#include "os/file_rename.h"
#include "os/trash_place.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

bool move_to_trash(const QString &path, QString *location)
{
    // Qt 5.15's freedesktop Trash is made inside the data folder ($XDG_DATA_HOME, by default
    // ~/.local/share) but never makes that folder. Without it, Qt warns "Unable to establish
    // trash directory", moves the file into files/ of the working directory and reports
    // success: the folder is made first, and where the file went is checked after.
    if (!trash_takes_name(QFileInfo(path).fileName().toStdString()))
        return false;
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
        if (location)
            *location = trashed;
        return true;
    }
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
