// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "os/xcb_library.h"

#include <type_traits>

#include <dlfcn.h>

// Fills one table of function pointers from the shared library and hands the same pointer to each
// caller. The lambda runs once, as the initializer of a static local, so threads that call at the
// same time wait for it and then see a finished table.
const Xcb *xcb()
{
    static const Xcb *const loaded = []() -> const Xcb * {
        // Never unloaded: a window of the program's own has loaded it already anyway.
        void *library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
        // This null is kept in loaded too: later calls return it without trying dlopen again.
        if (!library)
            return nullptr;
        // Static, because its address outlives the lambda; its members start out null.
        static Xcb functions;
        // Taking the member by reference lets its own type drive the cast, so only the name has to
        // be matched by hand.
        const auto resolve = [library](auto &function, const char *name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        // The first missing symbol ends the chain and leaves the later members null. A member
        // added to Xcb needs its line here, or it stays null in a table reported as complete.
        const bool complete =
            resolve(functions.connect, "xcb_connect") &&
            resolve(functions.connection_has_error, "xcb_connection_has_error") &&
            resolve(functions.disconnect, "xcb_disconnect") &&
            resolve(functions.get_file_descriptor, "xcb_get_file_descriptor") &&
            resolve(functions.flush, "xcb_flush") &&
            resolve(functions.get_setup, "xcb_get_setup") &&
            resolve(functions.setup_roots_iterator, "xcb_setup_roots_iterator") &&
            resolve(functions.screen_next, "xcb_screen_next") &&
            resolve(functions.intern_atom, "xcb_intern_atom") &&
            resolve(functions.intern_atom_reply, "xcb_intern_atom_reply") &&
            resolve(functions.change_window_attributes, "xcb_change_window_attributes") &&
            resolve(functions.get_property, "xcb_get_property") &&
            resolve(functions.get_property_reply, "xcb_get_property_reply") &&
            resolve(functions.get_property_value, "xcb_get_property_value") &&
            resolve(functions.get_property_value_length, "xcb_get_property_value_length") &&
            resolve(functions.get_window_attributes, "xcb_get_window_attributes") &&
            resolve(functions.get_window_attributes_reply, "xcb_get_window_attributes_reply") &&
            resolve(functions.query_tree, "xcb_query_tree") &&
            resolve(functions.query_tree_reply, "xcb_query_tree_reply") &&
            resolve(functions.query_tree_children, "xcb_query_tree_children") &&
            resolve(functions.query_tree_children_length, "xcb_query_tree_children_length") &&
            resolve(functions.poll_for_event, "xcb_poll_for_event");
        return complete ? &functions : nullptr;
    }();
    return loaded;
}
