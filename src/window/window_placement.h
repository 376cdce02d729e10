// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

class QWidget;

// Makes the top-level window open inside the available geometry of the screen it opens on:
// moved there and, only where moving is not enough, shrunk to fit, never below its layout's
// minimum size, its frame counted. Before it appears, this is done where its screen is known
// already: the only screen, or the one a position asked for lies on where the platform takes
// positions. On X11 it is done again at the first paint, on the screen the window manager put
// it on, which has told the frame's size by then. A Wayland compositor that has several
// screens chooses the screen and the size itself. A window that fits keeps the geometry it
// was given. Without this a window larger than a small or scaled
// screen would open with its lower controls below the screen's edge; and a screen guessed
// from the position Qt gives a window before the desktop places it would shrink a window on a
// large screen to a small one's size.
void keep_inside_screen_when_shown(QWidget *window);
