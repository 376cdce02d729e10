// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The files a user adds to the launch list, through Add EXE(s)'s file dialog or by a drop:
// which the dialog offers, which a profile can keep, and what is told of the others.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// The program files the user chooses in the file dialog of Add EXE(s), which opens in folder, as
// the system writes paths (with backslashes on Windows); none when the dialog is cancelled. A
// shortcut is given as the shortcut, not its target.
QStringList choose_program_files(QWidget *window, const QString &folder);

// The folder the file dialog of Add EXE(s) opens in: last_chosen, the folder where the last Add
// of this session chose its files, when there was one; else the folder of current_entry (the
// list's selected entry, or empty) when it is an absolute path whose folder exists; else where
// programs are installed (%ProgramFiles% on Windows, /usr/bin elsewhere).
QString add_dialog_folder(const QString &last_chosen, const QString &current_entry);

// Whether path comes back whole from a profile file: a line break would split it and white
// space at either end would be trimmed away when the profile is next loaded.
bool can_keep_in_profile(const QString &path);

// Tells of paths that a profile cannot keep (see can_keep_in_profile); nothing when empty.
void tell_unsupported_paths(QWidget *window, const QStringList &paths);

// The files dropped as urls, sorted: existing files a profile can keep, as the system writes
// paths (added, in their order), those it cannot keep (unsupported), and what is no existing
// file on this computer, as the "Not Added" box names it (not_files).
struct DroppedFiles {
    QStringList added;
    QStringList unsupported;
    QStringList not_files;
};
DroppedFiles sort_dropped_files(const QList<QUrl> &urls);

// Tells in one "Not Added" box of the files added that the list holds already (listed, as paths)
// and of the dropped urls that are no files (not_files, as sort_dropped_files names them);
// nothing when there are neither.
void tell_not_added(QWidget *window, const QStringList &listed, const QStringList &not_files);
