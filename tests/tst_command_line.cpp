// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The command line of the real program, run as a user runs it: simple-dovrant --run, --list,
// --help and --version in a scratch working directory, starting probe scripts that record how
// and when they were started. And the box that reports failures to a person, shown in process
// (on the offscreen platform, through the tests' switch) and answered by the dialog driver.

#include "core/cli/command_line.h"
#include "core/cli/run_plan.h"
#include "core/profiles/entry_options.h"
#include "core/profiles/profile_files.h"
#include "probe_script.h"
#include "test_support.h"
#include "window_main.h"
#include "x_server.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace test_support;

namespace {

// Starts may not come early at all; how late they may come is wide, for a loaded machine (the
// precision itself is measured by bench_command_line).
constexpr double kEarly = 0.005;
// Just under the shortest pause the tests time (1 s): a start held up by a whole pause is
// still caught.
constexpr double kLate = 0.9;

const QString kTry = "Try 'simple-dovrant --help'.";
// The line after the failure of a file that lacks its execute bit, as in the window's box.
const QString kNotMarked = "It is not marked as a program: allow executing it in the file's "
                           "Properties, or run chmod +x on it.";

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The environment of a command started from a script: the tests' own, headless, and with no
// display, so that no box can be shown.
QProcessEnvironment scriptEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

// The bytes of a profile written as text: "<UTF-16>" or "<UTF-16BE>" at its beginning writes
// the rest in UTF-16 with its mark, little- or big-endian; "<NUL>" stands for a NUL byte and
// "<E9>" for that byte alone, which is not UTF-8 (Latin-1's e acute).
QByteArray profileBytes(const QString &text)
{
    if (text.startsWith("<UTF-16>"))
        return utf16Bytes(QString(text).replace("<NUL>", QChar(0)).mid(8));
    if (text.startsWith("<UTF-16BE>"))
        return utf16Bytes(QString(text).replace("<NUL>", QChar(0)).mid(10), true);
    return text.toUtf8().replace("<NUL>", QByteArray(1, '\0')).replace("<E9>", "\xE9");
}

QStringList lines(const QByteArray &bytes)
{
    QStringList result = QString::fromLocal8Bit(bytes).split('\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QStringList arg0s(const QList<probe::Run> &runs)
{
    QStringList names;
    for (const probe::Run &run : runs)
        names.append(run.arg0);
    return names;
}

// The pids of pid's children that have exited and not been collected.
QList<qint64> zombiesOf(qint64 pid)
{
    QList<qint64> zombies;
    const QStringList children =
        QString::fromLatin1(readFile(QString("/proc/%1/task/%1/children").arg(pid)).trimmed())
            .split(' ', Qt::SkipEmptyParts);
    for (const QString &child : children) {
        const QByteArray stat = readFile("/proc/" + child + "/stat");
        const int close = stat.lastIndexOf(')');
        if (close > 0 && stat.mid(close + 2, 1) == "Z")
            zombies.append(child.toLongLong());
    }
    return zombies;
}

// The files pid has mapped that belong to a GUI: Qt Gui and Qt Widgets, Qt's platform plugins,
// fontconfig and fonts.
QStringList guiMappings(qint64 pid)
{
    QStringList found;
    for (const QByteArray &line : readFile(QString("/proc/%1/maps").arg(pid)).split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(slash));
        if (file.contains("/libQt5Gui.") || file.contains("/libQt5Widgets.") ||
            file.contains("/platforms/") || file.contains("fontconfig") || file.endsWith(".ttf") ||
            file.endsWith(".otf") || file.endsWith(".pfb"))
            found.append(file);
    }
    found.removeDuplicates();
    return found;
}

// Standard error of this process goes to a file while it lives: not a terminal, and read back.
class CapturedStderr {
  public:
    explicit CapturedStderr(const QString &path) : path_(path)
    {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~CapturedStderr() { restore(); }
    QByteArray restore()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        return readFile(path_);
    }

  private:
    QString path_;
    int saved_ = -1;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void exitStatusAndReports_data();
    void exitStatusAndReports();
    void startedProgramsGetACleanStart();
    void startsFollowTheDelay_data();
    void startsFollowTheDelay();
    void planGivesEachEntryItsOptions_data();
    void planGivesEachEntryItsOptions();
    void entriesStartAsTheirOptionsSay_data();
    void entriesStartAsTheirOptionsSay();
    void stopRequestEndsTheSequence_data();
    void stopRequestEndsTheSequence();
    void oddProfileNamesRun_data();
    void oddProfileNamesRun();
    void listPrintsNamesInNaturalOrder_data();
    void listPrintsNamesInNaturalOrder();
    void listOfNoProfilesIsEmpty_data();
    void listOfNoProfilesIsEmpty();
    void helpAndVersion_data();
    void helpAndVersion();
    void outputThatCannotBeWrittenIsReported_data();
    void outputThatCannotBeWrittenIsReported();
    void runsWithNoDisplay_data();
    void runsWithNoDisplay();
    void noBoxWhereNoPlatformCanStart_data();
    void noBoxWhereNoPlatformCanStart();
    void commandLineLoadsNoGui_data();
    void commandLineLoadsNoGui();
    void windowWithoutItsModuleIsReported();
    void boxReportsProblemsAfterTheLastStart_data();
    void boxReportsProblemsAfterTheLastStart();
    void programsEndingWhileTheBoxIsOpenAreCollected();

  private:
    struct Outcome {
        int status = -1;
        bool crashed = true;
        QByteArray out;
        QByteArray err;
    };
    // Runs the program with arguments in the scratch directory and waits for its end.
    Outcome run(const QStringList &arguments,
                const QProcessEnvironment &environment = scriptEnvironment(),
                const QString &program = DOVRANT_PROGRAM);
    // text with $CWD replaced by the scratch directory's canonical path.
    QString expand(const QString &text) const;
    QStringList expand(const QStringList &texts) const;
    // Probe scripts bin/<name> logging to log_.
    void probes(const QStringList &names);

    std::unique_ptr<ScratchDir> scratch_;
    QString log_;
    QString cwd_;
};

void CommandLineTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    log_ = scratch_->filePath("probe.log");
    cwd_ = QFileInfo(scratch_->path()).canonicalFilePath();
}

void CommandLineTest::cleanup()
{
    // The in-process run's programs are this process's children: none may stay unreaped.
    const QList<qint64> zombies = probe::zombieChildrenLeft(30000);
    scratch_.reset();
    QVERIFY2(zombies.isEmpty(), "a started program was left unreaped for 30 s");
}

CommandLineTest::Outcome CommandLineTest::run(const QStringList &arguments,
                                              const QProcessEnvironment &environment,
                                              const QString &program)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch_->path());
    process.start(program, arguments);
    Outcome outcome;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.crashed = process.exitStatus() != QProcess::NormalExit;
    outcome.status = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

QString CommandLineTest::expand(const QString &text) const
{
    return QString(text).replace("$CWD", cwd_);
}

QStringList CommandLineTest::expand(const QStringList &texts) const
{
    QStringList result;
    for (const QString &text : texts)
        result.append(expand(text));
    return result;
}

void CommandLineTest::probes(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(probe::write("bin/" + name, log_));
}

