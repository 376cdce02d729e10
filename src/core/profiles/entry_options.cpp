// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Reading and writing the options lines of a profile file: an entry's start options, and the
// profile's own delay (entry_options.h says the rules).

#include "core/profiles/entry_options.h"

#include "core/profiles/profile_format.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

const QLatin1String kPrefix("# dovrant:");

const QLatin1String kPause("pause");
const QLatin1String kWaitForWindow("wait-for-window");
const QLatin1String kSkipIfRunning("skip-if-running");
const QLatin1String kArguments("arguments");
const QLatin1String kFolder("folder");
const QLatin1String kDelay("delay");

// One word of an options line: its key, its value (unquoted, its escapes read, for a quoted
// one), and the word as it stands.
struct Word {
    QStringView key;
    bool has_value = false;
    bool quoted = false;
    QString value;
    QStringView text;
};

int skip_space(QStringView text, int i)
{
    while (i < text.size() && is_profile_space(text[i]))
        ++i;
    return i;
}

// The quoted value that begins at text[*i] (a '"'), its escapes read; *i then just after its
// closing '"'. False when no '"' closes it.
bool read_quoted(QStringView text, int *i, QString *value)
{
    int at = *i + 1;
    while (at < text.size()) {
        const QChar c = text[at];
        if (c == '"') {
            *i = at + 1;
            return true;
        }
        if (c == '\\' && at + 1 < text.size() && (text[at + 1] == '"' || text[at + 1] == '\\')) {
            value->append(text[at + 1]);
            at += 2;
            continue;
        }
        value->append(c);
        ++at;
    }
    return false;
}

// The words of text (what follows the prefix), in their order; false when one cannot be
// split.
bool split_words(QStringView text, QList<Word> *words)
{
    int i = skip_space(text, 0);
    while (i < text.size()) {
        Word word;
        const int begin = i;
        while (i < text.size() && !is_profile_space(text[i]) && text[i] != '=' && text[i] != '"')
            ++i;
        word.key = text.mid(begin, i - begin);
        if (word.key.isEmpty())
            return false; // a word that begins with '=' or '"'
        if (i < text.size() && text[i] == '"')
            return false; // a quote inside a key
        if (i < text.size() && text[i] == '=') {
            ++i;
            word.has_value = true;
            if (i < text.size() && text[i] == '"') {
                word.quoted = true;
                if (!read_quoted(text, &i, &word.value))
                    return false;
            } else {
                const int value_begin = i;
                while (i < text.size() && !is_profile_space(text[i]) && text[i] != '"')
                    ++i;
                word.value = text.mid(value_begin, i - value_begin).toString();
            }
            // White space, or the line's end, after every value.
            if (i < text.size() && !is_profile_space(text[i]))
                return false;
        }
        word.text = text.mid(begin, i - begin);
        words->append(std::move(word));
        i = skip_space(text, i);
    }
    return true;
}

// The words of line, an options line; false when it is none, or one that cannot be split.
bool options_words(QStringView line, QList<Word> *words, bool *is_options)
{
    const int begin = skip_space(line, 0);
    *is_options = line.mid(begin).startsWith(kPrefix);
    return *is_options && split_words(line.mid(begin + kPrefix.size()), words);
}

// A bare number of ASCII digits from low to high; false otherwise.
bool read_number(const Word &word, int low, int high, int *number)
{
    if (!word.has_value || word.quoted || word.value.isEmpty())
        return false;
    int value = 0;
    for (const QChar c : word.value) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
        if (value > high)
            return false;
    }
    if (value < low)
        return false;
    *number = value;
    return true;
}

// The text of a quoted value: the value with every '"' and '\' escaped, and the characters
// that would end or spoil the line as spaces.
QString quoted(const QString &value)
{
    QString text;
    text.reserve(value.size() + 2);
    text += '"';
    for (const QChar c : value) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c == '\n' || c == '\r' || c.isNull() ? QChar(' ') : c;
    }
    text += '"';
    return text;
}

