// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/text/sentence.h"

QString inside_sentence(const QString &reason)
{
    int end = reason.size();
    while (end > 0 && reason.at(end - 1).isSpace())
        --end;
    // A full stop, the ideographic one or the full-width one, but not the last of an ellipsis.
    const QString full_stops = QString::fromUtf16(u".\u3002\uFF0E");
    if (end > 0 && full_stops.contains(reason.at(end - 1)) &&
        !(end > 1 && reason.at(end - 2) == '.'))
        --end;
    return reason.left(end);
}
