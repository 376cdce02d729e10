// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The window's profiles: loading and saving the launch list, the profile selector and its
// menu, and creating, renaming and deleting profiles. The file format and the reader are the Core's
// (core/profiles/).

#include "core/files/trash.h"
#include "core/files/whole_file.h"
#include "core/profiles/profile_files.h"
#include "core/profiles/profile_folder_watch.h"
#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "os/desktop_shortcut.h"
#include "os/file_rename.h"
#include "window/kept_lines.h"
#include "window/message_box.h"
#include "window/quoted_text.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The texts of the list's items, first to last.
QStringList item_texts(const QListWidget *list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

QString MultiProfileLauncher::profile_file_path(const QString &profile_name) const
{
    return profile_file_in(profiles_dir, profile_name);
}

void MultiProfileLauncher::load_profile()
{
    // The file is read before the list it replaces is emptied: the new entries then lie above
    // the old rows in memory, and the rows made for them reuse the old rows' room instead of
    // the allocator handing it back to the system and taking it again (for a large profile
    // that is most of a reload's time spent in page faults).
    const QString name = profile_combo->currentText();
    const QString path = name.isEmpty() ? QString() : profile_file_path(name);
    const ProfileFile profile = name.isEmpty() ? ProfileFile() : read_profile_file(path);
    // The history belongs to the list it was made on: choosing another profile, New, Delete,
    // Rename and reloading after a change on disk all load the list anew.
    list_history->clear();
    listWidget->clear();
    set_kept_top_lines(listWidget, QString());
    kept_reason.clear();
    kept_entries.clear();
    told_kept = false;
    if (name.isEmpty()) {
        folder_watch->remember(QString(), ProfileFile::Missing, QByteArray());
        return;
    }
    show_profile_lines(listWidget, profile);
    folder_watch->remember(path, profile.status, profile.bytes);

    // A file that was not read whole is never written over: a save would lose what is in it.
    QString title;
    QString text;
    if (profile.status == ProfileFile::Unreadable) {
        kept_reason = tr("Profile '%1' was not saved: it could not be read: %2.")
                          .arg(quoted_text(name), profile.error);
        title = tr("Read Failed");
        text = tr("Could not read profile '%1': %2").arg(quoted_text(name), profile.error);
    } else if (!profile.utf8) {
        kept_reason =
            tr("Profile '%1' was not saved: it is not UTF-8 text.").arg(quoted_text(name));
        title = tr("Not UTF-8 Text");
        text = tr("Profile '%1' is not UTF-8 text; it is shown but not changed.")
                   .arg(quoted_text(name));
    }
    if (kept_reason.isEmpty())
        return;
    kept_entries = profile.entries;
    // The box runs an event loop while the selector may still be changing its items: what the
    // folder watch reports meanwhile is followed once it is closed.
    telling = true;
    message_box::warning(this, title, text);
    telling = false;
    folder_watch->emit_postponed();
}

bool MultiProfileLauncher::may_save_profile()
{
    if (kept_reason.isEmpty())
        return true;
    if (!told_kept && item_texts(listWidget) != kept_entries) {
        told_kept = true;
        message_box::warning(this, tr("Not Saved"), kept_reason);
    }
    return false;
}

void MultiProfileLauncher::save_profile()
{
    const QString name = profile_combo->currentText();
    if (name.isEmpty() || !may_save_profile())
        return;

    // The kept lines in their places: the top's, then each entry followed by its own.
    const QByteArray bytes = profile_bytes_of(listWidget);

    // A failed or interrupted save (a full disk) leaves the previous profile whole.
    const QString path = profile_file_path(name);
    QString reason;
    if (write_whole_file(path, bytes, &reason))
        folder_watch->remember(path, ProfileFile::Read, bytes);
    else
        message_box::warning(this, tr("Save Failed"),
                             tr("Could not save profile '%1': %2").arg(quoted_text(name), reason));
}

void MultiProfileLauncher::load_profiles()
{
    profile_combo->clear();

    const QStringList names = list_profile_names(profiles_dir);
    profile_combo->addItems(names);
    if (!names.isEmpty())
        profile_combo->setCurrentIndex(0);
}

namespace {

// The row of the item among items nearest to row; -1 when there is none.
int nearest_row(const QListWidget *list, const QList<QListWidgetItem *> &items, int row)
{
    int best = -1;
    for (const QListWidgetItem *item : items) {
        const int candidate = list->row(item);
        if (best < 0 || std::abs(candidate - row) < std::abs(best - row))
            best = candidate;
    }
    return best;
}

} // namespace

void MultiProfileLauncher::profiles_changed_on_disk()
{
    // The list a running sequence started from stays shown until the sequence ends.
    if (launching || telling)
        folder_watch->postpone();
    else
        follow_profiles_on_disk();
}

void MultiProfileLauncher::follow_profiles_on_disk()
{
    const QString current = profile_combo->currentText();
    const QStringList names = list_profile_names(profiles_dir);
    QStringList shown;
    for (int i = 0; i < profile_combo->count(); ++i)
        shown.append(profile_combo->itemText(i));
    if (names != shown) {
        if (!names.contains(current)) {
            // As at start-up: the first profile, if any, becomes current and is loaded.
            load_profiles();
            return;
        }
        const QSignalBlocker quiet(profile_combo);
        profile_combo->clear();
        profile_combo->addItems(names);
        profile_combo->setCurrentIndex(names.indexOf(current));
    }
    load_profile_if_changed_on_disk();
}

void MultiProfileLauncher::load_profile_if_changed_on_disk()
{
    if (!folder_watch->file_changed())
        return;
    // The current entry stays current when the file still holds it.
    const QListWidgetItem *item = listWidget->currentItem();
    const bool had_current = item != nullptr;
    const QString entry = had_current ? item->text() : QString();
    const int row = listWidget->currentRow();
    load_profile();
    if (had_current) {
        const int found =
            nearest_row(listWidget, listWidget->findItems(entry, Qt::MatchExactly), row);
        if (found >= 0)
            listWidget->setCurrentRow(found);
    }
}

bool MultiProfileLauncher::check_new_profile_name(const QString &name)
{
    if (!is_plain_profile_name(name)) {
        message_box::warning(this, tr("Invalid Name"),
                             tr("A profile name cannot contain path separators, colons or line "
                                "breaks, and cannot be \".\" or \"..\"."));
        return false;
    }
    const std::filesystem::file_type type = entry_type(profile_file_path(name));
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none) {
        message_box::warning(this, tr("Exists"), tr("Profile already exists."));
        return false;
    }
    return true;
}

