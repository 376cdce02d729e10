// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A run of the current profile, and single starts from an entry's menu.

#include "window/runner.h"

#include "core/launch/launch_sequence.h"
#include "core/profiles/profile_document.h"
#include "core/profiles/profile_format.h"
#include "core/text/long_text.h"
#include "core/text/sentence.h"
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

LaunchEntry launch_entry(const ProfileDocument &document, int row)
{
    // Only an entry with kept lines after it can have start options.
    const QString &kept = document.lines().kept_after.value(row);
    return {document.entries().at(row), kept.isEmpty() ? EntryOptions() : document.options(row)};
}

QList<LaunchEntry> launch_entries(const ProfileDocument &document)
{
    QList<LaunchEntry> entries;
    entries.reserve(document.count());
    for (int row = 0; row < document.count(); ++row)
        entries.append(launch_entry(document, row));
    return entries;
}

Runner::Runner(QWidget *window, QPushButton *run_button, QListWidget *list)
    : QObject(window), window_(window), run_button_(run_button), list_(list)
{
}

void Runner::run(const QString &profile, const QList<LaunchEntry> &entries, int delay_seconds)
{
    // While a sequence runs, the button stops it instead (StopButton); this guards a call made
    // another way.
    if (running_)
        return;
    if (entries.isEmpty()) {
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
        // once this lock is released, after the last start and its box, and not before.
        const QEventLoopLocker quit_after_the_sequence;
        // No box holds the sequence: the failures are collected, counted by the Stop button
        // meanwhile, and told once the last program has been tried.
        const bool was_shown = window_->isVisible();
        QList<Failure> failures;
        QStringList passed_over;
        {
            BusyWindow busy(window_, run_button_, list_);
            LaunchSequence sequence(entries, delay_seconds);
            // A program not there right before its start is passed over, and its row shows it.
            sequence.pass_over_missing();
            connect(&sequence, &LaunchSequence::passed_over, this,
                    [this, &passed_over](int index, const QString &path) {
                        mark_missing_entry(list_->item(index), true);
                        passed_over.append(path);
                    });
            connect(&sequence, &LaunchSequence::program_started, this,
                    [this](int index) { mark_missing_entry(list_->item(index), false); });
            const StopButton stop_button(run_button_, &sequence);
            const NextEntryMark next_entry(list_, &sequence);
            connect(&sequence, &LaunchSequence::start_failed, this,
                    [&failures](int, const QString &path, const StartResult &result) {
                        failures.append({path, result});
                    });
            run_to_its_end(&sequence);
        }
        // With the window at rest again, its focus on the list.
        tell_failures(profile, entries.size(), failures, passed_over,
                      was_shown && !window_->isVisible());
    }
    running_ = false;
    // The sequence is over here, however it ended: the last program tried, stopped, or the
    // window closed meanwhile (it is then hidden, and the application about to quit).
    emit finished();
}

void Runner::tell_failures(const QString &profile, int programs, const QList<Failure> &failures,
                           const QStringList &passed_over, bool window_closed)
{
    // Programs only passed over are told by their rows and the progress: no box.
    if (failures.isEmpty())
        return;
    // One failure with the window open, and nothing passed over, gets the box of a single start.
    if (failures.size() == 1 && passed_over.isEmpty() && !window_closed) {
        tell_start_failure(failures[0].path, failures[0].result);
        return;
    }
    QStringList problems;
    for (const Failure &failure : failures)
        problems.append(cannot_start_text(
            left_to_right_unit(QDir::toNativeSeparators(failure.path)), failure.result));
    // Under a heading of their own, apart from the failures; quoted elided, as they are.
    QStringList not_found;
    for (const QString &path : passed_over)
        not_found.append(
            left_to_right_unit(elide_middle(visible_line_text(QDir::toNativeSeparators(path)))));
    // With the window closed, a box of its own in the middle of the screen.
    message_box::critical(
        window_closed ? nullptr : window_, WindowText::tr("Error"),
        launch_problems_text(left_to_right_unit(profile), programs, problems, not_found));
}

void Runner::tell_start_failure(const QString &path, const StartResult &result)
{
    message_box::critical(window_, WindowText::tr("Error"),
                          WindowText::tr("Failed to start %1\n%2.")
                              .arg(quoted_text(QDir::toNativeSeparators(path)),
                                   inside_sentence(start_failure_text(result))));
}

void Runner::start_now(const LaunchEntry &entry)
{
    // Through the engine of a run, at once: a sequence of one has no pause, and nothing follows
    // that would wait for its window.
    LaunchEntry alone = entry;
    alone.options.pause_seconds = -1;
    alone.options.wait_for_window_seconds = 0;
    LaunchSequence sequence({alone}, 0);
    connect(&sequence, &LaunchSequence::start_failed, this,
            [this](int, const QString &failed, const StartResult &result) {
                tell_start_failure(failed, result);
            });
    connect(&sequence, &LaunchSequence::already_running, this, [this](int, const QString &path) {
        message_box::information(window_, WindowText::tr("Already Running"),
                                 WindowText::tr("'%1' already runs: not started.")
                                     .arg(quoted_text(QDir::toNativeSeparators(path))));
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
