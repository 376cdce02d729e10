// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The kept lines of a profile in its launch list's widgets.

#include "window/kept_lines.h"

#include "core/profiles/profile_format.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>

namespace {

// The list's dynamic property that holds the lines before the first entry.
constexpr char kTopLinesProperty[] = "keptTopLines";

} // namespace

QString kept_lines_after(const QListWidgetItem *item)
{
    // Asked of every entry at each save, and most have none: no conversion of nothing.
    const QVariant lines = item->data(kKeptLinesRole);
    return lines.isValid() ? lines.toString() : QString();
}

void set_kept_lines_after(QListWidgetItem *item, const QString &lines)
{
    // An item without kept lines holds no data for them, as one the list made itself.
    if (!lines.isEmpty())
        item->setData(kKeptLinesRole, lines);
    else if (item->data(kKeptLinesRole).isValid())
        item->setData(kKeptLinesRole, QVariant());
}

QString kept_top_lines(const QListWidget *list)
{
    return list->property(kTopLinesProperty).toString();
}

void set_kept_top_lines(QListWidget *list, const QString &lines)
{
    list->setProperty(kTopLinesProperty, lines.isEmpty() ? QVariant() : QVariant(lines));
}

QString kept_lines_at(const QListWidget *list, int row)
{
    return row < 0 ? kept_top_lines(list) : kept_lines_after(list->item(row));
}

void set_kept_lines_at(QListWidget *list, int row, const QString &lines)
{
    if (row < 0)
        set_kept_top_lines(list, lines);
    else
        set_kept_lines_after(list->item(row), lines);
}

void show_profile_lines(QListWidget *list, const ProfileLines &lines)
{
    set_kept_top_lines(list, lines.kept_top);
    list->addItems(lines.entries);
    // The rows are new, and kept lines are never shown: no view needs to hear that a row got
    // some, which costs more than giving them (a profile with many comments is loaded whole).
    const QSignalBlocker quiet(list->model());
    for (int row = 0; row < lines.kept_after.size(); ++row) {
        if (!lines.kept_after[row].isEmpty())
            set_kept_lines_after(list->item(row), lines.kept_after[row]);
    }
}

QByteArray profile_bytes_of(const QListWidget *list)
{
    ProfileEncoder encoder;
    encoder.add_kept_lines(kept_top_lines(list));
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        encoder.add_line(item->text());
        encoder.add_kept_lines(kept_lines_after(item));
    }
    return encoder.take();
}
