// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The launch engine: starts a list of programs one after another, in order, with a pause
// between one start and the next (the profile's delay, or an entry's own), on the event loop of
// the thread it lives in. Each entry starts as its options say: with its arguments and in its
// folder, not at all when it runs already, and with the pause after it begun only once its
// window shows. The window's "Run EXEs with Delay" and the command line's --run both run it.

#include "core/launch/launch_texts.h"
#include "core/profiles/entry_options.h"
#include "os/process_start.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

class WindowWaiter;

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
    ~LaunchSequence() override;

    // From now on a program whose file is not there right before its start (names_program_file)
    // is passed over: not started, no pause for it, passed_over() instead of start_failed().
    // The window's runs do; the command line's report such lines before the run instead.
    void pass_over_missing() { pass_over_missing_ = true; }

    // Starts the first program at once, inside this call; the others follow from the event
    // loop, each due the pause after the one before it (the entry's own pause, or else the
    // delay) after that one was due. An entry passed over (missing, or running already) takes
    // no pause; a failed start keeps its pause. A wait for a window comes between a start and
    // its pause and moves every start after it back by as long as it took; there is none
    // after the last program. Call once.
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
    // after the end, while a start_failed() handler runs, and while a window is waited for).
    qint64 next_start_in_ns() const;
    // The index of the program whose window is waited for; -1 when none is.
    int waiting_for() const;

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
    // A pause began; the next start is due in ns nanoseconds. After a wait for a window it
    // begins even when it lasts no time (ns 0).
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
    // Whether the program at index is passed over as running already (skip_if_running): asked
    // once, from the last moments before its start on (running_checked_).
    bool runs_already(int index);
    // The pause after the program at index, in nanoseconds.
    qint64 pause_after(int index) const;
    // Whether the window of the program at index, started as result tells, is to be waited
    // for here; emits window_wait_unavailable() the first time it cannot be.
    bool waits_for_window(int index, const StartResult &result);
    // Waits for the window of the program at index, then pauses for pause_ns.
    void wait_for_window(int index, qint64 process_id, qint64 pause_ns);
    void window_wait_over();
    void end_window_wait();

    QList<LaunchEntry> entries_;
    qint64 delay_ns_;
    int next_ = 0;
    int started_ = 0;
    int failed_ = 0;
    bool running_ = false;
    bool stopped_ = false;
    bool reporting_ = false;
    bool pass_over_missing_ = false;
    bool told_wait_unavailable_ = false;
    qint64 due_ns_ = 0;
    QElapsedTimer clock_;
    QTimer timer_;
    // The running check of the program due next, made right before it is due: its index (-1:
    // none made) and its answer, and how long before the due time it is made.
    int running_checked_ = -1;
    bool running_answer_ = false;
    qint64 running_check_lead_ns_ = 0;
    // The wait for a window: the program's index (-1: none), when it began, the pause after it.
    int waiting_for_ = -1;
    qint64 wait_began_ns_ = 0;
    qint64 pause_after_wait_ns_ = 0;
    WindowWaiter *waiter_ = nullptr;
};
