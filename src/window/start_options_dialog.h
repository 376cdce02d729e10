// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The Start Options dialog of an entry of the launch list: the pause after it, the wait for its
// window, whether it starts when it already runs, its arguments (with the split the program
// gets) and the folder it starts in. An entry that brings its own start (a desktop entry, a
// Windows shortcut; keeps_its_own_start_choices in os/process_start.h) shows its choices, but
// disabled, and says why.

#include "core/profiles/entry_options.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class StartOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    // The options of the entry path, as options holds them; line says whether its options line
    // could be read.
    StartOptionsDialog(QWidget *parent, const QString &path, const EntryOptions &options,
                       OptionsLine line = OptionsLine::Read);

    // Whether the choices can be changed (not for an entry that brings its own start).
    bool is_editable() const { return editable_; }
    // The options as the dialog shows them now; the keys it does not know are those it was
    // given.
    EntryOptions options() const;

  private:
    void show_wait_limit();
    void show_arguments();
    void browse();

    const QString path_;
    const EntryOptions given_;
    const bool editable_;
    QSpinBox *pause_ = nullptr;
    QCheckBox *wait_ = nullptr;
    QSpinBox *wait_limit_ = nullptr;
    QCheckBox *skip_ = nullptr;
    QLineEdit *arguments_ = nullptr;
    QLabel *arguments_given_ = nullptr;
    QLineEdit *folder_ = nullptr;
    QPushButton *browse_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
};

// Opens the dialog of the entry path over window, filled with *options, and waits for it; true,
// with *options as the user left them, when the user chose OK. The dialog counts itself open
// (open_dialogs.h) meanwhile.
bool ask_start_options(QWidget *window, const QString &path, OptionsLine line,
                       EntryOptions *options);
