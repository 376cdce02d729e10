// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The end of a started process, watched on POSIX systems: for the wait for its window, which
// ends when the program does (window_wait_x11.cpp). Through a pidfd where the kernel has them
// (process_end_posix.cpp). No Qt in this interface.

#include <cstdint>

class ProcessEnd {
  public:
    // Watches process_id, a process started a moment ago (a zombie not yet collected counts as
    // ended).
    explicit ProcessEnd(std::int64_t process_id);
    ~ProcessEnd();
    ProcessEnd(const ProcessEnd &) = delete;
    ProcessEnd &operator=(const ProcessEnd &) = delete;

    // A descriptor that becomes readable once the process has ended; -1 where there is none
    // (has_ended() must then be asked every so often).
    int descriptor() const { return pidfd_; }
    bool has_ended() const;

  private:
    std::int64_t process_;
    int pidfd_ = -1;
    bool gone_ = false; // already collected before the watch began
};
