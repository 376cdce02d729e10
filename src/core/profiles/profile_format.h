// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The profile file format: one entry per line, UTF-8, no byte-order mark written.
// Pure functions, no I/O (profile_format.cpp).

#include "core/profiles/profile_line_end.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <utility>

// True for exactly the 29 white-space code points a profile line is trimmed of: U+0009..U+000D,
// U+001C..U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F,
// U+3000. U+FEFF and U+200B are not white space.
bool is_profile_space(QChar c);

// Whether size bytes at data are UTF-8 text: well-formed UTF-8 (no overlong form, no
// surrogate, nothing beyond U+10FFFF) holding no NUL, which no text file holds but UTF-16 and
// binary files do.
bool is_utf8_text(const char *data, qsizetype size);

// The text without leading and trailing profile white space.
QString trim_profile_space(const QString &text);

// text as the window and the reports show a line of a profile: every NUL character (U+0000),
// which a line that is not UTF-8 text may hold and no path does, as U+2400, the symbol for
// null, so that the line is seen whole.
QString visible_line_text(const QString &text);

// The candidate entries of a profile file's bytes, one at a time, in file order: one leading
// UTF-8 byte-order mark skipped, lines ended by LF, CR LF or a lone CR, each decoded as UTF-8
// (invalid bytes become U+FFFD, every U+FEFF kept), trimmed, blank ones dropped. No candidate
// is empty, holds CR or LF, or begins or ends with white space. The bytes are decoded a block
// of whole lines at a time, so reading costs little memory beyond the bytes themselves.
class ProfileEntryReader {
  public:
    // Bytes decoded at a time, then on to the end of the line: enough that decoding costs what
    // decoding the whole file at once would, little enough to stay in the processor's cache.
    // Where the blocks are cut changes nothing in what is read; tests cut smaller ones.
    static constexpr int kBlockBytes = 64 * 1024;

    explicit ProfileEntryReader(const QByteArray &bytes, int block_bytes = kBlockBytes);
    // Sets candidate to the next candidate entry, which stays valid until the next call, and
    // line, when given, to the whole line it was trimmed from (without its line end); false
    // when there is none left.
    bool next(QStringView *candidate, QStringView *line = nullptr);

  private:
    bool decode_block();

    const QByteArray bytes_;
    const int block_bytes_;
    int decoded_ = 0; // bytes decoded so far
    QString block_;
    int pos_ = 0; // in block_
};

// A profile's lines as the launch list holds them: the entries, and every other line that is not
// blank kept in its place, exactly as it stands in the file (untrimmed, without its line end).
// A kept line belongs to the entry before it, or to the top when no entry comes before it; the
// file is the top's lines, then each entry followed by its own.
struct ProfileLines {
    QStringList entries;
    // The kept lines before the first entry, and those after each entry (kept_after[i] follows
    // entries[i]; as long as entries). The lines of one place are one text, joined by LF, which
    // no line holds: a file of a million short lines costs no million strings. Empty when the
    // place has none (a kept line is never empty).
    QString kept_top;
    QStringList kept_after;
    // The lines the entries stand on in the file, where one is written otherwise than its entry
    // (a line naming no file, kept with the white space around it): written_as[i] for
    // entries[i], empty for an entry written as it is. Empty while every entry is (as nearly
    // always): a large profile costs no second list.
    QStringList written_as;

    // The next line of the file, in file order: an entry (trimmed), or a line kept as it is.
    // An entry given with its line is written as that line.
    void add_entry(QStringView entry, QStringView line = QStringView());
    void keep(QStringView line);
    // The line entries[row] is written as.
    QString line_of_entry(int row) const;
};

// Lines kept in one place, as ProfileLines holds them: first, then more after it.
QString joined_kept_lines(const QString &first, const QString &more);

// The lines of a profile file's bytes (as ProfileEntryReader gives them), in file order: the
// candidates is_entry accepts become entries, the others are kept.
ProfileLines parse_profile_lines(const QByteArray &bytes,
                                 const std::function<bool(QStringView)> &is_entry);

// The candidate entries of a profile file's bytes (as ProfileEntryReader gives them), in file
// order. When keep is given, only the candidates it accepts are returned; it is asked as each
// line is read, so a file whose lines are mostly refused costs little memory beyond its bytes.
QStringList parse_profile_entries(const QByteArray &bytes,
                                  const std::function<bool(const QString &)> &keep = nullptr);

// Writes the bytes of a profile file one line at a time: each line in UTF-8 followed by
// line_end. A byte-order mark is written only when the first line itself begins with U+FEFF, so
// that the reader's skip of one mark gives that line back whole.
class ProfileEncoder {
  public:
    explicit ProfileEncoder(const char *line_end = kProfileLineEnd) : line_end_(line_end) {}
    void add_line(const QString &line);
    void add_lines(const QStringList &lines);
    // Kept lines, joined by LF as ProfileLines holds them; nothing when empty.
    void add_kept_lines(const QString &lines);
    QByteArray take() { return std::move(bytes_); }

  private:
    // text's UTF-8 bytes, then the line end.
    void add_utf8(const QString &text, const QByteArray &utf8);

    const char *line_end_;
    QByteArray bytes_;
    bool first_ = true;
};

// The bytes of a profile file holding the entries, as ProfileEncoder writes them.
QByteArray encode_profile_entries(const QStringList &entries,
                                  const char *line_end = kProfileLineEnd);

// The bytes of a profile file holding the lines: the top's kept lines, then each entry followed
// by its own, as ProfileEncoder writes them.
QByteArray encode_profile_lines(const ProfileLines &lines, const char *line_end = kProfileLineEnd);
