// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/text/long_text.h"

#include <algorithm>

QString elide_middle(const QString &text, int max_chars)
{
    if (text.size() <= max_chars)
        return text;
    // One place goes to the ellipsis: 300 leaves 299, 149 before it and 150 after.
    const int kept = std::max(max_chars - 1, 0);
    int head = kept / 2;
    int tail = kept - head;
    // A surrogate pair stays whole or goes whole.
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}
