// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile selector and the commands on profiles.

#include "window/profile_bar.h"

#include "core/profiles/profile_document.h"
#include "core/profiles/profile_format.h"
#include "core/profiles/profile_store.h"
#include "core/text/sentence.h"
#include "os/trash_place.h"
#include "window/input_dialog.h"
#include "window/list_editor.h"
#include "window/message_box.h"
#include "window/profile_menu.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QComboBox>
#include <QSignalBlocker>

// Runs the profile commands in one pattern: ask the user, let the store make the change, tell what
// failed, then rebuild the selector from the store's names. New names come through ask_new_name,
// which loops until check_new_profile_name accepts one or the user gives up. Since load_profiles
// makes the first profile current, creating and renaming select the wanted name after it. Deleting
// and renaming act on the selector's current text, while make_profile_current asks the document.
ProfileBar::ProfileBar(QWidget *window, QComboBox *combo, const ProfileStore *store,
                       const ProfileDocument *document, ListEditor *editor)
    : QObject(window), window_(window), combo_(combo), store_(store), document_(document),
      editor_(editor)
{
}

void ProfileBar::load_profiles()
{
    // The selector's signals stay on here, unlike in follow_profiles_on_disk, so whatever is
    // connected to it hears of the new current profile. Without names the selector stays empty,
    // and its empty text means no profile to the commands below.
    combo_->clear();
    const QStringList names = store_->names();
    combo_->addItems(names);
    if (!names.isEmpty())
        combo_->setCurrentIndex(0);
}

void ProfileBar::follow_profiles_on_disk()
{
    const QString current = combo_->currentText();
    const QStringList names = store_->names();
    QStringList shown;
    for (int i = 0; i < combo_->count(); ++i)
        shown.append(combo_->itemText(i));
    if (names != shown) {
        // An empty selector has an empty current text, which is not among the names, so the first
        // profile to appear on disk is picked up here too.
        if (!names.contains(current)) {
            // As at start-up: the first profile, if any, becomes current and is loaded.
            load_profiles();
            return;
        }
        // The current profile is still there, so the rebuild is silent: clear() would otherwise
        // announce a change of profile. With b current and the names going from a, b to a, b, c,
        // index 1 is set again. The check above rules out an index of -1, and the blocker ends
        // with this block, before the editor is asked to reload.
        const QSignalBlocker quiet(combo_);
        combo_->clear();
        combo_->addItems(names);
        combo_->setCurrentIndex(names.indexOf(current));
    }
    editor_->reload_if_changed();
}

bool ProfileBar::check_new_profile_name(const QString &name, const QString &renamed)
{
    switch (store_->check_new_name(name, renamed)) {
    case ProfileStore::NameCheck::Invalid:
        message_box::warning(window_, WindowText::tr("Invalid Name"),
                             WindowText::tr("A profile name cannot contain path separators, "
                                            "colons or line breaks, and cannot be \".\" or "
                                            "\"..\"."));
        return false;
    case ProfileStore::NameCheck::Exists:
        message_box::warning(window_, WindowText::tr("Exists"),
                             WindowText::tr("Profile already exists."));
        return false;
    case ProfileStore::NameCheck::Ok:
        break;
    }
    return true;
}

std::optional<QString> ProfileBar::ask_new_name(const QString &title, const QString &label,
                                                const QString &renamed)
{
    // A name refused is told, and then the dialog asks again holding what was typed, to be
    // corrected; Cancel there ends the command.
    QString typed = renamed;
    for (;;) {
        if (!ask_text(window_, title, label, typed, &typed))
            return std::nullopt;
        const QString name = trim_profile_space(typed);
        // Renaming "work" and answering "work" with spaces around it counts as no change and ends
        // the command without a message. For a new profile renamed is empty, so only an empty
        // answer does.
        if (name.isEmpty() || (!renamed.isEmpty() && name == renamed))
            return std::nullopt;
        if (check_new_profile_name(name, renamed))
            return name;
    }
}

