// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The current profile as one document: its lines, and the bytes its file held when last read
// or written, which every save compares with the file first.

#include "core/profiles/profile_document.h"

#include "core/files/whole_file.h"
#include "core/profiles/kept_options.h"
#include "core/profiles/profile_format.h"

#include <algorithm>
#include <utility>

void ProfileDocument::load(const QString &name, const QString &path)
{
    name_ = name;
    path_ = name.isEmpty() ? QString() : path;
    load_file();
}

bool ProfileDocument::reload_if_changed()
{
    if (!changed_on_disk())
        return false;
    load_file();
    return true;
}

bool ProfileDocument::changed_on_disk() const
{
    if (path_.isEmpty())
        return false;
    const ProfileFile now = read_profile_bytes(path_);
    return now.status == ProfileFile::Read && (!disk_read_ || now.bytes != disk_bytes_);
}

void ProfileDocument::set_empty()
{
    error_.clear();
    entries_as_read_.clear();
    refusal_told_ = false;
    disk_read_ = false;
    disk_bytes_.clear();
}

void ProfileDocument::load_file()
{
    set_empty();
    if (name_.isEmpty()) {
        lines_ = ProfileLines();
        missing_at_load_.clear();
        status_ = Status::None;
        return;
    }
    // Read before the lines it replaces are let go: the new ones then lie above the old in
    // memory, and a large profile's reload reuses the room instead of taking it again.
    // Every line that names a program is an entry, found or not (missing_at_load() says which).
    ProfileFile file = read_profile_rows(path_);
    lines_ = std::move(static_cast<ProfileLines &>(file));
    missing_at_load_ = std::move(file.missing);
    disk_read_ = file.status == ProfileFile::Read;
    disk_bytes_ = std::move(file.bytes);
    if (file.status == ProfileFile::Missing) {
        status_ = Status::Missing;
    } else if (file.status == ProfileFile::Unreadable) {
        status_ = Status::Unreadable;
        error_ = file.error;
    } else if (!file.utf8) {
        status_ = Status::NotUtf8;
    } else {
        status_ = Status::Read;
    }
    if (!may_save())
        entries_as_read_ = lines_.entries;
}

QByteArray ProfileDocument::bytes() const
{
    return encode_profile_lines(lines_);
}

void ProfileDocument::insert_entries(int row, const QStringList &entries)
{
    for (const QString &entry : entries) {
        lines_.entries.insert(row, entry);
        lines_.kept_after.insert(row, QString());
        if (!lines_.written_as.isEmpty())
            lines_.written_as.insert(row, QString());
        ++row;
    }
}

void ProfileDocument::take_entries(int row, int count)
{
    lines_.entries.erase(lines_.entries.begin() + row, lines_.entries.begin() + row + count);
    lines_.kept_after.erase(lines_.kept_after.begin() + row,
                            lines_.kept_after.begin() + row + count);
    if (!lines_.written_as.isEmpty())
        lines_.written_as.erase(lines_.written_as.begin() + row,
                                lines_.written_as.begin() + row + count);
}

namespace {

// The kept lines of the entry at row, or of the top when row is -1.
QString &kept_lines_at(ProfileLines *lines, int row)
{
    return row < 0 ? lines->kept_top : lines->kept_after[row];
}

} // namespace

ProfileDocument::Removed ProfileDocument::remove_entry(int row)
{
    Removed removed;
    removed.entry = lines_.entries.takeAt(row);
    removed.kept_after = lines_.kept_after.takeAt(row);
    removed.options_lines = own_options_lines(removed.kept_after);
    if (!lines_.written_as.isEmpty())
        removed.written_as = lines_.written_as.takeAt(row);
    QString &before = kept_lines_at(&lines_, row - 1);
    removed.kept_before_length = before.size();
    // The options lines leave with the entry: they would be the options of the entry before.
    before = joined_kept_lines(before, removed.options_lines.isEmpty()
                                           ? removed.kept_after
                                           : without_own_options_lines(removed.kept_after));
    return removed;
}

