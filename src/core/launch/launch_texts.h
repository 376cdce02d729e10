// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The texts of a launch's problems, as the window's boxes and the command line's report tell
// them (launch_texts.cpp).

#include "os/process_start.h"
#include "os/window_wait.h"

#include <QString>
#include <QStringList>

// "Error N: <the system's message>", the second line of the window's failure box and the end of
// the command line's failure report; then, where the failure's remedy is known, a line that
// says what to do (the file lacks its execute bit, or needs administrator rights; its start
// folder or its arguments cannot be used).
QString start_failure_text(const StartResult &result);

// One paragraph of the report of a launch's problems, for a program that could not be started:
// "Cannot start '<path>': Error N: <the system's message>", the path with the system's
// separators.
QString cannot_start_text(const QString &path, const StartResult &result);

// The report of a launch of profile that met problems (each one paragraph, in the order met),
// as a person reads it in a box once the last program has been tried: "Could not start N of M
// programs of profile '<profile>':", N the number of problems and passed over together and M
// of programs, then each problem after a blank line; then, when some programs were passed over
// because their files were not there, the heading "Not found, passed over:" after a blank line
// and their paths (as given), one a line. The command line's box and the window's both show it.
QString launch_problems_text(const QString &profile, int programs, const QStringList &problems,
                             const QStringList &passed_over = QStringList());

// Why a run cannot wait for programs' windows here, in words that follow a colon (no capital,
// no full stop): where window_wait_support() says so, or where the watch cannot begin.
QString window_wait_unavailable_text(WindowWaitSupport support);
QString window_wait_unavailable_text(WindowWatchProblem problem);
