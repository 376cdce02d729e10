// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Waiting for a started program's window on X11.
//
// The watch has a connection of its own to the X server and selects SubstructureNotify on the
// root window, so that the server tells it of every top-level window created and mapped. Each
// window created is followed itself (StructureNotify and PropertyChange), which also tells its
// map inside a window manager's frame and the moment its _NET_WM_PID is set; each is looked at
// (its _NET_WM_PID and map state, asked after its events were selected, so that nothing falls
// between the two) when such an event comes. No window is asked for more than once per event.

#include "os/process_end.h"
#include "os/process_tree.h"
#include "os/window_wait.h"
#include "os/xcb_library.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

bool is_set(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// How often the process's end is asked for where no descriptor tells it.
constexpr int kEndPollMilliseconds = 20;

} // namespace

WindowWaitSupport window_wait_support()
{
    // Under XWayland, DISPLAY is set as well: the X11 clients' windows are known.
    if (is_set("DISPLAY"))
        return WindowWaitSupport::available;
    return is_set("WAYLAND_DISPLAY") ? WindowWaitSupport::wayland_session
                                     : WindowWaitSupport::no_display;
}

struct WindowWatch::Watch {
    ~Watch()
    {
        if (connection)
            x->disconnect(connection);
    }

    void begin();
    // Follows windows (new top-level ones): their structure and property changes are told.
    void follow(const std::vector<xcb_window_t> &windows);
    // Asks for the pid and the map state of windows, and takes in the answers: shown when one
    // counts; those of the process that do not count yet are kept as candidates.
    void look_at(std::vector<xcb_window_t> windows);
    void take_in_events();

    std::int64_t process = 0;
    const Xcb *x = nullptr;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t pid_atom = XCB_NONE;
    std::unique_ptr<ProcessEnd> end;
    std::vector<int> descriptors;
    int poll_milliseconds = 0;
    WindowWatchProblem problem = WindowWatchProblem::none;
    WindowWatchState state = WindowWatchState::waiting;
    // Windows of the process (or of one it started) that are not mapped and viewable yet.
    std::vector<xcb_window_t> candidates;
};

void WindowWatch::Watch::begin()
{
    x = xcb();
    if (!x) {
        problem = WindowWatchProblem::no_library;
        return;
    }
    int screen_number = 0;
    connection = x->connect(nullptr, &screen_number);
    if (x->connection_has_error(connection)) {
        problem = WindowWatchProblem::no_connection;
        return;
    }
    xcb_screen_iterator_t screens = x->setup_roots_iterator(x->get_setup(connection));
    for (int i = 0; i < screen_number && screens.rem > 0; ++i)
        x->screen_next(&screens);
    if (screens.rem <= 0) {
        problem = WindowWatchProblem::no_connection;
        return;
    }
    root = screens.data->root;

    // The root's events first, then the windows already there: one made in between is told.
    const uint32_t root_events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    x->change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &root_events);
    static const char kPidName[] = "_NET_WM_PID";
    const xcb_intern_atom_cookie_t atom =
        x->intern_atom(connection, 0, sizeof kPidName - 1, kPidName);
    const xcb_query_tree_cookie_t tree = x->query_tree(connection, root);
    if (xcb_intern_atom_reply_t *reply = x->intern_atom_reply(connection, atom, nullptr)) {
        pid_atom = reply->atom;
        std::free(reply);
    }
    std::vector<xcb_window_t> windows;
    if (xcb_query_tree_reply_t *reply = x->query_tree_reply(connection, tree, nullptr)) {
        const xcb_window_t *children = x->query_tree_children(reply);
        windows.assign(children, children + x->query_tree_children_length(reply));
        std::free(reply);
    }
    if (pid_atom == XCB_NONE || x->connection_has_error(connection)) {
        problem = WindowWatchProblem::no_connection;
        return;
    }
    follow(windows);
    look_at(windows);

    end = std::make_unique<ProcessEnd>(process);
    descriptors.push_back(x->get_file_descriptor(connection));
    if (end->descriptor() >= 0)
        descriptors.push_back(end->descriptor());
    else
        poll_milliseconds = kEndPollMilliseconds;
}

