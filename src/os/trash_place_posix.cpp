// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The freedesktop Trash of POSIX desktops: <trash>/files/<name> holds the file,
// <trash>/info/<name>.trashinfo says where it came from.

#include "os/trash_place.h"

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

bool is_trash_folder(const std::filesystem::path &folder)
{
    const std::string name = folder.filename().string();
    const std::string uid = std::to_string(::getuid());
    return name == "Trash" || name == ".Trash-" + uid ||
           (name == uid && folder.parent_path().filename() == ".Trash");
}

} // namespace

bool is_in_trash(const std::string &utf8_location)
{
    namespace fs = std::filesystem;
    const fs::path location(utf8_location);
    if (!location.is_absolute() || !location.has_filename())
        return false;
    const fs::path files = location.parent_path();
    if (files.filename() != "files" || !is_trash_folder(files.parent_path()))
        return false;
    std::error_code ec;
    const fs::path info =
        files.parent_path() / "info" / (location.filename().string() + ".trashinfo");
    return fs::symlink_status(location, ec).type() != fs::file_type::not_found &&
           fs::is_regular_file(fs::symlink_status(info, ec));
}

bool trash_takes_name(const std::string &utf8_name)
{
    // NAME_MAX of every file system a Trash lies on that Linux mounts natively.
    constexpr std::size_t kLongestName = 255;
    return utf8_name.size() + std::string("-0001.trashinfo").size() <= kLongestName;
}

TrashName system_trash_name()
{
    return TrashName::Trash;
}
