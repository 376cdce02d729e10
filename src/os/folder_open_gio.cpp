// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A folder opened through GIO's default handler, as g_app_info_launch_default_for_uri finds it
// (g_file_query_default_handler: the default application for inode/directory), and started as
// desktop entries are (launch_desktop_app_info): with the child set-up every start shares, so
// that the file manager gets a session of its own and default signals, and leaves no zombie.
// xdg-open, which Qt's QDesktopServices needs, plays no part.

#include "os/folder_open.h"
#include "os/gio_library.h"

#include <memory>

namespace {

template <auto Free> struct Deleter {
    template <typename T> void operator()(T *object) const { Free(object); }
};
using Text = std::unique_ptr<gchar, Deleter<g_free>>;
using Error = std::unique_ptr<GError, Deleter<g_error_free>>;
struct Unref {
    void operator()(void *object) const { gio()->object_unref(object); }
};

} // namespace

bool open_folder_with_desktop_handler(const std::string &utf8_path)
{
    const Gio *const gio = ::gio();
    if (!gio || utf8_path.empty() || utf8_path.front() != '/')
        return false;
    const std::unique_ptr<GFile, Unref> file(gio->file_new_for_path(utf8_path.c_str()));
    GError *raw = nullptr;
    const std::unique_ptr<GAppInfo, Unref> handler(
        gio->file_query_default_handler(file.get(), nullptr, &raw));
    const Error error(raw);
    // On these systems every application is a desktop entry's; anything else is left to Qt.
    if (!handler || !gio->type_check_instance_is_a(reinterpret_cast<GTypeInstance *>(handler.get()),
                                                   gio->desktop_app_info_get_type()))
        return false;
    const Text uri(gio->file_get_uri(file.get()));
    GList uris = {uri.get(), nullptr, nullptr};
    GError *launch_raw = nullptr;
    const bool launched = launch_desktop_app_info(
        reinterpret_cast<GDesktopAppInfo *>(handler.get()), &uris, &launch_raw);
    const Error launch_error(launch_raw);
    return launched;
}
