// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// What --run does with a profile it has read: the programs it starts, each with its start
// options, the pause after each, and the lines it reports, in file order. Qt Core only, no
// I/O (run_plan.cpp).

#include "core/cli/command_line_parser.h"
#include "core/launch/launch_sequence.h"
#include "core/profiles/profile_files.h"

#include <QList>
#include <QString>

struct RunPlan {
    // One line of the profile that --run tells of.
    struct Report {
        enum Kind {
            NotAFile, // skipped: it names no existing file (a problem)
            NotUtf8,  // skipped: its bytes are not UTF-8 text (a problem)
            Ignored,  // a line of options that cannot be read: kept, not used (no problem)
        };
        Kind kind = NotAFile;
        QString text; // the line, trimmed; invalid bytes shown as U+FFFD
    };

    // The programs to start, in order, each with its options (none set when its options line
    // cannot be read).
    QList<LaunchEntry> entries;
    // The pause after each program that has none of its own: --delay's, else the profile's
    // own (its "# dovrant: delay=N" line), else kDefaultDelay.
    int delay = kDefaultDelay;
    QList<Report> reports;
};

// The plan of a run of profile, as read_profile_file(path, true) read it, for request. An
// entry's options line is the first options line among the lines kept after it, before any
// line that names a program (kept_options.h): the options after a line skipped for naming no
// file are that line's, never those of the entry before it. The profile's line is the first
// options line among the top's lines. An options line that cannot be read (Broken, or holding
// U+FFFD in a file that is not UTF-8 text, where it stands for bytes that were not) is reported
// when it is the profile's or that of an entry started; one of a line skipped is not, that
// line being reported already.
RunPlan plan_run(const ProfileFile &profile, const CommandLineRequest &request);
