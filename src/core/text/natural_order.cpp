// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/text/natural_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// The locale whose collation sorts names: the user's, or English where the user's is C (Qt's
// collation for C compares code units, ignoring case and numeric settings).
QLocale collation_locale()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

void sort_naturally(QStringList *names)
{
    QCollator collator(collation_locale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names->begin(), names->end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}
