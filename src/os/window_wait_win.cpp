// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Waiting for a started program's window on Windows: the process's handle tells its end, and its
// visible top-level windows, or those of a process it started, are looked for with EnumWindows;
// such a window counts once its process has set itself up to take input (WaitForInputIdle).

#include "os/process_tree.h"
#include "os/win_text.h"
#include "os/window_wait.h"

#include <algorithm>
#include <vector>

namespace {

// How often the watch looks, in milliseconds: well within the 50 ms a window may wait.
constexpr int kPollMilliseconds = 15;

// Whether the process is idle for input: it waits in its message loop. A console program, which
// has no input queue, fails the call, and is taken as idle.
bool idle_for_input(HANDLE process)
{
    return WaitForInputIdle(process, 0) != WAIT_TIMEOUT;
}

// Whether the process id (another than the one watched) is idle for input; false when it
// cannot be asked.
bool idle_for_input(DWORD id)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, id);
    if (process == nullptr)
        return false;
    const bool idle = idle_for_input(process);
    CloseHandle(process);
    return idle;
}

// The visible top-level windows' processes, in the order EnumWindows gives them.
BOOL CALLBACK collect_window(HWND window, LPARAM data)
{
    if (IsWindowVisible(window)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != 0)
            reinterpret_cast<std::vector<DWORD> *>(data)->push_back(process);
    }
    return TRUE;
}

} // namespace

WindowWaitSupport window_wait_support()
{
    // Every interactive session has a desktop whose windows can be listed.
    return WindowWaitSupport::available;
}

struct WindowWatch::Watch {
    ~Watch()
    {
        if (process != nullptr)
            CloseHandle(process);
    }

    std::int64_t id = 0;
    HANDLE process = nullptr;
    bool idle = false;
    WindowWatchState state = WindowWatchState::waiting;
    std::vector<int> descriptors;
    // The processes with visible windows found not to descend from it: a process's parents
    // do not change, so each is looked up in a snapshot once.
    std::vector<DWORD> others;
};

WindowWatch::WindowWatch(std::int64_t process_id) : watch_(std::make_unique<Watch>())
{
    watch_->id = process_id;
    if (process_id > 0) {
        // WaitForInputIdle asks for PROCESS_QUERY_INFORMATION; the limited right is enough for
        // the end, should the other be refused.
        watch_->process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE,
                                      static_cast<DWORD>(process_id));
        if (watch_->process == nullptr)
            watch_->process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                          static_cast<DWORD>(process_id));
    }
    // A process that cannot be opened has ended (or was never told).
    if (watch_->process == nullptr)
        watch_->state = WindowWatchState::ended;
}

WindowWatch::~WindowWatch() = default;

WindowWatchProblem WindowWatch::problem() const
{
    return WindowWatchProblem::none;
}

const std::vector<int> &WindowWatch::descriptors() const
{
    return watch_->descriptors;
}

int WindowWatch::poll_milliseconds() const
{
    return kPollMilliseconds;
}

WindowWatchState WindowWatch::check()
{
    Watch &watch = *watch_;
    if (watch.state != WindowWatchState::waiting)
        return watch.state;
    std::vector<DWORD> owners;
    EnumWindows(collect_window, reinterpret_cast<LPARAM>(&owners));
    ProcessTree tree;
    for (const DWORD owner : owners) {
        if (std::find(watch.others.begin(), watch.others.end(), owner) != watch.others.end())
            continue;
        if (!tree.descends_from(owner, watch.id)) {
            watch.others.push_back(owner);
            continue;
        }
        // The window's own process must take input: the one started, or one it started (a
        // launcher that never reads input itself is never idle).
        if (owner == watch.id) {
            watch.idle = watch.idle || idle_for_input(watch.process);
            if (!watch.idle)
                continue;
        } else if (!idle_for_input(owner)) {
            continue;
        }
        watch.state = WindowWatchState::shown;
        return watch.state;
    }
    if (WaitForSingleObject(watch.process, 0) == WAIT_OBJECT_0)
        watch.state = WindowWatchState::ended;
    return watch.state;
}
