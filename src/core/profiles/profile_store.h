// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The profiles folder as a store of profiles: their names, in natural order, and creating,
// renaming and deleting them, with their menu and login entries (os/desktop_shortcut.h). It
// asks no one and shows nothing: the window asks the user, passes the answers in and tells
// what came back.

#include "os/desktop_shortcut.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A menu or login entry of a profile that could not be added or removed.
struct ShortcutProblem {
    enum Kind {
        System,   // reason is the system's
        Taken,    // a shortcut of another program has that name
        NotPlain, // the name holds \ or :, which --run takes for no profile
    };
    ShortcutPlace place = ShortcutPlace::ApplicationsMenu;
    bool adding = true;
    QString name;
    Kind kind = System;
    QString reason;
};

class ProfileStore {
  public:
    explicit ProfileStore(const QString &dir) : dir_(dir) {}

    const QString &dir() const { return dir_; }
    // Creates the folder with its missing parents; one that exists is fine. On failure returns
    // false with the system's reason.
    bool make_folder(QString *reason) const;
    // The file of profile name.
    QString path_of(const QString &name) const;
    // The profiles' names, in natural order (list_profile_names).
    QStringList names() const;

    enum class NameCheck {
        Ok,
        Invalid, // not a plain name (is_plain_profile_name)
        Exists,  // something is there under that name already
    };
    // Checks name for a new profile, or for profile renamed renamed to: against the others
    // without letter case where the profiles folder ignores it (always on Windows), where a
    // name differing from renamed only in letter case is its own.
    NameCheck check_new_name(const QString &name, const QString &renamed = QString()) const;
    // Whether the profiles folder takes "Work" and "work" for one profile.
    bool ignores_case() const;

    // Creates the empty profile name, never truncating a file that appeared meanwhile. On
    // failure returns false with the system's reason.
    bool create(const QString &name, QString *reason) const;

    // Renames profile old_name to new_name, never over another file (only in letter case
    // where the folder ignores it: through a temporary name); its menu and login entries
    // follow it, made anew as add_shortcut makes them (an old entry that passed --delay runs
    // the profile with its own delay from then on). On failure returns false with the
    // system's reason, touching nothing.
    bool rename(const QString &old_name, const QString &new_name, QString *reason,
                QList<ShortcutProblem> *problems) const;

    enum class Removal {
        Trashed, // moved to the Trash
        Deleted, // deleted for good, as delete_for_good answered, or it was gone already
        Kept,    // delete_for_good said no: nothing changed
        Failed,  // it could not be deleted: reason says why
    };
    // Deletes profile name: to the Trash, from which a file manager restores it; where the
    // Trash cannot take it, for good only when delete_for_good, asked then, says so. Its menu and
    // login entries go with it. A directory in the profile's place is no profile and stays.
    Removal remove(const QString &name, const std::function<bool()> &delete_for_good,
                   QString *reason, QList<ShortcutProblem> *problems) const;

    // The entry of profile name at place, made or removed. It runs --run with the name alone,
    // so that each run takes the delay the profile's file holds then.
    QList<ShortcutProblem> add_shortcut(ShortcutPlace place, const QString &name) const;
    QList<ShortcutProblem> remove_shortcut(ShortcutPlace place, const QString &name) const;

  private:
    void move_shortcuts(const QString &old_name, const QString &new_name,
                        QList<ShortcutProblem> *problems) const;
    void remove_shortcuts(const QString &name, QList<ShortcutProblem> *problems) const;

    QString dir_;
};
