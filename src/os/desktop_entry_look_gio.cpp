// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A desktop entry's name and icon as GIO's GDesktopAppInfo reads them, as the menu shows them.

#include "os/desktop_entry_look.h"
#include "os/desktop_entry_start.h"
#include "os/gio_library.h"

#include <memory>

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
    if (const char *name = gio->get_name(reinterpret_cast<GAppInfo *>(info))) {
        look.found = true;
        look.name = name;
        const std::unique_ptr<gchar, decltype(&g_free)> icon(
            gio->get_string(info, G_KEY_FILE_DESKTOP_KEY_ICON), &g_free);
        if (icon)
            look.icon = icon.get();
    }
    gio->object_unref(info);
    return look;
}
