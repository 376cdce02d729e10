// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

class QString;

// Opens folder (an absolute path) in the desktop's file manager: through the desktop's own
// default handler where there is one (open_folder_with_desktop_handler, which needs no
// xdg-open), else through QDesktopServices (on Windows the shell, elsewhere xdg-open). False
// when neither could start one; neither tells why.
bool open_folder(const QString &folder);
