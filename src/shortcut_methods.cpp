// The profile selector's menu: the current profile's entries in the applications menu and at
// login (desktop_shortcut.h writes them), renaming it, and opening the profiles folder.

#include "desktop_shortcut.h"
#include "launcher_window.h"
#include "message_box.h"
#include "profile_files.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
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

bool MultiProfileLauncher::eventFilter(QObject *watched, QEvent *event)
{
    // The Menu key and Shift+F10 open the selector's menu, below the selector, as a right-click
    // does at the pointer.
    if (watched == profile_combo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            emit profile_combo->customContextMenuRequested(QPoint(0, profile_combo->height()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MultiProfileLauncher::show_profile_menu(const QPoint &pos)
{
    // The platform may turn the Menu key into a context-menu request too: one menu is enough.
    if (profile_menu && profile_menu->isVisible())
        return;
    const QString name = profile_combo->currentText();
    const bool has_profile = !name.isEmpty();

    // Deleted once closed. Its items act from the event loop, after the menu has finished
    // handling the click or key that chose them: a dialog they open runs an event loop of its
    // own, which would delete the menu under that handler.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const struct {
        const char *text;
        ShortcutPlace place;
    } entries[] = {
        {"Add to Applications Menu", ShortcutPlace::ApplicationsMenu},
        {"Start at Login", ShortcutPlace::Login},
    };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(entry.text);
        action->setCheckable(true);
        action->setEnabled(has_profile);
        // Whether the entry is there now: the user may have removed it by other means.
        action->setChecked(has_profile && shortcut_exists(entry.place, name.toStdString()));
        const ShortcutPlace place = entry.place;
        connect(
            action, &QAction::triggered, this,
            [this, place](bool checked) { set_profile_shortcut(place, checked); },
            Qt::QueuedConnection);
    }
    menu->addSeparator();
    QAction *rename = menu->addAction("Rename Profile...");
    rename->setEnabled(has_profile);
    connect(rename, &QAction::triggered, this, &MultiProfileLauncher::rename_profile,
            Qt::QueuedConnection);
    QAction *open_folder = menu->addAction("Open Profiles Folder");
    connect(open_folder, &QAction::triggered, this, &MultiProfileLauncher::open_profiles_folder,
            Qt::QueuedConnection);

    profile_menu = menu;
    menu->popup(profile_combo->mapToGlobal(pos));
}

bool MultiProfileLauncher::add_profile_shortcut(ShortcutPlace place, const QString &name)
{
    // The entry would run --run with the name, which takes only the names New Profile gives.
    if (!is_plain_profile_name(name)) {
        message_box::warning(this, "Shortcut Failed",
                             "Could not add the " + entry_words(place) + " of profile '" + name +
                                 "': a profile whose name holds \\ or : cannot be started from "
                                 "outside the window; rename it first");
        return false;
    }
    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    shortcut.executable = QCoreApplication::applicationFilePath().toStdString();
    shortcut.delay_seconds = delay_spin->value();
    shortcut.working_directory = QDir::currentPath().toStdString();
    const ShortcutResult result = add_shortcut(place, shortcut);
    if (!result.ok)
        message_box::warning(this, "Shortcut Failed",
                             "Could not add the " + entry_words(place) + " of profile '" + name +
                                 "': " + QString::fromStdString(result.message));
    return result.ok;
}

bool MultiProfileLauncher::remove_profile_shortcut(ShortcutPlace place, const QString &name)
{
    const ShortcutResult result = remove_shortcut(place, name.toStdString());
    if (!result.ok)
        message_box::warning(this, "Shortcut Failed",
                             "Could not remove the " + entry_words(place) + " of profile '" + name +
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(profiles_dir).absolutePath()));
}
