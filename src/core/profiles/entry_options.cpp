// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// An entry's start options and the profile's delay, read from and written to their lines.

#include "core/profiles/entry_options.h"

namespace {

const QString kPrefix = QStringLiteral("# dovrant:");

bool is_blank(QChar c)
{
    return c == ' ' || c == '\t';
}

// The words after the prefix; a quoted value may hold spaces, \" and \\. False when a quote is
// not closed.
bool split_words(QStringView text, QStringList *words)
{
    int i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_blank(text[i]))
            ++i;
        if (i == text.size())
            break;
        QString word;
        bool quoted = false;
        while (i < text.size() && (quoted || !is_blank(text[i]))) {
            const QChar c = text[i++];
            word += c;
            if (quoted && c == '\\' && i < text.size())
                word += text[i++];
            else if (c == '"')
                quoted = !quoted;
        }
        if (quoted)
            return false;
        words->append(word);
    }
    return true;
}

// The value of key="..." unquoted; false when it is not written so.
bool read_quoted(const QString &value, QString *text)
{
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return false;
    text->clear();
    for (int i = 1; i < value.size() - 1; ++i) {
        if (value[i] == '\\') {
            if (i + 1 >= value.size() - 1)
                return false;
            *text += value[++i];
        } else if (value[i] == '"') {
            return false;
        } else {
            *text += value[i];
        }
    }
    return true;
}

QString quoted(const QString &text)
{
    QString written = text;
    written.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + written + '"';
}

bool read_number(const QString &value, int low, int high, int *number)
{
    bool ok = false;
    const int read = value.toInt(&ok);
    if (!ok || read < low || read > high || value.startsWith('+'))
        return false;
    *number = read;
    return true;
}

QStringView after_prefix(QStringView line)
{
    int i = 0;
    while (i < line.size() && is_blank(line[i]))
        ++i;
    return line.mid(i + kPrefix.size());
}

} // namespace

bool EntryOptions::is_set() const
{
    return pause_seconds >= 0 || wait_for_window_seconds > 0 || skip_if_running ||
           !arguments.isEmpty() || !folder.isEmpty() || !unknown.isEmpty();
}

bool EntryOptions::operator==(const EntryOptions &other) const
{
    return pause_seconds == other.pause_seconds &&
           wait_for_window_seconds == other.wait_for_window_seconds &&
           skip_if_running == other.skip_if_running && arguments == other.arguments &&
           folder == other.folder && unknown == other.unknown;
}

bool is_options_line(QStringView line)
{
    int i = 0;
    while (i < line.size() && is_blank(line[i]))
        ++i;
    return line.mid(i).startsWith(kPrefix);
}

OptionsLine read_entry_options(QStringView line, EntryOptions *options)
{
    if (!is_options_line(line))
        return OptionsLine::None;
    QStringList words;
    if (!split_words(after_prefix(line), &words))
        return OptionsLine::Broken;
    EntryOptions read;
    for (const QString &word : words) {
        const int equals = word.indexOf('=');
        const QString key = equals < 0 ? word : word.left(equals);
        const QString value = equals < 0 ? QString() : word.mid(equals + 1);
        bool ok = true;
        if (key == "pause" && equals > 0)
            ok = read_number(value, 0, kMaxEntryPauseSeconds, &read.pause_seconds);
        else if (key == "wait-for-window" && equals > 0)
            ok = read_number(value, kMinWindowWaitSeconds, kMaxWindowWaitSeconds,
                             &read.wait_for_window_seconds);
        else if (key == "skip-if-running" && equals < 0)
            read.skip_if_running = true;
        else if (key == "arguments" && equals > 0)
            ok = read_quoted(value, &read.arguments);
        else if (key == "folder" && equals > 0)
            ok = read_quoted(value, &read.folder);
        else
            read.unknown.append(word);
        if (!ok)
            return OptionsLine::Broken;
    }
    *options = read;
    return OptionsLine::Read;
}

QString entry_options_line(const EntryOptions &options)
{
    if (!options.is_set())
        return QString();
    QStringList words;
    if (options.pause_seconds >= 0)
        words.append("pause=" + QString::number(options.pause_seconds));
    if (options.wait_for_window_seconds > 0)
        words.append("wait-for-window=" + QString::number(options.wait_for_window_seconds));
    if (options.skip_if_running)
        words.append("skip-if-running");
    if (!options.arguments.isEmpty())
        words.append("arguments=" + quoted(options.arguments));
    if (!options.folder.isEmpty())
        words.append("folder=" + quoted(options.folder));
    words += options.unknown;
    return kPrefix + ' ' + words.join(' ');
}

int read_profile_delay(QStringView line)
{
    if (!is_options_line(line))
        return -1;
    QStringList words;
    if (!split_words(after_prefix(line), &words) || words.size() != 1 ||
        !words[0].startsWith("delay="))
        return -1;
    int delay = -1;
    if (!read_number(words[0].mid(6), 0, kMaxProfileDelaySeconds, &delay))
        return -1;
    return delay;
}

QString profile_delay_line(int seconds)
{
    return kPrefix + " delay=" + QString::number(seconds);
}
