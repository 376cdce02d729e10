// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/cli/copyright_notice.h"

#include <QCoreApplication>
#include <QOperatingSystemVersion>

QString copyright_notice()
{
    // The copyright line stays as it is written in the sources, in every language.
    return QStringLiteral("Copyright (C) 2026 The Simple Dovrant authors\n") +
           QCoreApplication::translate(
               "CommandLine",
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.") +
           '\n';
}

QString help_notice()
{
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows)
        return QString();
    return '\n' + copyright_notice();
}