void CommandLineTest::exitStatusAndReports_data()
{
    QTest::addColumn<QString>("profile"); // P's content; "<none>": no profiles folder at all
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("errors");  // standard error, line by line
    QTest::addColumn<QStringList>("started"); // the probes started, in order, as executed

    const QStringList runP = {"--run", "P", "--delay", "0"};
    const QString good = "$CWD/bin/a\n\n  bin/b \t\n";
    const QStringList both = {"$CWD/bin/a", "bin/b"};

    QTest::newRow("all started") << good << runP << 0 << QStringList() << both;
    QTest::newRow("an empty profile") << "" << runP << 0 << QStringList() << QStringList();
    QTest::newRow("one missing file")
        << "$CWD/bin/a\n$CWD/gone\nbin/b\n"
        << runP << 1 << QStringList{"simple-dovrant: Skipped '$CWD/gone': not an existing file"}
        << both;
    QTest::newRow("one not executable")
        << "bin/plain\n$CWD/bin/a\n"
        << runP << 1
        << QStringList{"simple-dovrant: Cannot start 'bin/plain': Error 13: " + systemError(EACCES),
                       kNotMarked}
        << QStringList{"$CWD/bin/a"};
    QTest::newRow("a line that is not UTF-8")
        << "$CWD/bin/a\n$CWD/bin/caf<E9>\nbin/b\n"
        << runP << 1
        << QStringList{"simple-dovrant: Skipped '$CWD/bin/caf" + QString(QChar(0xFFFD)) +
                       "': not UTF-8 text"}
        << both;
    // Today's line of a NUL is not cut there: "$CWD/bin/a" would start.
    const QString nul = QString(QChar(0x2400));
    QTest::newRow("a line holding a NUL")
        << "$CWD/bin/a<NUL>x\nbin/b\n<NUL><NUL>\n"
        << runP << 1
        << QStringList{"simple-dovrant: Skipped '$CWD/bin/a" + nul + "x': not UTF-8 text"}
        << QStringList{"bin/b"};
    // Read decoded, as the window shows it, and never written.
    for (const QString order : {"UTF-16", "UTF-16BE"}) {
        QTest::addRow("a %s profile", qPrintable(order))
            << "<" + order + ">$CWD/bin/a\r\n$CWD/gone\r\nbin/b\r\n"
            << runP << 1 << QStringList{"simple-dovrant: Skipped '$CWD/gone': not an existing file"}
            << both;
        QTest::addRow("a %s profile of programs that are there", qPrintable(order))
            << "<" + order + ">$CWD/bin/a\nbin/b" << runP << 0 << QStringList() << both;
        QTest::addRow("a %s profile with a NUL", qPrintable(order))
            << "<" + order + ">$CWD/bin/a<NUL>\nbin/b\n"
            << runP << 1
            << QStringList{"simple-dovrant: Skipped '$CWD/bin/a" + nul + "': not UTF-8 text"}
            << QStringList{"bin/b"};
    }
    QTest::newRow("a directory line")
        << "$CWD/bin\n$CWD/bin/a\n"
        << runP << 1 << QStringList{"simple-dovrant: Skipped '$CWD/bin': not an existing file"}
        << QStringList{"$CWD/bin/a"};
    // Skips are met when the profile is read, failures when their turn comes.
    QTest::newRow("reports in the order met")
        << "bin/plain\n$CWD/gone\nbin/b\n"
        << runP << 1
        << QStringList{"simple-dovrant: Skipped '$CWD/gone': not an existing file",
                       "simple-dovrant: Cannot start 'bin/plain': Error 13: " + systemError(EACCES),
                       kNotMarked}
        << QStringList{"bin/b"};
    // Lines of options are no program's lines: not skipped, and those that cannot be read are
    // told in one line each but are no failure. The probes named like two of them are not
    // started.
    const QString ignored = "simple-dovrant: Ignored '%1': options this version cannot read";
    QTest::newRow("options lines, not started though files of their names are there")
        << "# dovrant: delay=0\n$CWD/bin/a\n# dovrant: pause=1\nbin/b\n"
        << QStringList{"--run", "P"} << 0 << QStringList() << both;
    QTest::newRow("an options line that cannot be read")
        << "$CWD/bin/a\n  # dovrant: pause=soon \nbin/b\n"
        << runP << 0 << QStringList{ignored.arg("# dovrant: pause=soon")} << both;
    QTest::newRow("a delay line that cannot be read")
        << "# dovrant: delay=301\n$CWD/bin/a\n"
        << runP << 0 << QStringList{ignored.arg("# dovrant: delay=301")}
        << QStringList{"$CWD/bin/a"};
    // The options after a line naming no file are that line's, not those of the entry before
    // it: told with it as skipped, and not as bin/a's own that cannot be read.
    QTest::newRow("an options line after a missing entry")
        << "$CWD/bin/a\n$CWD/gone\n# dovrant: pause=soon\nbin/b\n"
        << runP << 1 << QStringList{"simple-dovrant: Skipped '$CWD/gone': not an existing file"}
        << both;
    QTest::newRow("reports of both kinds in file order")
        << "$CWD/gone\n$CWD/bin/a\n# dovrant: wait-for-window=0\n# note\nbin/b\n"
        << runP << 1
        << QStringList{"simple-dovrant: Skipped '$CWD/gone': not an existing file",
                       ignored.arg("# dovrant: wait-for-window=0"),
                       "simple-dovrant: Skipped '# note': not an existing file"}
        << both;
    QTest::newRow("unknown profile")
        << good << QStringList{"--run", "Q"} << 2
        << QStringList{"simple-dovrant: No profile 'Q' in $CWD/profiles"} << QStringList();
    QTest::newRow("no profiles folder")
        << "<none>" << runP << 2 << QStringList{"simple-dovrant: No profile 'P' in $CWD/profiles"}
        << QStringList();
    QTest::newRow("unreadable profile (a directory)")
        << "<directory>" << runP << 2
        << QStringList{"simple-dovrant: Cannot read profile 'P': " + systemError(EISDIR) + "."}
        << QStringList();
    // Names that would reach P.txt itself, were they used as paths: only plain names are.
    for (const QString &name : QStringList{"../profiles/P", "./P", "$CWD/profiles/P", "sub\\..\\P"})
        QTest::newRow(qPrintable("a name that is a path: " + name))
            << good << QStringList{"--run", name} << 2
            << QStringList{"simple-dovrant: No profile '" + name + "' in $CWD/profiles"}
            << QStringList();
    for (const QString &name : QStringList{".", "..", "", "a:b", "line\nbreak"})
        QTest::newRow(qPrintable("a name New Profile refuses: '" + name + "'"))
            << good << QStringList{"--run", name} << 2
            << QString("simple-dovrant: No profile '" + name + "' in $CWD/profiles").split('\n')
            << QStringList();

    const struct {
        const char *row;
        QStringList arguments;
        QString message;
    } usage[] = {
        // Named as typed, with its dashes.
        {"unknown option", {"--bogus"}, "Unknown option '--bogus'."},
        {"unknown option beside --run", {"--run", "P", "-x"}, "Unknown option '-x'."},
        {"unknown option with a value", {"--bogus=1", "--list"}, "Unknown option '--bogus'."},
        {"unknown option after a value like it", {"--run", "-x", "-x"}, "Unknown option '-x'."},
        {"unknown option with one dash", {"-bogus"}, "Unknown option '-bogus'."},
        {"two unknown options",
         {"--bogus", "-platform", "xcb", "-y", "--list"},
         "Unknown options: '--bogus', '-y'."},
        {"missing name", {"--run"}, "Missing value after '--run'."},
        {"missing delay", {"--run", "P", "--delay"}, "Missing value after '--delay'."},
        {"delay too long",
         {"--run", "P", "--delay", "301"},
         "Invalid delay '301': give a whole number of seconds from 0 to 300."},
        {"negative delay",
         {"--run", "P", "--delay=-1"},
         "Invalid delay '-1': give a whole number of seconds from 0 to 300."},
        {"fractional delay",
         {"--run", "P", "--delay", "1.5"},
         "Invalid delay '1.5': give a whole number of seconds from 0 to 300."},
        {"delay in words",
         {"--run", "P", "--delay", "soon"},
         "Invalid delay 'soon': give a whole number of seconds from 0 to 300."},
        {"delay without --run", {"--delay", "0"}, "Option '--delay' goes with '--run' only."},
        {"delay with --list",
         {"--list", "--delay", "0"},
         "Option '--delay' goes with '--run' only."},
        {"two actions",
         {"--list", "--run", "P"},
         "Options '--run' and '--list' cannot be given together."},
        {"help and version",
         {"--help", "--version"},
         "Options '--help' and '--version' cannot be given together."},
        {"two profiles", {"--run", "P", "--run", "P"}, "Option '--run' can be given only once."},
        {"two delays",
         {"--run", "P", "--delay", "0", "--delay", "1"},
         "Option '--delay' can be given only once."},
        {"an argument", {"P"}, "Unexpected argument 'P'."},
        {"an argument beside --run", {"--run", "P", "extra"}, "Unexpected argument 'extra'."},
        {"nothing to do",
         {"--"},
         "Nothing to do: give '--run', '--list', '--help' or '--version'."},
        {"nothing to do but --no-dialog",
         {"--no-dialog"},
         "Option '--no-dialog' goes with '--run' only."},
        {"--no-dialog with --list",
         {"--list", "--no-dialog"},
         "Option '--no-dialog' goes with '--run' only."},
        // Windows' way of asking for the help is one action like the others.
        {"/? beside --list",
         {"--list", "/?"},
         "Options '--list' and '/?' cannot be given together."},
        {"/? twice", {"/?", "/?"}, "Unexpected argument '/?'."},
        {"/? beside another argument", {"/?", "P"}, "Unexpected argument '/?'."},
    };
    for (const auto &row : usage)
        QTest::newRow(qPrintable(QString("usage error: ") + row.row))
            << good << row.arguments << 2 << QStringList{"simple-dovrant: " + row.message, kTry}
            << QStringList();
}

