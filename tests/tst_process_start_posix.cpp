// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// start_detached on POSIX, by both of its ways: posix_spawn with the child reaped from the event
// loop (when the thread has one), and the double fork (when it has none). Real programs: probe
// scripts that record how they were started.

#include "os/process_start.h"
#include "probe_script.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace test_support;

namespace {

// How start_detached is reached: from a thread with an event loop or without one.
enum class Way { Spawn, DoubleFork };

// An application object for the Spawn way, none for the double fork.
class Surroundings {
  public:
    // Chooses the way for start_detached without telling it: the function sees only whether this
    // thread has an event loop. A test makes its Surroundings before the first start and keeps it
    // to its end, as the programs are reaped from that loop.
    explicit Surroundings(Way way)
    {
        if (way == Way::Spawn)
            app_.emplace(argc_, argv_);
    }

    // The programs started from the event loop are collected by it, so it runs until they all
    // have ended: one that ended only after the application had gone would stay a zombie for
    // the rest of the run, and the next test would count it as its own. A probe's record is
    // in the log a moment before the probe ends, longer on a loaded machine.
    ~Surroundings()
    {
        // By the double fork no program is left as a child of this process, so there is nothing to
        // collect and no loop to collect it with.
        if (!app_)
            return;
        // The wait has a limit, so that a program that hangs costs a warning and 30 s, not the
        // whole run. qWait runs the event loop between two looks; a plain sleep would keep the
        // children from ever being reaped.
        QElapsedTimer waited;
        waited.start();
        while (!probe::children().isEmpty() && waited.elapsed() < 30000)
            QTest::qWait(20);
        if (!probe::children().isEmpty())
            qWarning("a started program still runs after 30 s");
    }
    // argv_ points into this object's own name_, and a process has one application object at a
    // time, so a copy could not work.
    Surroundings(const Surroundings &) = delete;
    Surroundings &operator=(const Surroundings &) = delete;

  private:
    // QCoreApplication takes argc by reference and keeps using argc and argv for as long as it
    // lives, so they are members and not locals of the constructor.
    int argc_ = 1;
    char name_[32] = "tst_process_start_posix";
    char *argv_[2] = {name_, nullptr};
    // Declared last so that it is destroyed first, while the argc_ and argv_ it refers to are
    // still there. Empty for the double fork.
    std::optional<QCoreApplication> app_;
};

// Starts path with no choices of its own. The tests mostly give relative paths, which count from
// the scratch folder.
StartResult start(const QString &path)
{
    return start_detached(path.toUtf8().toStdString());
}

// Whether a library whose file name begins with name is mapped into this process.
bool isLoaded(const QByteArray &name)
{
    // The kernel lists in this file each mapping of the process with the path of the file behind
    // it. The slash put before name ties the match to the start of a file name, and its open end
    // lets libgio-2.0.so match a file with a version after it.
    const QByteArray maps = readFile("/proc/self/maps");
    return maps.contains("/" + name);
}

// The text shown when a check on a result fails: without it a failed QVERIFY would tell only that
// ok was false.
QString describe(const StartResult &result)
{
    return QString("ok %1, error %2: %3")
        .arg(result.ok)
        .arg(result.error_code)
        .arg(QString::fromStdString(result.message));
}

} // namespace

// QtTest carries the values of a row as QVariant, so a type used in addColumn and QFETCH has to be
// declared as a metatype first, outside any namespace.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(StartRemedy)

class ProcessStartTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    // First, while nothing has loaded GIO yet.
    void gioIsLoadedByTheFirstDesktopEntry();
    void startsTheFileCleanly_data();
    void startsTheFileCleanly();
    void bareNameIsNotLookedUpOnPath_data();
    void bareNameIsNotLookedUpOnPath();
    void failuresCarryTheSystemsError_data();
    void failuresCarryTheSystemsError();
    void noZombieIsLeft_data();
    void noZombieIsLeft();
    void reapedEvenWithoutADescriptorToSpare();
    void desktopEntryStartsCleanly_data();
    void desktopEntryStartsCleanly();
    void administratorStartIsNotOffered();
    void argumentsArriveAsWritten_data();
    void argumentsArriveAsWritten();
    void argumentsThatCannotBeSplitStartNothing_data();
    void argumentsThatCannotBeSplitStartNothing();
    void programStartsInItsFolder_data();
    void programStartsInItsFolder();
    void folderThatCannotBeUsedStartsNothing_data();
    void folderThatCannotBeUsedStartsNothing();
    void desktopEntryKeepsItsOwnChoices_data();
    void desktopEntryKeepsItsOwnChoices();

  private:
    // Not among the slots, as QtTest would run it as a test. The _data functions of tests that
    // need nothing but the two ways call it.
    void addWays();
    // The folder of the current row, made in init and removed in cleanup, so that each row begins
    // with no programs and an empty log.
    std::unique_ptr<ScratchDir> scratch_;
};

