// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Marking the launch list's rows whose programs are not there.

#include "window/missing_entries.h"

#include "core/profiles/profile_files.h"
#include "core/profiles/profile_format.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QDir>
#include <QListWidget>

// A row's state is kept as data on its item, so telling it asks the disk nothing. The recheck only
// clears marks and sets none; the two text functions work from a path and touch no item.
bool is_missing_entry(const QListWidgetItem *item)
{
    return item && item->data(kMissingEntryRole).toBool();
}

// Clearing an item that has no mark writes nothing, so the list reports no change for it.
void mark_missing_entry(QListWidgetItem *item, bool missing)
{
    // The accessible description is made from the mark when asked (LaunchListAccessible).
    if (missing)
        item->setData(kMissingEntryRole, true);
    else if (is_missing_entry(item))
        item->setData(kMissingEntryRole, QVariant());
}

void find_missing_entries_again(QListWidget *list)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (is_missing_entry(item) && names_program_file(item->text()))
            mark_missing_entry(item, false);
    }
}

bool all_rows_missing(const QListWidget *list)
{
    for (int row = 0; row < list->count(); ++row) {
        if (!is_missing_entry(list->item(row)))
            return false;
    }
    // An empty list also gets through the loop, and must not count as all missing.
    return list->count() > 0;
}

QString missing_entry_text(const QString &path)
{
    return WindowText::tr("Not found: %1. It stays in this profile, and starts again once the "
                          "file is there.")
        .arg(left_to_right_unit(visible_line_text(QDir::toNativeSeparators(path))));
}

QString missing_entry_hint(const QString &path)
{
    if (!can_be_a_path(path))
        return WindowText::tr("The line holds a NUL character, which no file name can hold");
    if (path.startsWith('~'))
        return WindowText::tr("'~' is not expanded: write the whole path");
    // Each beginning that ends before a space is tried, shortest first: for "C:\a b.exe -x" these
    // are "C:\a", then "C:\a b.exe", which gives the hint if it is there. The whole line is not
    // tried.
    for (int i = 1; i < path.size(); ++i) {
        if (is_profile_space(path[i]) && names_program_file(QStringView(path).left(i)))
            return WindowText::tr(
                "A line names one file; give the program its arguments in its Start Options");
    }
    return QString();
}
