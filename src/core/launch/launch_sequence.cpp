// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/launch/launch_sequence.h"

#include "core/launch/window_waiter.h"
#include "core/profiles/profile_files.h"
#include "os/running_program.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr qint64 kMillisecond = 1000000;
constexpr qint64 kSecond = 1000 * kMillisecond;
// The longest the running check of a program is made before its start is due: the check reads
// the process table, a few milliseconds, and the start keeps its time unless it takes longer.
constexpr qint64 kLongestRunningCheckLead = 20 * kMillisecond;

QList<LaunchEntry> entries_of(const QStringList &paths)
{
    QList<LaunchEntry> entries;
    entries.reserve(paths.size());
    for (const QString &path : paths)
        entries.append({path, EntryOptions()});
    return entries;
}

StartChoices choices_of(const EntryOptions &options)
{
    StartChoices choices;
    choices.arguments = options.arguments.toStdString();
    choices.folder = options.folder.toStdString();
    return choices;
}

} // namespace

LaunchSequence::LaunchSequence(const QStringList &paths, int delay_seconds, QObject *parent)
    : LaunchSequence(entries_of(paths), delay_seconds, parent)
{
}

LaunchSequence::LaunchSequence(const QList<LaunchEntry> &entries, int delay_seconds,
                               QObject *parent)
    : QObject(parent), entries_(entries), delay_ns_(qint64(delay_seconds) * kSecond)
{
    // Qt's default coarse timers may be 5% off, 15 s on a 300 s pause. A precise timer counts
    // whole milliseconds and wakes up to one or two late, so it is set to end a millisecond
    // early and the rest is slept off on the clock.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LaunchSequence::wait_for_due);
}

LaunchSequence::~LaunchSequence() = default;

void LaunchSequence::start()
{
    if (running_ || next_ > 0 || stopped_)
        return;
    running_ = true;
    clock_.start();
    due_ns_ = 0;
    start_due();
}

void LaunchSequence::stop()
{
    if (!running_)
        return;
    stopped_ = true;
    finish();
}

bool LaunchSequence::is_running() const
{
    return running_;
}

bool LaunchSequence::was_stopped() const
{
    return stopped_;
}

int LaunchSequence::count() const
{
    return entries_.size();
}

int LaunchSequence::tried() const
{
    return next_;
}

int LaunchSequence::started() const
{
    return started_;
}

int LaunchSequence::failed() const
{
    return failed_;
}

qint64 LaunchSequence::next_start_in_ns() const
{
    if (!running_ || reporting_ || waiting_for_ >= 0)
        return -1;
    return std::max<qint64>(0, due_ns_ - clock_.nsecsElapsed());
}

int LaunchSequence::waiting_for() const
{
    return waiting_for_;
}

// Starts the programs that are due now: one after a pause, all of them with no delay.
void LaunchSequence::start_due()
{
    while (running_ && pass_over_from_next()) {
        const int index = next_++;
        const LaunchEntry &entry = entries_[index];
        // Passed over at its time: no start, no pause of its own.
        if (runs_already(index)) {
            emit already_running(index, entry.path);
            continue;
        }
        const StartResult result =
            start_detached(entry.path.toStdString(), choices_of(entry.options));
        if (result.ok) {
            ++started_;
        } else {
            ++failed_;
            // The following starts keep their times unless a handler holds the sequence up:
            // then they move back by the time it took, rather than come all at once after it.
            const qint64 reported_ns = clock_.nsecsElapsed();
            reporting_ = true;
            emit start_failed(index, entry.path, result);
            reporting_ = false;
            due_ns_ += clock_.nsecsElapsed() - reported_ns;
        }
        emit program_started(index);
        if (!running_)
            return;
        // No pause before programs that are not there, nor after the last one.
        if (!pass_over_from_next() || !running_)
            break;
        const qint64 pause_ns = pause_after(index);
        if (waits_for_window(index, result)) {
            wait_for_window(index, result.process_id, pause_ns);
            return;
        }
        if (pause_ns > 0) {
            due_ns_ += pause_ns;
            emit pause_began(due_ns_ - clock_.nsecsElapsed());
            wait_for_due();
            return;
        }
    }
    if (running_)
        finish();
}

