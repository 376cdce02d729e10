// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "core/cli/command_line_parser.h"
#include "core/cli/command_line.h"
#include "core/cli/copyright_notice.h"

#include "core/profiles/entry_options.h"
#include "core/profiles/profile_files.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace {

// Qt's own options, those of QGuiApplication and QApplication and of the X11 platform. They
// keep working beside the program's own: the parser accepts them, and the box's QApplication
// gets them.
struct QtOption {
    // Written without dashes, since both lookups strip them before comparing.
    const char *name;
    // When true, the argument that follows belongs to the option, unless the value was joined to
    // it with "=".
    bool takes_value;
};
// Read by the parser's constructor, by takes_value() and by wants_command_line(). A Qt option
// absent from here counts as a request for the command line, so the window would not open with it;
// a wrong takes_value makes the loops below misjudge the argument after it.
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

// name need not end at length: for "style=fusion" the caller passes length 5. Null when no option
// matches.
const QtOption *qt_option(const char *name, size_t length)
{
    for (const QtOption &option : kQtOptions) {
        // The lengths must agree first, else "platform" would also match the start of
        // "platformtheme".
        if (std::strlen(option.name) == length && std::strncmp(option.name, name, length) == 0)
            return &option;
    }
    return nullptr;
}

// Windows programs show their help for this argument.
constexpr char kWindowsHelp[] = "/?";

// 'a', 'b', 'c': names as the command line quotes them in a list.
QString quoted_list(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(QCoreApplication::translate("CommandLine", "'%1'").arg(name));
    return quoted.join(QCoreApplication::translate("CommandLine", ", "));
}

} // namespace

