// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "window/run_progress.h"

#include "core/launch/launch_sequence.h"
#include "core/profiles/profile_format.h"
#include "window/quoted_text.h"
#include "window/window_text.h"

#include <QDir>

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

BusyWindow::BusyWindow(QWidget *window, QWidget *stop_button, QWidget *list)
    : window_(window), list_(list), had_cursor_(window->testAttribute(Qt::WA_SetCursor)),
      list_had_cursor_(list->testAttribute(Qt::WA_SetCursor)), cursor_(window->cursor()),
      list_cursor_(list->cursor())
{
    // Space and Enter stop the sequence, wherever the focus was. Given first, so that the focus
    // moves straight there, not through each control disabled below.
    stop_button->setFocus();
    const auto children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child == stop_button || child == list || child->isWindow() ||
            qobject_cast<QLabel *>(child) || !child->isEnabled())
            continue;
        child->setEnabled(false);
        disabled_.append(child);
    }
    window->setCursor(Qt::WaitCursor);
    list->setCursor(Qt::ArrowCursor);
}

BusyWindow::~BusyWindow()
{
    for (const QPointer<QWidget> &child : disabled_) {
        if (child)
            child->setEnabled(true);
    }
    if (had_cursor_)
        window_->setCursor(cursor_);
    else
        window_->unsetCursor();
    if (list_had_cursor_)
        list_->setCursor(list_cursor_);
    else
        list_->unsetCursor();
    if (window_->isVisible())
        list_->setFocus();
}

NextEntryMark::NextEntryMark(QListWidget *list, LaunchSequence *sequence)
    : list_(list), sequence_(sequence), row_(list->currentRow())
{
    connect(sequence, &LaunchSequence::pause_began, this, &NextEntryMark::mark_next);
    mark(0);
}

NextEntryMark::~NextEntryMark()
{
    list_->setCurrentRow(row_);
    if (QListWidgetItem *item = list_->currentItem())
        list_->scrollToItem(item);
}

void NextEntryMark::mark_next()
{
    mark(sequence_->tried());
}

void NextEntryMark::mark(int row)
{
    if (row < 0 || row >= list_->count())
        return;
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
}

namespace {

constexpr qint64 kSecond = 1000000000;
constexpr qint64 kMillisecond = 1000000;

} // namespace

StopButton::StopButton(QPushButton *button, LaunchSequence *sequence)
    : button_(button), sequence_(sequence), text_(button->text()),
      accessible_name_(button->accessibleName()), description_(button),
      had_cursor_(button->testAttribute(Qt::WA_SetCursor)), cursor_(button->cursor()),
      escape_(QKeySequence(Qt::Key_Escape), button->window())
{
    button->setAccessibleName(WindowText::tr("Stop starting programs"));
    // The window shows a wait cursor; this one control still takes clicks.
    button->setCursor(Qt::ArrowCursor);
    connect(button, &QPushButton::clicked, sequence, &LaunchSequence::stop);
    connect(&escape_, &QShortcut::activated, sequence, &LaunchSequence::stop);
    // A program passed over right before a start (at its time, or gone meanwhile) is named
    // until the start after the next pause or wait: it would not be seen otherwise.
    connect(sequence, &LaunchSequence::program_started, this, [this](int) {
        if (passed_over_seen_)
            passed_over_.clear();
        show_progress();
    });
    connect(sequence, &LaunchSequence::pause_began, this, [this] {
        passed_over_seen_ = !passed_over_.isEmpty();
        show_progress();
    });
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &StopButton::show_progress);
    connect(sequence, &LaunchSequence::passed_over, this, [this](int, const QString &path) {
        passed_over_ =
            WindowText::tr("%1 not found: passed over")
                .arg(left_to_right_unit(visible_line_text(QDir::toNativeSeparators(path))));
        passed_over_seen_ = false;
        show_progress();
    });
    connect(sequence, &LaunchSequence::already_running, this, [this](int, const QString &path) {
        passed_over_ = WindowText::tr("%1 already runs: passed over")
                           .arg(left_to_right_unit(QDir::toNativeSeparators(path)));
        passed_over_seen_ = false;
        show_progress();
    });
    connect(sequence, &LaunchSequence::waiting_for_window, this, [this](int, const QString &path) {
        waiting_for_ = WindowText::tr("Waiting for the window of %1")
                           .arg(left_to_right_unit(QDir::toNativeSeparators(path)));
        passed_over_seen_ = !passed_over_.isEmpty();
        show_progress();
    });
    // At once, with no event between the last start and the end that could show the text
    // of the last start.
    connect(sequence, &LaunchSequence::finished, this, &StopButton::restore);
}

StopButton::~StopButton()
{
    restore();
}

void StopButton::restore()
{
    tick_.stop();
    button_->setText(text_);
    button_->setAccessibleName(accessible_name_);
    description_.restore();
    if (had_cursor_)
        button_->setCursor(cursor_);
    else
        button_->unsetCursor();
}

void StopButton::show_progress()
{
    // Numbers as the language writes them (Arabic-Indic digits in Arabic, say).
    const QLocale locale;
    const QString started = locale.toString(sequence_->started());
    const int count = sequence_->count();
    // The failures only once there is one: a run that goes well reads as it always did.
    const int failed = sequence_->failed();
    const QString failures = locale.toString(failed);
    QString text = failed > 0
                       ? WindowText::tr("Stop (%1 of %Ln started, %2 failed)", nullptr, count)
                             .arg(started, failures)
                       : WindowText::tr("Stop (%1 of %Ln started)", nullptr, count).arg(started);
    const qint64 left = sequence_->next_start_in_ns();
    tick_.stop();
    if (left > 0) {
        const qint64 seconds = (left + kSecond - 1) / kSecond;
        const QString two_digits = (seconds % 60 < 10 ? QString(locale.zeroDigit()) : QString()) +
                                   locale.toString(seconds % 60);
        const QString next = locale.toString(seconds / 60) + ':' + two_digits;
        text = failed > 0 ? WindowText::tr("Stop (%1 of %Ln started, %2 failed, next in %3)",
                                           nullptr, count)
                                .arg(started, failures, next)
                          : WindowText::tr("Stop (%1 of %Ln started, next in %2)", nullptr, count)
                                .arg(started, next);
        // The next whole second before the start; the last one is the start itself. Should
        // the timer come early, the text is still the same and the tick is set again.
        const qint64 to_tick = left - (seconds - 1) * kSecond;
        if (seconds > 1)
            tick_.start(int((to_tick + kMillisecond - 1) / kMillisecond));
    }
    if (!passed_over_.isEmpty())
        text += '\n' + passed_over_;
    if (sequence_->waiting_for() >= 0)
        text += '\n' + waiting_for_;
    // A screen reader hears the button by its name throughout, and the progress as its
    // description.
    if (button_->text() != text) {
        button_->setText(text);
        description_.set(text);
    }
}
