// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// GIO, for the desktop entries of launch lists (desktop_entry_start_gio.cpp starts them,
// desktop_entry_look_gio.cpp reads how the menu shows them) and for opening folders
// (folder_open_gio.cpp). It is loaded the first time one is needed, not with the program: it
// and what it pulls in (GObject, GModule, libmount, libselinux and more) would otherwise add
// their loading to every start of the window, for entries most profiles never hold. Only GIO's
// headers are used at build time. No Qt in this interface.

// Before any Qt header, whose "signals" macro would rename a field of GIO's.
#include <gio/gdesktopappinfo.h>

// The functions of GIO (and of GObject, which it loads) that the program uses.
struct Gio {
    decltype(&g_desktop_app_info_new_from_filename) new_from_filename;
    decltype(&g_desktop_app_info_get_is_hidden) get_is_hidden;
    decltype(&g_desktop_app_info_get_string) get_string;
    decltype(&g_desktop_app_info_get_boolean) get_boolean;
    decltype(&g_desktop_app_info_launch_uris_as_manager) launch_uris_as_manager;
    decltype(&g_app_info_get_commandline) get_commandline;
    decltype(&g_app_info_get_name) get_name;
    decltype(&g_object_unref) object_unref;
    // For opening folders (folder_open_gio.cpp).
    decltype(&g_file_new_for_path) file_new_for_path;
    decltype(&g_file_get_uri) file_get_uri;
    decltype(&g_file_query_default_handler) file_query_default_handler;
    decltype(&g_desktop_app_info_get_type) desktop_app_info_get_type;
    decltype(&g_type_check_instance_is_a) type_check_instance_is_a;
};

// GIO, loaded on the first call (from any thread) and kept for the life of the process; null
// when it cannot be loaded or lacks one of the functions.
const Gio *gio();

// Launches the application info on uris (a list of URIs, or null for none) as every desktop
// entry is started (desktop_entry_start_gio.cpp): with the child set-up of child_setup_posix.h
// (a session of its own, default signals, no signal blocked), standard input inherited, and
// collected once it exits. False, with *error set, when GIO could not launch it. pid, when
// given, is set to the started program's pid (0 when none was started: a D-Bus activation).
bool launch_desktop_app_info(GDesktopAppInfo *info, GList *uris, GError **error,
                             int *pid = nullptr);
