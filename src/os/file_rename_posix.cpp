// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Renaming without replacing on POSIX: renameat2 with RENAME_NOREPLACE where the kernel and the
// file system offer it, otherwise a hard link under the new name (which the system refuses when
// the name is taken) and the old name removed.

#include "os/file_rename.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace {

RenameResult failure(int code)
{
    RenameResult result;
    result.error_code = code;
    result.message =
        QString::fromLocal8Bit(std::generic_category().message(code).c_str()).toStdString();
    return result;
}

RenameResult success()
{
    RenameResult result;
    result.ok = true;
    return result;
}

} // namespace

RenameResult rename_no_replace(const std::string &from, const std::string &to)
{
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return success();
    // EINVAL: the file system does not know the flag; ENOSYS: nor the kernel.
    if (errno != EINVAL && errno != ENOSYS)
        return failure(errno);
#endif
    if (::link(from.c_str(), to.c_str()) != 0)
        return failure(errno);
    if (::unlink(from.c_str()) != 0) {
        const int code = errno;
        ::unlink(to.c_str());
        return failure(code);
    }
    return success();
}
