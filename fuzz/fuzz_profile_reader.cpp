// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// libFuzzer target for the profile file reader and writer. On every input it checks what the
// launcher relies on when it loads and saves a profile: the reader never returns an entry that
// is empty, holds a line break, or begins or ends with white space; refusing some entries as
// they are read leaves the others as they were; where the reader cuts the bytes into the blocks
// it decodes changes nothing; writing the entries and reading them back
// gives the same entries, with either line end; and the lines kept beside the entries (those
// a profile's list does not show) come back from a save in their places, unchanged. Every kept
// line is also read as an entry's options and as the profile's delay: what reads is written
// as one options line that reads back the same, and a place's own options line written over
// with itself, or taken away and added again first, gives lines that read as before.

#include "core/profiles/entry_options.h"
#include "core/profiles/kept_options.h"
#include "core/profiles/profile_format.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &entry)
{
    std::fprintf(stderr, "profile reader: %s: \"%s\"\n", what, entry.toUtf8().constData());
    std::abort();
}

void check_entries(const QStringList &entries)
{
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            fail("empty entry", entry);
        if (entry.contains('\n') || entry.contains('\r'))
            fail("entry holds a line break", entry);
        if (is_profile_space(entry.front()))
            fail("entry begins with white space", entry);
        if (is_profile_space(entry.back()))
            fail("entry ends with white space", entry);
    }
}

void check_round_trip(const QStringList &entries, const char *line_end)
{
    const QByteArray written = encode_profile_entries(entries, line_end);
    const QStringList read = parse_profile_entries(written);
    if (read != entries) {
        for (int i = 0; i < entries.size(); ++i) {
            if (i >= read.size() || read[i] != entries[i])
                fail("entry changed when written and read back", entries[i]);
        }
        fail("entry appeared when written and read back", read.value(entries.size()));
    }
    // Writing what was read back gives the same bytes again.
    if (encode_profile_entries(read, line_end) != written)
        fail("bytes changed when written a second time", QString());
}

// Refusing candidates as they are read gives what refusing them afterwards gives.
void check_keep(const QByteArray &bytes, const QStringList &entries)
{
    const auto keep = [](const QString &entry) { return qHash(entry) % 3 != 0; };
    QStringList expected;
    for (const QString &entry : entries) {
        if (keep(entry))
            expected.append(entry);
    }
    if (parse_profile_entries(bytes, keep) != expected)
        fail("refusing entries while reading changed the others", QString());
}

// Reading in blocks of any size, however the cuts fall between and inside lines and
// characters, gives the entries reading in the usual blocks gives.
void check_blocks(const QByteArray &bytes, const QStringList &entries)
{
    const int chosen = bytes.isEmpty() ? 1 : 1 + uchar(bytes.back()) % 64;
    for (const int block_bytes : {1, chosen}) {
        ProfileEntryReader reader(bytes, block_bytes);
        QStringList read;
        QStringView candidate;
        while (reader.next(&candidate))
            read.append(candidate.toString());
        if (read != entries)
            fail("reading in smaller blocks changed the entries", QString());
    }
}

bool operator==(const ProfileLines &a, const ProfileLines &b)
{
    return a.entries == b.entries && a.kept_top == b.kept_top && a.kept_after == b.kept_after;
}

// Every kept line is one whole line of the bytes that is not blank: never empty, never holding
// a line end, never all white space.
void check_kept_lines(const QString &lines)
{
    if (lines.isEmpty())
        return;
    for (const QString &line : lines.split('\n')) {
        if (line.contains('\r'))
            fail("kept line holds a line break", line);
        if (trim_profile_space(line).isEmpty())
            fail("blank line kept", line);
    }
}

// A written options line: one options line, no line end, and it reads back as it was read.
void check_written_options_line(const QString &written, const QString &read_from)
{
    if (written.isEmpty())
        return;
    if (written.contains('\n') || written.contains('\r') || !is_options_line(written))
        fail("options written as no single options line", read_from);
    if (trim_profile_space(written) != written)
        fail("options written with white space around them", read_from);
}

