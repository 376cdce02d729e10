// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/files/whole_file.h"

#include <QSaveFile>

bool write_whole_file(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    // QSaveFile::commit() closes the file, and that close writes the last of the buffered bytes
    // without looking at the result: a disk that fills up then would leave a short file renamed
    // over path. flush() writes them here, where a failure is seen; commit() still reports a
    // failure of its own (the rename).
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written && reason)
        *reason = file.errorString();
    return written;
}
