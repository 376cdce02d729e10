// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The window's input dialogs (New Profile, Rename Profile): QInputDialog::getText's dialog, at
// least as wide as its title needs in the title bar, in every language.

#include <QString>

class QWidget;

// Asks for a line of text in a dialog over window titled title, label above its field, which
// holds filled; false when the user cancels, else typed holds what the field held.
bool ask_text(QWidget *window, const QString &title, const QString &label, const QString &filled,
              QString *typed);

// The width a window titled title needs for the whole title to show in its title bar: the
// title in the title bar's font, made bold (as many a window manager draws it, and never wider
// than that), and the room the style gives the window's icon and every button a title bar may
// hold, with the frame on either side.
int title_bar_width(const QWidget *window, const QString &title);
