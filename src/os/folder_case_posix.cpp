// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A POSIX folder tells its letter case only when asked by name: a name of it with its letters'
// case swapped is looked up, and the same file (device and inode) found under it means the
// folder ignores case. Where the folder holds no name with a letter, a probe file is made and
// removed.

#include "os/folder_case.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace {

// name with the case of its ASCII letters swapped; empty when it has none.
std::string swapped_case(const std::string &name)
{
    std::string swapped = name;
    bool changed = false;
    for (char &c : swapped) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::islower(u) || std::isupper(u)) {
            c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
            changed = true;
        }
    }
    return changed ? swapped : std::string();
}

bool same_file_in_other_case(const std::string &folder, const std::string &name)
{
    const std::string other = swapped_case(name);
    struct stat a {};
    struct stat b {};
    return !other.empty() && ::lstat((folder + "/" + name).c_str(), &a) == 0 &&
           ::lstat((folder + "/" + other).c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

bool folder_ignores_case(const std::string &utf8_folder)
{
    const std::string folder = utf8_folder.empty() ? std::string(".") : utf8_folder;
    if (DIR *dir = ::opendir(folder.c_str())) {
        std::string named;
        while (const dirent *entry = ::readdir(dir)) {
            if (!swapped_case(entry->d_name).empty()) {
                named = entry->d_name;
                break;
            }
        }
        ::closedir(dir);
        if (!named.empty())
            return same_file_in_other_case(folder, named);
    }
    const std::string probe = ".dovrant-case-probe";
    const int fd = ::open((folder + "/" + probe).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    const bool ignores = same_file_in_other_case(folder, probe);
    ::unlink((folder + "/" + probe).c_str());
    return ignores;
}