void ProcessStartTest::init()
{
    // cleanup has already let go of the last folder, so two scratch folders never exist at once.
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void ProcessStartTest::cleanup()
{
    // The test function has returned by now, and its Surroundings with it: what was started from
    // the event loop has been waited for before its folder goes.
    scratch_.reset();
}

void ProcessStartTest::addWays()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("posix_spawn") << Way::Spawn;
    QTest::newRow("double fork") << Way::DoubleFork;
}

void ProcessStartTest::gioIsLoadedByTheFirstDesktopEntry()
{
    // GIO and what it pulls in would add their loading to every start of the window.
    Surroundings surroundings(Way::Spawn);
    // A library known to be mapped shows that isLoaded can find one; only then does the next line,
    // which expects not to find GIO, prove anything. Had an earlier test started a desktop entry,
    // that line would fail, since the library stays loaded.
    QVERIFY(isLoaded("libglib-2.0.so"));
    QVERIFY(!isLoaded("libgio-2.0.so"));
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));
    QVERIFY2(start("probe").ok, "the plain start failed");
    // Looked at again after a plain start, so the loading seen further down can come only from the
    // desktop entry.
    QVERIFY(!isLoaded("libgio-2.0.so"));

    QVERIFY(writeFile("probe.desktop",
                      probe::desktopEntry("Exec=" + scratch_->filePath("probe").toUtf8() + "\n")));
    const StartResult result = start("probe.desktop");
    QVERIFY2(result.ok, qPrintable(describe(result)));
    QVERIFY(isLoaded("libgio-2.0.so"));
    // Both starts write to the same log: one record is from the plain start, the other from the
    // entry whose Exec names the same probe.
    QCOMPARE(probe::waitForRuns(log, 2).size(), 2);
}

void ProcessStartTest::startsTheFileCleanly_data()
{
    addWays();
}

void ProcessStartTest::startsTheFileCleanly()
{
    QFETCH(Way, way);
    Surroundings surroundings(way);
    const QString log = scratch_->filePath("probe.log");
    // A program asks the system for its working folder and gets it with symbolic links resolved,
    // so the path it is compared with has to be resolved too.
    const QString cwd = QFileInfo(scratch_->path()).canonicalFilePath();
    // An absolute path, a relative one and one outside ASCII. The second is a single file name: a
    // start that split it at spaces or read its quotes would look for apps/with and fail.
    const QStringList paths = {
        scratch_->filePath("apps/probe"),
        "apps/with space/probe -x 'two' \"three\"",
        QString::fromUtf8("./apps/\xE6\x97\xA5\xE6\x9C\xAC"),
    };
    for (const QString &path : paths)
        QVERIFY(probe::write(path, log));

    probe::UntidyLauncher untidy;
    // With nothing leaked by the launcher, the check that the programs inherit nothing would pass
    // without testing anything.
    QVERIFY(!untidy.leaked().isEmpty());
    QList<qint64> ids;
    for (const QString &path : paths) {
        const StartResult result = start(path);
        QVERIFY2(result.ok, qPrintable(path + ": " + describe(result)));
        QCOMPARE(result.error_code, 0);
        ids.append(result.process_id);
    }
    // The programs run at the same time and may write their records in any order, so each is
    // matched to its start by arg0 and not by its place in the list.
    const QList<probe::Run> runs = probe::waitForRuns(log, paths.size());
    QCOMPARE(runs.size(), paths.size());
    for (const probe::Run &run : runs) {
        // arg0 has to be the path exactly as it was given. This also guards the lookup below,
        // where indexOf would give -1 for an unknown path.
        QVERIFY2(paths.contains(run.arg0), qPrintable(run.arg0));
        // The id told is the program's, by either way.
        QCOMPARE(ids[paths.indexOf(run.arg0)], run.pid);
        const QStringList problems =
            probe::cleanStartProblems(run, run.arg0, cwd, untidy.envValue(), untidy.leaked());
        QVERIFY2(problems.isEmpty(), qPrintable(run.arg0 + ": " + problems.join("; ")));
    }
}

