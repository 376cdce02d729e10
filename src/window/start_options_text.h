// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// An entry's start options (core/profiles/entry_options.h) as the window tells them: a short
// line for each choice set, on the entry's item for its tool tip; why a run cannot wait for
// windows here; and the arguments as the program gets them.

#include "core/profiles/entry_options.h"
#include "os/window_wait.h"

#include <QString>
#include <QStringList>
#include <Qt>

class QListWidgetItem;
class QPalette;

// The item data role of the lines an entry's tool tip shows for its start options: one text,
// the lines joined by '\n'; unset when none is set and its options line reads.
inline constexpr int kStartOptionsRole = Qt::UserRole + 2;

// A short line for each choice set in options, in the dialog's order ("Pause after it: 10 s",
// ...); a line that says so when the entry's options line cannot be read (Broken).
QStringList start_options_lines(const EntryOptions &options, OptionsLine line);
// Puts the lines of options onto item, or takes them off when there are none.
void show_start_options(QListWidgetItem *item, const EntryOptions &options, OptionsLine line);

// Why a run cannot wait for a program's window here, in words; empty where it can.
QString window_wait_reason(WindowWaitSupport support);

// The arguments text as the program gets them (os/argument_split.h): how many, then each
// argument set apart as one (rich text, drawn with palette); or why the text cannot be split.
// plain, when given, gets the same as plain text, each argument quoted, for a screen reader.
QString arguments_as_given(const QString &text, const QPalette &palette, QString *plain = nullptr);
