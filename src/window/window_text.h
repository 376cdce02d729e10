// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The window's texts are translated in one context, the window's, whichever of its parts shows
// them: WindowText::tr() is MultiProfileLauncher::tr() for every part, and for translators.

#include <QCoreApplication>

class WindowText {
    Q_DECLARE_TR_FUNCTIONS(MultiProfileLauncher)
};
