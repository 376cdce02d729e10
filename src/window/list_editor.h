// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The launch list as the user edits it: it shows the current profile's document, applies the
// edits (the four buttons, drops and drags) to the document and the list together as commands
// of the profile's history, and saves after each. A box that an edit calls for (a save refused
// or failed, the file changed by another program) is shown once the edit has finished, never
// inside a command.

#include "core/profiles/profile_document.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class ProfileFolderWatch;
class QListWidget;
class QUndoCommand;
class QUndoStack;
class QWidget;

class ListEditor : public QObject {
    Q_OBJECT

  public:
    // Edits the list of window through document; busy tells whether a run is going on, during
    // which the list is not edited; watch is told which file is current. Entries are added
    // only to a profile's file: with none current, make_profile makes a new one current first
    // (false when the user cancelled).
    ListEditor(QWidget *window, QListWidget *list, ProfileDocument *document,
               ProfileFolderWatch *watch, std::function<bool()> busy,
               std::function<bool()> make_profile);

    // Loads profile name from its file at path into the document and the list (an empty name:
    // none), with a history of its own, and says why when the file will not be written.
    void load(const QString &name, const QString &path);
    // Loads the file again when it holds other bytes than the document last read or wrote; the
    // current entry stays current when the file still holds it. True when it did.
    bool reload_if_changed();
    // Asks again whether the files of the rows shown as not there are there, and shows those
    // that came back as usual.
    void find_missing_again();

  protected:
    // Finds the missing rows again each time the window becomes active.
    bool eventFilter(QObject *watched, QEvent *event) override;

  public:
    // Saves the document, with no edit (a command that changed nothing, or the close).
    void save();
    void add_exes();
    void remove_selected();
    void move_up();
    void move_down();
    // Adds the files among urls before row, in their order, leaving out those listed already.
    // The first of those listed becomes current and is shown; a "Not Added" box names them
    // when there were several urls, with those that are no files.
    void add_dropped_files(int row, const QList<QUrl> &urls);
    // Moves the entry at row from to before the entry at row to (the end when to is the number
    // of entries).
    void move_entry(int from, int to);
    // Applies command and keeps it in the history, unless the file changed on disk since it was
    // last read or written: then the file is loaded and the user told. Takes the command.
    void edit(QUndoCommand *command);
    void undo();
    void redo();
    // Sets the start options of the entry at row, as one edit of the history (nothing during a
    // run).
    void set_options(int row, const EntryOptions &options);
    // Keeps seconds as the profile's own delay in its file, and saves; not an edit of the
    // history: a file another program changed meanwhile is loaded first, and the delay written
    // into it. A save refused (told once for each load) or failed is told as other saves are.
    // Nothing during a run, or when no profile is current.
    void keep_delay(int seconds);

    // The document the list shows.
    ProfileDocument *document() const { return document_; }

  signals:
    // A profile is about to be loaded in place of the current one (load()).
    void about_to_load();
    // The list has been filled anew from the document: a profile loaded, or loaded again.
    void shown();

  public:
    // Whether the list holds path, as the system compares paths (on Windows / is \).
    bool is_in_list(const QString &path) const;

  private:
    // The first row whose entry is path, as the system compares paths; -1 when none is.
    int row_of(const QString &path) const;
    // Undo or Redo, unless a run goes on or the file changed on disk (then it is loaded).
    void step_through_history(void (QUndoStack::*step)());
    // Applies the entries among paths that are not listed yet at row, as one edit, or saves
    // when there are none; the first of paths that was listed becomes current and is shown.
    // Those of paths that were listed already, each once.
    QStringList insert_entries(int row, const QStringList &paths);
    // Fills the list anew from the document, with an empty history.
    void show_document();
    void show_reloaded();
    void tell_load_problem();
    // Saves the document and keeps what that came to for after_save: a command's last step,
    // which shows nothing.
    void save_inside_command();
    // What the last save came to, told once the edit that made it is over; edited says whether
    // the user's command changed the list.
    void after_save(bool edited);
    void tell_changed_on_disk();
    // The box of a save refused: the file may not be written.
    void tell_not_saved();

    QWidget *window_;
    QListWidget *list_;
    ProfileDocument *document_;
    ProfileFolderWatch *watch_;
    std::function<bool()> busy_;
    std::function<bool()> make_profile_;
    QUndoStack *history_;
    ProfileDocument::SaveResult saved_ = ProfileDocument::SaveResult::Saved;
    QString save_error_;
    // Whether a delay not kept because the file may not be written was told, since the load.
    bool delay_refusal_told_ = false;
    // Where the last Add EXE(s) chose its files, for the next one to open there; kept for the
    // session only.
    QString last_add_folder_;
};