void CommandLineTest::exitStatusAndReports()
{
    QFETCH(QString, profile);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, started);

    probes({"a", "b"});
    // Programs named as lines of options are: such a line still starts nothing.
    for (const char *line : {"# dovrant: delay=0", "# dovrant: pause=1"})
        QVERIFY(probe::write(line, log_));
    touch("bin/plain");
    if (profile == "<directory>")
        QVERIFY(QDir().mkpath("profiles/P.txt"));
    else if (profile != "<none>")
        // The program named with <E9> is there.
        QVERIFY(writeFile("profiles/P.txt", profileBytes(expand(profile))));
    if (profile.contains("<E9>")) {
        const int fd = ::open("bin/caf\xE9", O_WRONLY | O_CREAT, 0755);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    const QByteArray before = readFile("profiles/P.txt");

    const Outcome outcome = run(expand(arguments));
    QVERIFY(!outcome.crashed);
    QCOMPARE(lines(outcome.err), expand(errors));
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.out, QByteArray());
    // A program started by mistake would have written its record by then. Programs started
    // back to back write their records in any order (the order is tested with a delay).
    QStringList programs = arg0s(probe::waitForRuns(log_, std::max(1, int(started.size())),
                                                    started.isEmpty() ? 300 : 10000));
    programs.sort();
    started = expand(started);
    started.sort();
    QCOMPARE(programs, started);
    // Nothing written: the profile stays as it was, and a missing folder is not made.
    QCOMPARE(QFileInfo::exists("profiles"), profile != "<none>");
    QCOMPARE(readFile("profiles/P.txt"), before);
}

void CommandLineTest::startedProgramsGetACleanStart()
{
    probes({"with space", "b"});
    QVERIFY(writeFile("profiles/P.txt", expand("$CWD/bin/with space\nbin/b\n").toUtf8()));
    const QString value = QString::fromUtf8("from the caller: spaces, 'quotes' and caf\xC3\xA9");
    QProcessEnvironment environment = scriptEnvironment();
    environment.insert(probe::kEnvName, value);
    // Started as untidily as a script may start it: descriptors 7 and 200 open and inherited,
    // SIGPIPE ignored.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch_->path());
    process.start("bash", {"-c", "exec 7</dev/null 200</dev/null; trap '' PIPE; exec \"$0\" \"$@\"",
                           DOVRANT_PROGRAM, "--run", "P", "--delay", "0"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);

    const QList<probe::Run> runs = probe::waitForRuns(log_, 2);
    QStringList programs = arg0s(runs);
    programs.sort();
    QCOMPARE(programs, QStringList({cwd_ + "/bin/with space", "bin/b"}));
    for (const probe::Run &run : runs) {
        const QStringList problems =
            probe::cleanStartProblems(run, run.arg0, cwd_, value, {7, 200});
        // The launcher runs in this test's session, which the check above tells apart.
        QVERIFY2(problems.isEmpty(), qPrintable(run.arg0 + ": " + problems.join("; ")));
    }
}

void CommandLineTest::startsFollowTheDelay_data()
{
    QTest::addColumn<QStringList>("delay"); // the --delay arguments
    QTest::addColumn<QByteArray>("top");    // the lines before the programs
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("count");
    QTest::newRow("0") << QStringList{"--delay", "0"} << QByteArray() << 0.0 << 3;
    QTest::newRow("1") << QStringList{"--delay=1"} << QByteArray() << 1.0 << 3;
    QTest::newRow("the default, 5") << QStringList() << QByteArray() << 5.0 << 2;
    // The profile's own delay, unless --delay is given. Were 5 or 300 taken instead, the starts
    // would come late by far more than the tolerance.
    QTest::newRow("the profile's, 1")
        << QStringList() << QByteArray("# dovrant: delay=1\n") << 1.0 << 3;
    QTest::newRow("the profile's, 0")
        << QStringList() << QByteArray("# dovrant: delay=0\n") << 0.0 << 3;
    QTest::newRow("--delay 0 over the profile's 300")
        << QStringList{"--delay", "0"} << QByteArray("# dovrant: delay=300\n") << 0.0 << 3;
    QTest::newRow("--delay=1 over the profile's 0")
        << QStringList{"--delay=1"} << QByteArray("# dovrant: delay=0\n") << 1.0 << 3;
}

void CommandLineTest::startsFollowTheDelay()
{
    QFETCH(QStringList, delay);
    QFETCH(QByteArray, top);
    QFETCH(double, seconds);
    QFETCH(int, count);
    QByteArray profile = top;
    for (int i = 0; i < count; ++i) {
        probes({QString::number(i)});
        profile += "bin/" + QByteArray::number(i) + "\n";
    }
    QVERIFY(writeFile("profiles/P.txt", profile));

    const double begun = probe::now();
    const Outcome outcome = run(QStringList{"--run", "P"} + delay);
    const double ended = probe::now();
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);

    // Programs started back to back may write their records in any order.
    QList<probe::Run> runs = probe::waitForRuns(log_, count);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const probe::Run &a, const probe::Run &b) { return a.time < b.time; });
    QCOMPARE(runs.size(), count);
    QVERIFY2(runs[0].time - begun < 1.5, "the first program started late");
    for (int i = 0; i < count; ++i) {
        if (seconds > 0)
            QCOMPARE(runs[i].arg0, "bin/" + QString::number(i));
        // Never early: the sequence began after the process did. Late by little: measured
        // from the first start, the program's own start-up left out.
        const double sinceBegun = runs[i].time - begun;
        QVERIFY2(sinceBegun >= i * seconds - kEarly,
                 qPrintable(QString("start %1 came %2 s after the launcher was started")
                                .arg(i)
                                .arg(sinceBegun)));
        const double offset = runs[i].time - runs[0].time;
        QVERIFY2(offset <= i * seconds + kLate,
                 qPrintable(QString("start %1 came %2 s after the first").arg(i).arg(offset)));
    }
    // The process ends right after its last start.
    QVERIFY2(ended - runs.last().time < kLate,
             qPrintable(QString("exited %1 s after the last start").arg(ended - runs.last().time)));
}

