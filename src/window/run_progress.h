// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// How the window shows a run while it goes on: its controls at rest, the entry that starts
// next, and the Stop button that tells how far the run has got. Each lasts as long as the run.

#include "window/run_progress_description.h"

#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QString>
#include <QTimer>

class LaunchSequence;
class QListWidget;
class QPushButton;
class QWidget;

// The window while a launch sequence runs: its controls are disabled but the Stop button and the
// list, so what the user clicks or types into them meanwhile is dropped rather than queued for
// later, and it shows a wait cursor. The list can still be scrolled and read (its edit commands
// refuse to act while the sequence runs), with the usual cursor. The window itself stays
// enabled, so that it repaints, takes close requests, and the message boxes the sequence opens
// (windows of their own) stay usable.
class BusyWindow {
  public:
    BusyWindow(QWidget *window, QWidget *stop_button, QWidget *list);
    // The focus goes to the list: a key pressed once too often while the last box is dismissed
    // must not start the profile again.
    ~BusyWindow();

    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

  private:
    QWidget *window_;
    QWidget *list_;
    bool had_cursor_;
    bool list_had_cursor_;
    QCursor cursor_;
    QCursor list_cursor_;
    QList<QPointer<QWidget>> disabled_;
};

// The list while a launch sequence runs: the entry that starts next is made current and
// scrolled into view, as the countdown to it runs. Once the sequence is over the entry that was
// current before is again.
class NextEntryMark : public QObject {
  public:
    NextEntryMark(QListWidget *list, LaunchSequence *sequence);
    ~NextEntryMark() override;

    NextEntryMark(const NextEntryMark &) = delete;
    NextEntryMark &operator=(const NextEntryMark &) = delete;

  private:
    void mark_next();
    void mark(int row);

    QListWidget *list_;
    LaunchSequence *sequence_;
    int row_;
};

// The run button while a launch sequence runs: pressing it, or Escape anywhere in its window,
// stops the sequence, and its text tells how far the sequence has got. During a pause it counts
// the time to the next start down in whole seconds, rounded up, and changes on each whole second
// before the start is due, measured from the sequence's own due time so that it cannot drift.
// A program passed over because its file is not there, or because it runs already, is named on
// a second line until the start after the next pause or wait; while the sequence waits for a
// program's window, a line names that program.
class StopButton : public QObject {
  public:
    StopButton(QPushButton *button, LaunchSequence *sequence);
    ~StopButton() override;

    StopButton(const StopButton &) = delete;
    StopButton &operator=(const StopButton &) = delete;

  private:
    void restore();
    void show_progress();

    QPushButton *button_;
    LaunchSequence *sequence_;
    QString text_;
    QString accessible_name_;
    RunProgressDescription description_;
    bool had_cursor_;
    QCursor cursor_;
    QShortcut escape_;
    QTimer tick_;
    // The line under the progress that names the program passed over last, until the start after
    // the pause (or wait) it was shown in.
    QString passed_over_;
    bool passed_over_seen_ = false;
    // The line that names the program whose window is waited for, shown while it is.
    QString waiting_for_;
};
