// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Started by the start-cost benchmark: exits at once.
int main()
{
    return 0;
}
