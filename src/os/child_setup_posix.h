// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The child set-up that every way of starting something on POSIX systems shares (the plain
// start of process_start_posix.cpp and the desktop-entry start of desktop_entry_start_gio.cpp),
// so that what they start gets the same contract: its own session, default signals and an
// empty signal mask, and no zombie once it exits. No Qt and no OS types in this interface.

#include "os/process_start.h"

#include <string>

// A failed start with the errno code and the system's text for it; a detail, when given,
// follows the text after ": ".
StartResult start_failure(int code, const std::string &detail = std::string());

// Puts a new child, between its fork and its exec, into a session of its own with every signal
// at its default disposition and none blocked. Async-signal-safe.
void reset_child_before_exec();

// Whether a child started by the calling thread can be collected when it exits (the thread
// runs an event loop that can watch for it). When it cannot, the program must be started so
// that it is not the launcher's child (a double fork), and init collects it.
bool can_reap_children();

// Collects the child pid once it exits, from the calling thread's event loop, so that it does
// not stay a zombie. Only for a child started after can_reap_children() returned true.
void reap_child_when_it_exits(int pid);
