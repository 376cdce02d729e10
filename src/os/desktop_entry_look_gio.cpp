// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A desktop entry's name and icon as GIO's GDesktopAppInfo reads them, as the menu shows them.

#include "os/desktop_entry_look.h"
#include "os/desktop_entry_start.h"
#include "os/gio_library.h"
#include "os/regular_file.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The folders of unthemed icons, in the order a desktop looks in them.
std::vector<std::string> pixmap_folders()
{
    const char *set = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset, so both give the two default folders.
    const std::string dirs = set && *set ? set : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    size_t start = 0;
    // The bound includes dirs.size() because the last piece has no colon after it: "/a:/b" (5
    // characters) gives pieces at 0 and 3, then start becomes 6 and the loop ends.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // Stops at one character so that the root folder "/" is not stripped to an empty piece and
        // dropped below.
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        // Relative folders are not data folders.
        if (!dir.empty() && dir.front() == '/')
            folders.push_back(dir + "/pixmaps");
        start = end + 1;
    }
    folders.push_back("/usr/share/pixmaps");
    return folders;
}

} // namespace

std::string find_unthemed_icon(const std::string &icon)
{
    if (icon.empty())
        return std::string();
    if (icon.front() == '/')
        return names_regular_file(icon.c_str()) ? icon : std::string();
    if (icon.find('/') != std::string::npos || icon == "." || icon == "..")
        return std::string();
    // Folder order outranks ending order: an .xpm in an earlier folder wins over a .png in a later
    // one.
    for (const std::string &folder : pixmap_folders()) {
        // The empty ending serves keys that already carry one: "app.png" is tried as "app.png.png"
        // first and as "app.png" last.
        for (const char *ending : {".png", ".svg", ".xpm", ""}) {
            const std::string file = folder + '/' + icon + ending;
            if (names_regular_file(file.c_str()))
                return file;
        }
    }
    return std::string();
}

DesktopEntryLook read_desktop_entry_look(const std::string &utf8_path)
{
    DesktopEntryLook look;
    if (!is_desktop_entry_path(utf8_path))
        return look;
    const Gio *const gio = ::gio();
    if (!gio)
        return look;
    const std::unique_ptr<gchar, decltype(&g_free)> path(
        g_canonicalize_filename(utf8_path.c_str(), nullptr), &g_free);
    GDesktopAppInfo *const info = gio->new_from_filename(path.get());
    if (!info)
        return look;
    // The name is owned by info, so it is copied into look before the unref below; without a name
    // the look stays not found and the icon is not read.
    if (const char *name = gio->get_name(reinterpret_cast<GAppInfo *>(info))) {
        look.found = true;
        look.name = name;
        // Unlike the name, this string is the caller's to free.
        const std::unique_ptr<gchar, decltype(&g_free)> icon(
            gio->get_string(info, G_KEY_FILE_DESKTOP_KEY_ICON), &g_free);
        if (icon) {
            look.icon = icon.get();
            look.icon_file = find_unthemed_icon(look.icon);
        }
    }
    gio->object_unref(info);
    return look;
}
