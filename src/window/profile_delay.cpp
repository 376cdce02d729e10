// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The current profile's own delay, shown in the window's spin box and kept in its file.

#include "window/profile_delay.h"

#include "core/profiles/profile_document.h"
#include "window/list_editor.h"
#include "window/open_dialogs.h"
#include "window/runner.h"

#include <QEvent>
#include <QFileInfo>
#include <QSpinBox>
#include <QWidget>

namespace {

// How long the spin box rests before its value is kept.
constexpr int kRestMs = 1000;

} // namespace

ProfileDelay::ProfileDelay(QWidget *window, QSpinBox *spin, ListEditor *editor, Runner *runner)
    : QObject(window), window_(window), spin_(spin), editor_(editor), runner_(runner)
{
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, &ProfileDelay::keep);
    connect(spin_, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProfileDelay::changed);
    connect(editor_, &ListEditor::about_to_load, this, &ProfileDelay::before_load);
    connect(editor_, &ListEditor::shown, this, &ProfileDelay::shown);
    // Kept before a box or dialog opens: a command that opens one may rename or delete the
    // profile. Kept once a run has ended or the last box has closed, when it had to wait.
    connect(OpenDialogs::instance(), &OpenDialogs::about_to_open, this, &ProfileDelay::keep);
    connect(OpenDialogs::instance(), &OpenDialogs::all_closed, this, &ProfileDelay::keep,
            Qt::QueuedConnection);
    connect(runner_, &Runner::finished, this, &ProfileDelay::keep);
    window_->installEventFilter(this);
}

bool ProfileDelay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Close)
        keep();
    return QObject::eventFilter(watched, event);
}

int ProfileDelay::kept_delay() const
{
    const int kept = editor_->document()->delay();
    return kept < 0 ? kDefaultProfileDelaySeconds : kept;
}

void ProfileDelay::changed()
{
    if (showing_)
        return;
    pending_ = true;
    pending_path_ = editor_->document()->path();
    rest_.start();
}

void ProfileDelay::keep()
{
    if (!pending_)
        return;
    if (runner_->running() || OpenDialogs::any())
        return;
    const ProfileDocument *document = editor_->document();
    if (document->name().isEmpty())
        return;
    rest_.stop();
    pending_ = false;
    if (spin_->value() == kept_delay())
        return;
    // The list may be loaded again on the way (the file changed on disk): the spin box keeps
    // the user's delay meanwhile.
    keeping_ = true;
    editor_->keep_delay(spin_->value());
    keeping_ = false;
}

void ProfileDelay::before_load()
{
    if (!pending_)
        return;
    // Not into a file that is gone (the profile deleted or renamed meanwhile): the save would
    // make it again.
    if (!pending_path_.isEmpty() && !QFileInfo::exists(pending_path_)) {
        pending_ = false;
        rest_.stop();
        return;
    }
    keep();
}

void ProfileDelay::shown()
{
    const ProfileDocument *document = editor_->document();
    const QString path = document->path();
    const bool same = path == shown_path_;
    shown_path_ = path;
    if ((pending_ || keeping_) && same)
        return;
    // A delay chosen while no profile was current goes into the first one that becomes current
    // and keeps none of its own, as the entries added meanwhile do.
    if (pending_ && pending_path_.isEmpty() && document->delay() < 0 &&
        !document->name().isEmpty()) {
        pending_path_ = path;
        rest_.start();
        return;
    }
    pending_ = false;
    rest_.stop();
    showing_ = true;
    spin_->setValue(kept_delay());
    showing_ = false;
}