void ProcessStartTest::bareNameIsNotLookedUpOnPath_data()
{
    addWays();
}

void ProcessStartTest::bareNameIsNotLookedUpOnPath()
{
    QFETCH(Way, way);
    Surroundings surroundings(way);
    const QString local = scratch_->filePath("local.log");
    const QString onPath = scratch_->filePath("path.log");
    // The same name in the current folder and in bin, each with its own log, so the log that fills
    // tells which of the two was started.
    QVERIFY(probe::write("prog", local));
    QVERIFY(probe::write("bin/prog", onPath));
    QVERIFY(probe::write("bin/elsewhere", onPath));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", scratch_->filePath("bin").toUtf8() + ":" + oldPath);

    const StartResult found = start("prog");
    // A name found only along PATH is not started at all.
    const StartResult missing = start("elsewhere");
    // Put back before the first check on the results: a failed check returns from the function and
    // would leave the changed PATH to the tests that follow.
    qputenv("PATH", oldPath);

    QVERIFY2(found.ok, qPrintable(describe(found)));
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error_code, ENOENT);
    const QList<probe::Run> runs = probe::waitForRuns(local, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].arg0, QString("prog"));
    // That nothing was started can be seen only after giving a wrong start the time to write its
    // record.
    QTest::qWait(200);
    QCOMPARE(probe::runs(onPath).size(), 0);
}

void ProcessStartTest::failuresCarryTheSystemsError_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    // Only a regular file without its execute bit, where marking it would let it run, gets the
    // remedy of marking it; every other failure none.
    QTest::addColumn<StartRemedy>("remedy");
    const StartRemedy none = StartRemedy::none;
    const StartRemedy mark = StartRemedy::mark_as_program;
    for (Way way : {Way::Spawn, Way::DoubleFork}) {
        const char *name = way == Way::Spawn ? "posix_spawn" : "double fork";
        // No branch of the test makes this one: the path stays target.missing, which nobody
        // creates.
        QTest::addRow("%s, missing file", name) << way << "missing" << ENOENT << none;
        QTest::addRow("%s, missing directory", name)
            << way << "missing directory" << ENOENT << none;
        QTest::addRow("%s, no execute permission", name)
            << way << "not executable" << EACCES << mark;
        QTest::addRow("%s, readable and writable by all, executable by none", name)
            << way << "not executable 0666" << EACCES << mark;
        QTest::addRow("%s, a symbolic link to a file without execute permission", name)
            << way << "link to not executable" << EACCES << mark;
        QTest::addRow("%s, directory", name) << way << "directory" << EACCES << none;
        QTest::addRow("%s, a symbolic link to a directory", name)
            << way << "link to directory" << EACCES << none;
        QTest::addRow("%s, executable on a noexec file system", name)
            << way << "noexec" << EACCES << none;
        // Marking this file as a program would not help, as the file system still refuses to run
        // it. So it gets no remedy, although the error is the same EACCES as for a file that lacks
        // only its execute bit.
        QTest::addRow("%s, not executable on a noexec file system", name)
            << way << "noexec, not executable" << EACCES << none;
        QTest::addRow("%s, Windows program", name) << way << "windows" << ENOEXEC << none;
        // A shell would run an empty file as a script that does nothing and succeeds. ENOEXEC here
        // shows that no shell is tried after the system has refused the file.
        QTest::addRow("%s, empty executable file", name) << way << "empty" << ENOEXEC << none;
        QTest::addRow("%s, empty path", name) << way << "empty path" << ENOENT << none;
        QTest::addRow("%s, NUL in the path", name) << way << "nul" << ENOENT << none;
    }
}

