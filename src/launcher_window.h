// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QWidget>

#include <QPointer>

class QCloseEvent;
class QComboBox;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QUrl;
class QUndoCommand;
class QUndoStack;
enum class ShortcutPlace;
struct StartResult;
class ProfileFolderWatch;

// The launcher's one window. The widgets hold the state: the selector's current text is the
// current profile, the list's items are its entries in launch order, and the spin box holds
// the delay. Profile files are the only stored state.
class MultiProfileLauncher : public QWidget {
    Q_OBJECT

  public:
    MultiProfileLauncher();

    // False when the profiles directory could not be created at start-up (the user has been
    // told why); the window must not be shown then.
    bool is_usable() const;

    // Profiles (profile_methods.cpp)
    QString profile_file_path(const QString &profile_name) const;
    void load_profile();
    void save_profile();
    void load_profiles();
    void create_profile();
    void delete_profile();
    void rename_profile();
    // Makes the window show the profiles folder as it is on disk now: the selector lists its
    // profiles and the list is loaded again when the current profile's file holds other bytes
    // than the window last read or wrote.
    void follow_profiles_on_disk();
    // The profile selector's menu.
    void show_profile_menu(const QPoint &pos);

    // The current profile's entries in the applications menu and at login, and the profiles
    // folder (shortcut_methods.cpp)
    void set_profile_shortcut(ShortcutPlace place, bool present);
    void open_profiles_folder();

    // Launch list (launch_methods.cpp)
    void run_exes_with_delay();
    // Starts the entry at row now, with administrator rights, where the system offers that
    // (can_start_as_administrator() in os/process_start.h): a failure shows the "Error" box a
    // run shows, a declined consent nothing. Does nothing during a run.
    void start_entry_as_administrator(int row);
    void add_exes();
    void remove_selected_exe();
    void move_up();
    void move_down();
    bool is_in_list(const QString &filepath) const;
    // Adds the files among urls before row, in their order, leaving out those listed already,
    // and saves; what is not an existing file is told in one box.
    void add_dropped_files(int row, const QList<QUrl> &urls);
    // Moves the entry at row from to before the entry at row to (the end when to is the number
    // of entries), keeps it current and selected, and saves.
    void move_entry(int from, int to);
    // The menu of the entry at pos (the list's viewport's coordinates), and its items.
    void show_entry_menu(const QPoint &pos);
    void start_this_program(const QString &path);
    void open_containing_folder(const QString &path);
    // Applies an edit of the list (window/list_edit_commands.h), which saves the profile, and
    // keeps it in the current profile's history for Undo and Redo. Takes the command.
    void edit_list(QUndoCommand *command);
    // Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z): take back the last edit of the list, or apply again the
    // last one taken back; nothing when there is none, or while a launch sequence runs.
    void undo_list_edit();
    void redo_list_edit();

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Whether name may become a profile's name: it is plain and no profile has it. Otherwise
    // tells the user why ("Invalid Name", "Exists") and returns false.
    bool check_new_profile_name(const QString &name);
    // Writes the entries that profile old_name has under new_name and removes the old ones.
    void move_profile_shortcuts(const QString &old_name, const QString &new_name);
    void remove_profile_shortcuts(const QString &name);
    bool add_profile_shortcut(ShortcutPlace place, const QString &name);
    bool remove_profile_shortcut(ShortcutPlace place, const QString &name);
    // What the folder watch reports is followed at once, or once a running sequence has ended.
    void profiles_changed_on_disk();
    // Loads the current profile again when its file reads with other bytes than the window last
    // read or wrote.
    void load_profile_if_changed_on_disk();

    // Whether the current profile's file may be written: it was read as UTF-8 text, or is
    // missing. Otherwise tells the user why, once for each time the profile is loaded and only
    // when the list no longer holds what was read, and returns false.
    bool may_save_profile();
    // The "Error" box of a program that could not be started.
    void tell_start_failure(const QString &path, const StartResult &result);

    QString profiles_dir;
    QComboBox *profile_combo = nullptr;
    QListWidget *listWidget = nullptr;
    QSpinBox *delay_spin = nullptr;
    // "Run EXEs with Delay", which becomes the Stop button while a launch sequence runs.
    QPushButton *run_button = nullptr;
    // The edits of the current profile's list; cleared whenever the list is loaded.
    QUndoStack *list_history = nullptr;
    QPointer<QMenu> profile_menu; // while the selector's menu is open
    QPointer<QMenu> entry_menu;   // while an entry's menu is open
    ProfileFolderWatch *folder_watch = nullptr;
    bool usable = true;
    // A launch sequence is running.
    bool launching = false;
    // Why the current profile's file is never written over, as the box "Not Saved" tells it
    // (empty: it may be written), and the entries that were read from it.
    QString kept_reason;
    QStringList kept_entries;
    bool told_kept = false;
    // A box about the profile just loaded is open: the folder watch waits for it.
    bool telling = false;
};
