// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

#include <QWidget>

#include <memory>

class EntryMenu;
class ListEditor;
class ProfileBar;
class ProfileDocument;
class ProfileMenu;
class ProfileStore;
class Runner;
class QCloseEvent;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QUrl;
class QUndoCommand;
enum class ShortcutPlace;
class ProfileFolderWatch;

// The launcher's one window, the owner of its parts: the profile bar (the selector, New and
// Delete, the selector's menu), the list editor (the list, its four buttons, Undo and Redo,
// drops and drags, the entry menu) and the runner (Run and Stop). The current profile is one
// document (core/profiles/profile_document.h), which the list shows; the selector's current
// text names it, and the spin box holds the delay. Its public methods are the commands, each
// a forward to the part that does the work.
class MultiProfileLauncher : public QWidget {
    Q_OBJECT

  public:
    MultiProfileLauncher();
    ~MultiProfileLauncher() override;

    // False when the profiles directory could not be created at start-up (the user has been
    // told why); the window must not be shown then.
    bool is_usable() const;

    // Profiles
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
    // folder
    void set_profile_shortcut(ShortcutPlace place, bool present);
    void open_profiles_folder();

    // Launch list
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
    // keeps it in the current profile's history for Undo and Redo; not when the file changed
    // on disk meanwhile (it is loaded instead, and the user told). Takes the command.
    void edit_list(QUndoCommand *command);
    // Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z): take back the last edit of the list, or apply again the
    // last one taken back; nothing when there is none, or while a launch sequence runs.
    void undo_list_edit();
    void redo_list_edit();

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // What the folder watch reports is followed at once, or once a run has ended and every box
    // and dialog of the window has been closed.
    void profiles_changed_on_disk();

    QString profiles_dir;
    QComboBox *profile_combo = nullptr;
    QListWidget *listWidget = nullptr;
    QSpinBox *delay_spin = nullptr;
    // "Run EXEs with Delay", which becomes the Stop button while a launch sequence runs.
    QPushButton *run_button = nullptr;
    bool usable = true;

    // The parts the window is made of (window/), and the current profile they share.
    std::unique_ptr<ProfileStore> store;
    std::unique_ptr<ProfileDocument> document;
    ProfileFolderWatch *folder_watch = nullptr;
    ProfileBar *profile_bar = nullptr;
    ProfileMenu *profile_menu = nullptr;
    ListEditor *list_editor = nullptr;
    EntryMenu *entry_menu = nullptr;
    Runner *runner = nullptr;
};