void CommandLineTest::planGivesEachEntryItsOptions_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QStringList>("arguments"); // after --run P
    QTest::addColumn<QStringList>("entries");   // "PATH | its options line as written"
    QTest::addColumn<int>("delay");
    QTest::addColumn<QStringList>("reports"); // "Kind: text"

    const QStringList none;
    const QByteArray p10 = "# dovrant: pause=10";
    const QByteArray args = R"(# dovrant: skip-if-running arguments="-x \"y\"")";
    QTest::newRow("each entry its own")
        << "bin/a\n" + p10 + "\nbin/b\n" + args + "\n"
        << none << QStringList{"bin/a | " + p10, "bin/b | " + args} << 5 << none;
    QTest::newRow("after a comment, still the entry's")
        << "bin/a\n# note\n" + p10 + "\n"
        << none << QStringList{"bin/a | " + p10} << 5 << QStringList{"NotAFile: # note"};
    QTest::newRow("the first of two") << "bin/a\n" + p10 + "\n" + args + "\n"
                                      << none << QStringList{"bin/a | " + p10} << 5 << none;
    // The options after a line that names no file are that line's: bin/a gets none of them.
    QTest::newRow("after a missing entry, not the entry's before it")
        << "bin/a\n$CWD/gone\n" + p10 + "\nbin/b\n"
        << none << QStringList{"bin/a | ", "bin/b | "} << 5 << QStringList{"NotAFile: $CWD/gone"};
    QTest::newRow("after a line that is not UTF-8, not the entry's before it")
        << "bin/a\nbin/caf\xE9\n" + p10 + "\n"
        << none << QStringList{"bin/a | "} << 5
        << QStringList{"NotUtf8: bin/caf" + QString(QChar(0xFFFD))};
    QTest::newRow("a broken line: none set, told")
        << QByteArray("bin/a\n# dovrant: pause=soon\nbin/b\n") << none
        << QStringList{"bin/a | ", "bin/b | "} << 5
        << QStringList{"Ignored: # dovrant: pause=soon"};
    QTest::newRow("a broken line of a missing entry: not told again")
        << QByteArray("$CWD/gone\n# dovrant: pause=soon\nbin/a\n") << none
        << QStringList{"bin/a | "} << 5 << QStringList{"NotAFile: $CWD/gone"};
    QTest::newRow("bytes that are not UTF-8 on an options line: ignored, told")
        << QByteArray("bin/a\n# dovrant: folder=\"/caf\xE9\"\n") << none << QStringList{"bin/a | "}
        << 5 << QStringList{"Ignored: # dovrant: folder=\"/caf" + QString(QChar(0xFFFD)) + "\""};
    // The profile's delay, and --delay over it, even --delay 5.
    const QByteArray d2 = "# dovrant: delay=2\n";
    QTest::newRow("the profile's delay") << d2 + "bin/a\n"
                                         << none << QStringList{"bin/a | "} << 2 << none;
    QTest::newRow("--delay over it")
        << d2 + "bin/a\n"
        << QStringList{"--delay", "7"} << QStringList{"bin/a | "} << 7 << none;
    QTest::newRow("--delay 5 over it")
        << d2 + "bin/a\n"
        << QStringList{"--delay", "5"} << QStringList{"bin/a | "} << 5 << none;
    QTest::newRow("after the top's comment")
        << "# note\n" + d2 + "bin/a\n"
        << none << QStringList{"bin/a | "} << 2 << QStringList{"NotAFile: # note"};
    QTest::newRow("with other keys on it") << QByteArray("# dovrant: x=1 delay=2\nbin/a\n") << none
                                           << QStringList{"bin/a | "} << 2 << none;
    QTest::newRow("a broken delay line: the default, told")
        << QByteArray("# dovrant: delay=301\nbin/a\n") << none << QStringList{"bin/a | "} << 5
        << QStringList{"Ignored: # dovrant: delay=301"};
    QTest::newRow("a delay line after an entry is the entry's")
        << "bin/a\n" + d2 << none << QStringList{"bin/a | # dovrant: delay=2"} << 5 << none;
    QTest::newRow("a delay line after a missing entry at the top is that entry's")
        << "$CWD/gone\n" + d2 + "bin/a\n"
        << none << QStringList{"bin/a | "} << 5 << QStringList{"NotAFile: $CWD/gone"};
    QTest::newRow("an entry's keys at the top: no delay")
        << QByteArray("# dovrant: pause=3\nbin/a\n") << none << QStringList{"bin/a | "} << 5
        << none;
}

// What --run starts, from a profile as it reads it: each entry with its own options, the delay,
// and what it tells of, in file order.
void CommandLineTest::planGivesEachEntryItsOptions()
{
    QFETCH(QByteArray, profile);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QFETCH(int, delay);
    QFETCH(QStringList, reports);
    probes({"a", "b"});
    QVERIFY(writeFile("profiles/P.txt", profile.replace("$CWD", cwd_.toUtf8())));
    const ProfileFile file = read_profile_file("profiles/P.txt", true);
    CommandLineParser parser;
    CommandLineRequest request;
    QString error;
    QVERIFY2(
        parser.parse(QStringList{"simple-dovrant", "--run", "P"} + arguments, &request, &error),
        qPrintable(error));

    const RunPlan plan = plan_run(file, request);
    QStringList planned;
    for (const LaunchEntry &entry : plan.entries)
        planned.append(entry.path + " | " + entry_options_line(entry.options));
    QCOMPARE(planned, expand(entries));
    QCOMPARE(plan.delay, delay);
    QStringList told;
    for (const RunPlan::Report &report : plan.reports)
        told.append(QString(report.kind == RunPlan::Report::Ignored   ? "Ignored: "
                            : report.kind == RunPlan::Report::NotUtf8 ? "NotUtf8: "
                                                                      : "NotAFile: ") +
                    report.text);
    QCOMPARE(told, expand(reports));
}

