// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Modal message boxes as QMessageBox's static functions show them, but with the text always
// taken as plain text. The texts name profiles and paths that come from the user and the file
// system; QMessageBox's default would render a name such as "<b>x" or "<img src=...>" as markup.

#include <QMessageBox>

namespace message_box {

// An information, warning or critical box with the single OK button.
void information(QWidget *parent, const QString &title, const QString &text);
void warning(QWidget *parent, const QString &title, const QString &text);
void critical(QWidget *parent, const QString &title, const QString &text);
// A question with Yes and No, No the default button: Enter, like Escape, answers No, so that a
// stray key press never confirms. The button clicked (No when the box was closed without one).
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text);

} // namespace message_box
