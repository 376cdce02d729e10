// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/entry_icon.h"

#include "os/desktop_entry_look.h"

#include <QString>

QIcon desktop_entry_icon(const DesktopEntryLook &look)
{
    const QString name = QString::fromStdString(look.icon);
    QIcon icon;
    // A path is no name in the theme (QIcon::fromTheme gives a null icon for one it lacks).
    if (!name.isEmpty() && !name.contains('/'))
        icon = QIcon::fromTheme(name);
    if (icon.isNull() && !look.icon_file.empty())
        icon = QIcon(QString::fromStdString(look.icon_file));
    return icon;
}
