// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/launch/window_waiter.h"

#include <QSocketNotifier>

// Waits on the event loop until the watch of a process has an answer or the limit passes, and then
// emits over(). Socket notifiers, and a poll timer where the watch asks for one, call look(),
// which hands any state but waiting to end(); the limit timer calls end() itself.
WindowWaiter::WindowWaiter(qint64 process_id, int limit_seconds, QObject *parent)
    : QObject(parent), watch_(process_id)
{
    // No over() for a watch that could not begin: nothing can be connected yet, so the creator
    // asks problem().
    if (watch_.problem() != WindowWatchProblem::none) {
        waiting_ = false;
        return;
    }
    for (const int descriptor : watch_.descriptors()) {
        auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &WindowWaiter::look);
        notifiers_.push_back(notifier);
    }
    if (watch_.poll_milliseconds() > 0) {
        poll_.setTimerType(Qt::PreciseTimer);
        connect(&poll_, &QTimer::timeout, this, &WindowWaiter::look);
        poll_.start(watch_.poll_milliseconds());
    }
    limit_.setSingleShot(true);
    limit_.setTimerType(Qt::PreciseTimer);
    connect(&limit_, &QTimer::timeout, this, [this] { end(WindowWatchState::waiting); });
    limit_.start(limit_seconds * 1000);
}

WindowWaiter::~WindowWaiter() = default;

void WindowWaiter::look()
{
    if (!waiting_)
        return;
    const WindowWatchState state = watch_.check();
    if (state != WindowWatchState::waiting)
        end(state);
}

void WindowWaiter::end(WindowWatchState state)
{
    if (!waiting_)
        return;
    // Cleared before over() is emitted, so that a handler that calls look() cannot end the wait
    // twice.
    waiting_ = false;
    // A descriptor left readable would go on activating its notifier until the waiter is deleted.
    for (QSocketNotifier *notifier : notifiers_)
        notifier->setEnabled(false);
    poll_.stop();
    limit_.stop();
    emit over(state);
}