void CommandLineTest::entriesStartAsTheirOptionsSay_data()
{
    // P's lines; $CWD the scratch folder, $CHILD the window helper. bin/held is a script that
    // runs while the test does, bin/maps notes whether the launcher had an X library mapped
    // when it started it (and is added last, with a pause after it, so that the launcher
    // still runs when it looks).
    QTest::addColumn<QString>("profile");
    // "x": an X server of the test's own; "wayland": a Wayland session's variables alone.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("errors"); // standard error, line by line
    QTest::addColumn<QString>("mapped");     // what bin/maps noted
    const QString waits = "# dovrant: wait-for-window=10 arguments=\"stamp=$CWD/mapped "
                          "map_after_ms=1000\"\n";
    QTest::newRow("a program running already")
        << "$CWD/bin/held\n# dovrant: skip-if-running\n"
        << "x" << QStringList{"simple-dovrant: '$CWD/bin/held' already runs: not started."} << "no";
    QTest::newRow("every option but the wait: no X library")
        << "bin/a\n# dovrant: pause=0 skip-if-running arguments=\"-x 'y z'\" folder=\"bin\"\n"
        << "x" << QStringList() << "no";
    QTest::newRow("a wait for a window")
        << "$CHILD\n" + waits << "x"
        << QStringList{"simple-dovrant: Waiting for the window of '$CHILD'."} << "yes";
    QTest::newRow("a wait that cannot be done, told once")
        << "bin/a\n# dovrant: wait-for-window=5\nbin/b\n# dovrant: wait-for-window=5\n"
        << "wayland"
        << QStringList{"simple-dovrant: Not waiting for windows: a Wayland session does not "
                       "tell which program a window is of"}
        << "no";
}

void CommandLineTest::entriesStartAsTheirOptionsSay()
{
    QFETCH(QString, profile);
    QFETCH(QString, display);
    QFETCH(QStringList, errors);
    QFETCH(QString, mapped);
    probes({"a", "b"});
    QVERIFY(writeScript("bin/maps", "#!/bin/bash\nnow=${EPOCHREALTIME/,/.}\n"
                                    "if grep -q '/libxcb\\.so' /proc/$PPID/maps; then m=yes; "
                                    "else m=no; fi\necho \"$m $now\" > '" +
                                        scratch_->filePath("maps.log").toUtf8() + "'\n"));
    const QString held_log = scratch_->filePath("held.log");
    QVERIFY(writeScript("bin/held",
                        "#!/bin/bash\necho started >> '" + held_log.toUtf8() + "'\nsleep 60\n"));
    QProcess held;
    held.start(scratch_->filePath("bin/held"), QStringList());
    QVERIFY(held.waitForStarted());
    QTRY_VERIFY(!readFile(held_log).isEmpty());
    const auto expanded = [this](QString text) {
        return expand(text.replace("$CHILD", DOVRANT_WINDOW_CHILD));
    };
    QVERIFY(writeFile("profiles/P.txt",
                      expanded(profile + "bin/maps\n# dovrant: pause=1\nbin/a\n").toUtf8()));

    std::unique_ptr<XServer> server;
    QProcessEnvironment environment = scriptEnvironment();
    if (display == "x") {
        server = std::make_unique<XServer>();
        if (!server->isRunning())
            QSKIP(qPrintable(server->whyNot()));
        environment.insert("DISPLAY", server->display());
    } else {
        environment.insert("WAYLAND_DISPLAY", "wayland-dovrant-test");
    }
    const Outcome outcome = run({"--run", "P", "--delay", "0"}, environment);
    held.kill();
    held.waitForFinished();
    test_support::endStartedPrograms();
    QVERIFY(!outcome.crashed);
    QStringList expected;
    for (const QString &line : errors)
        expected.append(expanded(line));
    QCOMPARE(lines(outcome.err), expected);
    // What an option made of a start is no failure.
    QCOMPARE(outcome.status, 0);
    QTRY_VERIFY(readFile("maps.log").contains('\n'));
    const QList<QByteArray> noted = readFile("maps.log").trimmed().split(' ');
    QCOMPARE(QString::fromLatin1(noted.value(0)), mapped);
    // The program running already was not started again.
    QCOMPARE(readFile(held_log).count('\n'), 1);
    if (profile.contains("map_after_ms")) {
        // bin/maps came once the window was mapped, not at the limit (10 s).
        const double map = test_support::mappedAt(scratch_->filePath("mapped"));
        QVERIFY(map > 0);
        const double after = noted.value(1).toDouble() - map;
        QVERIFY2(after >= -0.05 && after <= kLate,
                 qPrintable(QString("bin/maps started %1 s after the window's map").arg(after)));
    }
}

void CommandLineTest::stopRequestEndsTheSequence_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ignoredByCaller");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    // A background job of a shell script: the shell has it ignore SIGINT, and so it does.
    QTest::newRow("SIGINT ignored by the caller") << int(SIGINT) << true;
}

void CommandLineTest::stopRequestEndsTheSequence()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredByCaller);
    probes({"a", "c"});
    // One that runs on: it notes its pid and sleeps.
    QVERIFY(writeScript("bin/sleeper", "#!/bin/bash\necho $$ > sleeper.pid.new\n"
                                       "mv sleeper.pid.new sleeper.pid\nexec sleep 60\n"));
    QVERIFY(writeFile("profiles/P.txt", "bin/a\nbin/sleeper\nbin/c\n"));

    QProcess process;
    process.setProcessEnvironment(scriptEnvironment());
    process.setWorkingDirectory(scratch_->path());
    const QString trap = ignoredByCaller ? "trap '' INT; " : "";
    process.start(
        "bash", {"-c", trap + "exec \"$0\" \"$@\"", DOVRANT_PROGRAM, "--run", "P", "--delay", "2"});
    QVERIFY(process.waitForStarted());
    const qint64 launcher = process.processId();

    // Between the first and the second start: the first program, which exits at once, is
    // collected, and nothing of a GUI is loaded, not even Qt Gui or Widgets.
    const QList<probe::Run> first = probe::waitForRuns(log_, 1);
    QCOMPARE(arg0s(first), QStringList{"bin/a"});
    QTRY_VERIFY2_WITH_TIMEOUT(!probe::processExists(first[0].pid),
                              "the program that exited stays a zombie", 1500);
    QCOMPARE(zombiesOf(launcher), QList<qint64>());
    QCOMPARE(guiMappings(launcher), QStringList());

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists("sleeper.pid"), 10000);
    const qint64 sleeper = readFile("sleeper.pid").trimmed().toLongLong();
    QVERIFY(sleeper > 0);
    ::kill(pid_t(launcher), signal);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(process.waitForFinished(10000));
    const bool sleeperRuns = probe::processExists(sleeper);
    ::kill(pid_t(sleeper), SIGKILL);

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QVERIFY2(sleeperRuns, "a program already started was stopped with the launcher");
    if (ignoredByCaller) {
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(arg0s(probe::waitForRuns(log_, 2)), QStringList({"bin/a", "bin/c"}));
    } else {
        QCOMPARE(process.exitCode(), 128 + signal);
        QVERIFY2(clock.elapsed() < kLate * 1000, "the launcher took long to stop");
        QCOMPARE(arg0s(probe::runs(log_)), QStringList{"bin/a"});
    }
}

