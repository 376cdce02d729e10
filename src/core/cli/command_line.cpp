// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The command line: its parsing with QCommandLineParser, and --run, --list, --help and
// --version. Qt Core only: --run's box, when it must be shown, is the caller's.

#include "core/cli/command_line.h"
#include "core/cli/copyright_notice.h"

#include "core/language/translations.h"
#include "core/launch/launch_sequence.h"
#include "core/profiles/profile_files.h"
#include "core/text/long_text.h"
#include "core/text/standard_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QOperatingSystemVersion>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr char kProgram[] = "simple-dovrant";

constexpr int kProblems = 1;
constexpr int kUsageError = 2;
constexpr int kDefaultDelay = 5;
constexpr int kLongestDelay = 300;

// Lifts the rule that no box is shown on the offscreen and minimal platforms, for the tests,
// which answer the box there.
constexpr char kBoxOffscreenSwitch[] = "DOVRANT_TEST_BOX_OFFSCREEN";

// Qt's own options, those of QGuiApplication and QApplication and of the X11 platform. They
// keep working beside the program's own: the parser accepts them, and the box's QApplication
// gets them.
struct QtOption {
    const char *name;
    bool takes_value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const QtOption *qt_option(const char *name, size_t length)
{
    for (const QtOption &option : kQtOptions) {
        if (std::strlen(option.name) == length && std::strncmp(option.name, name, length) == 0)
            return &option;
    }
    return nullptr;
}

// Windows programs show their help for this argument.
constexpr char kWindowsHelp[] = "/?";

// A path as the system writes it, for display: with backslashes on Windows.
QString shown_path(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString profiles_folder_shown()
{
    return shown_path(QDir(kProfilesFolder).absolutePath());
}

// 'a', 'b', 'c': names as the command line quotes them in a list.
QString quoted_list(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(QCoreApplication::translate("CommandLine", "'%1'").arg(name));
    return quoted.join(QCoreApplication::translate("CommandLine", ", "));
}

// What the command line asks for.
struct Request {
    enum Action { Help, Version, List, Run };
    Action action = Help;
    QString profile;
    int delay = kDefaultDelay;
    // --no-dialog: --run's problems are never shown in a box.
    bool no_dialog = false;
    // The platform Qt would use for a window: -platform, else QT_QPA_PLATFORM.
    QString platform;
};

class Parser {
  public:
    Parser()
        : help_({"h", "help"},
                QCoreApplication::translate("CommandLine", "Show this help and exit.")),
          version_({"v", "version"},
                   QCoreApplication::translate("CommandLine", "Show the version and exit.")),
          run_("run",
               QCoreApplication::translate("CommandLine",
                                           "Start the programs of profile <name>, then exit."),
               QCoreApplication::translate("CommandLine", "name")),
          delay_("delay",
                 QCoreApplication::translate("CommandLine",
                                             "Seconds between two starts, 0 to 300 (default 5)."),
                 QCoreApplication::translate("CommandLine", "seconds")),
          no_dialog_("no-dialog", QCoreApplication::translate(
                                      "CommandLine",
                                      "Never show a box: report problems on standard error only.")),
          list_("list", QCoreApplication::translate(
                            "CommandLine", "Print the profile names, one a line, and exit."))
    {
        // Qt's convention: -platform is one option, not -p -l -a -t ...
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.setApplicationDescription(
            QCoreApplication::translate(
                "CommandLine",
                "Starts the programs of a profile one after another, with a pause between two "
                "starts.\nWithout options the window opens. Profiles are read from the folder\n"
                "\"profiles\" in the working directory, here:\n%1")
                .arg(profiles_folder_shown()));
        parser_.addOptions({run_, delay_, no_dialog_, list_, help_, version_});
        for (const QtOption &qt : kQtOptions) {
            QCommandLineOption option(qt.name, QString(), qt.takes_value ? "value" : QString());
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser_.addOption(option);
        }
    }

    // Fills request from arguments (the program's name first); false with error set on a
    // usage error.
    bool parse(const QStringList &arguments, Request *request, QString *error)
    {
        if (!parser_.parse(arguments)) {
            const QStringList unknown = typed_unknown_options(arguments);
            if (unknown.size() == 1)
                *error = QCoreApplication::translate("CommandLine", "Unknown option '%1'.")
                             .arg(unknown.first());
            else if (unknown.size() > 1)
                *error = QCoreApplication::translate("CommandLine", "Unknown options: %1.")
                             .arg(quoted_list(unknown));
            else
                *error = parser_.errorText();
            return false;
        }
        // "/?" asks for the help, as it does of Windows programs; any other argument that is no
        // option's is a mistake.
        const QStringList positional = parser_.positionalArguments();
        const bool windows_help = positional.size() == 1 && positional.first() == kWindowsHelp;
        if (!positional.isEmpty() && !windows_help) {
            *error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                         .arg(positional.first());
            return false;
        }
        QStringList actions;
        for (const QCommandLineOption *option : {&run_, &list_, &help_, &version_}) {
            if (parser_.isSet(*option))
                actions.append("--" + option->names().last());
        }
        if (windows_help)
            actions.append(kWindowsHelp);
        for (const QCommandLineOption *option : {&run_, &delay_}) {
            if (parser_.values(*option).size() > 1) {
                *error = QCoreApplication::translate("CommandLine",
                                                     "Option '%1' can be given only once.")
                             .arg("--" + option->names().last());
                return false;
            }
        }
        if (actions.size() > 1) {
            *error = QCoreApplication::translate("CommandLine",
                                                 "Options '%1' and '%2' cannot be given together.")
                         .arg(actions[0], actions[1]);
            return false;
        }
        for (const QCommandLineOption *option : {&delay_, &no_dialog_}) {
            if (parser_.isSet(*option) && !parser_.isSet(run_)) {
                *error =
                    QCoreApplication::translate("CommandLine", "Option '%1' goes with '%2' only.")
                        .arg("--" + option->names().last(), "--run");
                return false;
            }
        }
        if (actions.isEmpty()) {
            *error = QCoreApplication::translate("CommandLine",
                                                 "Nothing to do: give '%1', '%2', '%3' or '%4'.")
                         .arg("--run", "--list", "--help", "--version");
            return false;
        }
        if (parser_.isSet(delay_)) {
            const QString text = parser_.value(delay_);
            bool ok = false;
            request->delay = text.toInt(&ok);
            if (!ok || request->delay < 0 || request->delay > kLongestDelay) {
                *error = QCoreApplication::translate(
                             "CommandLine",
                             "Invalid delay '%1': give a whole number of seconds from 0 to %2.")
                             .arg(text, QString::number(kLongestDelay));
                return false;
            }
        }
        request->action = parser_.isSet(run_)       ? Request::Run
                          : parser_.isSet(list_)    ? Request::List
                          : parser_.isSet(version_) ? Request::Version
                                                    : Request::Help;
        request->profile = parser_.value(run_);
        request->no_dialog = parser_.isSet(no_dialog_);
        request->platform = parser_.isSet("platform") ? parser_.value("platform")
                                                      : qEnvironmentVariable("QT_QPA_PLATFORM");
        return true;
    }

    QString help_text() const
    {
        // Qt's first line names the program by the path it was started with.
        QString text = parser_.helpText();
        text.replace(0, text.indexOf('\n'),
                     QCoreApplication::translate("CommandLine",
                                                 "Usage: %1 [--run <name> [--delay <seconds>] "
                                                 "[--no-dialog] | --list | --help | --version]")
                         .arg(kProgram));
        return text + help_notice();
    }

  private:
    // The options of arguments that the parser did not know, as they were typed ("--bogus",
    // "-x"; without a value given with "="), in their order; Qt names them without dashes.
    QStringList typed_unknown_options(const QStringList &arguments) const
    {
        QStringList unknown = parser_.unknownOptionNames();
        QStringList typed;
        for (int i = 1; i < arguments.size() && !unknown.isEmpty(); ++i) {
            const QString &argument = arguments[i];
            if (argument == "--")
                break;
            if (!argument.startsWith('-') || argument.size() == 1)
                continue;
            const QString option = argument.section('=', 0, 0);
            const QString name = option.mid(option.startsWith("--") ? 2 : 1);
            const int index = unknown.indexOf(name);
            if (index >= 0) {
                typed.append(option);
                unknown.removeAt(index);
            } else if (!argument.contains('=') && takes_value(name)) {
                ++i; // its value, whatever it looks like
            }
        }
        return typed;
    }

    bool takes_value(const QString &name) const
    {
        if (run_.names().contains(name) || delay_.names().contains(name))
            return true;
        const QByteArray bytes = name.toUtf8();
        const QtOption *qt = qt_option(bytes.constData(), size_t(bytes.size()));
        return qt && qt->takes_value;
    }

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption run_;
    QCommandLineOption delay_;
    QCommandLineOption no_dialog_;
    QCommandLineOption list_;
};

// "simple-dovrant: message" on standard error, one line.
void report(const QString &message)
{
    write_standard_text(StandardStream::Error, QString(kProgram) + ": " + message + '\n');
}

int usage_error(const QString &message)
{
    report(message);
    write_standard_text(
        StandardStream::Error,
        QCoreApplication::translate("CommandLine", "Try '%1'.").arg(QString(kProgram) + " --help") +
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

// Whether a person will see a box: not with --no-dialog; nor when the report on the standard
// streams reaches a reader (a terminal, or on Windows a console, a file or a pipe), but when the
// program was started from a menu, a shortcut or the session's start; and only when a display
// is there to show it on.
bool person_sees_box(const Request &request)
{
    if (request.no_dialog || standard_streams_reach_a_reader())
        return false;
    const QString platform = request.platform.section(':', 0, 0);
    if ((platform == "offscreen" || platform == "minimal") &&
        !qEnvironmentVariableIsSet(kBoxOffscreenSwitch))
        return false;
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Tells a person on a display (person_sees_box) in a box titled "Error" with text. The
// application the command line made goes first, and the box makes the one it needs; no program
// is started any more, and those already started are left to the system to collect.
void show_error_box(const Request &request, int &argc, char **argv,
                    std::unique_ptr<QCoreApplication> &own, FailureBox show_box,
                    const QString &text)
{
    if (!person_sees_box(request))
        return;
    // Translated while the application that holds the translation is still there.
    const QString title = QCoreApplication::translate("CommandLine", "Error");
    if (own) {
        leave_started_programs_to_the_system();
        own.reset();
    }
    show_box(argc, argv, title, text);
}

int run_profile(const Request &request, int &argc, char **argv,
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
        return refuse(QCoreApplication::translate("CommandLine", "Cannot read profile '%1': %2")
                          .arg(elide_middle(name), profile.error));

    QStringList problems;
    // Lines and paths are quoted elided: a profile may hold a line of megabytes.
    for (const SkippedLine &line : profile.skipped) {
        const QString text = elide_middle(shown_path(line.text));
        problems.append(
            line.reason == SkippedLine::NotUtf8
                ? QCoreApplication::translate("CommandLine", "Skipped '%1': not UTF-8 text")
                      .arg(text)
                : QCoreApplication::translate("CommandLine", "Skipped '%1': not an existing file")
                      .arg(text));
        report(problems.last());
    }
    int stop_signal = 0;
    {
        LaunchSequence sequence(profile.entries, request.delay);
        QEventLoop loop;
        QObject::connect(&sequence, &LaunchSequence::start_failed,
                         [&problems](int, const QString &path, const StartResult &result) {
                             problems.append(cannot_start_text(path, result));
                             report(problems.last());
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
    if (problems.isEmpty())
        return 0;
    const int programs = profile.entries.size() + profile.skipped.size();
    show_error_box(request, argc, argv, own, show_box,
                   launch_problems_text(name, programs, problems));
    return kProblems;
}

} // namespace

bool wants_command_line(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] != '-' || arg[1] == '\0')
            return true;
        // Qt takes its options with one dash or two.
        const char *name = arg[1] == '-' ? arg + 2 : arg + 1;
        const char *equals = std::strchr(name, '=');
        const size_t length = equals ? size_t(equals - name) : std::strlen(name);
        const QtOption *option = length > 0 ? qt_option(name, length) : nullptr;
        if (!option)
            return true;
        if (option->takes_value && !equals)
            ++i;
    }
    return false;
}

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

    Parser parser;
    Request request;
    QString error;
    if (!parser.parse(arguments, &request, &error))
        return usage_error(error);
    switch (request.action) {
    case Request::Help:
        return print(parser.help_text());
    case Request::Version:
        return print(QString("%1 %2\n").arg(kProgram, DOVRANT_VERSION) + copyright_notice());
    case Request::List:
        return list_profiles();
    case Request::Run:
        break;
    }
    return run_profile(request, argc, argv, own, show_box);
}
