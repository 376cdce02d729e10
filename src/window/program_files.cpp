// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The files a user adds to the launch list.

#include "window/program_files.h"

#include "core/profiles/profile_format.h"
#include "os/regular_file.h"
#include "window/dropped_files.h"
#include "window/message_box.h"
#include "window/open_dialogs.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QOperatingSystemVersion>

namespace {

bool on_windows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

// Programs on Windows end in .exe, shortcuts to them in .lnk, and scripts in .bat or .cmd;
// elsewhere programs mostly carry no extension at all, so every file is offered as well
// (desktop entries among them).
QString program_file_filter()
{
    const QString programs = WindowText::tr("Executable Files (*.exe)");
    if (on_windows())
        return programs + ";;" + WindowText::tr("Shortcuts (*.lnk)") + ";;" +
               WindowText::tr("Batch Files (*.bat *.cmd)") + ";;" + WindowText::tr("All Files (*)");
    return programs + ";;" + WindowText::tr("All Files (*)");
}

// The filter the file dialog opens with: elsewhere than on Windows, every file, or a folder of
// programs would look empty.
QString preselected_program_filter()
{
    return on_windows() ? WindowText::tr("Executable Files (*.exe)")
                        : WindowText::tr("All Files (*)");
}

// A path as the boxes quote it.
QString quoted_path(const QString &path)
{
    return WindowText::tr("'%1'").arg(quoted_text(path));
}

} // namespace

QString add_dialog_folder(const QString &last_chosen, const QString &current_entry)
{
    if (!last_chosen.isEmpty())
        return last_chosen;
    const QFileInfo entry(current_entry);
    if (!current_entry.isEmpty() && entry.isAbsolute() && entry.absoluteDir().exists())
        return QDir::toNativeSeparators(entry.absolutePath());
    // Not the working folder, where no program lives (%APPDATA%\Simple Dovrant from the Start
    // menu).
    return on_windows() ? QDir::toNativeSeparators(qEnvironmentVariable("ProgramFiles"))
                        : QStringLiteral("/usr/bin");
}

QStringList choose_program_files(QWidget *window, const QString &folder)
{
    // A shortcut is kept as the shortcut, not as its target: its arguments and working
    // directory are what it is chosen for (only Windows would resolve it).
    QString filter = preselected_program_filter();
    const OpenDialogs::Scope open;
    const QStringList chosen = QFileDialog::getOpenFileNames(
        window, WindowText::tr("Select EXE Files"), folder, program_file_filter(), &filter,
        QFileDialog::DontResolveSymlinks);
    QStringList paths;
    paths.reserve(chosen.size());
    // As the system writes paths: with backslashes on Windows.
    for (const QString &path : chosen)
        paths.append(QDir::toNativeSeparators(path));
    return paths;
}

bool can_keep_in_profile(const QString &path)
{
    return !path.contains('\n') && !path.contains('\r') && trim_profile_space(path) == path;
}

void tell_unsupported_paths(QWidget *window, const QStringList &paths)
{
    if (!paths.isEmpty())
        message_box::warning(window, WindowText::tr("Unsupported Path"),
                             WindowText::tr("These files cannot be kept in a profile, because "
                                            "their paths hold a line break or begin or end with "
                                            "white space:\n%1",
                                            nullptr, paths.size())
                                 .arg(quoted_lines(paths)));
}

DroppedFiles sort_dropped_files(const QList<QUrl> &urls)
{
    // Only existing files are added, as Add EXE(s) chooses them: a program, a script, a desktop
    // entry or a shortcut, kept as the shortcut itself.
    DroppedFiles files;
    for (const QUrl &url : urls) {
        const QString file = dropped_file_path(url);
        if (file.isEmpty()) {
            files.not_files.append(quoted_path(url.toDisplayString()));
            continue;
        }
        // As the system writes paths: with backslashes on Windows.
        const QString path = QDir::toNativeSeparators(file);
        if (!names_regular_file(path.toUtf8().constData()))
            files.not_files.append(quoted_path(path));
        else if (!can_keep_in_profile(path))
            files.unsupported.append(path);
        else
            files.added.append(path);
    }
    return files;
}

void tell_not_added(QWidget *window, const QStringList &listed, const QStringList &not_files)
{
    QStringList parts;
    if (!listed.isEmpty()) {
        QStringList lines;
        for (const QString &path : listed)
            lines.append(quoted_path(path));
        parts.append(WindowText::tr("Not added, since they are in the list already:\n%1", nullptr,
                                    listed.size())
                         .arg(lines.join('\n')));
    }
    if (!not_files.isEmpty())
        parts.append(
            WindowText::tr("Not added, since they are not files:\n%1", nullptr, not_files.size())
                .arg(not_files.join('\n')));
    if (!parts.isEmpty())
        message_box::warning(window, WindowText::tr("Not Added"), parts.join("\n\n"));
}
