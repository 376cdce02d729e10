// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A program for the tests and benchmarks of the wait for a window: it shows an X11 window the
// way a program does, after a delay, and notes when the server had mapped it. Arguments, each
// KEY=VALUE:
//   stamp=PATH      where to write "<realtime seconds> <monotonic seconds>" once mapped
//   map_after_ms=N  wait N ms before mapping (default 0); -1: create the window, never map it
//   window=KIND     normal (default); override (an override-redirect window, as a menu's);
//                   none (no window at all)
//   pid=no          leave _NET_WM_PID unset (set to its own pid by default)
//   child=yes       let a child process of its own make the window, and wait for it
//   live_ms=N       stay N ms after the map (default 30000), then end
// Ends at once on SIGTERM. Linked with libxcb, to DISPLAY's server.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::map<std::string, std::string> options;

std::string option(const std::string &key, const std::string &fallback)
{
    const auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

double seconds_of(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return found;
}

void sleep_ms(long ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int show_window()
{
    const long map_after = std::stol(option("map_after_ms", "0"));
    const long live = std::stol(option("live_ms", "30000"));
    const std::string kind = option("window", "normal");
    if (kind == "none") {
        sleep_ms(live);
        return 0;
    }
    int screen_number = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_child: no X server\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, kind == "override" ? 1u : 0u};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    static const char kTitle[] = "window_child";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof kTitle - 1, kTitle);
    if (option("pid", "yes") != "no") {
        const uint32_t pid = uint32_t(getpid());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                            atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    xcb_flush(connection);
    if (map_after < 0) {
        sleep_ms(live);
        xcb_disconnect(connection);
        return 0;
    }
    sleep_ms(map_after);
    xcb_map_window(connection, window);
    // Once this answer comes, the server has mapped the window (a window manager may still be
    // about to put it in its frame).
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const double realtime = seconds_of(CLOCK_REALTIME);
    const double monotonic = seconds_of(CLOCK_MONOTONIC);
    const std::string stamp = option("stamp", "");
    if (!stamp.empty()) {
        const std::string part = stamp + ".part";
        if (std::FILE *file = std::fopen(part.c_str(), "w")) {
            std::fprintf(file, "%.6f %.6f\n", realtime, monotonic);
            std::fclose(file);
            std::rename(part.c_str(), stamp.c_str());
        }
    }
    sleep_ms(live);
    xcb_disconnect(connection);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *equals = std::strchr(argv[i], '=');
        if (equals)
            options[std::string(argv[i], size_t(equals - argv[i]))] = equals + 1;
    }
    std::signal(SIGTERM, [](int) { _exit(0); });
    if (option("child", "no") == "yes") {
        const pid_t child = fork();
        if (child == 0)
            _exit(show_window());
        if (child < 0)
            return 2;
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    return show_window();
}
