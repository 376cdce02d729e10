// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Whether the display server a platform plugin of Qt would talk to is there and takes this
// program as a client, asked before anything of Qt Gui is loaded: Qt ends the program with
// SIGABRT when its platform finds no server, which no caller can catch. One implementation per
// OS (display_server_posix.cpp, display_server_win.cpp), chosen by the build. No Qt in this
// interface.

// Whether the X server of display (a DISPLAY value such as ":0" or "host:10.0"; nullptr or
// empty for none) accepts a connection from this program, its authorisation included: it
// connects as Qt's X11 platform does, through libxcb, loaded for this call, and disconnects at
// once. False where libxcb is missing, as the X11 platform cannot start then either; and on
// Windows.
bool x_server_answers(const char *display);

// Whether a Wayland compositor listens where libwayland-client would connect for name (a
// WAYLAND_DISPLAY value: a socket's path, or a name in runtime_dir, XDG_RUNTIME_DIR; nullptr
// or empty for libwayland's default, "wayland-0"): connects to that socket and closes it. A
// socket file that a compositor left behind when it ended does not answer. False on Windows.
bool wayland_compositor_answers(const char *name, const char *runtime_dir);
