// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Where Qt's accessibility bridge tells a description change as it is (Windows): the control's
// own accessible description reads the progress.

#include "window/run_progress_description.h"

void RunProgressDescription::set(const QString &text)
{
    if (!control_ || text == shown_)
        return;
    shown_ = text;
    control_->setAccessibleDescription(text);
}

void RunProgressDescription::restore()
{
    if (!control_ || shown_.isNull())
        return;
    shown_ = QString();
    control_->setAccessibleDescription(description_);
}
