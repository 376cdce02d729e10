// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Reading profiles from the profiles directory, for the window and the command line alike.

#include "core/profiles/profile_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>

// A non-blank line of a profile file that names no entry, trimmed.
struct SkippedLine {
    enum Reason {
        NotAFile, // it names no existing regular file
        NotUtf8,  // its bytes are not UTF-8 text
    };
    QString text; // invalid bytes shown as U+FFFD
    Reason reason = NotAFile;
};

// A profile file as read: its entries, the other lines kept in their places (ProfileLines), and
// how reading it went.
struct ProfileFile : ProfileLines {
    enum Status {
        Read,       // read; entries (and skipped) hold what it has
        Missing,    // nothing exists at the path
        Unreadable, // something is there but cannot be read as a profile; error says why
    };
    Status status = Missing;
    QString error;
    // entries: the lines that name existing regular files, trimmed, in file order; kept_top and
    // kept_after: the other non-blank lines as they stand in the file (a line that is not UTF-8
    // with its invalid bytes as U+FFFD).
    // With collect_skipped: the kept lines again, trimmed and with the reason, in file order,
    // but for the options lines ("# dovrant: ...", entry_options.h), which are kept and never
    // skipped: they are no program's line.
    QList<SkippedLine> skipped;
    // With every program line an entry (read_profile_rows): the rows of the entries whose file
    // was not there as they were read, in ascending order.
    QList<int> missing;
    // The file's bytes as read (empty unless Read).
    QByteArray bytes;
    // Whether bytes are UTF-8 text (is_utf8_text). A file that is not would lose what could
    // not be read when saved: the window never writes over it.
    bool utf8 = true;
};

// The folder the window and the command line keep profiles in, relative to the working
// directory.
inline constexpr char kProfilesFolder[] = "profiles";

// The file of the profile name in the profiles folder dir: dir/name.txt.
QString profile_file_in(const QString &dir, const QString &name);

// The profile file at path, read whole. Only a regular file is read (symbolic links followed):
// a directory cannot be, and opening a FIFO would block.
// An options line ("# dovrant: ...", entry_options.h) is never an entry, whatever file its text
// names: it is kept, with the line before it.
ProfileFile read_profile_file(const QString &path, bool collect_skipped = false);

// The profile file at path as the window shows it: as read_profile_file reads it, but every line
// that names a program is an entry, in its place, whether its file is there or not (missing
// says which were not; such an entry is written as its line stands, white space and all). Not
// programs, and kept as read_profile_file keeps them: comment lines (beginning with '#') that
// name no existing file, and the options lines "# dovrant: ..." whatever they name. Each line costs
// the system one question, as for read_profile_file.
ProfileFile read_profile_rows(const QString &path);

// Whether path names an existing regular file, symbolic links followed; a relative path is
// taken against the working directory: whether an entry of a profile is there to be started.
bool names_program_file(QStringView path);

// The profile file at path read as read_profile_file reads it, its bytes only (entries and
// skipped stay empty): for telling whether a file has changed without taking it apart.
ProfileFile read_profile_bytes(const QString &path);

// Whether name can only ever mean a file directly inside the profiles directory, on every
// system: no separator or drive that would reach elsewhere, nothing that would split the name
// across lines, and not a name of the directory itself or its parent. The window's New Profile
// refuses every other name, and the command line treats them as naming no profile.
bool is_plain_profile_name(const QString &name);

// The names of the profiles in dir, in natural order (sort_naturally): every entry (of any
// kind) whose name ends in ".txt", without that ending. Empty when dir is missing or cannot be
// listed.
QStringList list_profile_names(const QString &dir);

// What the file system has at path, symbolic links not followed (a broken link is there too):
// not_found when nothing is, none when the system cannot tell.
std::filesystem::file_type entry_type(const QString &path);