void CommandLineTest::oddProfileNamesRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    const QString dash = "-x";
    QTest::newRow("spaces") << "my work" << QStringList{"--run", "my work"};
    QTest::newRow("white space around") << " padded\t" << QStringList{"--run", " padded\t"};
    QTest::newRow("quotes") << "it's \"quoted\"" << QStringList{"--run", "it's \"quoted\""};
    const QString accented = QString::fromUtf8("caf\xC3\xA9 \xE2\x98\x95 \xD0\xB4");
    QTest::newRow("non-ASCII") << accented << QStringList{"--run", accented};
    QTest::newRow("markup") << "<i>it & more" << QStringList{"--run", "<i>it & more"};
    QTest::newRow("a leading dash, --run=-x") << dash << QStringList{"--run=" + dash};
    QTest::newRow("a leading dash, --run -x") << dash << QStringList{"--run", dash};
    QTest::newRow("named like an option") << "--list" << QStringList{"--run=--list"};
}

void CommandLineTest::oddProfileNamesRun()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    probes({"a"});
    QVERIFY(writeFile("profiles/" + name + ".txt", "bin/a\n"));
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(arg0s(probe::waitForRuns(log_, 1)), QStringList{"bin/a"});
}

void CommandLineTest::listPrintsNamesInNaturalOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("C.UTF-8") << "C.UTF-8";
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8";
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8";
}

void CommandLineTest::listPrintsNamesInNaturalOrder()
{
    QFETCH(QString, locale);
    const QStringList files = {"Work.txt",
                               ".hidden.txt",
                               "my work.txt",
                               "it's \"quoted\".txt",
                               QString::fromUtf8("caf\xC3\xA9.txt"),
                               "-x.txt",
                               "--list.txt",
                               "Profile 10.txt",
                               "profile 3.txt",
                               "Profile 2.txt",
                               "notes.TXT",
                               "Work.txt.bak",
                               "plain",
                               "line\nbreak.txt",
                               ".txt",
                               "..txt",
                               "...txt"};
    for (const QString &file : files)
        QVERIFY(writeFile("profiles/" + file, "bin/a\n"));
    QVERIFY(QDir().mkpath("profiles/a folder.txt"));
    QVERIFY(QFile::link("Work.txt", "profiles/link.txt"));
    QVERIFY(QFile::link("nowhere", "profiles/broken.txt"));

    // The window's order: every kind of entry ending in ".txt", but for the names --run
    // refuses, punctuation before letters, letter case aside and numbers by their value.
    const QByteArray expected = QByteArray("--list\n-x\n.hidden\na folder\nbroken\n") +
                                "caf\xC3\xA9\nit's \"quoted\"\nlink\nmy work\n" +
                                "Profile 2\nprofile 3\nProfile 10\nWork\n";
    QProcessEnvironment environment = scriptEnvironment();
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    const Outcome outcome = run({"--list"}, environment);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, expected);
}

void CommandLineTest::listOfNoProfilesIsEmpty_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("no profiles folder") << false;
    QTest::newRow("an empty profiles folder") << true;
}

void CommandLineTest::listOfNoProfilesIsEmpty()
{
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir().mkdir("profiles"));
    const Outcome outcome = run({"--list"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QFileInfo::exists("profiles"), folder);
}

void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("-v") << QStringList{"-v"} << false;
    QTest::newRow("beside Qt's -platform")
        << QStringList{"-platform", "offscreen", "--version"} << false;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("/?, as on Windows") << QStringList{"/?"} << true;
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QVERIFY(!QFileInfo::exists("profiles"));
    if (!help) {
        // The first line as scripts read it, then the copyright and the licence, GNU's way.
        QCOMPARE(outcome.out,
                 QByteArray("simple-dovrant 1.0.0\n"
                            "Copyright (C) 2026 The Simple Dovrant authors\n"
                            "License GPLv3+: GNU GPL version 3 or later "
                            "<https://gnu.org/licenses/gpl.html>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n"));
        return;
    }
    // The manual page tells the licence; the help does not repeat it.
    QVERIFY2(!outcome.out.contains("GPL"), outcome.out.constData());
    const QStringList text = lines(outcome.out);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.first().startsWith("Usage: simple-dovrant "), qPrintable(text.first()));
    QVERIFY2(text.contains(cwd_ + "/profiles"), "the help does not say where profiles are read");
    // Each option on one line of its own, with its description.
    const int options = text.indexOf("Options:");
    QVERIFY(options > 0);
    const QStringList optionLines = text.mid(options + 1);
    const QStringList expected = {"--run <name>", "--delay <seconds>", "--no-dialog",
                                  "--list",       "-h, --help",        "-v, --version"};
    QCOMPARE(optionLines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString line = optionLines[i].trimmed();
        QVERIFY2(line.startsWith(expected[i] + "  ") && line.size() > expected[i].size() + 10,
                 qPrintable(optionLines[i]));
    }
}

void CommandLineTest::outputThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--list") << QStringList{"--list"};
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("--version") << QStringList{"--version"};
}

void CommandLineTest::outputThatCannotBeWrittenIsReported()
{
    QFETCH(QStringList, arguments);
    QVERIFY(writeFile("profiles/P.txt", "bin/a\n"));
    // A full disk: every write to /dev/full fails with ENOSPC.
    QProcess process;
    process.setProcessEnvironment(scriptEnvironment());
    process.setWorkingDirectory(scratch_->path());
    process.start("bash",
                  QStringList{"-c", "exec \"$0\" \"$@\" > /dev/full", DOVRANT_PROGRAM} + arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(
        lines(process.readAllStandardError()),
        QStringList{"simple-dovrant: Cannot write to standard output: " + systemError(ENOSPC)});
    QCOMPARE(process.exitCode(), 1);
}

void CommandLineTest::runsWithNoDisplay_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("status");
    QTest::newRow("all started") << "bin/a\n" << 0;
    QTest::newRow("one missing file") << "bin/a\ngone\n" << 1;
}

void CommandLineTest::runsWithNoDisplay()
{
    QFETCH(QString, profile);
    QFETCH(int, status);
    probes({"a"});
    QVERIFY(writeFile("profiles/P.txt", profile.toUtf8()));
    // The X11 platform with no X server: any GUI made on it would abort the program.
    QProcessEnvironment environment = scriptEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const Outcome outcome = run({"--run", "P", "--delay", "0"}, environment);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.status, status);
    QCOMPARE(arg0s(probe::waitForRuns(log_, 1)), QStringList{"bin/a"});
}

void CommandLineTest::noBoxWhereNoPlatformCanStart_data()
{
    // Each an environment variable's value; "" leaves it unset.
    QTest::addColumn<QString>("display");
    // A name in XDG_RUNTIME_DIR: "gone" is no file at all, "stale" the socket file of a
    // compositor that ended.
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("failedStart"); // else the profile is missing
    // A display nobody serves: no server's socket is there (checked in the test).
    const QStringList displays = {"", ":9871"};
    const QStringList waylands = {"", "gone", "stale"};
    const QStringList sessions = {"", "x11", "wayland"};
    const QStringList platforms = {"", "xcb", "wayland", "wayland;xcb", "nosuchplatform"};
    for (const QString &display : displays)
        for (const QString &wayland : waylands)
            for (const QString &session : sessions)
                for (const QString &platform : platforms)
                    for (const bool failedStart : {false, true}) {
                        const QString name =
                            QString("DISPLAY=%1 WAYLAND_DISPLAY=%2 XDG_SESSION_TYPE=%3 "
                                    "QT_QPA_PLATFORM=%4 %5")
                                .arg(display, wayland, session, platform,
                                     failedStart ? "failed start" : "missing profile");
                        QTest::newRow(qPrintable(name))
                            << display << wayland << session << platform << failedStart;
                    }
}

