// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile file format: trimming, splitting into lines, decoding and encoding.

#include "core/profiles/profile_format.h"

#include <cstdint>
#include <cstring>

bool is_profile_space(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0009 && u <= 0x000D) || (u >= 0x001C && u <= 0x0020) || u == 0x0085 ||
           u == 0x00A0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 ||
           u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

QString trim_profile_space(const QString &text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && is_profile_space(text[begin]))
        ++begin;
    while (end > begin && is_profile_space(text[end - 1]))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

QString visible_line_text(const QString &text)
{
    if (!text.contains(QChar(0)))
        return text;
    QString shown = text;
    shown.replace(QChar(0), QChar(0x2400));
    return shown;
}

bool is_utf8_text(const char *data, qsizetype size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    while (p < end) {
        // Eight bytes at a time while they are ASCII other than NUL, as nearly all of a
        // profile is: no byte has its high bit set, and none is zero (subtracting one from
        // each byte then sets no high bit either).
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (((word | (word - ones)) & highs) == 0) {
                p += sizeof word;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c >= 0x01 && c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the byte after the first
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0; // no overlong form
            else if (c == 0xED)
                high = 0x9F; // no surrogate
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F; // nothing beyond U+10FFFF
        } else {
            return false; // NUL, a continuation byte, C0, C1 or F5..FF
        }
        if (end - p <= more || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= more; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += more + 1;
    }
    return true;
}

namespace {

// The bytes, each ending a line or at the end, decoded as UTF-8 with every U+FEFF kept:
// QString::fromUtf8 would take a leading one for a byte-order mark and drop it.
QString decode_lines(const char *data, int size)
{
    QString marks;
    while (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF') {
        marks += QChar(0xFEFF);
        data += 3;
        size -= 3;
    }
    if (marks.isEmpty())
        return QString::fromUtf8(data, size);
    return marks + QString::fromUtf8(data, size);
}

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

bool is_line_end(QChar c)
{
    return c == '\n' || c == '\r';
}

} // namespace

ProfileEntryReader::ProfileEntryReader(const QByteArray &bytes, int block_bytes)
    : bytes_(bytes), block_bytes_(std::max(block_bytes, 1))
{
    if (bytes_.startsWith("\xEF\xBB\xBF"))
        decoded_ = 3;
}

// Decodes the next block of whole lines. A block ends just after a line end (or at the end of
// the bytes), and UTF-8 decoding never takes a CR or LF into a sequence, valid or not: so every
// line decodes as it would alone. A CR LF cut between two blocks leaves an empty line, which is
// dropped like every blank one.
bool ProfileEntryReader::decode_block()
{
    const int size = bytes_.size();
    if (decoded_ >= size)
        return false;
    const char *data = bytes_.constData();
    int end = size - decoded_ > block_bytes_ ? decoded_ + block_bytes_ : size;
    while (end < size && !is_line_end(data[end - 1]))
        ++end;
    block_ = decode_lines(data + decoded_, end - decoded_);
    decoded_ = end;
    pos_ = 0;
    return true;
}

bool ProfileEntryReader::next(QStringView *candidate, QStringView *line)
{
    do {
        const QChar *text = block_.constData();
        const int size = block_.size();
        while (pos_ < size) {
            int begin = pos_;
            int end = begin;
            while (end < size && !is_line_end(text[end]))
                ++end;
            pos_ = end + 1;
            if (line)
                *line = QStringView(text + begin, end - begin);
            while (begin < end && is_profile_space(text[begin]))
                ++begin;
            while (end > begin && is_profile_space(text[end - 1]))
                --end;
            if (begin < end) {
                *candidate = QStringView(text + begin, end - begin);
                return true;
            }
        }
    } while (decode_block());
    return false;
}

QStringList parse_profile_entries(const QByteArray &bytes,
                                  const std::function<bool(const QString &)> &keep)
{
    QStringList entries;
    ProfileEntryReader reader(bytes);
    QStringView candidate;
    while (reader.next(&candidate)) {
        QString entry = candidate.toString();
        if (!keep || keep(entry))
            entries.append(std::move(entry));
    }
    return entries;
}

void ProfileLines::add_entry(QStringView entry, QStringView line)
{
    entries.append(entry.toString());
    kept_after.append(QString());
    const bool written_otherwise = !line.isNull() && line != entry;
    if (written_otherwise && written_as.isEmpty()) {
        written_as.reserve(entries.size());
        while (written_as.size() < entries.size() - 1)
            written_as.append(QString());
    }
    if (written_otherwise || !written_as.isEmpty())
        written_as.append(written_otherwise ? line.toString() : QString());
}

QString ProfileLines::line_of_entry(int row) const
{
    const QString &written = written_as.value(row);
    return written.isEmpty() ? entries[row] : written;
}

void ProfileLines::keep(QStringView line)
{
    QString &lines = kept_after.isEmpty() ? kept_top : kept_after.last();
    if (!lines.isEmpty())
        lines += '\n';
    lines += line;
}

QString joined_kept_lines(const QString &first, const QString &more)
{
    if (first.isEmpty())
        return more;
    if (more.isEmpty())
        return first;
    return first + '\n' + more;
}

ProfileLines parse_profile_lines(const QByteArray &bytes,
                                 const std::function<bool(QStringView)> &is_entry)
{
    ProfileLines lines;
    ProfileEntryReader reader(bytes);
    QStringView candidate;
    QStringView line;
    while (reader.next(&candidate, &line)) {
        if (is_entry(candidate))
            lines.add_entry(candidate);
        else
            lines.keep(line);
    }
    return lines;
}

void ProfileEncoder::add_line(const QString &line)
{
    add_utf8(line, line.toUtf8());
}

void ProfileEncoder::add_lines(const QStringList &lines)
{
    for (const QString &line : lines)
        add_line(line);
}

void ProfileEncoder::add_kept_lines(const QString &lines)
{
    if (lines.isEmpty())
        return;
    // Joined by LF already: written in one piece, with LF as the line end asks.
    QByteArray utf8 = lines.toUtf8();
    if (std::strcmp(line_end_, "\n") != 0)
        utf8.replace('\n', line_end_);
    add_utf8(lines, utf8);
}

void ProfileEncoder::add_utf8(const QString &text, const QByteArray &utf8)
{
    if (first_) {
        first_ = false;
        if (text.startsWith(QChar(0xFEFF)))
            bytes_ += "\xEF\xBB\xBF";
    }
    bytes_ += utf8;
    bytes_ += line_end_;
}

QByteArray encode_profile_entries(const QStringList &entries, const char *line_end)
{
    ProfileEncoder encoder(line_end);
    encoder.add_lines(entries);
    return encoder.take();
}

QByteArray encode_profile_lines(const ProfileLines &lines, const char *line_end)
{
    ProfileEncoder encoder(line_end);
    encoder.add_kept_lines(lines.kept_top);
    for (int i = 0; i < lines.entries.size(); ++i) {
        encoder.add_line(lines.line_of_entry(i));
        encoder.add_kept_lines(lines.kept_after.value(i));
    }
    return encoder.take();
}
