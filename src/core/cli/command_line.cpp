// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The command line: --run, --list, --help and --version, once command_line_parser.cpp has read
// what is asked. Qt Core only: --run's box, when it must be shown, is the caller's.

#include "core/cli/command_line.h"
#include "core/cli/copyright_notice.h"

#include "core/cli/box_platform.h"
#include "core/cli/command_line_parser.h"
#include "core/cli/run_plan.h"

#include "core/language/translations.h"
#include "core/launch/launch_sequence.h"
#include "core/profiles/profile_files.h"
#include "core/text/long_text.h"
#include "core/text/sentence.h"
#include "core/text/standard_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr int kProblems = 1;
constexpr int kUsageError = 2;

// Lifts the rule that no box is shown on the offscreen and minimal platforms, for the tests,
// which answer the box there.
constexpr char kBoxOffscreenSwitch[] = "DOVRANT_TEST_BOX_OFFSCREEN";

// "simple-dovrant: message" on standard error, one line.
void report(const QString &message)
{
    write_standard_text(StandardStream::Error, QString(kCommandName) + ": " + message + '\n');
}

int usage_error(const QString &message)
{
    report(message);
    write_standard_text(StandardStream::Error,
                        QCoreApplication::translate("CommandLine", "Try '%1'.")
                                .arg(QString(kCommandName) + " --help") +
                            '\n');
    return kUsageError;
}

// What was asked for, on standard output; 0, or 1 when it could not be written.
int print(const QString &text)
{
    if (write_standard_text(StandardStream::Output, text))
        return 0;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    report(QCoreApplication::translate("CommandLine", "Cannot write to standard output: %1")
               .arg(reason));
    return kProblems;
}

// The names --run takes, in the selector's order: a file name that --run would refuse (one
// holding a line break, or ".txt" itself) is left out.
int list_profiles()
{
    QString out;
    for (const QString &name : list_profile_names(kProfilesFolder)) {
        if (!name.isEmpty() && is_plain_profile_name(name))
            out += name + '\n';
    }
    return print(out);
}

// The platform of Qt on which a person will see a box, or an empty text for none: not with
// --no-dialog; nor when the report on the standard streams reaches a reader (a terminal, or on
// Windows a console, a file or a pipe), but when the program was started from a menu, a
// shortcut or the session's start; and only on a platform that will start, with a display
// server that answers (box_platform.h), and not offscreen.
QString box_platform(const CommandLineRequest &request)
{
    if (request.no_dialog || standard_streams_reach_a_reader())
        return QString();
    const QString platform =
        platform_for_box({request.platform, request.display, request.platform_plugin_path});
    const QString name = platform.section(':', 0, 0);
    if ((name == "offscreen" || name == "minimal") &&
        !qEnvironmentVariableIsSet(kBoxOffscreenSwitch))
        return QString();
    return platform;
}

// Tells a person on a display (box_platform) in a box titled "Error" with text. The
// application the command line made goes first, and the box makes the one it needs; no program
// is started any more, and those already started are left to the system to collect.
void show_error_box(const CommandLineRequest &request, int &argc, char **argv,
                    std::unique_ptr<QCoreApplication> &own, FailureBox show_box,
                    const QString &text)
{
    const QString platform = box_platform(request);
    if (platform.isEmpty())
        return;
    // Translated while the application that holds the translation is still there.
    const QString title = QCoreApplication::translate("CommandLine", "Error");
    if (own) {
        leave_started_programs_to_the_system();
        own.reset();
    }
    // The box's application starts on the platform found, rather than on Qt's own choice
    // (X11 where WAYLAND_DISPLAY alone is set); a -platform among the arguments still rules.
    qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    show_box(argc, argv, title, text);
}