void ProcessStartTest::failuresCarryTheSystemsError()
{
    QFETCH(Way, way);
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(StartRemedy, remedy);
    Surroundings surroundings(way);
    // What must not run in place of the named file.
    const QString log = scratch_->filePath("probe.log");
    // A probe that does run, under the name that the failing paths begin with. If a path were cut
    // short or replaced by a similar one, its record would show up in the log.
    QVERIFY(probe::write("target", log));

    // For the kind "missing" this gives target.missing. The branches below create what the kind
    // needs at this path, or choose another path.
    std::string path = "target." + kind.toStdString();
    std::unique_ptr<TinyDisk> noexec;
    if (kind.startsWith("noexec")) {
        // Held by the pointer until the function ends, so the file system is still mounted when
        // the start is tried. Where it cannot be mounted, the row is skipped and not failed.
        noexec = std::make_unique<TinyDisk>("noexec", 64, TinyDisk::RunsNoPrograms);
        if (!noexec->isMounted())
            QSKIP(qPrintable(noexec->whyNot()));
        path = "noexec/target";
    }
    if (kind == "missing directory") {
        path = "nowhere/target";
    } else if (kind == "not executable" || kind == "noexec, not executable") {
        // writeFile leaves the execute bit off, while writeScript, used for the kinds that must
        // get past that check, sets it. The content is a valid script, so only the missing bit or
        // the mount can be the cause.
        QVERIFY(writeFile(QString::fromStdString(path), "#!/bin/sh\nexit 0\n"));
    } else if (kind == "not executable 0666") {
        QVERIFY(writeFile(QString::fromStdString(path), "#!/bin/sh\nexit 0\n"));
        // setPermissions replaces the whole mode, so leaving out the three Exe flags clears
        // execution for everyone: 0666.
        QVERIFY(QFile::setPermissions(QString::fromStdString(path),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther |
                                          QFile::WriteOther));
    } else if (kind == "link to not executable") {
        QVERIFY(writeFile("plain.sh", "#!/bin/sh\nexit 0\n"));
        // The target is relative and is resolved from the folder of the link, which is the scratch
        // folder for both files.
        QVERIFY(QFile::link("plain.sh", QString::fromStdString(path)));
    } else if (kind == "noexec") {
        QVERIFY(writeScript(QString::fromStdString(path), "#!/bin/sh\nexit 0\n"));
    } else if (kind == "directory") {
        QVERIFY(QDir().mkpath(QString::fromStdString(path)));
    } else if (kind == "link to directory") {
        QVERIFY(QDir().mkpath("folder"));
        QVERIFY(QFile::link("folder", QString::fromStdString(path)));
    } else if (kind == "windows") {
        // The length is given because the bytes contain zeros, at the first of which a plain C
        // string would end.
        QVERIFY(writeScript(QString::fromStdString(path),
                            QByteArray("MZ\x90\x00\x03\x00\x00\x00\x04\x00", 10) +
                                QByteArray(200, '\0') + "PE\0\0"));
    } else if (kind == "empty") {
        QVERIFY(writeScript(QString::fromStdString(path), QByteArray()));
    } else if (kind == "empty path") {
        path.clear();
    } else if (kind == "nul") {
        // Six letters, the NUL and three more characters make the 10. Passed on as a C string this
        // would read as target, the working probe, so the start has to be refused before the path
        // reaches the system.
        path = std::string("target\0.sh", 10);
    }

    const StartResult result = start_detached(path);
    QVERIFY2(!result.ok, qPrintable(describe(result)));
    QCOMPARE(result.error_code, error);
    // strerror gives its text in the encoding of the locale, hence fromLocal8Bit; the message of a
    // result is UTF-8.
    QCOMPARE(QString::fromStdString(result.message), QString::fromLocal8Bit(strerror(error)));
    QCOMPARE(result.remedy, remedy);
    QVERIFY(!result.cancelled);
    QTest::qWait(100);
    QCOMPARE(probe::runs(log).size(), 0);
}

void ProcessStartTest::administratorStartIsNotOffered()
{
    // The window offers no Start as Administrator here; the call, if made, starts nothing.
    Surroundings surroundings(Way::Spawn);
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));
    // The two functions have to agree: the first tells the window whether to offer the start, and
    // the second still answers with an ordinary failed result when it is called all the same.
    QVERIFY(!can_start_as_administrator());
    const StartResult result = start_as_administrator("probe");
    QVERIFY(!result.ok);
    QCOMPARE(result.error_code, ENOSYS);
    QVERIFY(!result.cancelled);
    QTest::qWait(100);
    QCOMPARE(probe::runs(log).size(), 0);
}

