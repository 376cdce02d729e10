// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Which processes a process started, by their parents: for the wait for a started program's
// window, which may be the window of a program it started in turn (a script's, a launcher's).
// One implementation per system: /proc on Linux (process_tree_posix.cpp), a toolhelp snapshot
// on Windows (process_tree_win.cpp). No Qt in this interface.

#include <cstdint>
#include <memory>

// The processes' parents as the system tells them, read when first asked and kept for the
// life of the object: make one for each look at the processes.
class ProcessTree {
  public:
    ProcessTree();
    ~ProcessTree();
    ProcessTree(const ProcessTree &) = delete;
    ProcessTree &operator=(const ProcessTree &) = delete;

    // Whether process is ancestor or was started by it, or by one it started, and so on.
    bool descends_from(std::int64_t process, std::int64_t ancestor);

  private:
    struct Parents;
    std::unique_ptr<Parents> parents_;
};
