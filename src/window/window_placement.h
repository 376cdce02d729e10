// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

class QWidget;

// Makes the top-level window open inside the available geometry of its screen (the screen its
// centre is on, else the one it is shown on): when it is first shown, and before it appears,
// it is moved there and, only where moving is not enough, shrunk to fit, never below its
// layout's minimum size, its frame counted (on X11 once the window manager has told its size,
// at the first paint). A window that fits keeps the geometry it was given; later shows leave it
// where it is. Without this a window larger than a small or scaled screen would open with its
// lower controls below the screen's edge.
void keep_inside_screen_when_shown(QWidget *window);
