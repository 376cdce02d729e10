// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QWidget;

// The file that a URL dropped onto the launch list names, to be added as an entry: a local
// file's path; for an application dragged from a file manager's applications view
// (menu://applications/CATEGORY/…/NAME.desktop, as pcmanfm offers it), the desktop entry
// NAME.desktop of the applications folders, as the menu finds it ($XDG_DATA_HOME/applications,
// then those of $XDG_DATA_DIRS). Empty for any other URL, and for such an application that no
// applications folder holds.
QString dropped_file_path(const QUrl &url);

// Tells, in a "Not Added" box over window, that the files of urls were not added because they
// were dragged to be moved (a Shift-drag from a file manager): the list never moves a file.
void tell_moves_refused(QWidget *window, const QList<QUrl> &urls);
