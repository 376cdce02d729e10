// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The launch engine: starts a list of programs one after another, in order, with a fixed pause
// between one start and the next, on the event loop of the thread it lives in. The window's
// "Run EXEs with Delay" and the command line's --run both run it.

#include "core/profiles/entry_options.h"
#include "os/process_start.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

// "Error N: <the system's message>", the second line of the window's failure box and the end of
// the command line's failure report; then, where the failure's remedy is known, a line that
// says what to do (the file lacks its execute bit, or needs administrator rights).
QString start_failure_text(const StartResult &result);

// One paragraph of the report of a launch's problems, for a program that could not be started:
// "Cannot start '<path>': Error N: <the system's message>", the path with the system's
// separators.
QString cannot_start_text(const QString &path, const StartResult &result);

// The report of a launch of profile that met problems (each one paragraph, in the order met),
// as a person reads it in a box once the last program has been tried: "Could not start N of M
// programs of profile '<profile>':", N the number of problems and passed over together and M
// of programs, then each problem after a blank line; then, when some programs were passed over
// because their files were not there, the heading "Not found, passed over:" after a blank line
// and their paths (as given), one a line. The command line's box and the window's both show it.
QString launch_problems_text(const QString &profile, int programs, const QStringList &problems,
                             const QStringList &passed_over = QStringList());

// One program of a sequence: its file, and how it starts (a pause of its own, a wait for its
// window, not when it runs already, its arguments and folder).
struct LaunchEntry {
    QString path;
    EntryOptions options;
};

class LaunchSequence : public QObject {
    Q_OBJECT

  public:
    // paths in launch order; delay_seconds between consecutive starts (0: back to back).
    LaunchSequence(const QStringList &paths, int delay_seconds, QObject *parent = nullptr);
    // entries in launch order, each with its options; delay_seconds after each entry that has
    // no pause of its own.
    LaunchSequence(const QList<LaunchEntry> &entries, int delay_seconds, QObject *parent = nullptr);

    // From now on a program whose file is not there right before its start (names_program_file)
    // is passed over: not started, no pause for it, passed_over() instead of start_failed().
    // The window's runs do; the command line's report such lines before the run instead.
    void pass_over_missing() { pass_over_missing_ = true; }

    // Starts the first program at once, inside this call; the others follow from the event
    // loop, start i due i times the delay after this call. Call once.
    void start();
    // Ends the sequence now: no further program starts; those started run on. Emits finished()
    // when the sequence was running.
    void stop();

    bool is_running() const;
    bool was_stopped() const;
    // The number of programs in the sequence, how many of them have been tried so far (whether
    // or not the start succeeded), how many of those did start, and how many could not (counted
    // already while start_failed() is emitted for it).
    int count() const;
    int tried() const;
    int started() const;
    int failed() const;
    // Nanoseconds until the next start is due; -1 when no start is waiting (before start(),
    // after the end, and while a start_failed() handler runs).
    qint64 next_start_in_ns() const;

  signals:
    // The program at index could not be started. Connected handlers run before the sequence
    // goes on; a handler that returns at once leaves the following starts on time, one that
    // takes longer (a modal box left open) moves them back by as much.
    void start_failed(int index, const QString &path, const StartResult &result);
    // The program at index was passed over: its file was not there (pass_over_missing()).
    void passed_over(int index, const QString &path);
    // The program at index was passed over because it runs already (skip_if_running): not
    // started, no pause for it, not a failure.
    void already_running(int index, const QString &path);
    // The wait for the window of the program at index began (wait_for_window_seconds); the
    // pause after it begins once the window shows, the program ends or the limit passes.
    void waiting_for_window(int index, const QString &path);
    // Waiting for windows cannot be done here (reason in words); the run treats the choice as
    // not set. Emitted once per sequence, at the first entry that asks for it.
    void window_wait_unavailable(const QString &reason);
    // The program at index has been tried (after start_failed() when it failed).
    void program_started(int index);
    // A pause began; the next start is due in ns nanoseconds.
    void pause_began(qint64 ns);
    // The sequence is over: the last program has been tried, or stop() was called.
    void finished();

  private:
    void start_due();
    void wait_for_due();
    void finish();
    // Passes over the programs from next_ on whose files are not there; false when no program
    // is left.
    bool pass_over_from_next();

    QStringList paths_;
    qint64 delay_ns_;
    int next_ = 0;
    int started_ = 0;
    bool running_ = false;
    bool stopped_ = false;
    bool reporting_ = false;
    bool pass_over_missing_ = false;
    qint64 due_ns_ = 0;
    QElapsedTimer clock_;
    QTimer timer_;
};
