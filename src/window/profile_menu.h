// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The menu of the profile selector: the current profile's entries in the applications menu and
// at login, renaming it, and opening the profiles folder.

#include "core/profiles/profile_store.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ProfileBar;
class QComboBox;
class QEvent;
class QMenu;
class QPoint;
class QWidget;

// One box for each entry that could not be added or removed, in their order.
void tell_shortcut_problems(QWidget *window, const QList<ShortcutProblem> &problems);

class ProfileMenu : public QObject {
  public:
    ProfileMenu(QWidget *window, QComboBox *combo, const ProfileStore *store, ProfileBar *bar);

    // Opens the menu at pos (the selector's coordinates), unless one is open.
    void show(const QPoint &pos);
    // The Menu key and Shift+F10 on the selector open the menu below it; true when event was
    // one of them.
    bool take_menu_key(QEvent *event);
    // Adds (present) or removes the current profile's entry at place.
    void set_profile_shortcut(ShortcutPlace place, bool present);
    void open_profiles_folder();

  private:
    QWidget *window_;
    QComboBox *combo_;
    const ProfileStore *store_;
    ProfileBar *bar_;
    QPointer<QMenu> menu_; // while it is open
};