void ProcessStartTest::noZombieIsLeft_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("started");
    QTest::newRow("posix_spawn") << Way::Spawn << "probe";
    QTest::newRow("double fork") << Way::DoubleFork << "probe";
    // Started through GIO, reaped from the event loop or, without one, left to init.
    QTest::newRow("desktop entry, event loop") << Way::Spawn << "probe.desktop";
    QTest::newRow("desktop entry, no event loop") << Way::DoubleFork << "probe.desktop";
}

void ProcessStartTest::noZombieIsLeft()
{
    QFETCH(Way, way);
    QFETCH(QString, started);
    Surroundings surroundings(way);
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));
    QVERIFY(writeFile("probe.desktop",
                      probe::desktopEntry("Exec=" + scratch_->filePath("probe").toUtf8() + "\n")));
    // A zombie left by an earlier row would be counted against this one, so the test begins by
    // making sure that there is none.
    QVERIFY(probe::zombieChildren().isEmpty());
    const int count = 4;
    for (int i = 0; i < count; ++i) {
        const StartResult result = start(started);
        QVERIFY2(result.ok, qPrintable(describe(result)));
    }
    const QList<probe::Run> runs = probe::waitForRuns(log, count);
    QCOMPARE(runs.size(), count);
    // Each probe ends right after it has written its record; then nothing of it is left.
    for (const probe::Run &run : runs) {
        // The parent as the probe itself saw it. From the event loop that is this process, which
        // therefore has to reap it; otherwise it has to be some other process, and reaping is not
        // our task.
        if (way == Way::Spawn)
            QCOMPARE(run.ppid, qint64(getpid()));
        else
            QVERIFY(run.ppid != getpid());
        // A zombie keeps its process id, so the id disappears only once the program has been
        // reaped. Without an event loop the second condition holds at once, and nothing is waited
        // for.
        QTRY_VERIFY2_WITH_TIMEOUT(!probe::processExists(run.pid) || run.ppid != getpid(),
                                  qPrintable(QString("probe %1 never reaped").arg(run.pid)), 10000);
    }
    // Besides the probes this covers any process put in between to start them, such as the first
    // child of a double fork, whose id no record contains.
    QTRY_VERIFY_WITH_TIMEOUT(probe::zombieChildren().isEmpty(), 10000);
}

void ProcessStartTest::reapedEvenWithoutADescriptorToSpare()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The sanitizers' own checks need free descriptors; the plain build runs this test.");
#endif
    Surroundings surroundings(Way::Spawn);
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));

    // Every descriptor up to the limit in use, so that no pidfd can be opened for the child;
    // posix_spawn itself needs none.
    struct rlimit old = {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &old), 0);
    const int top = 64;
    // Keeps the descriptors opened here, so that they can be closed again after the start.
    QList<int> filler;
    for (;;) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        // open gives the lowest free descriptor. Getting 64 or more means that 0 to 63 are all in
        // use, and the one just opened is not needed.
        if (fd >= top) {
            ::close(fd);
            break;
        }
        filler.append(fd);
    }
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    struct rlimit tight = old;
    tight.rlim_cur = top;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Proves that the shortage is real: without it the test could pass with a descriptor still
    // free.
    QCOMPARE(::open("/dev/null", O_RDONLY), -1);
    const StartResult result = start("probe");
    // The limit is raised and the fillers are closed before the result is looked at, since reading
    // the log takes a descriptor again.
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &old), 0);
    for (int fd : filler)
        ::close(fd);

    QVERIFY2(result.ok, qPrintable(describe(result)));
    const QList<probe::Run> runs = probe::waitForRuns(log, 1);
    QCOMPARE(runs.size(), 1);
    // Still a direct child: the start did not turn to the double fork for lack of a descriptor, so
    // this process has to reap the program in some other way than through a pidfd.
    QCOMPARE(runs[0].ppid, qint64(getpid()));
    QTRY_VERIFY_WITH_TIMEOUT(!probe::processExists(runs[0].pid), 10000);
    QVERIFY(probe::zombieChildren().isEmpty());
}

void ProcessStartTest::desktopEntryStartsCleanly_data()
{
    addWays();
}

