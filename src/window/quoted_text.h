// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Paths and names from the user and the file system as the window shows them inside its own
// texts (boxes, the list, tool tips). Under a right-to-left layout (Arabic, Hebrew, -reverse)
// the bidirectional algorithm would take a path's slashes and dots as part of the text around
// it: "/tmp/apps/alpha" would read "tmp/apps/alpha/". There each one is set apart as one
// left-to-right unit (U+2066 LEFT-TO-RIGHT ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE), inside
// which an Arabic folder's name keeps its own order. Under a left-to-right layout the texts
// stay exactly as they are.

#include <QString>
#include <QStringList>

// text (elided to the length a box quotes, elide_middle) as one left-to-right unit where the
// layout is right to left; otherwise elided only.
QString quoted_text(const QString &text);

// text as one left-to-right unit where the layout is right to left, whole; otherwise text.
QString left_to_right_unit(const QString &text);

// Each of texts on a line of its own, whole, each one unit as left_to_right_unit makes it.
QString quoted_lines(const QStringList &texts);
