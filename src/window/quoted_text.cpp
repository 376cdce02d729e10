// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/quoted_text.h"

#include "core/text/long_text.h"

#include <QGuiApplication>

QString left_to_right_unit(const QString &text)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

QString quoted_text(const QString &text)
{
    // Eliding comes first, so the cut cannot drop either mark.
    return left_to_right_unit(elide_middle(text));
}

QString quoted_lines(const QStringList &texts)
{
    QStringList lines;
    lines.reserve(texts.size());
    for (const QString &text : texts)
        lines.append(left_to_right_unit(text));
    return lines.join('\n');
}
