// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The row of the profiles: the selector, whose current text is the current profile, New
// Profile and Delete Profile, renaming, and following the profiles folder as it changes on
// disk. The store (core/profiles/profile_store.h) does the work; this asks the user and shows
// the answers.

#include <QObject>
#include <QString>

#include <optional>

class ListEditor;
class ProfileDocument;
class ProfileStore;
class QComboBox;
class QWidget;

class ProfileBar : public QObject {
  public:
    ProfileBar(QWidget *window, QComboBox *combo, const ProfileStore *store,
               const ProfileDocument *document, ListEditor *editor);

    // Fills the selector with the profiles' names; the first becomes current.
    void load_profiles();
    // Asks for a new profile's name, makes the profile and makes it current; whether it did.
    bool create_profile();
    // Whether a profile is current: when none is, a new one is made current first, as New
    // Profile makes it (false when the user cancels, or it could not be made).
    bool make_profile_current();
    void delete_profile();
    void rename_profile();
    // Makes the selector list the profiles folder as it is on disk now, and the list show the
    // current profile's file when it holds other bytes than were last read or written.
    void follow_profiles_on_disk();

  private:
    // Asks for a profile's new name in the dialog titled title, over label, until the name typed
    // is one the store takes (renamed: the profile it is for, when it is renamed, which the
    // dialog first holds); a name refused is told, and asked for again with what was typed.
    // None when the user cancels, or types no name or renamed's own.
    std::optional<QString> ask_new_name(const QString &title, const QString &label,
                                        const QString &renamed = QString());
    // Whether name may become a profile's name; otherwise tells the user why.
    // renamed: the profile that name is for, when it is renamed (ProfileStore::check_new_name).
    bool check_new_profile_name(const QString &name, const QString &renamed = QString());

    QWidget *window_;
    QComboBox *combo_;
    const ProfileStore *store_;
    const ProfileDocument *document_;
    ListEditor *editor_;
};
