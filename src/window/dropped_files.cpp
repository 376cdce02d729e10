// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/dropped_files.h"

#include "window/message_box.h"
#include "window/quoted_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>

// Sorts a URL by its form: a local file gives its path at once, with no check that it exists, and
// a menu URL is looked up by name.
QString dropped_file_path(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    const QString name = url.fileName();
    if (url.scheme() != "menu" || url.host() != "applications" || !name.endsWith(".desktop") ||
        name == ".desktop")
        return QString();
    // The applications folders of the freedesktop.org menu, in the order it reads them.
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

void tell_moves_refused(QWidget *window, const QList<QUrl> &urls)
{
    QStringList lines;
    for (const QUrl &url : urls) {
        // A URL that is no local file has no path to show, so its display form stands in, which
        // leaves out any password.
        const QString shown =
            url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
        lines.append(
            QCoreApplication::translate("MultiProfileLauncher", "'%1'").arg(quoted_text(shown)));
    }
    // The names are joined on after translation, so a "%1" in one is never taken for a
    // placeholder.
    message_box::warning(
        window, QCoreApplication::translate("MultiProfileLauncher", "Not Added"),
        QCoreApplication::translate("MultiProfileLauncher",
                                    "Not added, since they were dragged to be moved; drag them "
                                    "without Shift to add them:") +
            "\n" + lines.join('\n'));
}
