// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Reading and listing the profile files of the profiles folder.

#include "core/profiles/profile_files.h"

#include "core/profiles/entry_options.h"
#include "core/profiles/profile_format.h"
#include "core/text/natural_order.h"
#include "os/regular_file.h"

#include <QCoreApplication>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path fs_path(const QString &path)
{
    return std::filesystem::u8path(path.toUtf8().toStdString());
}

// The most UTF-16 code units a path can have and still be opened on any system the program
// runs on (Windows' extended-length limit; Linux and macOS allow fewer bytes than that).
constexpr int kLongestPath = 32767;

// Whether path names an existing regular file, symbolic links followed; relative paths are
// taken against the working directory. A text holding NUL names no file: the system would
// read only up to the NUL. A longer text than any system opens is refused before it is
// converted. Asked of every line of a profile, so it converts the text once and asks the
// system once.
bool is_regular_file(QStringView path)
{
    if (path.size() > kLongestPath)
        return false;
    const QByteArray utf8 = path.toUtf8();
    if (std::memchr(utf8.constData(), 0, size_t(utf8.size())))
        return false;
    return names_regular_file(utf8.constData());
}

} // namespace

// What the file system has at path, symbolic links not followed (a broken link is there too):
// not_found when nothing is, none when the system cannot tell.
std::filesystem::file_type entry_type(const QString &path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(fs_path(path), ec).type();
}

ProfileFile read_profile_bytes(const QString &path)
{
    ProfileFile profile;
    const std::filesystem::file_type type = entry_type(path);
    if (type == std::filesystem::file_type::not_found)
        return profile;
    profile.status = ProfileFile::Unreadable;
    if (!is_regular_file(path)) {
        std::error_code ec;
        const std::filesystem::file_type target = std::filesystem::status(fs_path(path), ec).type();
        if (!ec && target == std::filesystem::file_type::directory)
            ec = std::make_error_code(std::errc::is_a_directory);
        profile.error = ec ? QString::fromLocal8Bit(ec.message().c_str())
                           : QCoreApplication::translate("ProfileFiles", "not a regular file");
        return profile;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        profile.error = file.errorString();
        return profile;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        profile.error = file.errorString();
        return profile;
    }
    profile.status = ProfileFile::Read;
    profile.bytes = bytes;
    return profile;
}

namespace {

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

// How a line that names no existing file is read: kept as it is (the command line, which
// reports it), or an entry of its own when it names a program (the window, which shows it).
enum class MissingLines { Kept, Entries };

bool is_comment(QStringView candidate)
{
    return candidate.startsWith('#');
}

// The next line, candidate trimmed from line, which names no existing file.
void read_missing_line(QStringView candidate, QStringView line, MissingLines missing,
                       ProfileFile *profile)
{
    if (missing == MissingLines::Entries && !is_comment(candidate)) {
        profile->missing.append(profile->entries.size());
        profile->add_entry(candidate, line);
    } else {
        profile->keep(line);
    }
}

// The entries of bytes that are not UTF-8 text, line by line: a line that is not is skipped
// (and given as such), the others read as ever. The rare case, so it may cost more.
void read_lines_of_other_text(const QByteArray &bytes, bool collect_skipped, MissingLines missing,
                              ProfileFile *profile)
{
    const char *data = bytes.constData();
    const int size = bytes.size();
    int begin = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < size) {
        int end = begin;
        while (end < size && !is_line_end(data[end]))
            ++end;
        const QByteArray line = QByteArray::fromRawData(data + begin, end - begin);
        begin = end + 1;
        const QString whole = QString::fromUtf8(line);
        const QString text = trim_profile_space(whole);
        if (text.isEmpty())
            continue;
        if (is_options_line(text)) {
            profile->keep(whole);
        } else if (!is_utf8_text(line.constData(), line.size())) {
            read_missing_line(text, whole, missing, profile);
            if (collect_skipped)
                profile->skipped.append({text, SkippedLine::NotUtf8});
        } else if (is_regular_file(text)) {
            profile->add_entry(text);
        } else {
            read_missing_line(text, whole, missing, profile);
            if (collect_skipped)
                profile->skipped.append({text, SkippedLine::NotAFile});
        }
    }
}

ProfileFile read_profile(const QString &path, bool collect_skipped, MissingLines missing)
{
    ProfileFile profile = read_profile_bytes(path);
    profile.utf8 = is_utf8_text(profile.bytes.constData(), profile.bytes.size());
    if (!profile.utf8) {
        read_lines_of_other_text(profile.bytes, collect_skipped, missing, &profile);
        return profile;
    }
    ProfileEntryReader reader(profile.bytes);
    QStringView candidate;
    QStringView line;
    while (reader.next(&candidate, &line)) {
        // A line of options is never an entry, whatever file its text names, nor skipped: it
        // belongs to the entry before it (kept_options.h).
        if (is_options_line(candidate)) {
            profile.keep(line);
            continue;
        }
        if (is_regular_file(candidate)) {
            profile.add_entry(candidate);
            continue;
        }
        read_missing_line(candidate, line, missing, &profile);
        if (collect_skipped)
            profile.skipped.append({candidate.toString(), SkippedLine::NotAFile});
    }
    return profile;
}

} // namespace

ProfileFile read_profile_file(const QString &path, bool collect_skipped)
{
    return read_profile(path, collect_skipped, MissingLines::Kept);
}

ProfileFile read_profile_rows(const QString &path)
{
    return read_profile(path, false, MissingLines::Entries);
}

bool names_program_file(QStringView path)
{
    return is_regular_file(path);
}

QStringList list_profile_names(const QString &dir)
{
    QStringList names;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (entry.endsWith(".txt", Qt::CaseSensitive))
            names.append(entry.left(entry.size() - 4));
    }
    sort_naturally(&names);
    return names;
}

QString profile_file_in(const QString &dir, const QString &name)
{
    return dir + '/' + name + ".txt";
}

bool is_plain_profile_name(const QString &name)
{
    for (const QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\n' || c == '\r' || c.isNull())
            return false;
    }
    return name != "." && name != "..";
}