void LaunchSequence::wait_for_due()
{
    if (!running_)
        return;
    // A program started only when it does not run already is looked for right before it is
    // due, so that the look does not make its start late.
    const bool check_first = next_ < entries_.size() && running_checked_ != next_ &&
                             entries_[next_].options.skip_if_running;
    const qint64 lead = check_first ? running_check_lead_ns_ + kMillisecond : 0;
    const qint64 left = due_ns_ - clock_.nsecsElapsed();
    if (left - lead > 2 * kMillisecond) {
        timer_.start(int((left - lead) / kMillisecond) - 1);
        return;
    }
    if (check_first) {
        runs_already(next_);
        wait_for_due();
        return;
    }
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(left));
    start_due();
}

bool LaunchSequence::runs_already(int index)
{
    if (!entries_[index].options.skip_if_running)
        return false;
    if (running_checked_ != index) {
        const qint64 began_ns = clock_.nsecsElapsed();
        running_answer_ = program_runs(entries_[index].path.toStdString());
        running_checked_ = index;
        // The next look begins as long before its due time as this one took, twice over.
        running_check_lead_ns_ =
            std::min(kLongestRunningCheckLead, 2 * (clock_.nsecsElapsed() - began_ns));
    }
    return running_answer_;
}

qint64 LaunchSequence::pause_after(int index) const
{
    const int own = entries_[index].options.pause_seconds;
    return own >= 0 ? qint64(own) * kSecond : delay_ns_;
}

bool LaunchSequence::waits_for_window(int index, const StartResult &result)
{
    const int limit = entries_[index].options.wait_for_window_seconds;
    // A failed start has no window to wait for, nor has an entry started through another
    // program that tells no process (a shortcut handed on by the shell).
    if (limit <= 0 || !result.ok || result.process_id <= 0)
        return false;
    const WindowWaitSupport support = window_wait_support();
    if (support == WindowWaitSupport::available)
        return true;
    if (!told_wait_unavailable_) {
        told_wait_unavailable_ = true;
        emit window_wait_unavailable(window_wait_unavailable_text(support));
    }
    return false;
}

void LaunchSequence::wait_for_window(int index, qint64 process_id, qint64 pause_ns)
{
    auto *waiter =
        new WindowWaiter(process_id, entries_[index].options.wait_for_window_seconds, this);
    const WindowWatchProblem problem = waiter->problem();
    if (problem != WindowWatchProblem::none) {
        delete waiter;
        // As if the choice were not set: the pause alone.
        if (!told_wait_unavailable_) {
            told_wait_unavailable_ = true;
            emit window_wait_unavailable(window_wait_unavailable_text(problem));
        }
        due_ns_ += pause_ns;
        if (pause_ns > 0)
            emit pause_began(due_ns_ - clock_.nsecsElapsed());
        wait_for_due();
        return;
    }
    waiting_for_ = index;
    wait_began_ns_ = clock_.nsecsElapsed();
    pause_after_wait_ns_ = pause_ns;
    waiter_ = waiter;
    connect(waiter_, &WindowWaiter::over, this, &LaunchSequence::window_wait_over);
    emit waiting_for_window(index, entries_[index].path);
    // The program may have ended already, or a handler stopped the sequence.
    if (running_ && waiter_)
        waiter_->look();
}

void LaunchSequence::window_wait_over()
{
    if (!running_ || waiting_for_ < 0)
        return;
    // The plan moves back by the wait.
    due_ns_ += clock_.nsecsElapsed() - wait_began_ns_ + pause_after_wait_ns_;
    end_window_wait();
    emit pause_began(std::max<qint64>(0, due_ns_ - clock_.nsecsElapsed()));
    wait_for_due();
}

bool LaunchSequence::pass_over_from_next()
{
    while (pass_over_missing_ && running_ && next_ < entries_.size() &&
           !names_program_file(entries_[next_].path)) {
        const int index = next_++;
        emit passed_over(index, entries_[index].path);
    }
    return next_ < entries_.size();
}

void LaunchSequence::finish()
{
    running_ = false;
    timer_.stop();
    end_window_wait();
    emit finished();
}

void LaunchSequence::end_window_wait()
{
    waiting_for_ = -1;
    // Not deleted inside its own signal; a child of the sequence, gone with it at the latest.
    if (waiter_) {
        waiter_->deleteLater();
        waiter_ = nullptr;
    }
}
