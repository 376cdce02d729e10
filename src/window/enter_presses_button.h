// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

class QWidget;

// Makes Return and the keypad's Enter press the focused push button of window, as they do in a
// dialog; outside dialogs Qt's buttons answer only Space. The buttons stay without a default
// role. Applies to every button window holds, now or later; call once.
void press_focused_button_on_enter(QWidget *window);
