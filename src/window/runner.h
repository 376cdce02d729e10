// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Running the current profile: Run EXEs with Delay and Stop, the progress while a run goes on,
// the window at rest meanwhile, and the boxes of programs that could not start. A single program
// started from its entry's menu goes through the same engine (core/launch/launch_sequence.h).

#include "core/launch/launch_sequence.h"
#include "os/process_start.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ProfileDocument;
class QListWidget;
class QPushButton;
class QWidget;

// The entry at row of document, with its start options, as a run starts it.
LaunchEntry launch_entry(const ProfileDocument &document, int row);
// Every entry of document, in order, with its start options.
QList<LaunchEntry> launch_entries(const ProfileDocument &document);

class Runner : public QObject {
    Q_OBJECT

  public:
    // Runs from window, whose run_button becomes Stop while a run goes on, and whose list marks
    // the entry that starts next.
    Runner(QWidget *window, QPushButton *run_button, QListWidget *list);

    // Whether a run goes on.
    bool running() const { return running_; }

    // Starts entries, the programs of profile, each with its start options, with delay_seconds
    // after each that has no pause of its own, and returns once the run is over. "No Files" when
    // there is none; nothing during a run.
    void run(const QString &profile, const QList<LaunchEntry> &entries, int delay_seconds);
    // Starts entry now, as a run would but alone: its options apply (not when it already runs,
    // its arguments and folder), but no pause and no wait for its window. A program passed over
    // because it runs already is told in a box.
    void start_now(const LaunchEntry &entry);
    // Starts path now with administrator rights, where the system offers that: a failure shows
    // the "Error" box a run shows, a declined consent nothing. Nothing during a run.
    void start_as_administrator(const QString &path);

  signals:
    // A run has ended, however it ended.
    void finished();

  private:
    struct Failure {
        QString path;
        StartResult result;
    };

    // The "Error" box of the failures of a run of profile's programs, once it is over: one
    // failure as tell_start_failure() tells it, several in one box that lists them all, and
    // the programs passed_over because their files were not there under a heading of their own;
    // in the middle of the screen, listed, when the window was closed during the run. No box
    // when nothing failed.
    void tell_failures(const QString &profile, int programs, const QList<Failure> &failures,
                       const QStringList &passed_over, bool window_closed);
    // The "Error" box of a program that could not be started.
    void tell_start_failure(const QString &path, const StartResult &result);

    QWidget *window_;
    QPushButton *run_button_;
    QListWidget *list_;
    bool running_ = false;
};