void ProcessStartTest::desktopEntryStartsCleanly()
{
    QFETCH(Way, way);
    Surroundings surroundings(way);
    const QString log = scratch_->filePath("probe.log");
    const QString cwd = QFileInfo(scratch_->path()).canonicalFilePath();
    QVERIFY(probe::write("apps/probe", log));
    // Exec names the probe by its absolute path. The quoted argument has to arrive as one word, so
    // two arguments are expected and not four.
    const QByteArray exec =
        "Exec=" + scratch_->filePath("apps/probe").toUtf8() + " one \"t w o\"\n";
    QVERIFY(writeFile("apps/probe.desktop", probe::desktopEntry(exec)));

    probe::UntidyLauncher untidy;
    const StartResult result = start("apps/probe.desktop");
    QVERIFY2(result.ok, qPrintable(describe(result)));
    const QList<probe::Run> runs = probe::waitForRuns(log, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].args, (QStringList{"one", "t w o"}));
    QCOMPARE(runs[0].cwd, cwd);
    // The entry was started by a relative path, but the program is told the absolute one, which
    // stays right when it changes its folder.
    QCOMPARE(runs[0].desktopFile, cwd + "/apps/probe.desktop");
    // GIO tells the pid of what it started, by either way.
    QCOMPARE(result.process_id, runs[0].pid);
    const QStringList problems =
        probe::contractProblems(runs[0], untidy.envValue(), untidy.leaked());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void ProcessStartTest::argumentsArriveAsWritten_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("expected");
    // As a desktop entry's Exec line is split: quotes and backslashes as a shell reads them,
    // nothing expanded, no shell run.
    const struct {
        // The name of the row, the text as a user would type it, and the words the program has to
        // receive, without its own name.
        const char *row;
        const char *arguments;
        QStringList expected;
    } rows[] = {
        {"none", "", {}},
        {"blank", " \t ", {}},
        {"words", "one two  three", {"one", "two", "three"}},
        {"double quotes", "--name \"Work Profile\"", {"--name", "Work Profile"}},
        {"single quotes", "'a b' 'c\"d'", {"a b", "c\"d"}},
        {"escaped quotes inside quotes", "\"say \\\"hi\\\"\"", {"say \"hi\""}},
        {"a backslash before a space", "a\\ b c", {"a b", "c"}},
        {"quotes joined to a word", "--profile=\"My Work\"x", {"--profile=My Workx"}},
        {"empty quotes", "'' \"\"", {"", ""}},
        {"nothing expanded",
         "$HOME ~ *.txt `id` $(id) %f",
         {"$HOME", "~", "*.txt", "`id`", "$(id)", "%f"}},
        {"no shell operators", "a;b | c && d > e", {"a;b", "|", "c", "&&", "d", ">", "e"}},
        {"not UTF-8 only in its words",
         "caf\xC3\xA9 \xE6\x97\xA5",
         {"caf\xC3\xA9", "\xE6\x97\xA5"}},
    };
    for (Way way : {Way::Spawn, Way::DoubleFork}) {
        for (const auto &row : rows)
            QTest::addRow("%s, %s", way == Way::Spawn ? "posix_spawn" : "double fork", row.row)
                << way << QString::fromUtf8(row.arguments) << row.expected;
    }
}

void ProcessStartTest::argumentsArriveAsWritten()
{
    QFETCH(Way, way);
    QFETCH(QString, arguments);
    QFETCH(QStringList, expected);
    Surroundings surroundings(way);
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));
    StartChoices choices;
    choices.arguments = arguments.toStdString();
    const StartResult result = start_detached("probe", choices);
    QVERIFY2(result.ok, qPrintable(describe(result)));
    const QList<probe::Run> runs = probe::waitForRuns(log, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].args, expected);
    // Counted apart from the words themselves: for the row with two pairs of empty quotes it has
    // to be 2, for a blank text 0. The program's own name is not counted.
    QCOMPARE(runs[0].argc, expected.size());
    // The program is still started as itself, from the launcher's folder.
    QCOMPARE(runs[0].arg0, QString("probe"));
    QCOMPARE(runs[0].cwd, QFileInfo(scratch_->path()).canonicalFilePath());
}

