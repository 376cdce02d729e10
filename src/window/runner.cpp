// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A run of the current profile, and single starts from an entry's menu.

#include "window/runner.h"

#include "core/launch/launch_sequence.h"
#include "window/message_box.h"
#include "window/missing_entries.h"
#include "window/quoted_text.h"
#include "window/run_progress.h"
#include "window/window_text.h"

#include <QDir>
#include <QEventLoop>
#include <QEventLoopLocker>
#include <QListWidget>
#include <QPushButton>

namespace {

// Starts sequence and returns once it is over; the window keeps repainting while the sequence
// waits for its next start.
void run_to_its_end(LaunchSequence *sequence)
{
    QEventLoop loop;
    QObject::connect(sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
    sequence->start();
    if (sequence->is_running())
        loop.exec();
}

} // namespace

Runner::Runner(QWidget *window, QPushButton *run_button, QListWidget *list)
    : QObject(window), window_(window), run_button_(run_button), list_(list)
{
}

void Runner::run(const QString &profile, const QStringList &paths, int delay_seconds)
{
    // While a sequence runs, the button stops it instead (StopButton); this guards a call made
    // another way.
    if (running_)
        return;
    if (paths.isEmpty()) {
        message_box::warning(window_, WindowText::tr("No Files"),
                             WindowText::tr("Please add EXE files first."));
        return;
    }
    // Found again right before the run: a program whose file came back starts.
    find_missing_entries_again(list_);
    if (all_rows_missing(list_)) {
        message_box::warning(window_, WindowText::tr("No Files"),
                             WindowText::tr("None of the programs of profile '%1' is there.")
                                 .arg(quoted_text(profile)));
        return;
    }

    running_ = true;
    {
        // The window may be closed while programs are still due: the application then quits
        // once this lock is released, after the last start, and not before.
        const QEventLoopLocker quit_after_the_sequence;
        BusyWindow busy(window_, run_button_, list_);
        LaunchSequence sequence(paths, delay_seconds);
        // A program not there right before its start is passed over, and its row shows it.
        sequence.pass_over_missing();
        connect(&sequence, &LaunchSequence::passed_over, this, [this](int index, const QString &) {
            mark_missing_entry(list_->item(index), true);
        });
        connect(&sequence, &LaunchSequence::program_started, this,
                [this](int index) { mark_missing_entry(list_->item(index), false); });
        const StopButton stop_button(run_button_, &sequence);
        const NextEntryMark next_entry(list_, &sequence);
        // With the window open, a failure's box holds the sequence until it is answered. Once
        // the window has been closed nobody waits for one: the failures are collected and told
        // together, in one box of its own in the middle of the screen, after the last start.
        const bool was_shown = window_->isVisible();
        QStringList unseen_failures;
        connect(&sequence, &LaunchSequence::start_failed, this,
                [&](int, const QString &path, const StartResult &result) {
                    if (was_shown && !window_->isVisible())
                        unseen_failures.append(cannot_start_text(
                            left_to_right_unit(QDir::toNativeSeparators(path)), result));
                    else
                        tell_start_failure(path, result);
                });
        run_to_its_end(&sequence);
        // Before the lock above is released: the application quits once this box is closed.
        if (!unseen_failures.isEmpty())
            message_box::critical(nullptr, WindowText::tr("Error"),
                                  launch_problems_text(left_to_right_unit(profile),
                                                       sequence.count(), unseen_failures));
    }
    running_ = false;
    // The sequence is over here, however it ended: the last program tried, stopped, or the
    // window closed meanwhile (it is then hidden, and the application about to quit).
    emit finished();
}

void Runner::tell_start_failure(const QString &path, const StartResult &result)
{
    message_box::critical(
        window_, WindowText::tr("Error"),
        WindowText::tr("Failed to start %1\n%2")
            .arg(quoted_text(QDir::toNativeSeparators(path)), start_failure_text(result)));
}

void Runner::start_now(const QString &path)
{
    // Through the engine of a run, at once: a sequence of one has no pause.
    LaunchSequence sequence({path}, 0);
    connect(&sequence, &LaunchSequence::start_failed, this,
            [this](int, const QString &failed, const StartResult &result) {
                tell_start_failure(failed, result);
            });
    run_to_its_end(&sequence);
}

void Runner::start_as_administrator(const QString &path)
{
    if (running_ || !can_start_as_administrator())
        return;
    const StartResult result = ::start_as_administrator(path.toStdString());
    if (!result.ok && !result.cancelled)
        tell_start_failure(path, result);
}
