#pragma once

// Reading profiles from the profiles directory, for the window and the command line alike.
// Defined in profile_methods.cpp beside load_profile and load_profiles, which use them.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProfileFile {
    enum Status {
        Read,       // read; entries (and skipped) hold what it has
        Missing,    // nothing exists at the path
        Unreadable, // something is there but cannot be read as a profile; error says why
    };
    Status status = Missing;
    QString error;
    // The lines that name existing regular files, trimmed, in file order.
    QStringList entries;
    // With collect_skipped: the other non-blank lines, trimmed, in file order.
    QStringList skipped;
    // The file's bytes as read (empty unless Read).
    QByteArray bytes;
};

// The profile file at path, read whole. Only a regular file is read (symbolic links followed):
// a directory cannot be, and opening a FIFO would block.
ProfileFile read_profile_file(const QString &path, bool collect_skipped = false);

// The profile file at path read as read_profile_file reads it, its bytes only (entries and
// skipped stay empty): for telling whether a file has changed without taking it apart.
ProfileFile read_profile_bytes(const QString &path);

// The names of the profiles in dir, in the order the file system lists its entries: every
// entry (of any kind) whose name ends in ".txt", without that ending. Empty when dir is
// missing or cannot be listed.
QStringList list_profile_names(const QString &dir);
