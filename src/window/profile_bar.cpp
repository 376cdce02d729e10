// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile selector and the commands on profiles.

#include "window/profile_bar.h"

#include "core/profiles/profile_document.h"
#include "core/profiles/profile_format.h"
#include "core/profiles/profile_store.h"
#include "window/list_editor.h"
#include "window/message_box.h"
#include "window/open_dialogs.h"
#include "window/profile_menu.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QComboBox>
#include <QInputDialog>
#include <QSignalBlocker>

#include <utility>

namespace {

// Asks for a profile's name; false when the user cancels.
bool ask_name(QWidget *window, const QString &title, const QString &label, const QString &filled,
              QString *typed)
{
    bool accepted = false;
    const OpenDialogs::Scope open;
    *typed = QInputDialog::getText(window, title, label, QLineEdit::Normal, filled, &accepted);
    return accepted;
}

} // namespace

ProfileBar::ProfileBar(QWidget *window, QComboBox *combo, const ProfileStore *store,
                       const ProfileDocument *document, ListEditor *editor,
                       std::function<int()> delay)
    : QObject(window), window_(window), combo_(combo), store_(store), document_(document),
      editor_(editor), delay_(std::move(delay))
{
}

void ProfileBar::load_profiles()
{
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
        if (!names.contains(current)) {
            // As at start-up: the first profile, if any, becomes current and is loaded.
            load_profiles();
            return;
        }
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

void ProfileBar::create_profile()
{
    QString typed;
    if (!ask_name(window_, WindowText::tr("New Profile"), WindowText::tr("Enter profile name:"),
                  QString(), &typed))
        return;
    const QString name = trim_profile_space(typed);
    if (name.isEmpty() || !check_new_profile_name(name))
        return;
    QString reason;
    if (!store_->create(name, &reason)) {
        message_box::warning(
            window_, WindowText::tr("Create Failed"),
            WindowText::tr("Could not create profile '%1': %2").arg(quoted_text(name), reason));
        return;
    }
    // Entries added while no profile was current are in no file, and the load below would
    // drop them: they become the new profile's.
    const QStringList unsaved = document_->name().isEmpty() ? document_->entries() : QStringList();
    load_profiles();
    combo_->setCurrentText(name);
    if (combo_->currentText() == name)
        editor_->take_in(unsaved);
}

void ProfileBar::delete_profile()
{
    const QString name = combo_->currentText();
    if (name.isEmpty())
        return;
    if (message_box::question(window_, WindowText::tr("Delete Profile"),
                              WindowText::tr("Are you sure you want to delete profile '%1'?")
                                  .arg(quoted_text(name))) != QMessageBox::Yes)
        return;
    // Where the Trash cannot take it, only a second Yes deletes it for good.
    const auto delete_for_good = [&]() {
        return message_box::question(window_, WindowText::tr("Delete Profile"),
                                     WindowText::tr("Profile '%1' cannot be moved to the Trash. "
                                                    "Delete it for good?")
                                         .arg(quoted_text(name))) == QMessageBox::Yes;
    };
    QString reason;
    QList<ShortcutProblem> problems;
    const ProfileStore::Removal removal = store_->remove(name, delete_for_good, &reason, &problems);
    if (removal == ProfileStore::Removal::Kept)
        return;
    if (removal == ProfileStore::Removal::Failed)
        message_box::warning(
            window_, WindowText::tr("Delete Failed"),
            WindowText::tr("Could not delete profile '%1': %2").arg(quoted_text(name), reason));
    tell_shortcut_problems(window_, problems);
    load_profiles();
}

void ProfileBar::rename_profile()
{
    const QString old_name = combo_->currentText();
    if (old_name.isEmpty())
        return;
    QString typed;
    if (!ask_name(window_, WindowText::tr("Rename Profile"),
                  WindowText::tr("Enter new profile name:"), old_name, &typed))
        return;
    const QString new_name = trim_profile_space(typed);
    if (new_name.isEmpty() || new_name == old_name || !check_new_profile_name(new_name, old_name))
        return;
    QString reason;
    QList<ShortcutProblem> problems;
    if (!store_->rename(old_name, new_name, delay_(), &reason, &problems)) {
        message_box::warning(window_, WindowText::tr("Rename Failed"),
                             WindowText::tr("Could not rename profile '%1' to '%2': %3")
                                 .arg(quoted_text(old_name), quoted_text(new_name), reason));
        return;
    }
    tell_shortcut_problems(window_, problems);
    load_profiles();
    combo_->setCurrentText(new_name);
}