void add_unknown(QString *line, const QStringList &unknown)
{
    for (const QString &word : unknown) {
        if (!word.isEmpty())
            *line += QLatin1Char(' ') + word;
    }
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
    return line.mid(skip_space(line, 0)).startsWith(kPrefix);
}

OptionsLine read_entry_options(QStringView line, EntryOptions *options)
{
    QList<Word> words;
    bool is_options = false;
    if (!options_words(line, &words, &is_options))
        return is_options ? OptionsLine::Broken : OptionsLine::None;
    EntryOptions read;
    bool pause = false, wait = false, skip = false, arguments = false, folder = false;
    // Reads a key once: false when it came before.
    const auto once = [](bool *seen) { return !std::exchange(*seen, true); };
    for (const Word &word : words) {
        bool ok = true;
        if (word.key == kPause) {
            ok = once(&pause) && read_number(word, 0, kMaxEntryPauseSeconds, &read.pause_seconds);
        } else if (word.key == kWaitForWindow) {
            ok = once(&wait) && read_number(word, kMinWindowWaitSeconds, kMaxWindowWaitSeconds,
                                            &read.wait_for_window_seconds);
        } else if (word.key == kSkipIfRunning) {
            ok = once(&skip) && !word.has_value;
            read.skip_if_running = true;
        } else if (word.key == kArguments) {
            ok = once(&arguments) && word.quoted;
            read.arguments = word.value;
        } else if (word.key == kFolder) {
            ok = once(&folder) && word.quoted;
            read.folder = word.value;
        } else {
            read.unknown.append(word.text.toString());
        }
        if (!ok)
            return OptionsLine::Broken;
    }
    *options = std::move(read);
    return OptionsLine::Read;
}

QString entry_options_line(const EntryOptions &options)
{
    if (!options.is_set())
        return QString();
    QString line = kPrefix;
    const auto add = [&line](QLatin1String key, const QString &value) {
        line += QLatin1Char(' ');
        line += key;
        if (!value.isNull()) {
            line += QLatin1Char('=');
            line += value;
        }
    };
    if (options.pause_seconds >= 0)
        add(kPause, QString::number(std::min(options.pause_seconds, kMaxEntryPauseSeconds)));
    if (options.wait_for_window_seconds > 0)
        add(kWaitForWindow,
            QString::number(std::clamp(options.wait_for_window_seconds, kMinWindowWaitSeconds,
                                       kMaxWindowWaitSeconds)));
    if (options.skip_if_running)
        add(kSkipIfRunning, QString());
    if (!options.arguments.isEmpty())
        add(kArguments, quoted(options.arguments));
    if (!options.folder.isEmpty())
        add(kFolder, quoted(options.folder));
    add_unknown(&line, options.unknown);
    // Nothing but words that were empty: no line.
    return line.size() > kPrefix.size() ? line : QString();
}

OptionsLine read_profile_delay_line(QStringView line, int *seconds, QStringList *unknown)
{
    QList<Word> words;
    bool is_options = false;
    if (!options_words(line, &words, &is_options))
        return is_options ? OptionsLine::Broken : OptionsLine::None;
    int delay = -1;
    QStringList others;
    for (const Word &word : words) {
        if (word.key != kDelay)
            others.append(word.text.toString());
        else if (delay >= 0 || !read_number(word, 0, kMaxProfileDelaySeconds, &delay))
            return OptionsLine::Broken;
    }
    *seconds = delay;
    if (unknown)
        *unknown = std::move(others);
    return OptionsLine::Read;
}

int read_profile_delay(QStringView line)
{
    int seconds = -1;
    read_profile_delay_line(line, &seconds);
    return seconds;
}

QString profile_delay_line(int seconds)
{
    return profile_delay_line(seconds, QStringList());
}

QString profile_delay_line(int seconds, const QStringList &unknown)
{
    QString line = kPrefix;
    if (seconds >= 0)
        line +=
            QLatin1String(" delay=") + QString::number(std::min(seconds, kMaxProfileDelaySeconds));
    add_unknown(&line, unknown);
    return line.size() > kPrefix.size() ? line : QString();
}
