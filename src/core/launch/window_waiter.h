// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The wait of a launch sequence for a started program's window (os/window_wait.h), on the
// event loop of the thread it lives in: the watch's descriptors are watched by socket
// notifiers, so that the wait ends the moment the window is reported, and a limit ends it
// otherwise.

#include "os/window_wait.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QSocketNotifier;

class WindowWaiter : public QObject {
    Q_OBJECT

  public:
    // Begins to watch process_id for at most limit_seconds. problem() tells whether it could.
    WindowWaiter(qint64 process_id, int limit_seconds, QObject *parent = nullptr);
    ~WindowWaiter() override;

    WindowWatchProblem problem() const { return watch_.problem(); }
    // Whether it still waits.
    bool waiting() const { return waiting_; }
    // Looks once: the wait may be over already (the program ended at once). Emits over() then.
    void look();

  signals:
    // The wait is over: state is what ended it (waiting when the limit passed).
    void over(WindowWatchState state);

  private:
    void end(WindowWatchState state);

    WindowWatch watch_;
    bool waiting_ = true;
    std::vector<QSocketNotifier *> notifiers_;
    QTimer poll_;
    QTimer limit_;
};
