// The current profile's entries in the applications menu and at login (os/desktop_shortcut.h
// writes them), and opening the profiles folder: what the profile selector's menu
// (profile_methods.cpp) offers beside renaming.

#include "core/profiles/profile_files.h"
#include "launcher_window.h"
#include "os/desktop_shortcut.h"
#include "window/message_box.h"
#include "window/quoted_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSpinBox>
#include <QUrl>

namespace {

// The words of the failure box: "menu entry" or "login entry".
QString entry_words(ShortcutPlace place)
{
    return place == ShortcutPlace::ApplicationsMenu ? "menu entry" : "login entry";
}

constexpr ShortcutPlace kPlaces[] = {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login};

} // namespace

bool MultiProfileLauncher::add_profile_shortcut(ShortcutPlace place, const QString &name)
{
    // The entry would run --run with the name, which takes only the names New Profile gives.
    if (!is_plain_profile_name(name)) {
        message_box::warning(this, "Shortcut Failed",
                             "Could not add the " + entry_words(place) + " of profile '" +
                                 quoted_text(name) +
                                 "': a profile whose name holds \\ or : cannot be started from "
                                 "outside the window; rename it first");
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
    const ShortcutResult result = add_shortcut(place, shortcut);
    if (!result.ok)
        message_box::warning(this, "Shortcut Failed",
                             "Could not add the " + entry_words(place) + " of profile '" +
                                 quoted_text(name) +
                                 "': " + QString::fromStdString(result.message));
    return result.ok;
}

bool MultiProfileLauncher::remove_profile_shortcut(ShortcutPlace place, const QString &name)
{
    const ShortcutResult result = remove_shortcut(place, name.toStdString());
    if (!result.ok)
        message_box::warning(this, "Shortcut Failed",
                             "Could not remove the " + entry_words(place) + " of profile '" +
                                 quoted_text(name) +
                                 "': " + QString::fromStdString(result.message));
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
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        message_box::warning(this, "Open Folder Failed",
                             "Could not open the profiles folder '" + shown +
                                 "': no file manager could be started.");
}
