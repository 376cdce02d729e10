// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef __linux__
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace test_support {

// The working directory belongs to the whole process: while this object lives, relative paths used
// anywhere in the program resolve in the scratch directory.
ScratchDir::ScratchDir() : previous_(QDir::currentPath())
{
    if (dir_.isValid())
        QDir::setCurrent(dir_.path());
}

ScratchDir::~ScratchDir()
{
    // Runs before the members are destroyed, so the process has left the directory by the time
    // dir_ goes.
    QDir::setCurrent(previous_);
}

bool ScratchDir::isValid() const
{
    // The system reports the working directory with symbolic links resolved, so the scratch path
    // is resolved too before comparing. This is also false once a test has moved elsewhere.
    return dir_.isValid() && QDir::currentPath() == QFileInfo(dir_.path()).canonicalFilePath();
}

QString ScratchDir::path() const
{
    return dir_.path();
}

QString ScratchDir::filePath(const QString &relative) const
{
    return dir_.filePath(relative);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    // A null result means that the file could not be opened; an empty file gives empty bytes that
    // are not null.
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

QString touch(const QString &path)
{
    // Empties a file that already exists.
    writeFile(path, QByteArray());
    return path;
}

QByteArray utf16Bytes(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        // Built by count, because the high byte of 'A' (U+0041) is 0 and would end a C string:
        // big-endian gives 00 41, little-endian 41 00.
        bytes += bigEndian ? QByteArray(1, high) + low : QByteArray(1, low) + high;
    }
    return bytes;
}

bool writeScript(const QString &path, const QByteArray &body)
{
    if (!writeFile(path, body))
        return false;
    // Set after writing, so the umask does not narrow these permissions.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
}

#ifdef __linux__

TinyDisk::TinyDisk(const QString &path, int kib, Programs programs)
    : path_(QDir(path).absolutePath())
{
    if (::geteuid() != 0) {
        why_not_ = "mounting a tmpfs needs root";
        return;
    }
    QDir().mkpath(path_);
    const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
    const unsigned long flags = programs == RunsNoPrograms ? MS_NOEXEC : 0;
    if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", flags,
                options.constData()) != 0) {
        why_not_ = QString("the system refused a tmpfs: ") + std::strerror(errno);
        return;
    }
    // Set only once the mount has succeeded, so the destructor never unmounts something else at
    // this path.
    mounted_ = true;
}

TinyDisk::~TinyDisk()
{
    // Detaches at once even while files on it are still open.
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

bool TinyDisk::fill()
{
    const int fd = ::open(QFile::encodeName(path_ + "/filler").constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // Whole pages first, then byte by byte up to the last one.
    const QByteArray page(4096, 'f');
    bool full = false;
    // The last pass decides: a write of 4096 bytes may be cut short without setting errno, but a
    // single byte is either written or refused with a reason.
    for (const int size : {4096, 1}) {
        while (::write(fd, page.constData(), size_t(size)) == size) {
        }
        full = errno == ENOSPC;
    }
    ::close(fd);
    // The filler file stays, so the disk remains full for the test that follows.
    return full;
}

#else

TinyDisk::TinyDisk(const QString &path, int, Programs) : path_(path)
{
    why_not_ = "a tmpfs is mounted on Linux only";
}

TinyDisk::~TinyDisk() {}

bool TinyDisk::fill()
{
    return false;
}

#endif

} // namespace test_support
