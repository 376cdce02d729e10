// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Reading the lines of a profile file that is not UTF-8 text.

#include "core/profiles/other_text_lines.h"

#include "core/profiles/profile_format.h"

namespace {

// Splits a profile file's bytes into decoded lines, one for each call of next(). The constructor
// looks at the leading bytes once, which settles the byte order and sets pos_ past a mark; next()
// then hands over to the byte or the UTF-16 reader, which decodes from pos_ to a line end and
// moves pos_ beyond it. A decoding fault does not stop the reading: the line is still given, with
// text false.
constexpr char16_t kReplacement = 0xFFFD;

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

bool is_line_end(char16_t unit)
{
    return unit == '\n' || unit == '\r';
}

bool is_high_surrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The bytes decoded as UTF-8 with every U+FEFF kept: QString::fromUtf8 would take a leading one
// for a byte-order mark and drop it. A NUL byte becomes U+0000.
QString decode_utf8(const char *data, int size)
{
    QString marks;
    // Only the marks at the front need this: after EF BB BF EF BB BF 41 marks holds two U+FEFF and
    // fromUtf8 sees just the 41.
    while (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF') {
        marks += QChar(0xFEFF);
        data += 3;
        size -= 3;
    }
    return marks + QString::fromUtf8(data, size);
}

} // namespace

Utf16Order utf16_order(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16Order::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

OtherTextLineReader::OtherTextLineReader(const QByteArray &bytes)
    : bytes_(bytes), order_(utf16_order(bytes))
{
    if (order_ != Utf16Order::None)
        pos_ = 2;
    else if (bytes_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
}

bool OtherTextLineReader::next(OtherTextLine *line)
{
    if (pos_ >= bytes_.size())
        return false;
    return order_ == Utf16Order::None ? next_bytes(line) : next_utf16(line);
}

bool OtherTextLineReader::next_bytes(OtherTextLine *line)
{
    const char *data = bytes_.constData();
    const int size = bytes_.size();
    int end = pos_;
    while (end < size && !is_line_end(data[end]))
        ++end;
    line->whole = decode_utf8(data + pos_, end - pos_);
    line->text = is_utf8_text(data + pos_, end - pos_);
    // Passes one byte, so CR LF gives an empty line between its two halves. At the end of the data
    // pos_ becomes size + 1, hence the >= in next().
    pos_ = end + 1;
    return true;
}

bool OtherTextLineReader::next_utf16(OtherTextLine *line)
{
    // Unsigned, or a byte from 0x80 up could be sign-extended and spoil the other half of the
    // unit.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes_.constData());
    const int size = bytes_.size();
    const bool little = order_ == Utf16Order::LittleEndian;
    const auto unit_at = [&](int at) {
        return little ? char16_t(data[at] | data[at + 1] << 8)
                      : char16_t(data[at] << 8 | data[at + 1]);
    };
    line->whole.clear();
    line->text = true;
    int at = pos_;
    for (; at + 1 < size; at += 2) {
        const char16_t unit = unit_at(at);
        if (is_line_end(unit))
            break;
        if (unit == 0) {
            // Falls through to the append below, so the NUL stays in whole.
            line->text = false;
        } else if (is_high_surrogate(unit) && at + 3 < size && is_low_surrogate(unit_at(at + 2))) {
            line->whole += QChar(unit);
            line->whole += QChar(unit_at(at + 2));
            // With the loop's own step, passes the pair's four bytes.
            at += 2;
            continue;
        } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
            line->whole += QChar(kReplacement);
            line->text = false;
            continue;
        }
        line->whole += QChar(unit);
    }
    // True only when one byte is left over: with 7 bytes and at 6, the loop stops and pos_ ends at
    // 8.
    if (at + 1 >= size && at < size) {
        // An odd last byte: half of a code unit.
        line->whole += QChar(kReplacement);
        line->text = false;
    }
    pos_ = at + 2;
    return true;
}

bool is_blank_other_line(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isNull() && !is_profile_space(c))
            return false;
    }
    return true;
}
