// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The options lines (entry_options.h) among the lines a profile keeps in one place, as
// ProfileLines holds them (kept_top, or kept_after[i]: the lines joined by LF): which one is the
// place's own, and the place's lines with it written over, added or taken away. Pure functions,
// no I/O (kept_options.cpp).
//
// A place's lines may hold a line that names a program but was kept (read_profile_file keeps a
// line naming no existing file): that line is an entry of its own to the window
// (read_profile_rows), and the options lines after it are its own, not the place's. Only the
// lines before the first such line are the place's.

#include <QString>
#include <QStringView>

// One line of a place's kept lines: where it begins, and its length; begin -1 for none.
struct KeptLine {
    int begin = -1;
    int length = 0;
    bool found() const { return begin >= 0; }
};

// Whether a kept line names a program: it is not a comment (it does not begin with '#', after
// white space). read_profile_rows makes every such line an entry.
bool names_a_program(QStringView line);

// The place's own options line: the first options line among kept before any line that names
// a program; none when there is no such line.
KeptLine own_options_line(QStringView kept);

// The text of a line of kept.
inline QStringView kept_line_text(QStringView kept, KeptLine line)
{
    return line.found() ? kept.mid(line.begin, line.length) : QStringView();
}

// kept with its line at written over by line, or taken away when line is empty; when at is
// none, line added as kept's first line (nothing added when it is empty).
QString with_options_line(const QString &kept, KeptLine at, const QString &line);

// kept without the options lines that are the place's (all those before any line that names a
// program): what stays when the place's entry leaves.
QString without_own_options_lines(const QString &kept);
// Those lines alone, joined by LF; empty when there are none.
QString own_options_lines(const QString &kept);