// Each kept line read as an entry's options and as the profile's delay.
void check_options_of(const QString &line)
{
    EntryOptions options;
    const OptionsLine read = read_entry_options(line, &options);
    if ((read != OptionsLine::None) != is_options_line(line))
        fail("options read from a line that is none, or none from one", line);
    // A NUL, which is written as a space, stands only in bytes that are not text, which no
    // save ever writes.
    if (read == OptionsLine::Read && !line.contains(QChar(0))) {
        const QString written = entry_options_line(options);
        check_written_options_line(written, line);
        EntryOptions again;
        if (!written.isEmpty() &&
            (read_entry_options(written, &again) != OptionsLine::Read || again != options))
            fail("options changed when written and read back", line);
        if (written.isEmpty() && options.is_set())
            fail("options set but written as no line", line);
        if (!written.isEmpty() && entry_options_line(again) != written)
            fail("options line changed when written a second time", line);
    }
    int seconds = -1;
    QStringList unknown;
    if (read_profile_delay_line(line, &seconds, &unknown) == OptionsLine::Read) {
        if (seconds < -1 || seconds > kMaxProfileDelaySeconds)
            fail("delay read out of its range", line);
        const QString written = profile_delay_line(seconds, unknown);
        check_written_options_line(written, line);
        int again = -2;
        QStringList unknown_again;
        if (!written.isEmpty() &&
            (read_profile_delay_line(written, &again, &unknown_again) != OptionsLine::Read ||
             again != seconds || unknown_again != unknown))
            fail("delay changed when written and read back", line);
    }
}

// The number of lines in kept.
int count_lines(const QString &kept)
{
    return kept.isEmpty() ? 0 : kept.count('\n') + 1;
}

// The place's own options line found, written over with itself, taken away and added again
// first; and the place's lines parted into its options lines and the others.
void check_own_options_line(const QString &kept)
{
    const KeptLine own = own_options_line(kept);
    if (!own.found())
        return;
    const QString line = kept_line_text(kept, own).toString();
    if (!is_options_line(line) || line.contains('\n'))
        fail("the place's options line is not one options line", kept);
    if (with_options_line(kept, own, line) != kept)
        fail("an options line written over with itself changed the lines", kept);
    const QString without = with_options_line(kept, own, QString());
    if (count_lines(without) != count_lines(kept) - 1)
        fail("taking the options line away took other lines", kept);
    const QString added = with_options_line(without, KeptLine(), line);
    if (kept_line_text(added, own_options_line(added)) != line)
        fail("the options line added first is not the place's own", kept);
    const QString owns = own_options_lines(kept);
    if (owns.isEmpty() ||
        count_lines(without_own_options_lines(kept)) + count_lines(owns) != count_lines(kept))
        fail("the options lines and the others are not the place's lines", kept);
}

void check_options_of_kept(const QString &kept)
{
    if (kept.isEmpty())
        return;
    for (const QString &line : kept.split('\n'))
        check_options_of(line);
    check_own_options_line(kept);
}

// Lines refused as entries are kept; written with either line end and read again, with the
// same entries refused, they give the same lines in the same places, and the same bytes again.
void check_kept(const QByteArray &bytes, const QStringList &entries)
{
    const auto is_entry = [](QStringView candidate) { return qHash(candidate) % 3 != 0; };
    const ProfileLines lines = parse_profile_lines(bytes, is_entry);
    if (lines.kept_after.size() != lines.entries.size())
        fail("kept lines for other entries than read", QString());
    QStringList expected;
    for (const QString &entry : entries) {
        if (is_entry(entry))
            expected.append(entry);
    }
    if (lines.entries != expected)
        fail("keeping lines changed the entries", QString());
    check_kept_lines(lines.kept_top);
    check_options_of_kept(lines.kept_top);
    for (const QString &kept : lines.kept_after) {
        check_kept_lines(kept);
        check_options_of_kept(kept);
    }
    for (const char *line_end : {kPosixLineEnd, kWindowsLineEnd}) {
        const QByteArray written = encode_profile_lines(lines, line_end);
        const ProfileLines read = parse_profile_lines(written, is_entry);
        if (!(read == lines))
            fail("kept lines changed when written and read back", lines.kept_top);
        if (encode_profile_lines(read, line_end) != written)
            fail("bytes with kept lines changed when written a second time", QString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QStringList entries = parse_profile_entries(bytes);
    check_entries(entries);
    check_keep(bytes, entries);
    check_blocks(bytes, entries);
    check_kept(bytes, entries);
    check_round_trip(entries, kPosixLineEnd);
    check_round_trip(entries, kWindowsLineEnd);
    return 0;
}
