// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// What the program meets when it is started from a terminal, a script or the desktop rather
// than used through its window: whether what it writes to its standard streams is read, how
// text reaches them, and the requests to stop that the system sends it. One implementation per
// OS (console_posix.cpp, console_win.cpp), chosen by the build. No Qt and no OS types in this
// interface.

#include <cstddef>
#include <functional>
#include <memory>

// Whether a report written to the standard streams reaches a reader, so that no box need tell
// it. On POSIX systems: standard error is a terminal that a person reads (not a file, a pipe or
// nothing; started from a menu or at login it is none). On Windows: standard output or standard
// error leads to a console, a file or a pipe, as from cmd.exe, PowerShell or a script, redirected
// or not (call attach_to_parent_console() first); started from a shortcut, Explorer or the
// Startup folder, neither leads anywhere.
bool standard_streams_reach_a_reader();

// Lets the command line's output reach the console it was started from. A Windows program of
// the GUI subsystem gets no console: when standard output or error has nowhere to go (not
// redirected to a file or a pipe), this attaches the program to the console of the process
// that started it, if it has one (cmd.exe, PowerShell), and points the streams that had
// nowhere to go at it; redirected streams stay as they are. Started with no console around
// (from a shortcut), the streams still lead nowhere. Elsewhere the streams are the terminal's
// already, and this does nothing. Call before anything is written.
void attach_to_parent_console();

enum class StandardStream { Output, Error };

// Whether write_standard takes its text in UTF-8 (on Windows) rather than in the locale's
// 8-bit encoding (elsewhere, as a terminal, a file or a pipe there expects it).
bool standard_streams_take_utf8();

// Writes size bytes of text (in the encoding standard_streams_take_utf8() tells, lines ending
// in '\n') to the standard stream, whole; false, with errno set, when not all of it could be
// written. On Windows a console gets the text as UTF-16 through WriteConsoleW, so that every
// character shows as it is whatever the console's code page, and a file or a pipe gets it as
// UTF-8 without a byte-order mark, with CR LF line ends.
bool write_standard(StandardStream stream, const char *bytes, std::size_t size);

// While it lives, the requests to stop the program (SIGINT and SIGTERM on POSIX; Ctrl+C and
// Ctrl+Break on Windows) no longer end it: each calls on_stop with its signal's number (SIGINT
// or SIGTERM), from the event loop of the thread that created this object, never from a signal
// handler. A request that the program was started to ignore (SIGINT for a background job of a
// shell script) stays ignored. Once it is destroyed the earlier handling is back. One at a time.
class StopRequests {
  public:
    explicit StopRequests(std::function<void(int signal)> on_stop);
    ~StopRequests();
    StopRequests(const StopRequests &) = delete;
    StopRequests &operator=(const StopRequests &) = delete;

    // False when the requests could not be caught (no pipe or event could be made); they then
    // end the program as before.
    bool is_active() const;

    struct Watch;

  private:
    std::unique_ptr<Watch> watch_;
};
