// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// A reason told inside a sentence of a box or a report ("Could not save profile 'P': %2."),
// whose translated text ends the sentence with its own full stop.

#include <QString>

// reason without the white space at its end and the one full stop before it, as the system
// words some reasons ("Access is denied.", or in Chinese and Japanese "。"), so that the
// sentence it goes into ends with one full stop, its own. A reason that ends otherwise ("...",
// "?", a path) stays as it is.
QString inside_sentence(const QString &reason);
