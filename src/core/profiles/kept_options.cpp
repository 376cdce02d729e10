// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Finding, writing and taking away the options lines among a place's kept lines.

#include "core/profiles/kept_options.h"

#include "core/profiles/entry_options.h"
#include "core/profiles/profile_format.h"

namespace {

// Calls visit(line, begin) for each line of kept, in order, until it returns false.
template <typename Visit> void for_each_line(QStringView kept, Visit visit)
{
    int begin = 0;
    while (begin < kept.size()) {
        int end = kept.indexOf(QLatin1Char('\n'), begin);
        if (end < 0)
            end = kept.size();
        if (!visit(kept.mid(begin, end - begin), begin))
            return;
        begin = end + 1;
    }
}

// kept split into the place's own options lines and the others, each joined by LF.
void split_own_options_lines(const QString &kept, QString *own, QString *others)
{
    bool own_part = true;
    for_each_line(kept, [&](QStringView line, int) {
        own_part = own_part && !names_a_program(line);
        QString *to = own_part && is_options_line(line) ? own : others;
        if (!to->isEmpty())
            *to += QLatin1Char('\n');
        *to += line;
        return true;
    });
}

} // namespace

bool names_a_program(QStringView line)
{
    for (const QChar c : line) {
        if (!is_profile_space(c))
            return c != QLatin1Char('#');
    }
    return false;
}

KeptLine own_options_line(QStringView kept)
{
    KeptLine found;
    for_each_line(kept, [&found](QStringView line, int begin) {
        if (names_a_program(line))
            return false;
        if (!is_options_line(line))
            return true;
        found = {begin, int(line.size())};
        return false;
    });
    return found;
}

QString with_options_line(const QString &kept, KeptLine at, const QString &line)
{
    if (!at.found()) {
        if (line.isEmpty())
            return kept;
        return kept.isEmpty() ? line : line + QLatin1Char('\n') + kept;
    }
    if (!line.isEmpty()) {
        QString result = kept;
        result.replace(at.begin, at.length, line);
        return result;
    }
    // Taken away with one of the LFs around it: the one after it, or the one before the last.
    int begin = at.begin;
    int end = at.begin + at.length;
    if (end < kept.size())
        ++end;
    else if (begin > 0)
        --begin;
    QString result = kept;
    result.remove(begin, end - begin);
    return result;
}

QString without_own_options_lines(const QString &kept)
{
    if (!own_options_line(kept).found())
        return kept;
    QString own, others;
    split_own_options_lines(kept, &own, &others);
    return others;
}

QString own_options_lines(const QString &kept)
{
    if (!own_options_line(kept).found())
        return QString();
    QString own, others;
    split_own_options_lines(kept, &own, &others);
    return own;
}