void ProfileDocument::restore_entry(int row, const Removed &removed)
{
    QString &before = kept_lines_at(&lines_, row - 1);
    before.truncate(removed.kept_before_length);
    lines_.entries.insert(row, removed.entry);
    lines_.kept_after.insert(row, removed.kept_after);
    // The last entry written otherwise may have been the one removed.
    if (!removed.written_as.isEmpty())
        while (lines_.written_as.size() < lines_.entries.size() - 1)
            lines_.written_as.append(QString());
    if (!lines_.written_as.isEmpty())
        lines_.written_as.insert(row, removed.written_as);
}

void ProfileDocument::move_entry(int from, int to)
{
    lines_.entries.move(from, to);
    lines_.kept_after.move(from, to);
    if (!lines_.written_as.isEmpty())
        lines_.written_as.move(from, to);
}

void ProfileDocument::replace_entries(const QStringList &entries)
{
    lines_ = ProfileLines();
    insert_entries(0, entries);
}

QStringView ProfileDocument::options_line_text(int row) const
{
    const QString &kept = row < 0 ? lines_.kept_top : lines_.kept_after[row];
    return kept_line_text(kept, own_options_line(kept));
}

bool ProfileDocument::holds_unreadable_bytes(QStringView line) const
{
    return status_ == Status::NotUtf8 && line.contains(QChar::ReplacementCharacter);
}

EntryOptions ProfileDocument::options(int row) const
{
    EntryOptions options;
    const QStringView line = options_line_text(row);
    if (!line.isNull() && !holds_unreadable_bytes(line))
        read_entry_options(line, &options);
    return options;
}

OptionsLine ProfileDocument::options_line_at(int row) const
{
    const QStringView line = options_line_text(row);
    if (line.isNull())
        return OptionsLine::None;
    if (holds_unreadable_bytes(line))
        return OptionsLine::Broken;
    EntryOptions ignored;
    return read_entry_options(line, &ignored);
}

void ProfileDocument::set_options(int row, const EntryOptions &options)
{
    if (options == this->options(row))
        return;
    QString &kept = lines_.kept_after[row];
    kept = with_options_line(kept, own_options_line(kept), entry_options_line(options));
}

int ProfileDocument::delay() const
{
    const QStringView line = options_line_text(-1);
    if (line.isNull() || holds_unreadable_bytes(line))
        return -1;
    return read_profile_delay(line);
}

void ProfileDocument::set_delay(int seconds)
{
    seconds = seconds < 0 ? -1 : std::min(seconds, kMaxProfileDelaySeconds);
    if (seconds == delay())
        return;
    QString &kept = lines_.kept_top;
    const KeptLine at = own_options_line(kept);
    // The words of other keys stay on the line; a Broken line is written over whole.
    QStringList unknown;
    int old_seconds = -1;
    if (at.found() && !holds_unreadable_bytes(kept_line_text(kept, at)))
        read_profile_delay_line(kept_line_text(kept, at), &old_seconds, &unknown);
    kept = with_options_line(kept, at, profile_delay_line(seconds, unknown));
}

ProfileDocument::SaveResult ProfileDocument::save(QString *reason)
{
    if (name_.isEmpty())
        return SaveResult::NoProfile;
    if (!may_save())
        return SaveResult::Refused;
    if (changed_on_disk()) {
        load_file();
        return SaveResult::ChangedOnDisk;
    }
    // A failed or interrupted save (a full disk) leaves the previous file whole.
    QByteArray written = bytes();
    if (!write_whole_file(path_, written, reason))
        return SaveResult::Failed;
    disk_read_ = true;
    disk_bytes_ = std::move(written);
    status_ = Status::Read;
    return SaveResult::Saved;
}

bool ProfileDocument::take_refusal_to_tell()
{
    if (may_save() || refusal_told_ || lines_.entries == entries_as_read_)
        return false;
    refusal_told_ = true;
    return true;
}