void MultiProfileLauncher::create_profile()
{
    bool accepted = false;
    const QString typed = QInputDialog::getText(this, tr("New Profile"), tr("Enter profile name:"),
                                                QLineEdit::Normal, QString(), &accepted);
    if (!accepted)
        return;
    const QString name = trim_profile_space(typed);
    if (name.isEmpty())
        return;
    if (!check_new_profile_name(name))
        return;
    const QString path = profile_file_path(name);
    // Created exclusively: a file that appeared since the check above is never truncated.
    QFile file(path);
    if (!file.open(QIODevice::NewOnly)) {
        message_box::warning(
            this, tr("Create Failed"),
            tr("Could not create profile '%1': %2").arg(quoted_text(name), file.errorString()));
        return;
    }
    file.close();
    // Entries added while no profile was current are in no file, and the refill below would
    // drop them: they become the new profile's.
    const QStringList unsaved =
        profile_combo->currentText().isEmpty() ? item_texts(listWidget) : QStringList();
    load_profiles();
    profile_combo->setCurrentText(name);
    if (!unsaved.isEmpty() && profile_combo->currentText() == name) {
        listWidget->addItems(unsaved);
        save_profile();
    }
}

void MultiProfileLauncher::delete_profile()
{
    const QString name = profile_combo->currentText();
    if (name.isEmpty())
        return;
    const QMessageBox::StandardButton answer = message_box::question(
        this, tr("Delete Profile"),
        tr("Are you sure you want to delete profile '%1'?").arg(quoted_text(name)));
    if (answer != QMessageBox::Yes)
        return;
    // To the Trash, from which a file manager restores it; where the Trash cannot take it, only
    // a second Yes deletes it for good. A symbolic link goes, not its target. A directory in the
    // profile's place is no profile: it is neither moved nor removed (QFile::remove refuses
    // it). A file already gone is no failure.
    const QString path = profile_file_path(name);
    const std::filesystem::file_type type = entry_type(path);
    const bool trashable = type != std::filesystem::file_type::not_found &&
                           type != std::filesystem::file_type::directory;
    if (trashable && move_to_trash(path)) {
        remove_profile_shortcuts(name);
        load_profiles();
        return;
    }
    if (trashable &&
        message_box::question(this, tr("Delete Profile"),
                              tr("Profile '%1' cannot be moved to the Trash. Delete it for good?")
                                  .arg(quoted_text(name))) != QMessageBox::Yes)
        return;
    QFile file(path);
    if (!file.remove() && entry_type(path) != std::filesystem::file_type::not_found)
        message_box::warning(
            this, tr("Delete Failed"),
            tr("Could not delete profile '%1': %2").arg(quoted_text(name), file.errorString()));
    else
        remove_profile_shortcuts(name);
    load_profiles();
}

void MultiProfileLauncher::rename_profile()
{
    const QString old_name = profile_combo->currentText();
    if (old_name.isEmpty())
        return;
    bool accepted = false;
    const QString typed =
        QInputDialog::getText(this, tr("Rename Profile"), tr("Enter new profile name:"),
                              QLineEdit::Normal, old_name, &accepted);
    if (!accepted)
        return;
    const QString new_name = trim_profile_space(typed);
    if (new_name.isEmpty() || new_name == old_name)
        return;
    if (!check_new_profile_name(new_name))
        return;
    // Never over another file: a profile that appeared under the new name since the check
    // above stays as it is.
    const RenameResult renamed = rename_no_replace(profile_file_path(old_name).toStdString(),
                                                   profile_file_path(new_name).toStdString());
    if (!renamed.ok) {
        message_box::warning(this, tr("Rename Failed"),
                             tr("Could not rename profile '%1' to '%2': %3")
                                 .arg(quoted_text(old_name), quoted_text(new_name),
                                      QString::fromStdString(renamed.message)));
        return;
    }
    move_profile_shortcuts(old_name, new_name);
    load_profiles();
    profile_combo->setCurrentText(new_name);
}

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
        {applications_menu_is_start_menu() ? QT_TR_NOOP("Add to Start Menu")
                                           : QT_TR_NOOP("Add to Applications Menu"),
         ShortcutPlace::ApplicationsMenu},
        {QT_TR_NOOP("Start at Login"), ShortcutPlace::Login},
    };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(tr(entry.text));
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
    QAction *rename = menu->addAction(tr("Rename Profile..."));
    rename->setEnabled(has_profile);
    connect(rename, &QAction::triggered, this, &MultiProfileLauncher::rename_profile,
            Qt::QueuedConnection);
    QAction *open_folder = menu->addAction(tr("Open Profiles Folder"));
    connect(open_folder, &QAction::triggered, this, &MultiProfileLauncher::open_profiles_folder,
            Qt::QueuedConnection);

    profile_menu = menu;
    menu->popup(profile_combo->mapToGlobal(pos));
}
