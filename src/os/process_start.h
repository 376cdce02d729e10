// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Starting a program as an independent process: the one thing the launcher asks of the
// operating system beyond files. One implementation per OS (process_start_posix.cpp,
// process_start_win.cpp), chosen by the build. No Qt and no OS types in this interface.

#include <cstdint>
#include <string>

// What the user can do about a failed start, where the system's error alone does not say it.
enum class StartRemedy {
    none,
    // POSIX: the file is a regular file without the execute bit that applies to the user, on a
    // file system that lets programs run (EACCES for any other cause gets none).
    mark_as_program,
    // Windows: the program asks for administrator rights (ERROR_ELEVATION_REQUIRED, 740).
    start_as_administrator,
    // The folder it was to start in cannot be used (it is not there, is no folder, or may not
    // be entered): the program itself was not tried.
    change_start_folder,
    // Its arguments cannot be split as they are written (POSIX: an unmatched quote, a
    // backslash at the end); the message holds the reason in words.
    correct_arguments,
};

struct StartResult {
    bool ok = false;
    int error_code = 0;  // errno on POSIX, GetLastError() on Windows; 0 on success
    std::string message; // the system's description of error_code, UTF-8, no trailing line end
                         // (for an entry that is not launchable, the reason in words)
    StartRemedy remedy = StartRemedy::none;
    // The user declined the system's consent to a start with administrator rights
    // (ERROR_CANCELLED): not a failure to tell of.
    bool cancelled = false;
    // The started process's id (a pid on POSIX, a process id on Windows); 0 when the start
    // failed or the system did not tell it (a desktop entry that D-Bus activates, a shortcut
    // handed to a program already running).
    std::int64_t process_id = 0;
};

// How a program starts beyond its file, as an entry of a profile chooses it. The defaults are
// a start with no arguments in the caller's working directory.
struct StartChoices {
    // The arguments, UTF-8, as written: on POSIX split as argument_split.h splits them (no
    // shell runs, nothing is expanded), on Windows appended as written to the command line
    // after the quoted program path (a batch file's to cmd.exe's line, which cmd.exe reads).
    std::string arguments;
    // The folder the program starts in instead of the caller's working directory, UTF-8; a
    // relative one is taken against the caller's. Empty: the caller's.
    std::string folder;
};

// Starts the program file at utf8_path (UTF-8) as a new, independent process with the
// arguments and in the folder of choices (by default none, and the caller's working
// directory), the caller's environment, and only the standard streams
// inherited (on Windows none: a console program gets a console of its own, as `start` gives
// it). What stops the caller (a Ctrl+C or a hang-up of its terminal or console) never reaches
// the program: on POSIX it runs in a session of its own, on Windows in a process group of its
// own. The path is used exactly as it stands: never split, never looked up on a search path,
// never read as commands; a relative path is taken against the working directory. A path
// holding a NUL names no file: it fails (ENOENT, on Windows ERROR_INVALID_NAME) rather than
// start what comes before the NUL. Does not wait for the program.
//
// Arguments that cannot be split fail with EINVAL (remedy correct_arguments), and a folder that
// cannot be used fails with the system's error for it (remedy change_start_folder); neither
// starts anything. The result tells the started process's id.
//
// Two kinds of entry are started the way the desktop starts them instead, which gives them
// arguments and a working directory of their own, so that choices do not apply to them: a
// desktop entry (a path ending in ".desktop", except on Windows; see desktop_entry_start.h),
// and on Windows a shortcut (a path ending in ".lnk", in any case), whose target is started
// through the shell. On Windows a batch file (".bat" or ".cmd", in any case) is run by the
// system's cmd.exe, as a double click runs it, with its absolute path in the variable
// DOVRANT_BATCH_FILE of its environment besides.
StartResult start_detached(const std::string &utf8_path, const StartChoices &choices = {});

// Whether start_detached starts utf8_path the desktop's way, with arguments and a folder of its
// own, so that StartChoices do not apply: a desktop entry, or on Windows a shortcut.
bool keeps_its_own_start_choices(const std::string &utf8_path);

// From this call until the process exits, the programs it started are collected by the system
// as they end, so that none stays a zombie whatever becomes of the event loop that watched them
// (the command line's box replaces the application it ran in). For a process that starts no
// program after it; where started programs leave nothing to collect (Windows), it does nothing.
void leave_started_programs_to_the_system();

// Whether this system can start a program with administrator rights when the user consents
// (start_as_administrator): true on Windows, false elsewhere.
bool can_start_as_administrator();

// Starts the program file at utf8_path as start_detached does, but with administrator rights:
// the system asks the user to consent first. On Windows through the shell (the verb "runas"),
// with the arguments of choices and in its folder or else the launcher's working directory; a
// declined consent gives a result with cancelled set. Where can_start_as_administrator() is
// false, it fails with ENOSYS and starts nothing.
StartResult start_as_administrator(const std::string &utf8_path, const StartChoices &choices = {});
