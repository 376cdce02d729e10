// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/launch/launch_sequence.h"

#include "core/profiles/profile_files.h"

#include "core/text/long_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr qint64 kMillisecond = 1000000;

} // namespace

QString start_failure_text(const StartResult &result)
{
    QString text =
        QCoreApplication::translate("LaunchSequence", "Error %1: %2")
            .arg(QString::number(result.error_code), QString::fromStdString(result.message));
    switch (result.remedy) {
    case StartRemedy::none:
        break;
    case StartRemedy::mark_as_program:
        text += "\n" + QCoreApplication::translate("LaunchSequence",
                                                   "It is not marked as a program: allow "
                                                   "executing it in the file's Properties, or "
                                                   "run chmod +x on it.");
        break;
    case StartRemedy::start_as_administrator:
        text += "\n" + QCoreApplication::translate("LaunchSequence",
                                                   "It needs administrator rights: start it with "
                                                   "Start as Administrator from its menu.");
        break;
    }
    return text;
}

QString cannot_start_text(const QString &path, const StartResult &result)
{
    // Quoted elided: a profile may hold a line of megabytes. Shown as the system writes paths;
    // the profile keeps the line as it is.
    return QCoreApplication::translate("LaunchSequence", "Cannot start '%1': %2")
        .arg(elide_middle(QDir::toNativeSeparators(path)), start_failure_text(result));
}

QString launch_problems_text(const QString &profile, int programs, const QStringList &problems,
                             const QStringList &passed_over)
{
    QString text =
        QCoreApplication::translate("LaunchSequence",
                                    "Could not start %1 of %Ln programs of profile '%2':", nullptr,
                                    programs)
            .arg(QLocale().toString(problems.size() + passed_over.size()), elide_middle(profile));
    if (!problems.isEmpty())
        text += "\n\n" + problems.join("\n\n");
    // The programs that were not there, apart from those that failed to start.
    if (!passed_over.isEmpty())
        text += "\n\n" + QCoreApplication::translate("LaunchSequence", "Not found, passed over:") +
                '\n' + passed_over.join('\n');
    return text;
}

LaunchSequence::LaunchSequence(const QStringList &paths, int delay_seconds, QObject *parent)
    : QObject(parent), paths_(paths), delay_ns_(qint64(delay_seconds) * 1000000000)
{
    // Qt's default coarse timers may be 5% off, 15 s on a 300 s pause. A precise timer counts
    // whole milliseconds and wakes up to one or two late, so it is set to end a millisecond
    // early and the rest is slept off on the clock.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LaunchSequence::wait_for_due);
}

namespace {

QStringList paths_of(const QList<LaunchEntry> &entries)
{
    QStringList paths;
    paths.reserve(entries.size());
    for (const LaunchEntry &entry : entries)
        paths.append(entry.path);
    return paths;
}

} // namespace

LaunchSequence::LaunchSequence(const QList<LaunchEntry> &entries, int delay_seconds,
                               QObject *parent)
    : LaunchSequence(paths_of(entries), delay_seconds, parent)
{
}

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
    return paths_.size();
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
    return next_ - started_;
}

qint64 LaunchSequence::next_start_in_ns() const
{
    if (!running_ || reporting_)
        return -1;
    return std::max<qint64>(0, due_ns_ - clock_.nsecsElapsed());
}

// Starts the programs that are due now: one after a pause, all of them with no delay.
void LaunchSequence::start_due()
{
    while (running_ && pass_over_from_next()) {
        const int index = next_++;
        const StartResult result = start_detached(paths_[index].toStdString());
        if (result.ok) {
            ++started_;
        } else {
            // The following starts keep their times unless a handler holds the sequence up:
            // then they move back by the time it took, rather than come all at once after it.
            const qint64 reported_ns = clock_.nsecsElapsed();
            reporting_ = true;
            emit start_failed(index, paths_[index], result);
            reporting_ = false;
            due_ns_ += clock_.nsecsElapsed() - reported_ns;
        }
        emit program_started(index);
        if (!running_)
            return;
        // No pause before programs that are not there, nor after the last one.
        if (!pass_over_from_next() || !running_)
            break;
        if (delay_ns_ > 0) {
            due_ns_ += delay_ns_;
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
    const qint64 left = due_ns_ - clock_.nsecsElapsed();
    if (left > 2 * kMillisecond) {
        timer_.start(int(left / kMillisecond) - 1);
        return;
    }
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(left));
    start_due();
}

bool LaunchSequence::pass_over_from_next()
{
    while (pass_over_missing_ && running_ && next_ < paths_.size() &&
           !names_program_file(paths_[next_])) {
        const int index = next_++;
        emit passed_over(index, paths_[index]);
    }
    return next_ < paths_.size();
}

void LaunchSequence::finish()
{
    running_ = false;
    timer_.stop();
    emit finished();
}