void WindowWatch::Watch::follow(const std::vector<xcb_window_t> &windows)
{
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    for (const xcb_window_t window : windows)
        x->change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
}

void WindowWatch::Watch::look_at(std::vector<xcb_window_t> windows)
{
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    // Every question sent before the first answer is read: one round trip for them all.
    std::vector<xcb_get_property_cookie_t> pids;
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    for (const xcb_window_t window : windows) {
        pids.push_back(x->get_property(connection, 0, window, pid_atom, XCB_ATOM_CARDINAL, 0, 1));
        attributes.push_back(x->get_window_attributes(connection, window));
    }
    ProcessTree tree;
    for (size_t i = 0; i < windows.size(); ++i) {
        std::int64_t pid = 0;
        if (xcb_get_property_reply_t *reply = x->get_property_reply(connection, pids[i], nullptr)) {
            if (reply->format == 32 && x->get_property_value_length(reply) == 4)
                pid = *static_cast<const uint32_t *>(x->get_property_value(reply));
            std::free(reply);
        }
        xcb_get_window_attributes_reply_t *reply =
            x->get_window_attributes_reply(connection, attributes[i], nullptr);
        if (!reply)
            continue; // gone meanwhile
        // A menu, a tool tip or a drag's window is not the program's window.
        const bool own_window =
            !reply->override_redirect && reply->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
        const bool viewable = reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        if (pid <= 0 || !own_window || !tree.descends_from(pid, process))
            continue;
        if (viewable) {
            state = WindowWatchState::shown;
            return;
        }
        if (std::find(candidates.begin(), candidates.end(), windows[i]) == candidates.end())
            candidates.push_back(windows[i]);
    }
}

void WindowWatch::Watch::take_in_events()
{
    // Answers read while looking may bring more events with them: until none is left.
    for (;;) {
        std::vector<xcb_window_t> created;
        std::vector<xcb_window_t> to_look_at;
        bool mapped = false;
        while (xcb_generic_event_t *event = x->poll_for_event(connection)) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (create->parent == root) {
                    created.push_back(create->window);
                    to_look_at.push_back(create->window);
                }
                break;
            }
            case XCB_MAP_NOTIFY:
                // A window or a frame around one: the candidates may be viewable now.
                to_look_at.push_back(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
                mapped = true;
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (property->atom == pid_atom)
                    to_look_at.push_back(property->window);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const xcb_window_t gone =
                    reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window;
                candidates.erase(std::remove(candidates.begin(), candidates.end(), gone),
                                 candidates.end());
                break;
            }
            default:
                break; // errors for windows gone meanwhile, and what else is told
            }
            std::free(event);
        }
        if (x->connection_has_error(connection)) {
            state = WindowWatchState::lost;
            return;
        }
        if (to_look_at.empty())
            return;
        if (mapped)
            to_look_at.insert(to_look_at.end(), candidates.begin(), candidates.end());
        follow(created);
        look_at(to_look_at);
        if (state != WindowWatchState::waiting)
            return;
    }
}

WindowWatch::WindowWatch(std::int64_t process_id) : watch_(std::make_unique<Watch>())
{
    watch_->process = process_id;
    if (process_id <= 0) {
        // Nothing to watch: as a program that has ended.
        watch_->state = WindowWatchState::ended;
        return;
    }
    watch_->begin();
    if (watch_->problem != WindowWatchProblem::none)
        watch_->descriptors.clear();
    else
        watch_->x->flush(watch_->connection);
}

WindowWatch::~WindowWatch() = default;

WindowWatchProblem WindowWatch::problem() const
{
    return watch_->problem;
}

const std::vector<int> &WindowWatch::descriptors() const
{
    return watch_->descriptors;
}

int WindowWatch::poll_milliseconds() const
{
    return watch_->poll_milliseconds;
}

WindowWatchState WindowWatch::check()
{
    Watch &watch = *watch_;
    if (watch.state != WindowWatchState::waiting || watch.problem != WindowWatchProblem::none)
        return watch.state;
    watch.take_in_events();
    // A window shown right before the end still counts.
    if (watch.state == WindowWatchState::waiting && watch.end->has_ended())
        watch.state = WindowWatchState::ended;
    if (watch.state == WindowWatchState::waiting)
        watch.x->flush(watch.connection);
    return watch.state;
}