void CommandLineTest::noBoxWhereNoPlatformCanStart()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, session);
    QFETCH(QString, platform);
    QFETCH(bool, failedStart);
    QVERIFY2(!QFileInfo::exists("/tmp/.X11-unix/X9871"), "an X server serves display :9871");
    probes({"a"});
    touch("bin/plain");
    QVERIFY(writeFile("profiles/P.txt", "bin/a\nbin/plain\n"));
    const QString runtime = scratch_->filePath("runtime");
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (wayland == "stale") {
        // Bound, and closed without unlinking, as a compositor that was killed leaves it.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtime + "/stale");
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
        QCOMPARE(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    // As from a menu or a login entry: standard error is a pipe, so a box would be shown if
    // it could be.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
          "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM_PLUGIN_PATH"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    const QStringList values = {display, wayland, session, platform};
    const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};
    for (int i = 0; i < values.size(); ++i) {
        if (!values[i].isEmpty())
            environment.insert(names[i], values[i]);
    }
    const Outcome outcome = run({"--run", failedStart ? "P" : "Nope", "--delay", "0"}, environment);
    QVERIFY2(!outcome.crashed, outcome.err.constData());
    // Standard error alone tells, and nothing of Qt's platforms speaks there.
    const QStringList expected =
        failedStart ? QStringList{"simple-dovrant: Cannot start 'bin/plain': Error 13: " +
                                      systemError(EACCES),
                                  kNotMarked}
                    : expand(QStringList{"simple-dovrant: No profile 'Nope' in $CWD/profiles"});
    QCOMPARE(lines(outcome.err), expected);
    QCOMPARE(outcome.status, failedStart ? 1 : 2);
    if (failedStart)
        QCOMPARE(arg0s(probe::waitForRuns(log_, 1)), QStringList{"bin/a"});
}

void CommandLineTest::commandLineLoadsNoGui_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // A person's display, on which a box could be shown (standard error is a pipe).
    QTest::addColumn<bool>("display");
    QTest::newRow("--run") << QStringList{"--run", "P", "--delay", "0"} << 0 << false;
    QTest::newRow("--run with a failure, no display")
        << QStringList{"--run", "Q", "--delay", "0"} << 1 << false;
    // For scripts and scheduled tasks in a desktop session: no box, whatever the streams.
    QTest::newRow("--run with a failure, a display and --no-dialog")
        << QStringList{"--run", "Q", "--delay", "0", "--no-dialog"} << 1 << true;
    QTest::newRow("--run of a missing profile, a display and --no-dialog")
        << QStringList{"--no-dialog", "--run", "Gone"} << 2 << true;
    QTest::newRow("--list") << QStringList{"--list"} << 0 << false;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << false;
    QTest::newRow("/?") << QStringList{"/?"} << 0 << false;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << false;
    QTest::newRow("usage error") << QStringList{"--bogus"} << 2 << false;
}

void CommandLineTest::commandLineLoadsNoGui()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, display);
    probes({"a"});
    QVERIFY(writeFile("profiles/P.txt", "bin/a\n"));
    QVERIFY(writeFile("profiles/Q.txt", "bin/a\ngone\n"));
    // The dynamic loader names every library it loads, linked or opened later (glibc's
    // LD_DEBUG=files, on standard error).
    QProcessEnvironment environment = scriptEnvironment();
    environment.insert("LD_DEBUG", "files");
    if (display) {
        // The box would be shown offscreen, and wait there for a person.
        environment.insert("DISPLAY", ":0");
        environment.insert("DOVRANT_TEST_BOX_OFFSCREEN", "1");
    }
    const Outcome outcome = run(arguments, environment);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.status, status);
    QVERIFY2(outcome.err.contains("libQt5Core.so"), "the loader's trace was not seen");
    for (const char *library : {"libQt5Gui.so", "libQt5Widgets.so", "simple-dovrant-window"})
        QVERIFY2(!outcome.err.contains(library), library);
}

void CommandLineTest::windowWithoutItsModuleIsReported()
{
    // The executable alone, away from the window's module it was built with.
    QVERIFY(QDir(cwd_).mkdir("alone"));
    const QString program = cwd_ + "/alone/simple-dovrant";
    QVERIFY(QFile::copy(DOVRANT_PROGRAM, program));
    QProcessEnvironment environment = scriptEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const Outcome outcome = run({}, environment, program);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.status, 1);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(outcome.err).split('\n')) {
        if (line.startsWith("simple-dovrant: "))
            lines.append(line);
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("simple-dovrant: Cannot load the window: "), qPrintable(lines[0]));
    // It names a place where the module was looked for.
    QVERIFY2(lines[0].contains("simple-dovrant-window"), qPrintable(lines[0]));
}

