// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The current profile's entries in the applications menu and at login (os/desktop_shortcut.h
// writes them), and opening the profiles folder: what the profile selector's menu
// (profile_methods.cpp) offers beside renaming.

#include "core/profiles/profile_files.h"
#include "launcher_window.h"
#include "os/desktop_shortcut.h"
#include "window/folder_opening.h"
#include "window/message_box.h"
#include "window/quoted_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSpinBox>
#include <QUrl>

namespace {

// The text of the box that tells why the entry of profile name at place could not be added.
QString add_failed_text(ShortcutPlace place, const QString &name, const QString &reason)
{
    return (place == ShortcutPlace::ApplicationsMenu
                ? MultiProfileLauncher::tr("Could not add the menu entry of profile '%1': %2")
                : MultiProfileLauncher::tr("Could not add the login entry of profile '%1': %2"))
        .arg(quoted_text(name), reason);
}

// The same for removing it.
QString remove_failed_text(ShortcutPlace place, const QString &name, const QString &reason)
{
    return (place == ShortcutPlace::ApplicationsMenu
                ? MultiProfileLauncher::tr("Could not remove the menu entry of profile '%1': %2")
                : MultiProfileLauncher::tr("Could not remove the login entry of profile '%1': %2"))
        .arg(quoted_text(name), reason);
}

// Why an entry could not be made or removed, in the program's language where the words are
// the program's own, else as the system words it.
QString failure_reason(const ShortcutResult &result)
{
    if (result.taken)
        return MultiProfileLauncher::tr("a shortcut of another program has that name");
    return QString::fromStdString(result.message);
}

constexpr ShortcutPlace kPlaces[] = {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login};

} // namespace

bool MultiProfileLauncher::add_profile_shortcut(ShortcutPlace place, const QString &name)
{
    // The entry would run --run with the name, which takes only the names New Profile gives.
    if (!is_plain_profile_name(name)) {
        message_box::warning(this, tr("Shortcut Failed"),
                             add_failed_text(place, name,
                                             tr("a profile whose name holds \\ or : cannot be "
                                                "started from outside the window; rename it "
                                                "first")));
        return false;
    }
    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    // Written as the system writes paths (with backslashes on Windows): the shortcut shows
    // them in its properties as they are given.
    shortcut.executable =
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
    shortcut.delay_seconds = delay_spin->value();
    shortcut.working_directory = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    shortcut.comment = tr("Start the programs of profile '%1'").arg(name).toStdString();
    const ShortcutResult result = add_shortcut(place, shortcut);
    if (!result.ok)
        message_box::warning(this, tr("Shortcut Failed"),
                             add_failed_text(place, name, failure_reason(result)));
    return result.ok;
}

bool MultiProfileLauncher::remove_profile_shortcut(ShortcutPlace place, const QString &name)
{
    const ShortcutResult result = remove_shortcut(place, name.toStdString());
    if (!result.ok)
        message_box::warning(this, tr("Shortcut Failed"),
                             remove_failed_text(place, name, failure_reason(result)));
    return result.ok;
}

void MultiProfileLauncher::set_profile_shortcut(ShortcutPlace place, bool present)
{
    const QString name = profile_combo->currentText();
    if (name.isEmpty())
        return;
    if (present)
        add_profile_shortcut(place, name);
    else
        remove_profile_shortcut(place, name);
}

void MultiProfileLauncher::move_profile_shortcuts(const QString &old_name, const QString &new_name)
{
    for (const ShortcutPlace place : kPlaces) {
        if (shortcut_exists(place, old_name.toStdString()) && add_profile_shortcut(place, new_name))
            remove_profile_shortcut(place, old_name);
    }
}

void MultiProfileLauncher::remove_profile_shortcuts(const QString &name)
{
    for (const ShortcutPlace place : kPlaces) {
        if (shortcut_exists(place, name.toStdString()))
            remove_profile_shortcut(place, name);
    }
}

void MultiProfileLauncher::open_profiles_folder()
{
    // Qt tells no reason: it fails when it finds no program to hand the folder to (no file
    // manager, no xdg-open) or cannot start the one it found, and leaves a line on stderr.
    const QString folder = QDir(profiles_dir).absolutePath();
    const QString shown = QDir::toNativeSeparators(folder);
    if (!open_folder(folder))
        message_box::warning(this, tr("Open Folder Failed"),
                             tr("Could not open the profiles folder '%1': no file manager could "
                                "be started.")
                                 .arg(shown));
}
