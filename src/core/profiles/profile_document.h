// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The current profile, as one document: which profile it is and where its file lies, its lines
// (the entries in launch order, each with the lines the file keeps after it), the bytes last
// read from the file or written to it, and whether the file may be written at all. Every save
// goes through it, and no save ever writes over bytes it has not read: a file that another
// program changed since is loaded as it is instead.

#include "core/profiles/entry_options.h"
#include "core/profiles/profile_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ProfileDocument {
  public:
    enum class Status {
        None,       // no profile is current: the entries are in no file
        Read,       // the file was read as UTF-8 text
        Missing,    // no file is there yet: an empty profile
        Unreadable, // something is there that cannot be read as a profile (error() says why)
        NotUtf8,    // the file is not UTF-8 text: shown as far as it reads, never written
    };
    enum class SaveResult {
        Saved,
        NoProfile,     // no profile is current: nothing to write
        Refused,       // the file may not be written (Unreadable or NotUtf8)
        ChangedOnDisk, // another program changed the file: nothing written, the file loaded
        Failed,        // the write failed; the file is as it was (reason says why)
    };

    // Loads profile name from its file at path; an empty name makes no profile current and
    // the list empty.
    void load(const QString &name, const QString &path);
    // Reloads when the file now holds other bytes than last read or written (changed_on_disk);
    // true when it did.
    bool reload_if_changed();
    // Whether the file reads now and holds other bytes than last read or written, or was not
    // there or not readable then. A file that is gone or unreadable now is no change: there is
    // nothing to load from it. Reads the file.
    bool changed_on_disk() const;

    const QString &name() const { return name_; }
    const QString &path() const { return path_; }
    Status status() const { return status_; }
    // Why the file could not be read (Unreadable).
    const QString &error() const { return error_; }
    // Whether a save may write the file: it was read as UTF-8 text, or is not there.
    bool may_save() const { return status_ == Status::Read || status_ == Status::Missing; }

    const QStringList &entries() const { return lines_.entries; }
    int count() const { return lines_.entries.size(); }
    const ProfileLines &lines() const { return lines_; }
    // The rows whose entry's file was not there when the file was last loaded, ascending
    // (every line that names a program is an entry, found or not). Not kept up by the edits.
    const QList<int> &missing_at_load() const { return missing_at_load_; }
    // The bytes of the file the document holds: the kept lines in their places, the top's, then
    // each entry followed by its own.
    QByteArray bytes() const;

    // The edits. An entry carries its kept lines wherever it goes.
    // New entries before row (at the end when row is count()), without kept lines.
    void insert_entries(int row, const QStringList &entries);
    // Takes back count entries from row on, as insert_entries put them there.
    void take_entries(int row, int count);
    // The entry at row leaves, and its options lines with it (those that are its own:
    // kept_options.h); its other kept lines go to the entry before it (to the top when it was
    // the first). What restore_entry needs to give all of them back.
    struct Removed {
        QString entry;
        QString kept_after;         // every line it kept, as they stood, its options lines too
        QString options_lines;      // those of them that left with it (joined by LF), if any
        QString written_as;         // the line the entry stood on, when it was written otherwise
        int kept_before_length = 0; // of the lines that the entry before had of its own
    };
    Removed remove_entry(int row);
    void restore_entry(int row, const Removed &removed);
    // The entry at from, with its kept lines, moves to row to (counted without it).
    void move_entry(int from, int to);
    // The options of the entry at row, from its options line (entry_options.h): the first kept
    // line after it that is one. None set when it has none, or when that line is Broken
    // (options_line_at(row) then says so; so is a line holding U+FFFD in a file that is not
    // UTF-8 text, where that stands for bytes that could not be read).
    EntryOptions options(int row) const;
    OptionsLine options_line_at(int row) const;
    // Sets the options of the entry at row: its options line is written over in its place,
    // added as the first line after the entry, or taken away when none is set. Options equal
    // to options(row) change nothing, so a line that is Broken, or written otherwise than this
    // version writes it, stays as it stands until other options are set. The line moves with
    // its entry, and leaves with it when the entry is removed (remove_entry), unlike the other
    // kept lines.
    void set_options(int row, const EntryOptions &options);
    // The profile's own delay, from its line "# dovrant: delay=N": the first options line
    // among the top's kept lines. -1 when it keeps none, or when that line is Broken.
    // set_delay writes that line over (keeping the words of other keys on it), or adds it as
    // the file's first; -1 takes the delay away (and the line, when nothing else is on it). A
    // delay equal to delay() changes nothing.
    int delay() const;
    void set_delay(int seconds);

    // The whole list replaced: these entries, no kept lines.
    void replace_entries(const QStringList &entries);

    // Writes the document to its file, unless it may not be written or the file changed on
    // disk since it was last read or written (then nothing is written, and the file is loaded
    // as it is: the other program's bytes survive). reason says why a write failed.
    SaveResult save(QString *reason = nullptr);

    // Whether the user should now be told that the file is not saved (Refused): once for each
    // load, and only once the list holds something else than was read. True only once.
    bool take_refusal_to_tell();

  private:
    void load_file();
    // The options line of the entry at row (of the top for -1); null when it has none.
    QStringView options_line_text(int row) const;
    // Whether line, an options line of the file, stands for bytes that were not UTF-8 text.
    bool holds_unreadable_bytes(QStringView line) const;
    void set_empty();

    QString name_;
    QString path_;
    Status status_ = Status::None;
    QString error_;
    ProfileLines lines_;
    QList<int> missing_at_load_;
    // What the file held when last read or written: whether it was read, and its bytes.
    bool disk_read_ = false;
    QByteArray disk_bytes_;
    // The entries as read, for a file that may not be written.
    QStringList entries_as_read_;
    bool refusal_told_ = false;
};