QString shown_path(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString profiles_folder_shown()
{
    // A relative folder is resolved against the working directory at the moment of the call; the
    // folder need not exist.
    return shown_path(QDir(kProfilesFolder).absolutePath());
}

// The option texts are translated while the object is built, so a translator installed later does
// not change them.
CommandLineParser::CommandLineParser()
    : help_({"h", "help"}, QCoreApplication::translate("CommandLine", "Show this help and exit.")),
      version_({"v", "version"},
               QCoreApplication::translate("CommandLine", "Show the version and exit.")),
      run_("run",
           QCoreApplication::translate("CommandLine",
                                       "Start the programs of profile <name>, then exit."),
           QCoreApplication::translate("CommandLine", "name")),
      delay_("delay",
             QCoreApplication::translate(
                 "CommandLine", "Seconds between starts, 0 to 300 (the profile's, else 5)."),
             QCoreApplication::translate("CommandLine", "seconds")),
      no_dialog_("no-dialog",
                 QCoreApplication::translate(
                     "CommandLine", "Never show a box: report problems on standard error only.")),
      list_("list", QCoreApplication::translate("CommandLine",
                                                "Print the profile names, one a line, and exit."))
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
    // The help lists the options in the order they are added here.
    parser_.addOptions({run_, delay_, no_dialog_, list_, help_, version_});
    for (const QtOption &qt : kQtOptions) {
        // A value name that is not empty is what makes QCommandLineOption expect a value. The word
        // itself is never seen, as the option is hidden from the help.
        QCommandLineOption option(qt.name, QString(), qt.takes_value ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
}

bool CommandLineParser::parse(const QStringList &arguments, CommandLineRequest *request,
                              QString *error)
{
    // QCommandLineParser::parse() reports failure by its result, where process() would print and
    // end the program itself.
    if (!parser_.parse(arguments)) {
        // Empty when the failure is of another kind, such as --run as the last argument with no
        // value; Qt's own text is then used.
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
    // Only when it stands alone: "/? extra" is refused as an unexpected argument.
    const bool windows_help = positional.size() == 1 && positional.first() == kWindowsHelp;
    if (!positional.isEmpty() && !windows_help) {
        *error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                     .arg(positional.first());
        return false;
    }
    // Filled in the fixed order run, list, help, version, so "--help --list" is reported as
    // '--list' and '--help'. The last of names() is the long one: "help", not "h".
    QStringList actions;
    for (const QCommandLineOption *option : {&run_, &list_, &help_, &version_}) {
        if (parser_.isSet(*option))
            actions.append("--" + option->names().last());
    }
    if (windows_help)
        actions.append(kWindowsHelp);
    // value() returns the last value given, so without this check "--run A --run B" would silently
    // start B alone.
    for (const QCommandLineOption *option : {&run_, &delay_}) {
        if (parser_.values(*option).size() > 1) {
            *error =
                QCoreApplication::translate("CommandLine", "Option '%1' can be given only once.")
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
    // Comes before the check for no action, so "--delay 3" alone is told that it needs --run
    // rather than that there is nothing to do.
    for (const QCommandLineOption *option : {&delay_, &no_dialog_}) {
        if (parser_.isSet(*option) && !parser_.isSet(run_)) {
            *error = QCoreApplication::translate("CommandLine", "Option '%1' goes with '%2' only.")
                         .arg("--" + option->names().last(), "--run");
            return false;
        }
    }
    // Reached by "--" alone, for instance: wants_command_line() accepts it, yet it names neither
    // an option nor a positional argument.
    if (actions.isEmpty()) {
        *error = QCoreApplication::translate("CommandLine",
                                             "Nothing to do: give '%1', '%2', '%3' or '%4'.")
                     .arg("--run", "--list", "--help", "--version");
        return false;
    }
    if (parser_.isSet(delay_)) {
        const QString text = parser_.value(delay_);
        bool ok = false;
        // toInt() gives 0 for text such as "2.5", so ok is needed to tell that from a real 0.
        // request is already changed when the check below fails; its contents count only when
        // parse() returns true.
        request->delay = text.toInt(&ok);
        // Tells a typed "--delay 5" from the default 5: plan_run() lets the first override a
        // profile's delay of 10, but not the second.
        request->delay_given = true;
        if (!ok || request->delay < 0 || request->delay > kMaxProfileDelaySeconds) {
            *error = QCoreApplication::translate(
                         "CommandLine",
                         "Invalid delay '%1': give a whole number of seconds from 0 to %2.")
                         .arg(text, QString::number(kMaxProfileDelaySeconds));
            return false;
        }
    }
    // Exactly one action remains here, so the order of the tests does not matter. Help is the
    // fallback because "/?" sets no option.
    request->action = parser_.isSet(run_)       ? CommandLineRequest::Run
                      : parser_.isSet(list_)    ? CommandLineRequest::List
                      : parser_.isSet(version_) ? CommandLineRequest::Version
                                                : CommandLineRequest::Help;
    request->profile = parser_.value(run_);
    request->no_dialog = parser_.isSet(no_dialog_);
    // The option wins over the environment. These Qt options are looked up by name, so they must
    // stay in kQtOptions for the parser to know them.
    request->platform = parser_.isSet("platform") ? parser_.value("platform")
                                                  : qEnvironmentVariable("QT_QPA_PLATFORM");
    request->display = parser_.value("display");
    request->platform_plugin_path = parser_.value("platformpluginpath");
    return true;
}

QString CommandLineParser::help_text() const
{
    // Qt's first line names the program by the path it was started with.
    QString text = parser_.helpText();
    // Replaces up to the first line break, which is kept, so the rest of Qt's help follows
    // unchanged.
    text.replace(0, text.indexOf('\n'),
                 QCoreApplication::translate("CommandLine",
                                             "Usage: %1 [--run <name> [--delay <seconds>] "
                                             "[--no-dialog] | --list | --help | --version]")
                     .arg(kCommandName));
    return text + help_notice();
}

QStringList CommandLineParser::typed_unknown_options(const QStringList &arguments) const
{
    // Used as a list of names still to be found; each match is taken out, and the walk stops once
    // it is empty.
    QStringList unknown = parser_.unknownOptionNames();
    QStringList typed;
    for (int i = 1; i < arguments.size() && !unknown.isEmpty(); ++i) {
        const QString &argument = arguments[i];
        // Everything after "--" is positional, even with a leading dash.
        if (argument == "--")
            break;
        if (!argument.startsWith('-') || argument.size() == 1)
            continue;
        // "--bogus=3" gives option "--bogus" and name "bogus".
        const QString option = argument.section('=', 0, 0);
        const QString name = option.mid(option.startsWith("--") ? 2 : 1);
        const int index = unknown.indexOf(name);
        if (index >= 0) {
            typed.append(option);
            unknown.removeAt(index);
        } else if (!argument.contains('=') && takes_value(name)) {
            // In "--run -foo --foo" the first is the profile's name; without the skip, "-foo"
            // would be reported instead of "--foo".
            ++i; // its value, whatever it looks like
        }
    }
    return typed;
}

bool CommandLineParser::takes_value(const QString &name) const
{
    if (run_.names().contains(name) || delay_.names().contains(name))
        return true;
    // Held in a variable so that the pointer passed on stays valid during the lookup.
    const QByteArray bytes = name.toUtf8();
    const QtOption *qt = qt_option(bytes.constData(), size_t(bytes.size()));
    return qt && qt->takes_value;
}

bool wants_command_line(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // An empty argument, a lone "-" and any plain word such as "/?" end here. arg[1] is read
        // only after a dash.
        if (arg[0] != '-' || arg[1] == '\0')
            return true;
        // Qt takes its options with one dash or two.
        const char *name = arg[1] == '-' ? arg + 2 : arg + 1;
        const char *equals = std::strchr(name, '=');
        const size_t length = equals ? size_t(equals - name) : std::strlen(name);
        const QtOption *option = length > 0 ? qt_option(name, length) : nullptr;
        if (!option)
            return true;
        // In "-style fusion" the second word is the value; not skipped, it would count as a plain
        // word and keep the window from opening. With "-style" last, i simply passes argc.
        if (option->takes_value && !equals)
            ++i;
    }
    return false;
}