void CommandLineTest::boxReportsProblemsAfterTheLastStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("profile");       // "<directory>": the profile's file is a folder
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("text");          // empty: no box
    QTest::addColumn<QStringList>("errors");    // standard error, line by line
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lastStart"); // when the last start is due, with a delay of 1 s
    QTest::addColumn<QStringList>("started");
    const QString accessError = "Error 13: " + systemError(EACCES);
    const QStringList both = {"bin/a", "bin/b"};
    const QStringList runP = {"--run", "P", "--delay", "1"};
    const QString skip = "Skipped '$CWD/gone': not an existing file";
    const QString failure = "Cannot start 'bin/plain': " + accessError;
    // The lines passed over are listed under a heading of their own, after the failures.
    const QString notFound = "\n\nNot found, passed over:\n";
    QTest::newRow("a skip and a failure")
        << "P"
        << "bin/plain\n$CWD/gone\nbin/a\nbin/b\n"
        << runP
        << "Could not start 2 of 4 programs of profile 'P':\n\n" + failure + "\n" + kNotMarked +
               notFound + "$CWD/gone"
        << QStringList{skip, failure, kNotMarked} << 1 << 2 << both;
    QTest::newRow("markup, shown as it is")
        << "<i>x & y"
        << "<i>gone\nbin/a\nbin/b\n"
        << QStringList{"--run", "<i>x & y", "--delay", "1"}
        << "Could not start 1 of 3 programs of profile '<i>x & y':" + notFound + "<i>gone"
        << QStringList{"Skipped '<i>gone': not an existing file"} << 1 << 1 << both;
    // A line that is not text, its NUL shown, is passed over too; so are missing programs of a
    // UTF-16 profile (<UTF-16> stands for the profile written so, with its mark).
    const QString nulLine = "bin/a" + QString(QChar(0x2400)) + "more";
    QTest::newRow("a line holding a NUL, and a failure")
        << "P"
        << "bin/a<NUL>more\nbin/plain\nbin/b\n"
        << runP
        << "Could not start 2 of 3 programs of profile 'P':\n\n" + failure + "\n" + kNotMarked +
               notFound + nulLine
        << QStringList{"Skipped '" + nulLine + "': not UTF-8 text", failure, kNotMarked} << 1 << 1
        << QStringList{"bin/b"};
    QTest::newRow("a UTF-16 profile: a skip and a failure")
        << "P"
        << "<UTF-16>bin/plain\r\n$CWD/gone\r\nbin/a\r\nbin/b\r\n"
        << runP
        << "Could not start 2 of 4 programs of profile 'P':\n\n" + failure + "\n" + kNotMarked +
               notFound + "$CWD/gone"
        << QStringList{skip, failure, kNotMarked} << 1 << 2 << both;
    // Quoted with its middle left out, in the box and on standard error alike.
    const QString huge = "huge/" + QString(10 * 1024 * 1024, 'x') + "/end";
    const QString hugeSkipped =
        "Skipped '" + huge.left(149) + QChar(0x2026) + huge.right(150) + "': not an existing file";
    QTest::newRow("a 10 MB line") << "P" << huge + "\nbin/a\nbin/b\n"
                                  << runP
                                  << "Could not start 1 of 3 programs of profile 'P':" + notFound +
                                         huge.left(149) + QChar(0x2026) + huge.right(150)
                                  << QStringList{hugeSkipped} << 1 << 1 << both;
    QTest::newRow("all started: no box") << "P"
                                         << "bin/a\nbin/b\n"
                                         << runP << "" << QStringList() << 0 << 1 << both;
    // What a login entry of a profile renamed or deleted by hand meets.
    const QString noProfile = "No profile 'Gone' in $CWD/profiles";
    QTest::newRow("no such profile") << "P"
                                     << "bin/a\n"
                                     << QStringList{"--run", "Gone"} << noProfile
                                     << QStringList{noProfile} << 2 << 0 << QStringList();
    const QString notPlain = "No profile '../profiles/P' in $CWD/profiles";
    QTest::newRow("a name that is a path") << "P"
                                           << "bin/a\n"
                                           << QStringList{"--run", "../profiles/P"} << notPlain
                                           << QStringList{notPlain} << 2 << 0 << QStringList();
    const QString unreadable = "Cannot read profile 'P': " + systemError(EISDIR) + ".";
    QTest::newRow("a profile that cannot be read")
        << "P"
        << "<directory>" << runP << unreadable << QStringList{unreadable} << 2 << 0
        << QStringList();
    const QString usage = "Unknown option '--bogus'.";
    QTest::newRow("a usage error: no box") << "P"
                                           << "bin/a\n"
                                           << QStringList{"--run", "P", "--bogus"} << ""
                                           << QStringList{usage, kTry} << 2 << 0 << QStringList();
    // --no-dialog: standard error alone tells, though a person on a display would see a box.
    QTest::newRow("--no-dialog: a skip and a failure, no box")
        << "P"
        << "bin/plain\n$CWD/gone\nbin/a\nbin/b\n"
        << QStringList{"--run", "P", "--delay", "1", "--no-dialog"} << ""
        << QStringList{skip, failure, kNotMarked} << 1 << 2 << both;
    QTest::newRow("--no-dialog: no such profile, no box")
        << "P"
        << "bin/a\n"
        << QStringList{"--no-dialog", "--run", "Gone"} << "" << QStringList{noProfile} << 2 << 0
        << QStringList();
}

void CommandLineTest::boxReportsProblemsAfterTheLastStart()
{
    QFETCH(QString, name);
    QFETCH(QString, profile);
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QFETCH(QStringList, errors);
    QFETCH(int, status);
    QFETCH(int, lastStart);
    QFETCH(QStringList, started);
    probes({"a", "b"});
    touch("bin/plain");
    if (profile == "<directory>")
        QVERIFY(QDir().mkpath("profiles/" + name + ".txt"));
    else
        QVERIFY(writeFile("profiles/" + name + ".txt", profileBytes(expand(profile))));

    // A person's display, and the switch that lets the box show on the offscreen platform.
    const QByteArray display = qgetenv("DISPLAY");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    qputenv("DISPLAY", ":0");
    qputenv("DOVRANT_TEST_BOX_OFFSCREEN", "1");

    ModalDriver driver;
    double boxShown = 0;
    if (!text.isEmpty()) {
        driver.expect("the failure box", [&](QWidget *dialog, QStringList *failures) {
            boxShown = probe::now();
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box || box->windowTitle() != "Error" || box->text() != expand(text) ||
                box->icon() != QMessageBox::Critical || box->textFormat() != Qt::PlainText)
                failures->append("got " + ModalDriver::describe(dialog));
            if (box && box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
        });
    }
    QList<QByteArray> argumentBytes = {"simple-dovrant"};
    for (const QString &argument : arguments)
        argumentBytes.append(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(argumentBytes.size());
    int result = -1;
    const double begun = probe::now();
    CapturedStderr err(scratch_->filePath("stderr"));
    const bool driven =
        driver.run([&]() { result = run_command_line(argc, argv.data(), show_failure_box); });
    const QByteArray reported = err.restore();

    qunsetenv("DOVRANT_TEST_BOX_OFFSCREEN");
    if (hadDisplay)
        qputenv("DISPLAY", display);
    else
        qunsetenv("DISPLAY");
    QVERIFY2(driven, qPrintable(driver.report()));
    QCOMPARE(result, status);
    // The box waits for the last start and does not hold up the others; standard error
    // tells the same.
    QList<probe::Run> runs =
        probe::waitForRuns(log_, std::max(1, int(started.size())), started.isEmpty() ? 300 : 10000);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const probe::Run &a, const probe::Run &b) { return a.time < b.time; });
    QCOMPARE(arg0s(runs), started);
    if (!runs.isEmpty())
        QVERIFY2(runs.last().time - begun <= lastStart + kLate, "the starts were held up");
    if (!text.isEmpty())
        QVERIFY2(boxShown - begun >= lastStart - kEarly,
                 qPrintable(QString("the box came %1 s after the beginning, before the last "
                                    "start")
                                .arg(boxShown - begun)));
    QCOMPARE(lines(reported),
             expand(errors).replaceInStrings(QRegularExpression("^(?!Try |It is not marked)"),
                                             "simple-dovrant: "));
}

void CommandLineTest::programsEndingWhileTheBoxIsOpenAreCollected()
{
    // It notes its pid and ends a second later, when the box has replaced the application
    // that started it.
    QVERIFY(writeScript("bin/late", "#!/bin/bash\necho $$ > late.pid.new\n"
                                    "mv late.pid.new late.pid\nsleep 1\n"));
    QVERIFY(writeFile("profiles/P.txt", "bin/late\ngone\n"));
    // The real program on a display, as from a menu entry: standard error is a pipe. The box
    // is shown offscreen, and nobody answers it.
    QProcessEnvironment environment = scriptEnvironment();
    environment.insert("DISPLAY", ":0");
    environment.insert("DOVRANT_TEST_BOX_OFFSCREEN", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch_->path());
    process.start(DOVRANT_PROGRAM, {"--run", "P", "--delay", "0"});
    QVERIFY(process.waitForStarted());
    const qint64 launcher = process.processId();
    const auto boxLoaded = [&]() {
        return guiMappings(launcher).filter("/libQt5Widgets.").size() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(boxLoaded(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists("late.pid"), 10000);
    const qint64 late = readFile("late.pid").trimmed().toLongLong();
    QVERIFY(late > 0);
    // Collected once it has ended: no zombie is left under the open box.
    QTRY_VERIFY2_WITH_TIMEOUT(!probe::processExists(late),
                              "the program that ended stays a zombie while the box is open", 10000);
    QCOMPARE(zombiesOf(launcher), QList<qint64>());
    const bool waited = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    QVERIFY2(waited, "the program did not wait for its box");
    // Qt's own lines for the offscreen platform may follow.
    QCOMPARE(lines(process.readAllStandardError()).value(0),
             QString("simple-dovrant: Skipped 'gone': not an existing file"));
}

QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