void ProcessStartTest::argumentsThatCannotBeSplitStartNothing_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("an unmatched double quote") << "--name \"Work";
    // An apostrophe typed as part of a word opens a quote as well, so such a text is refused and
    // not guessed at.
    QTest::newRow("an unmatched single quote") << "'it";
    QTest::newRow("a backslash at the end") << "a\\";
}

void ProcessStartTest::argumentsThatCannotBeSplitStartNothing()
{
    QFETCH(QString, arguments);
    Surroundings surroundings(Way::Spawn);
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));
    StartChoices choices;
    choices.arguments = arguments.toStdString();
    const StartResult result = start_detached("probe", choices);
    QVERIFY(!result.ok);
    QCOMPARE(result.error_code, EINVAL);
    // The remedy tells the window what the user can change: here the arguments, where a folder
    // that cannot be used gives change_start_folder.
    QCOMPARE(result.remedy, StartRemedy::correct_arguments);
    // The reason in the words of the library that splits it, not the system's for EINVAL.
    QVERIFY(!result.message.empty());
    QVERIFY(QString::fromStdString(result.message) != QString::fromLocal8Bit(strerror(EINVAL)));
    QTest::qWait(100);
    QCOMPARE(probe::runs(log).size(), 0);
}

void ProcessStartTest::programStartsInItsFolder_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("program"); // as the entry names it
    QTest::addColumn<QString>("folder");  // the entry's folder; $CWD the scratch folder
    QTest::addColumn<QString>("cwd");     // where it runs, relative to the scratch folder
    QTest::addColumn<QString>("arg0");    // what it is executed as; $CWD as above
    for (Way way : {Way::Spawn, Way::DoubleFork}) {
        const char *name = way == Way::Spawn ? "posix_spawn" : "double fork";
        QTest::addRow("%s, an absolute folder", name) << way << "apps/probe"
                                                      << "$CWD/work/here"
                                                      << "work/here"
                                                      << "$CWD/apps/probe";
        // Both relative to the launcher's folder, not the program taken against the folder.
        QTest::addRow("%s, a relative folder", name) << way << "apps/probe"
                                                     << "work/here"
                                                     << "work/here"
                                                     << "$CWD/apps/probe";
        QTest::addRow("%s, a folder with spaces, quotes and more", name)
            << way << "$CWD/apps/probe"
            << "work/it's \"here\" $HOME"
            << "work/it's \"here\" $HOME"
            << "$CWD/apps/probe";
        // The program reports the folder that the link leads to, as the system resolves links in a
        // working folder.
        QTest::addRow("%s, a symbolic link to a folder", name) << way << "apps/probe"
                                                               << "link"
                                                               << "work/here"
                                                               << "$CWD/apps/probe";
        // With no folder chosen, the program is executed by the path just as it was given. In the
        // rows with a folder it becomes absolute, because a relative path would no longer lead to
        // the program after the change of folder.
        QTest::addRow("%s, none: the launcher's", name) << way << "apps/probe"
                                                        << ""
                                                        << ""
                                                        << "apps/probe";
    }
}

void ProcessStartTest::programStartsInItsFolder()
{
    QFETCH(Way, way);
    QFETCH(QString, program);
    QFETCH(QString, folder);
    QFETCH(QString, cwd);
    QFETCH(QString, arg0);
    Surroundings surroundings(way);
    const QString root = QFileInfo(scratch_->path()).canonicalFilePath();
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("apps/probe", log));
    QVERIFY(QDir().mkpath("work/here"));
    QVERIFY(QDir().mkpath("work/it's \"here\" $HOME"));
    QVERIFY(QFile::link("work/here", "link"));
    StartChoices choices;
    // Rows are made before init creates the scratch folder, so they can only hold $CWD in its
    // place. The $HOME in one folder name is left as it is and has to reach the system unexpanded.
    choices.folder = QString(folder).replace("$CWD", root).toStdString();
    const StartResult result =
        start_detached(QString(program).replace("$CWD", root).toStdString(), choices);
    QVERIFY2(result.ok, qPrintable(describe(result)));
    const QList<probe::Run> runs = probe::waitForRuns(log, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].cwd, cwd.isEmpty() ? root : root + "/" + cwd);
    // The scratch path may be spelled with or without its symbolic links resolved. Both sides are
    // brought to the resolved form, so only the rest of the path is compared.
    QCOMPARE(QString(runs[0].arg0).replace(QFileInfo(scratch_->path()).absoluteFilePath(), root),
             QString(arg0).replace("$CWD", root));
    QCOMPARE(runs[0].argc, 0);
}

