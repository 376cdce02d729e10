// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/folder_opening.h"

#include "os/folder_open.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool open_folder(const QString &folder)
{
    return open_folder_with_desktop_handler(folder.toStdString()) ||
           QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
