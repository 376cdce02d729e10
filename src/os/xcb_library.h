// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// libxcb, for the wait for a started program's window on X11 (window_wait_x11.cpp). Loaded
// with dlopen the first time a wait needs it, not with the program: a run that waits for no
// window maps no X library at all. Only libxcb's headers are used at build time. No Qt in this
// interface.

#include <xcb/xcb.h>

// The functions of libxcb that the wait uses.
struct Xcb {
    decltype(&xcb_connect) connect;
    decltype(&xcb_connection_has_error) connection_has_error;
    decltype(&xcb_disconnect) disconnect;
    decltype(&xcb_get_file_descriptor) get_file_descriptor;
    decltype(&xcb_flush) flush;
    decltype(&xcb_get_setup) get_setup;
    decltype(&xcb_setup_roots_iterator) setup_roots_iterator;
    decltype(&xcb_screen_next) screen_next;
    decltype(&xcb_intern_atom) intern_atom;
    decltype(&xcb_intern_atom_reply) intern_atom_reply;
    decltype(&xcb_change_window_attributes) change_window_attributes;
    decltype(&xcb_get_property) get_property;
    decltype(&xcb_get_property_reply) get_property_reply;
    decltype(&xcb_get_property_value) get_property_value;
    decltype(&xcb_get_property_value_length) get_property_value_length;
    decltype(&xcb_get_window_attributes) get_window_attributes;
    decltype(&xcb_get_window_attributes_reply) get_window_attributes_reply;
    decltype(&xcb_query_tree) query_tree;
    decltype(&xcb_query_tree_reply) query_tree_reply;
    decltype(&xcb_query_tree_children) query_tree_children;
    decltype(&xcb_query_tree_children_length) query_tree_children_length;
    decltype(&xcb_poll_for_event) poll_for_event;
};

// libxcb, loaded on the first call (from any thread) and kept for the life of the process;
// null when it cannot be loaded or lacks one of the functions.
const Xcb *xcb();