void ProcessStartTest::folderThatCannotBeUsedStartsNothing_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("error");
    for (Way way : {Way::Spawn, Way::DoubleFork}) {
        const char *name = way == Way::Spawn ? "posix_spawn" : "double fork";
        QTest::addRow("%s, not there", name) << way << "gone" << ENOENT;
        QTest::addRow("%s, inside a folder not there", name) << way << "gone/deeper" << ENOENT;
        QTest::addRow("%s, a file", name) << way << "file" << ENOTDIR;
        QTest::addRow("%s, a folder that may not be entered", name) << way << "closed" << EACCES;
    }
}

void ProcessStartTest::folderThatCannotBeUsedStartsNothing()
{
    QFETCH(Way, way);
    QFETCH(QString, folder);
    QFETCH(int, error);
    // Permissions do not stop root from entering a folder, so the start would succeed and the row
    // could not show the failure.
    if (error == EACCES && geteuid() == 0)
        QSKIP("root enters every folder");
    Surroundings surroundings(way);
    const QString log = scratch_->filePath("probe.log");
    QVERIFY(probe::write("probe", log));
    touch("file");
    QVERIFY(QDir().mkpath("closed"));
    // Read and write without execute: the folder exists and can be listed, but not entered, which
    // gives EACCES and not ENOENT.
    QVERIFY(QFile::setPermissions("closed", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    StartChoices choices;
    choices.folder = folder.toStdString();
    const StartResult result = start_detached("probe", choices);
    // Opened again before the checks, each of which returns when it fails, so the scratch folder
    // never has to be removed with a closed folder in it.
    QFile::setPermissions("closed",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!result.ok);
    QCOMPARE(result.error_code, error);
    // The remedy points at the folder and not at the program, although ENOENT and EACCES are also
    // what a program that is missing or not executable gives. The message names the folder as it
    // was chosen: for gone/deeper all of it, not just the missing part.
    QCOMPARE(result.remedy, StartRemedy::change_start_folder);
    // The system's words, and the folder they are about.
    QCOMPARE(QString::fromStdString(result.message),
             QString::fromLocal8Bit(strerror(error)) + ": " + folder);
    QTest::qWait(100);
    QCOMPARE(probe::runs(log).size(), 0);
}

void ProcessStartTest::desktopEntryKeepsItsOwnChoices_data()
{
    addWays();
}

void ProcessStartTest::desktopEntryKeepsItsOwnChoices()
{
    QFETCH(Way, way);
    Surroundings surroundings(way);
    const QString log = scratch_->filePath("probe.log");
    const QString cwd = QFileInfo(scratch_->path()).canonicalFilePath();
    QVERIFY(probe::write("apps/probe", log));
    QVERIFY(QDir().mkpath("its own"));
    // The entry brings one argument and a folder of its own. The space in Path needs no quotes, as
    // that value is taken whole and not split as Exec is.
    QVERIFY(writeFile("apps/probe.desktop",
                      probe::desktopEntry("Exec=" + scratch_->filePath("apps/probe").toUtf8() +
                                          " own\nPath=" + cwd.toUtf8() + "/its own\n")));
    QVERIFY(keeps_its_own_start_choices("apps/probe.desktop"));
    QVERIFY(!keeps_its_own_start_choices("apps/probe"));
    // Choices that would fail a plain start change nothing.
    StartChoices choices;
    // In a plain start the open quote would give EINVAL and the folder ENOENT. A start that
    // succeeds therefore shows that neither choice was looked at, and the record below shows the
    // entry's own in their place.
    choices.arguments = "'unmatched";
    choices.folder = "gone";
    const StartResult result = start_detached("apps/probe.desktop", choices);
    QVERIFY2(result.ok, qPrintable(describe(result)));
    const QList<probe::Run> runs = probe::waitForRuns(log, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].args, QStringList{"own"});
    QCOMPARE(runs[0].cwd, cwd + "/its own");
}

// No application object is made for the run, as one would give every test an event loop and the
// double fork would never be reached. Surroundings makes one for the tests that need it.
QTEST_APPLESS_MAIN(ProcessStartTest)
#include "tst_process_start_posix.moc"
