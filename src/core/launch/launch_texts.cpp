// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/launch/launch_texts.h"

#include "core/text/long_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

// Builds the translated texts that tell of a launch's problems. start_failure_text() turns a
// StartResult into its error line and remedy, and cannot_start_text() puts that after the
// program's path; launch_problems_text() joins paragraphs handed to it ready made into one report.
// The window_wait_unavailable_text() overloads give the reason that LaunchSequence emits when it
// cannot wait for a window. No state is kept: each text is in the language installed at the time
// of the call.
QString start_failure_text(const StartResult &result)
{
    QString text =
        QCoreApplication::translate("LaunchSequence", "Error %1: %2")
            .arg(QString::number(result.error_code), QString::fromStdString(result.message));
    // The remedy goes on a line of its own, so the error line reads the same with or without one.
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
    case StartRemedy::change_start_folder:
        text += "\n" + QCoreApplication::translate("LaunchSequence",
                                                   "The folder it is to start in cannot be used: "
                                                   "choose another one in its Start Options.");
        break;
    case StartRemedy::correct_arguments:
        text += "\n" + QCoreApplication::translate("LaunchSequence",
                                                   "Its arguments cannot be read as they are "
                                                   "written: correct them in its Start Options.");
        break;
    }
    return text;
}

// Both values go in through one arg() call, which fills the places in a single pass: a path that
// holds "%2" stays as written, where chained calls would put the failure text into it.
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
    // The plural form follows programs, not the number that failed: 2 problems and 1 program
    // passed over, of 5, give "3 of 5 programs". Both numbers are written as the default locale
    // writes them.
    QString text =
        QCoreApplication::translate("LaunchSequence",
                                    "Could not start %1 of %Ln programs of profile '%2':", nullptr,
                                    programs)
            .arg(QLocale().toString(problems.size() + passed_over.size()), elide_middle(profile));
    // Empty when programs were only passed over; their heading then follows the first line
    // directly, after one blank line.
    if (!problems.isEmpty())
        text += "\n\n" + problems.join("\n\n");
    // The programs that were not there, apart from those that failed to start.
    if (!passed_over.isEmpty())
        text += "\n\n" + QCoreApplication::translate("LaunchSequence", "Not found, passed over:") +
                '\n' + passed_over.join('\n');
    return text;
}

// A null string for available, which has no reason to tell; waits_for_window() returns before it
// asks in that case.
QString window_wait_unavailable_text(WindowWaitSupport support)
{
    switch (support) {
    case WindowWaitSupport::available:
        break;
    case WindowWaitSupport::wayland_session:
        return QCoreApplication::translate(
            "LaunchSequence", "a Wayland session does not tell which program a window is of");
    case WindowWaitSupport::no_display:
        return QCoreApplication::translate("LaunchSequence", "there is no display");
    }
    return QString();
}

// The reason when waiting is supported but the watch of one process could not begin; a null string
// for none.
QString window_wait_unavailable_text(WindowWatchProblem problem)
{
    switch (problem) {
    case WindowWatchProblem::none:
        break;
    case WindowWatchProblem::no_library:
        return QCoreApplication::translate("LaunchSequence",
                                           "libxcb (libxcb.so.1) cannot be loaded");
    case WindowWatchProblem::no_connection:
        return QCoreApplication::translate("LaunchSequence", "the X server does not answer");
    }
    return QString();
}
