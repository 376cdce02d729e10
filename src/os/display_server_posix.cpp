// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "os/display_server.h"

#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

bool x_server_answers(const char *display)
{
    if (!display || !*display)
        return false;
    // libxcb reads the authorisation (XAUTHORITY, ~/.Xauthority) as Qt's X11 platform does; a
    // connection made by hand would be refused by a server that wants a cookie.
    void *library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    const auto has_error = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    bool answers = false;
    if (connect && has_error && disconnect) {
        int screen = 0;
        // xcb_connect never returns null: a failed connection is an object in an error state,
        // which xcb_disconnect frees too.
        void *connection = connect(display, &screen);
        answers = connection && has_error(connection) == 0;
        disconnect(connection);
    }
    // Left loaded: libxcb registers nothing that would outlive it, but Qt's X11 platform loads
    // it again right after for the box, and an unload and reload would be wasted.
    return answers;
}

bool wayland_compositor_answers(const char *name, const char *runtime_dir)
{
    // As wl_display_connect finds the socket.
    std::string path = name && *name ? name : "wayland-0";
    if (path[0] != '/') {
        if (!runtime_dir || !*runtime_dir)
            return false;
        path = std::string(runtime_dir) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}
