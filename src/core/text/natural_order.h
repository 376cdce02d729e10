// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The order in which names are shown to people: as the system's collation sorts them, letter
// case aside and numbers by their value ("Profile 2", "profile 3", "Profile 10", "Work").

#include <QStringList>

// Sorts names in that order. Names the collation cannot tell apart ("Work" and "work",
// "Profile 2" and "Profile 02") keep a fixed order among themselves: by their UTF-16 code units.
// The same rules hold in every locale: the C locale, whose collation compares code units only,
// sorts as English does.
void sort_naturally(QStringList *names);
