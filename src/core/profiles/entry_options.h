// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// How one entry of a profile starts, and the profile's own delay, as a profile file keeps them:
// a comment line of the form
//
//     # dovrant: pause=10 wait-for-window=30 skip-if-running arguments="--a \"b\"" folder="/x"
//
// right after its entry (the entry's options), or at the top of the file before any entry
// (`# dovrant: delay=3`, the profile's delay). Keys come in this order, each only when set, one
// space apart; arguments and folder are quoted with '"', a '"' or '\' inside written as \" and
// \\. Older versions keep such a line as the comment it is. Pure functions, no I/O
// (entry_options.cpp).
//
// Writing gives exactly that form. Reading takes a little more, as a person may type it:
// - white space (is_profile_space) may stand before the '#' and after the line's last word, and
//   any run of it, tabs too, may part two words; the prefix itself is "# dovrant:" exactly (one
//   space, lower case), and the first word may follow its colon with no white space;
// - a word is a key, or a key, '=' and a value; a key holds no white space, '=' or '"', and is
//   compared in letter case; a value is bare (no white space or '"') or quoted, a quoted one
//   ending at its closing '"', which white space or the line's end must follow. Inside quotes
//   \" and \\ stand for '"' and '\', and a '\' before any other character for itself (a
//   Windows path typed with single backslashes reads as typed);
// - pause, wait-for-window and delay take a bare number of ASCII digits (leading zeros allowed)
//   in their range; skip-if-running takes no value; arguments and folder a quoted one;
// - the words of other keys are kept as they stand, in their order. A key of the other kind of
//   line (delay on an entry's line, pause on the profile's) is such a word too.
// A line that breaks one of these rules (a word that cannot be split, a number out of its range
// or not a number, a known key without its value or with a value of the other form, a known key
// twice, an unterminated quote) is Broken: kept as it stands and ignored.
#include <QString>
#include <QStringList>
#include <QStringView>

// The longest pause of an entry's own, and the range of the wait for its window, in seconds.
inline constexpr int kMaxEntryPauseSeconds = 3600;
inline constexpr int kMinWindowWaitSeconds = 1;
inline constexpr int kMaxWindowWaitSeconds = 600;
inline constexpr int kDefaultWindowWaitSeconds = 30;
// The longest delay of a profile (the window's spin box and --delay alike), in seconds.
inline constexpr int kMaxProfileDelaySeconds = 300;

struct EntryOptions {
    // The pause after this entry, 0 to kMaxEntryPauseSeconds; -1: the profile's delay.
    int pause_seconds = -1;
    // Wait for the program's window before the pause begins, for at most this many seconds
    // (kMinWindowWaitSeconds to kMaxWindowWaitSeconds); 0: no wait.
    int wait_for_window_seconds = 0;
    // Pass the entry over when its program runs already.
    bool skip_if_running = false;
    // What the program gets on its command line, as written (split by os/argument_split.h),
    // and the folder it starts in; empty: none, and the launcher's working folder.
    QString arguments;
    QString folder;
    // The words of the line this version does not know, as written, in their order: kept, and
    // written again after the known keys.
    QStringList unknown;

    // Whether anything is set (a line is written only then).
    bool is_set() const;
    bool operator==(const EntryOptions &other) const;
    bool operator!=(const EntryOptions &other) const { return !(*this == other); }
};

// What a kept line is to this version.
enum class OptionsLine {
    None,   // not an options line: an ordinary kept line
    Read,   // an options line, read
    Broken, // an options line that cannot be read: kept as it is and ignored
};

// Whether line (a kept line, as it stands in the file) begins "# dovrant:", after white space.
bool is_options_line(QStringView line);

// Reads line as an entry's options into *options (left as it is unless Read).
OptionsLine read_entry_options(QStringView line, EntryOptions *options);

// The line that keeps options ("# dovrant: ..."); empty when none is set. A value outside its
// range is written as the nearest in it (a pause below -1 or a wait below 0 as none), and a
// CR, LF or NUL in arguments or folder, which no line of a profile can hold, as a space.
QString entry_options_line(const EntryOptions &options);

// The profile's delay kept in line ("# dovrant: delay=N", N from 0 to kMaxProfileDelaySeconds);
// -1 when line keeps none or cannot be read.
int read_profile_delay(QStringView line);
// The profile's line read whole: Read with *seconds its delay (-1 when it gives none) and, when
// asked, *unknown the words of other keys; None when line is no options line; Broken when it
// cannot be read (*seconds and *unknown then left as they are).
OptionsLine read_profile_delay_line(QStringView line, int *seconds, QStringList *unknown = nullptr);
// The line that keeps the profile's delay (0 to kMaxProfileDelaySeconds; outside, the nearest),
// and after it, when given, the words of other keys as read_profile_delay_line read them. With
// seconds -1, only those words; empty when there are none either.
QString profile_delay_line(int seconds);
QString profile_delay_line(int seconds, const QStringList &unknown);
