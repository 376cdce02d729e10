// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The lines of a profile file that is not UTF-8 text (is_utf8_text), which is shown but never
// written: UTF-16 with its byte-order mark, as Windows' Notepad saves "Unicode", decoded; any
// other bytes read line by line as UTF-8. The rare case: it may cost more than reading UTF-8
// text (ProfileEntryReader), which it never slows down. Pure functions, no I/O.

#include <QByteArray>
#include <QString>

// The byte order of a UTF-16 file with its byte-order mark: FF FE little-endian, FE FF
// big-endian; None for bytes that begin otherwise (UTF-16 without a mark is not told from other
// bytes).
enum class Utf16Order { None, LittleEndian, BigEndian };
Utf16Order utf16_order(const QByteArray &bytes);

// One line of such a file, without its line end.
struct OtherTextLine {
    // The line decoded, whole: its NUL characters kept as U+0000 (which no path holds, so that
    // it names no file), bytes or code units that could not be decoded as U+FFFD.
    QString whole;
    // Whether the line is text: decoded without a fault and holding no NUL. Only such a line
    // can name a program.
    bool text = true;
};

// The lines of bytes that are not UTF-8 text, one at a time, in file order, blank ones
// included. UTF-16 with its mark: the mark skipped, lines ended by U+000A, U+000D or both,
// every surrogate that is not half of a pair and an odd last byte faults. Other bytes: one
// leading UTF-8 byte-order mark skipped, lines ended by LF, CR LF or a lone CR, each decoded as
// UTF-8 (every U+FEFF kept), text when it is UTF-8 text.
class OtherTextLineReader {
  public:
    explicit OtherTextLineReader(const QByteArray &bytes);
    // Sets line to the next line; false when there is none left.
    bool next(OtherTextLine *line);

  private:
    bool next_utf16(OtherTextLine *line);
    bool next_bytes(OtherTextLine *line);

    const QByteArray bytes_;
    const Utf16Order order_;
    int pos_ = 0; // in bytes_
};

// Whether text holds nothing but NUL characters and profile white space: a line of a binary
// file, blank as far as a profile goes.
bool is_blank_other_line(const QString &text);
