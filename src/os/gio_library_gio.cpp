// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "os/gio_library.h"

#include <QLibrary>

#include <type_traits>

// Fills one table of function pointers by name from the GIO shared library and hands out its
// address. The outcome of the first call is settled for the whole process, a failure included:
// later calls return the same null without trying again.
const Gio *gio()
{
    // Initialising a local static runs the lambda once; threads that call meanwhile wait for it to
    // finish.
    static const Gio *const loaded = []() -> const Gio * {
        static QLibrary library("gio-2.0", 0);
        if (!library.load())
            return nullptr;
        static Gio functions;
        // The field's own type drives the cast; without the reference removed, the cast of
        // resolve's temporary result would not compile.
        const auto resolve = [](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        // The first missing name stops the chain and leaves later fields null, so the partly
        // filled table is withheld and callers need check only the table pointer.
        const bool complete =
            resolve(functions.new_from_filename, "g_desktop_app_info_new_from_filename") &&
            resolve(functions.get_is_hidden, "g_desktop_app_info_get_is_hidden") &&
            resolve(functions.get_string, "g_desktop_app_info_get_string") &&
            resolve(functions.get_boolean, "g_desktop_app_info_get_boolean") &&
            resolve(functions.launch_uris_as_manager,
                    "g_desktop_app_info_launch_uris_as_manager") &&
            resolve(functions.get_commandline, "g_app_info_get_commandline") &&
            resolve(functions.get_name, "g_app_info_get_name") &&
            resolve(functions.object_unref, "g_object_unref") &&
            resolve(functions.file_new_for_path, "g_file_new_for_path") &&
            resolve(functions.file_get_uri, "g_file_get_uri") &&
            resolve(functions.file_query_default_handler, "g_file_query_default_handler") &&
            resolve(functions.desktop_app_info_get_type, "g_desktop_app_info_get_type") &&
            resolve(functions.type_check_instance_is_a, "g_type_check_instance_is_a");
        return complete ? &functions : nullptr;
    }();
    return loaded;
}