int run_profile(const CommandLineRequest &request, int &argc, char **argv,
                std::unique_ptr<QCoreApplication> &own, FailureBox show_box)
{
    const QString &name = request.profile;
    // A profile that is not there, or that cannot be read, is told like a failure: a login
    // entry of a profile renamed or deleted by hand would otherwise end in silence.
    const auto refuse = [&](const QString &message) {
        report(message);
        show_error_box(request, argc, argv, own, show_box, message);
        return kUsageError;
    };
    const QString no_profile = QCoreApplication::translate("CommandLine", "No profile '%1' in %2")
                                   .arg(elide_middle(name), profiles_folder_shown());
    // Only a plain name: "../x" or "/etc/x" must not read a file outside the profiles folder.
    if (name.isEmpty() || !is_plain_profile_name(name))
        return refuse(no_profile);
    const ProfileFile profile = read_profile_file(profile_file_in(kProfilesFolder, name), true);
    if (profile.status == ProfileFile::Missing)
        return refuse(no_profile);
    if (profile.status == ProfileFile::Unreadable)
        return refuse(QCoreApplication::translate("CommandLine", "Cannot read profile '%1': %2.")
                          .arg(elide_middle(name), inside_sentence(profile.error)));

    const RunPlan plan = plan_run(profile, request);
    // The box lists the programs that could not start, and apart from them, under a heading of
    // their own, the lines passed over.
    QStringList problems;
    QStringList passed_over;
    // Lines and paths are quoted elided: a profile may hold a line of megabytes.
    for (const RunPlan::Report &line : plan.reports) {
        const QString text = elide_middle(shown_path(line.text));
        QString skipped;
        switch (line.kind) {
        case RunPlan::Report::Ignored:
            // Kept in the file and not used: told, but no problem of the run.
            report(QCoreApplication::translate("CommandLine",
                                               "Ignored '%1': options this version cannot read")
                       .arg(elide_middle(line.text)));
            continue;
        case RunPlan::Report::NotUtf8:
            skipped = QCoreApplication::translate("CommandLine", "Skipped '%1': not UTF-8 text")
                          .arg(text);
            break;
        case RunPlan::Report::NotAFile:
            skipped =
                QCoreApplication::translate("CommandLine", "Skipped '%1': not an existing file")
                    .arg(text);
            break;
        }
        passed_over.append(text);
        report(skipped);
    }
    int stop_signal = 0;
    {
        LaunchSequence sequence(plan.entries, plan.delay);
        QEventLoop loop;
        QObject::connect(&sequence, &LaunchSequence::start_failed,
                         [&problems](int, const QString &path, const StartResult &result) {
                             problems.append(cannot_start_text(path, result));
                             report(problems.last());
                         });
        // What an entry's options made of its start: told, but no problem of the run.
        const auto shown = [](const QString &path) {
            return elide_middle(QDir::toNativeSeparators(path));
        };
        QObject::connect(
            &sequence, &LaunchSequence::already_running, [&shown](int, const QString &path) {
                report(QCoreApplication::translate("CommandLine", "'%1' already runs: not started.")
                           .arg(shown(path)));
            });
        QObject::connect(
            &sequence, &LaunchSequence::waiting_for_window, [&shown](int, const QString &path) {
                report(QCoreApplication::translate("CommandLine", "Waiting for the window of '%1'.")
                           .arg(shown(path)));
            });
        QObject::connect(
            &sequence, &LaunchSequence::window_wait_unavailable, [](const QString &reason) {
                report(QCoreApplication::translate("CommandLine", "Not waiting for windows: %1")
                           .arg(reason));
            });
        QObject::connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
        const StopRequests stops([&](int signal) {
            stop_signal = signal;
            sequence.stop();
        });
        sequence.start();
        if (sequence.is_running())
            loop.exec();
    }
    if (stop_signal != 0)
        return 128 + stop_signal;
    if (problems.isEmpty() && passed_over.isEmpty())
        return 0;
    const int programs = profile.entries.size() + profile.skipped.size();
    show_error_box(request, argc, argv, own, show_box,
                   launch_problems_text(name, programs, problems, passed_over));
    return kProblems;
}

} // namespace

int run_command_line(int &argc, char **argv, FailureBox show_box)
{
    attach_to_parent_console();
    std::unique_ptr<QCoreApplication> own;
    if (!QCoreApplication::instance()) {
        own = std::make_unique<QCoreApplication>(argc, argv);
        install_translations();
    }
    // As the system gave them: the application made here from argc and argv reads them as
    // Windows passes them, in UTF-16 (argv holds their form in the ANSI code page, which loses
    // every character outside it), and elsewhere decodes argv as Qt decodes file names. An
    // application made by the caller may have other arguments: argv is decoded then.
    QStringList arguments;
    if (own) {
        arguments = QCoreApplication::arguments();
    } else {
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
    }

    CommandLineParser parser;
    CommandLineRequest request;
    QString error;
    if (!parser.parse(arguments, &request, &error))
        return usage_error(error);
    switch (request.action) {
    case CommandLineRequest::Help:
        return print(parser.help_text());
    case CommandLineRequest::Version:
        return print(QString("%1 %2\n").arg(kCommandName, DOVRANT_VERSION) + copyright_notice());
    case CommandLineRequest::List:
        return list_profiles();
    case CommandLineRequest::Run:
        break;
    }
    return run_profile(request, argc, argv, own, show_box);
}
