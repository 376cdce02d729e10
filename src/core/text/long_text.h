// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Texts from files and the user (a line of a profile, a path, a profile's name) quoted in a
// report or a box: a line may be megabytes long, and a box that quotes it whole takes minutes
// to lay out and grows higher and wider than any screen.

#include <QString>

// The most characters a report or a box quotes of one line, path or name.
inline constexpr int kLongestQuote = 300;

// text when it has at most max_chars characters; otherwise its beginning and its end with "…"
// (U+2026) between them, max_chars characters in all, the end kept one character longer when
// they cannot be even (it names the file). A character outside the BMP counts as two and is
// never cut in half.
QString elide_middle(const QString &text, int max_chars = kLongestQuote);
