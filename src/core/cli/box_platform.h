// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Where the command line's box can be shown: the platform of Qt that would start for it,
// found without starting one, since a platform that finds no display server ends the program
// with SIGABRT. Qt Core only.

#include <QString>

// What the command line's arguments say of the platform, each empty when not given.
struct PlatformAsked {
    // -platform's value, else QT_QPA_PLATFORM's: a platform, or several separated by ';' that
    // Qt tries in turn, each with its arguments after a ':' ("wayland;xcb").
    QString platform;
    // -display's value, the X display; else DISPLAY is.
    QString display;
    // -platformpluginpath's value, else QT_QPA_PLATFORM_PLUGIN_PATH's: a folder with platforms.
    QString plugin_path;
};

// The platform, as QT_QPA_PLATFORM would name it, that a QApplication made now would start on
// and show a window: the first of those asked whose plugin is installed and whose display
// server takes this program as a client (xcb: the X server of -display or DISPLAY; wayland and
// its kinds: the compositor of WAYLAND_DISPLAY; a platform without a server, such as
// offscreen, only needs its plugin). Asked for none, it is chosen as Qt chooses: Wayland where
// XDG_SESSION_TYPE is "wayland", X11 otherwise; unlike Qt, Wayland also when WAYLAND_DISPLAY is
// set without DISPLAY, and the other of the two when the first has no server but its variable
// is set. Empty when none would start. On Windows, "windows" unless another is asked for.
QString platform_for_box(const PlatformAsked &asked);
