// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Reading the command line: what it asks for, with QCommandLineParser, beside Qt's own options,
// which keep working for the window and for --run's box. Qt Core only.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The program's name, as the command line's reports and help name it.
inline constexpr char kCommandName[] = "simple-dovrant";

// --run's pause between two starts, in seconds, when --delay does not say.
inline constexpr int kDefaultDelay = 5;

// A path as the system writes it, for display: with backslashes on Windows.
QString shown_path(const QString &path);

// The profiles folder of the working directory, as shown.
QString profiles_folder_shown();

// What the command line asks for.
struct CommandLineRequest {
    enum Action { Help, Version, List, Run };
    Action action = Help;
    QString profile;
    // --delay's seconds, and whether it was given: without it, --run takes the profile's own
    // delay where its file keeps one (run_plan.h), else kDefaultDelay.
    int delay = kDefaultDelay;
    bool delay_given = false;
    // --no-dialog: --run's problems are never shown in a box.
    bool no_dialog = false;
    // Qt's options that choose the platform of a box: -platform (else QT_QPA_PLATFORM),
    // -display and -platformpluginpath, empty when not given.
    QString platform;
    QString display;
    QString platform_plugin_path;
};

class CommandLineParser {
  public:
    CommandLineParser();

    // Fills request from arguments (the program's name first); false with error set on a
    // usage error.
    bool parse(const QStringList &arguments, CommandLineRequest *request, QString *error);

    // The help, --help's text.
    QString help_text() const;

  private:
    // The options of arguments that the parser did not know, as they were typed ("--bogus",
    // "-x"; without a value given with "="), in their order; Qt names them without dashes.
    QStringList typed_unknown_options(const QStringList &arguments) const;
    bool takes_value(const QString &name) const;

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption run_;
    QCommandLineOption delay_;
    QCommandLineOption no_dialog_;
    QCommandLineOption list_;
};