bool ProfileBar::create_profile()
{
    const std::optional<QString> name =
        ask_new_name(WindowText::tr("New Profile"), WindowText::tr("Enter profile name:"));
    if (!name)
        return false;
    QString reason;
    if (!store_->create(*name, &reason)) {
        // Both values go into one arg call, which fills the places in a single pass: a name that
        // itself holds %2 is not taken for the place of the reason.
        message_box::warning(window_, WindowText::tr("Create Failed"),
                             WindowText::tr("Could not create profile '%1': %2.")
                                 .arg(quoted_text(*name), inside_sentence(reason)));
        return false;
    }
    load_profiles();
    combo_->setCurrentText(*name);
    // In a selector that is not editable, setCurrentText changes nothing when no item has that
    // text, so the outcome is read back instead of assumed.
    return combo_->currentText() == *name;
}

bool ProfileBar::make_profile_current()
{
    return !document_->name().isEmpty() || create_profile();
}

void ProfileBar::delete_profile()
{
    const QString name = combo_->currentText();
    if (name.isEmpty())
        return;
    // The Trash as the system names it.
    const bool recycle_bin = system_trash_name() == TrashName::RecycleBin;
    const QString move = recycle_bin ? WindowText::tr("Move profile '%1' to the Recycle Bin?")
                                     : WindowText::tr("Move profile '%1' to the Trash?");
    if (message_box::question(window_, WindowText::tr("Delete Profile"),
                              move.arg(quoted_text(name))) != QMessageBox::Yes)
        return;
    // Where the Trash cannot take it, only a second Yes deletes it for good.
    const QString for_good = recycle_bin ? WindowText::tr("Profile '%1' cannot be moved to the "
                                                          "Recycle Bin. Delete it for good?")
                                         : WindowText::tr("Profile '%1' cannot be moved to the "
                                                          "Trash. Delete it for good?");
    // Handed to the store, which decides whether to ask. It captures local variables by reference,
    // so it may be called only while this method runs.
    const auto delete_for_good = [&]() {
        return message_box::question(window_, WindowText::tr("Delete Profile"),
                                     for_good.arg(quoted_text(name))) == QMessageBox::Yes;
    };
    QString reason;
    QList<ShortcutProblem> problems;
    const ProfileStore::Removal removal = store_->remove(name, delete_for_good, &reason, &problems);
    if (removal == ProfileStore::Removal::Kept)
        return;
    // A failure does not end the command: shortcut problems are still told and the selector is
    // filled again from the store. Only Kept returns early and leaves the selector as it was.
    if (removal == ProfileStore::Removal::Failed)
        message_box::warning(window_, WindowText::tr("Delete Failed"),
                             WindowText::tr("Could not delete profile '%1': %2.")
                                 .arg(quoted_text(name), inside_sentence(reason)));
    tell_shortcut_problems(window_, problems);
    load_profiles();
}

void ProfileBar::rename_profile()
{
    const QString old_name = combo_->currentText();
    if (old_name.isEmpty())
        return;
    const std::optional<QString> typed = ask_new_name(
        WindowText::tr("Rename Profile"), WindowText::tr("Enter new profile name:"), old_name);
    if (!typed)
        return;
    const QString &new_name = *typed;
    QString reason;
    QList<ShortcutProblem> problems;
    if (!store_->rename(old_name, new_name, &reason, &problems)) {
        message_box::warning(
            window_, WindowText::tr("Rename Failed"),
            WindowText::tr("Could not rename profile '%1' to '%2': %3.")
                .arg(quoted_text(old_name), quoted_text(new_name), inside_sentence(reason)));
        return;
    }
    tell_shortcut_problems(window_, problems);
    load_profiles();
    // Filling the selector made the first profile current, so the renamed one is chosen again
    // under its new name.
    combo_->setCurrentText(new_name);
}
