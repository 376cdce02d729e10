// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// What every system shares; set() and restore() are each system's
// (run_progress_description_*.cpp).

#include "window/run_progress_description.h"

RunProgressDescription::RunProgressDescription(QWidget *control)
    : control_(control), description_(control->accessibleDescription()),
      tool_tip_(control->toolTip())
{
}

RunProgressDescription::~RunProgressDescription()
{
    restore();
}
