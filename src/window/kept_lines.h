// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The lines of a profile file that the launch list does not show, kept in the widgets with the
// entries: an entry's own kept lines (those after it in the file, up to the next entry) in its
// item's data, the lines before the first entry on the list. The file is written back from
// them: the top's lines, then each entry followed by its own. The lines of one place are one
// text, joined by LF, as ProfileLines holds them (core/profiles/profile_format.h).

#include <QByteArray>
#include <QString>

#include <Qt>

class QListWidget;
class QListWidgetItem;
struct ProfileLines;

// The item data role an entry's kept lines are held in (a QString).
inline constexpr int kKeptLinesRole = Qt::UserRole + 1;

QString kept_lines_after(const QListWidgetItem *item);
void set_kept_lines_after(QListWidgetItem *item, const QString &lines);
// The lines before the first entry.
QString kept_top_lines(const QListWidget *list);
void set_kept_top_lines(QListWidget *list, const QString &lines);

// The kept lines of the entry at row, or of the top when row is -1.
QString kept_lines_at(const QListWidget *list, int row);
void set_kept_lines_at(QListWidget *list, int row, const QString &lines);

// Fills the empty list with lines: an item for each entry, with its kept lines.
void show_profile_lines(QListWidget *list, const ProfileLines &lines);

// The bytes of the profile file that list holds (ProfileEncoder).
QByteArray profile_bytes_of(const QListWidget *list);
