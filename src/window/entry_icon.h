// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QIcon>

struct DesktopEntryLook;

// The icon of a desktop entry as the desktop shows it: the icon theme's of the name its Icon key
// gives (QIcon::fromTheme), else the image file that key names outside the theme
// (DesktopEntryLook::icon_file: a file of the pixmaps folders, or an absolute path). A null
// icon when there is neither.
QIcon desktop_entry_icon(const DesktopEntryLook &look);
