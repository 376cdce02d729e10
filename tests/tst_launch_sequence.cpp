// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The launch engine on its own, as the window and --run drive it: a failed start is counted
// when it is reported, and the starts after it keep their times unless the report holds the
// sequence up; each entry starts as its options say (a pause of its own, not when it runs
// already, its arguments and folder, and the pause after it begun once its window shows, on an
// X server of the test's own).

#include "core/launch/launch_sequence.h"
#include "probe_script.h"
#include "test_files.h"
#include "x_server.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

using test_support::ScratchDir;
using test_support::XServer;

namespace {

// A start may not come early at all; how late it may come is wide, for a loaded machine. A
// start that kept the time of a report that held the sequence up, or came right after it, is
// early.
constexpr double kEarly = 0.005;
constexpr double kLate = 0.9;

// Whether a library whose file name begins with name is mapped into this process.
bool isLoaded(const QByteArray &name)
{
    return test_support::readFile("/proc/self/maps").contains("/" + name);
}

// An entry written "NAME key=value ...": NAME a probe (a file of that name in the scratch
// folder), "-" one that cannot start; keys pause, wait (for the window, seconds) and skip.
LaunchEntry entryOf(const QString &written, const QString &path)
{
    LaunchEntry entry;
    entry.path = path;
    const QStringList words = written.split(' ', Qt::SkipEmptyParts);
    for (const QString &word : words.mid(1)) {
        const QString key = word.section('=', 0, 0);
        const int value = word.section('=', 1).toInt();
        if (key == "pause")
            entry.options.pause_seconds = value;
        else if (key == "wait")
            entry.options.wait_for_window_seconds = value;
        else if (key == "skip")
            entry.options.skip_if_running = true;
    }
    return entry;
}

// Runs sequence to its end.
void runToItsEnd(LaunchSequence &sequence)
{
    QEventLoop loop;
    QObject::connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
    sequence.start();
    if (sequence.is_running())
        loop.exec();
}

QList<probe::Run> byTime(QList<probe::Run> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const probe::Run &a, const probe::Run &b) { return a.time < b.time; });
    return runs;
}

QString timing(const QString &what, double at, double due)
{
    return QString("%1 came at %2 s, due at %3 s").arg(what).arg(at).arg(due);
}

} // namespace

class LaunchSequenceTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    // First, while nothing has mapped an X library yet.
    void xLibraryIsMappedOnlyForAWait();
    void startsKeepTheirPlannedTimes_data();
    void startsKeepTheirPlannedTimes();
    void programRunningAlreadyIsPassedOver_data();
    void programRunningAlreadyIsPassedOver();
    void entryStartsWithItsArgumentsInItsFolder();
    void pauseBeginsOnceTheWindowShows_data();
    void pauseBeginsOnceTheWindowShows();
    void waitThatCannotBeDoneIsToldOnce_data();
    void waitThatCannotBeDoneIsToldOnce();
    void stopDuringAWaitEndsTheRun();

  private:
    std::unique_ptr<ScratchDir> scratch_;
    QString log_;
    QList<QProcess *> running_;
};

void LaunchSequenceTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    log_ = scratch_->filePath("probe.log");
}

void LaunchSequenceTest::cleanup()
{
    test_support::endStartedPrograms();
    for (QProcess *process : running_) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
    running_.clear();
    const QList<qint64> zombies = probe::zombieChildrenLeft(30000);
    scratch_.reset();
    QVERIFY2(zombies.isEmpty(), "a started program was left unreaped for 30 s");
}

void LaunchSequenceTest::xLibraryIsMappedOnlyForAWait()
{
    // A run costs no X library unless an entry waits for a window: every other option set.
    XServer server;
    if (!server.isRunning())
        QSKIP(qPrintable(server.whyNot()));
    QVERIFY(!isLoaded("libxcb.so"));
    QVERIFY(probe::write("a", log_));
    QVERIFY(probe::write("b", log_));
    LaunchEntry a{scratch_->filePath("a"), EntryOptions()};
    a.options.pause_seconds = 0;
    a.options.skip_if_running = true;
    a.options.arguments = "one 'two'";
    a.options.folder = scratch_->path();
    {
        LaunchSequence sequence({a, {scratch_->filePath("b"), EntryOptions()}}, 0);
        runToItsEnd(sequence);
    }
    QCOMPARE(probe::waitForRuns(log_, 2).size(), 2);
    QVERIFY(!isLoaded("libxcb.so"));

    a.options.wait_for_window_seconds = 5;
    LaunchSequence sequence({a, {scratch_->filePath("b"), EntryOptions()}}, 0);
    runToItsEnd(sequence);
    QCOMPARE(probe::waitForRuns(log_, 4).size(), 4);
    QVERIFY(isLoaded("libxcb.so"));
}

void LaunchSequenceTest::startsKeepTheirPlannedTimes_data()
{
    // The entries (entryOf), "-" for one that cannot start.
    QTest::addColumn<QStringList>("entries");
    // The profile's delay, and how long a handler of start_failed() takes.
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("handler_ms");
    // When each probe is due, in seconds after start().
    QTest::addColumn<QList<double>>("due");
    QTest::newRow("a failure reported at once")
        << QStringList{"a", "-", "c"} << 1 << 0 << QList<double>{0, 2};
    QTest::newRow("two failures reported at once")
        << QStringList{"-", "b", "-", "d"} << 1 << 0 << QList<double>{1, 3};
    QTest::newRow("a report that holds the sequence up moves the rest back")
        << QStringList{"a", "-", "c", "d"} << 1 << 700 << QList<double>{0, 2.7, 3.7};
    QTest::newRow("pauses of their own instead of the delay")
        << QStringList{"a pause=0", "b", "c pause=2", "d"} << 1 << 0 << QList<double>{0, 0, 1, 3};
    QTest::newRow("a pause of its own with no delay")
        << QStringList{"a pause=1", "b", "c"} << 0 << 0 << QList<double>{0, 1, 1};
    QTest::newRow("a failed start keeps its own pause")
        << QStringList{"a", "- pause=2", "c"} << 1 << 0 << QList<double>{0, 3};
    // Nothing started, so no window to wait for: the next start keeps its time.
    QTest::newRow("a failed start in the middle waits for no window")
        << QStringList{"a", "- wait=30", "c"} << 1 << 0 << QList<double>{0, 2};
}

void LaunchSequenceTest::startsKeepTheirPlannedTimes()
{
    QFETCH(QStringList, entries);
    QFETCH(int, delay);
    QFETCH(int, handler_ms);
    QFETCH(QList<double>, due);
    QList<LaunchEntry> launch;
    QList<int> failing;
    for (int i = 0; i < entries.size(); ++i) {
        const QString name = entries[i].section(' ', 0, 0);
        if (name == "-") {
            launch.append(entryOf(entries[i], scratch_->filePath(QString("missing %1").arg(i))));
            failing.append(i);
        } else {
            launch.append(entryOf(entries[i], scratch_->filePath(name)));
            QVERIFY(probe::write(launch.last().path, log_));
        }
    }

    LaunchSequence sequence(launch, delay);
    QList<int> reported;
    QStringList problems;
    connect(&sequence, &LaunchSequence::start_failed, this,
            [&](int index, const QString &path, const StartResult &result) {
                reported.append(index);
                // Counted already while it is reported, and not as started.
                if (sequence.failed() != reported.size() ||
                    sequence.started() + sequence.failed() != index + 1)
                    problems.append(QString("at %1: %2 started, %3 failed")
                                        .arg(index)
                                        .arg(sequence.started())
                                        .arg(sequence.failed()));
                if (path != launch[index].path || result.ok)
                    problems.append("reported " + path);
                QThread::msleep(handler_ms);
            });
    connect(&sequence, &LaunchSequence::waiting_for_window, this,
            [&](int index) { problems.append(QString("waited for %1").arg(index)); });
    const double started = probe::now();
    runToItsEnd(sequence);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QCOMPARE(reported, failing);
    QCOMPARE(sequence.failed(), failing.size());
    QCOMPARE(sequence.started(), entries.size() - failing.size());
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, due.size()));
    QCOMPARE(runs.size(), due.size());
    for (int i = 0; i < due.size(); ++i) {
        const double at = runs[i].time - started;
        QVERIFY2(at >= due[i] - kEarly && at <= due[i] + kLate,
                 qPrintable(timing(runs[i].arg0, at, due[i])));
    }
}

void LaunchSequenceTest::programRunningAlreadyIsPassedOver_data()
{
    // What runs before the sequence: "program" (a copy of window_child, which stays), "script"
    // (a bash script that stays) with #!/bin/bash, "env script" with #!/usr/bin/env bash,
    // "relative script" started by a relative path from another folder; "other copy" a second
    // copy of the program, started instead of the entry's; "nothing".
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("passed");
    QTest::newRow("an executable") << "program" << true;
    QTest::newRow("a script") << "script" << true;
    QTest::newRow("a script through env") << "env script" << true;
    QTest::newRow("a script started by a relative path") << "relative script" << true;
    QTest::newRow("a program of another file with the same content") << "other copy" << false;
    QTest::newRow("a script of another file run by the same interpreter")
        << "other script" << false;
    QTest::newRow("nothing") << "nothing" << false;
}

void LaunchSequenceTest::programRunningAlreadyIsPassedOver()
{
    QFETCH(QString, what);
    QFETCH(bool, passed);
    const QString started_log = scratch_->filePath("started.log");
    const bool script = what.contains("script");
    // A script that notes its starts; a program (the window helper, showing none) that notes
    // none itself, counted in the process table instead.
    const QByteArray body =
        QByteArray(what == "env script" ? "#!/usr/bin/env bash\n" : "#!/bin/bash\n") +
        "echo started >> '" + started_log.toUtf8() + "'\nsleep 60\n";
    const QString entry = scratch_->filePath(script ? "apps/entry.sh" : "apps/entry");
    const QString other = scratch_->filePath(script ? "apps/other.sh" : "apps/other");
    QVERIFY(QDir().mkpath("apps"));
    for (const QString &path : {entry, other}) {
        if (script)
            QVERIFY(test_support::writeScript(path, body));
        else
            QVERIFY(QFile::copy(DOVRANT_WINDOW_CHILD, path) &&
                    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    }
    if (what != "nothing") {
        auto *process = new QProcess;
        running_.append(process);
        const QString runs = what == "other copy" || what == "other script" ? other : entry;
        if (what == "relative script") {
            process->setWorkingDirectory(scratch_->filePath("apps"));
            process->start("./entry.sh", QStringList());
        } else {
            process->start(runs, script ? QStringList() : QStringList{"window=none"});
        }
        QVERIFY(process->waitForStarted());
        // Until it has become what it runs: a script's interpreter has noted its start.
        if (script)
            QTRY_VERIFY(!test_support::readFile(started_log).isEmpty());
        else
            QTest::qWait(200);
    }
    const int starts_before = test_support::readFile(started_log).count('\n');

    QVERIFY(probe::write("next", log_));
    LaunchEntry skipped{entry, EntryOptions()};
    skipped.options.skip_if_running = true;
    if (!script)
        skipped.options.arguments = "window=none live_ms=3000";
    // A passed-over entry takes no pause: the next program starts at once.
    LaunchSequence sequence({skipped, {scratch_->filePath("next"), EntryOptions()}}, 1);
    QList<int> running;
    connect(&sequence, &LaunchSequence::already_running, this, [&](int index, const QString &path) {
        QCOMPARE(path, entry);
        running.append(index);
    });
    const double begun = probe::now();
    runToItsEnd(sequence);

    QCOMPARE(running, passed ? QList<int>{0} : QList<int>());
    QCOMPARE(sequence.started(), passed ? 1 : 2);
    QCOMPARE(sequence.failed(), 0);
    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    const double due = passed ? 0 : 1;
    QVERIFY2(runs[0].time - begun >= due - kEarly && runs[0].time - begun <= due + kLate,
             qPrintable(timing("the next program", runs[0].time - begun, due)));
    if (script) {
        QTest::qWait(passed ? 300 : 0);
        QTRY_COMPARE(test_support::readFile(started_log).count('\n'),
                     starts_before + (passed ? 0 : 1));
    } else {
        // Those the sequence started: the one started before is not counted.
        int copies = 0;
        for (const qint64 pid : probe::children())
            copies += pid != (running_.isEmpty() ? 0 : running_[0]->processId()) &&
                      QFileInfo(QString("/proc/%1/exe").arg(pid)).canonicalFilePath() == entry;
        QCOMPARE(copies, passed ? 0 : 1);
    }
}

void LaunchSequenceTest::entryStartsWithItsArgumentsInItsFolder()
{
    QVERIFY(probe::write("apps/probe", log_));
    QVERIFY(QDir().mkpath("work folder"));
    LaunchEntry entry{"apps/probe", EntryOptions()};
    entry.options.arguments = "--profile \"Work \\\"A\\\"\" 'it''s' $HOME";
    entry.options.folder = "work folder";
    LaunchSequence sequence({entry}, 0);
    runToItsEnd(sequence);
    QCOMPARE(sequence.started(), 1);
    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].args, (QStringList{"--profile", "Work \"A\"", "its", "$HOME"}));
    QCOMPARE(runs[0].cwd, QFileInfo("work folder").canonicalFilePath());
    // A relative program is the launcher's, not the folder's.
    QCOMPARE(runs[0].arg0, scratch_->filePath("apps/probe"));
}

void LaunchSequenceTest::pauseBeginsOnceTheWindowShows_data()
{
    // window_child's arguments: when its window is mapped (-1: never), its kind ("normal",
    // "override", "none"), and more.
    QTest::addColumn<int>("map_after_ms");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("window_manager");
    // The wait's limit and the pause after it.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("pause");
    // Whether the next start follows the window's map; else when it is due after start().
    QTest::addColumn<bool>("follows_map");
    QTest::addColumn<double>("due");
    const QStringList none;
    QTest::newRow("a window mapped after 1.5 s")
        << 1500 << "normal" << none << false << 10 << 0 << true << 0.0;
    QTest::newRow("a window mapped after 1.5 s, then a pause of 1 s")
        << 1500 << "normal" << none << false << 10 << 1 << true << 0.0;
    QTest::newRow("a window in a window manager's frame")
        << 1500 << "normal" << none << true << 10 << 0 << true << 0.0;
    QTest::newRow("a window of a program it started")
        << 1000 << "normal" << QStringList{"child=yes"} << false << 10 << 0 << true << 0.0;
    QTest::newRow("a program that never shows one: the limit")
        << 0 << "none" << none << false << 2 << 0 << false << 2.0;
    QTest::newRow("the limit, then a pause of 1 s")
        << 0 << "none" << none << false << 1 << 1 << false << 2.0;
    QTest::newRow("a program that ends at once")
        << 0 << "none" << QStringList{"live_ms=0"} << false << 10 << 1 << false << 1.0;
    QTest::newRow("a window never mapped")
        << -1 << "normal" << none << false << 2 << 0 << false << 2.0;
    QTest::newRow("a menu's window (override-redirect)")
        << 300 << "override" << none << false << 2 << 0 << false << 2.0;
    QTest::newRow("a window that names no process")
        << 300 << "normal" << QStringList{"pid=no"} << false << 2 << 0 << false << 2.0;
}

void LaunchSequenceTest::pauseBeginsOnceTheWindowShows()
{
    QFETCH(int, map_after_ms);
    QFETCH(QString, kind);
    QFETCH(QStringList, extra);
    QFETCH(bool, window_manager);
    QFETCH(int, limit);
    QFETCH(int, pause);
    QFETCH(bool, follows_map);
    QFETCH(double, due);
    XServer server(window_manager ? XServer::ReparentingWindowManager : XServer::NoWindowManager);
    if (!server.isRunning())
        QSKIP(qPrintable(server.whyNot()));
    const QString stamp = scratch_->filePath("mapped");
    LaunchEntry waited{DOVRANT_WINDOW_CHILD, EntryOptions()};
    waited.options.arguments =
        test_support::windowChildArguments(stamp, map_after_ms, kind, extra).join(' ');
    waited.options.wait_for_window_seconds = limit;
    waited.options.pause_seconds = pause;
    QVERIFY(probe::write("next", log_));
    // The profile's delay is not the pause after the wait.
    LaunchSequence sequence({waited, {scratch_->filePath("next"), EntryOptions()}}, 5);
    QList<int> waits;
    QStringList problems;
    connect(&sequence, &LaunchSequence::waiting_for_window, this,
            [&](int index, const QString &path) {
                waits.append(index);
                if (path != waited.path)
                    problems.append("waiting for " + path);
            });
    connect(&sequence, &LaunchSequence::program_started, this, [&](int index) {
        if (index == 1 && sequence.waiting_for() >= 0)
            problems.append("started while waiting");
    });
    connect(&sequence, &LaunchSequence::window_wait_unavailable, this,
            [&](const QString &reason) { problems.append("unavailable: " + reason); });
    QTimer look;
    look.setSingleShot(true);
    bool waited_meanwhile = false;
    connect(&look, &QTimer::timeout, this, [&] {
        waited_meanwhile = sequence.waiting_for() == 0 && sequence.next_start_in_ns() == -1;
    });
    look.start(500);
    const double begun = probe::now();
    runToItsEnd(sequence);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QCOMPARE(waits, QList<int>{0});
    // Half a second in, the sequence waits, with no start planned yet (unless the program
    // ended at once).
    QCOMPARE(waited_meanwhile, !extra.contains("live_ms=0"));
    QCOMPARE(sequence.waiting_for(), -1);
    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    if (follows_map) {
        const double mapped = test_support::mappedAt(stamp);
        QVERIFY(mapped > 0);
        // The window helper notes the moment after the server has told it: the launcher may
        // hear of the map a moment before.
        const double after = runs[0].time - mapped;
        QVERIFY2(after >= pause - 0.05 && after <= pause + kLate,
                 qPrintable(QString("the next start came %1 s after the map").arg(after)));
        QVERIFY(mapped - begun >= map_after_ms / 1000.0 - kEarly);
    } else {
        const double at = runs[0].time - begun;
        QVERIFY2(at >= due - kEarly && at <= due + kLate, qPrintable(timing("the next", at, due)));
    }
}

void LaunchSequenceTest::waitThatCannotBeDoneIsToldOnce_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a Wayland session")
        << QByteArray() << QByteArray("wayland-dovrant-test")
        << "a Wayland session does not tell which program a window is of";
    QTest::newRow("no display") << QByteArray() << QByteArray() << "there is no display";
    // A display no server answers: the watch cannot begin.
    QTest::newRow("an X server that does not answer")
        << QByteArray(":4095") << QByteArray() << "the X server does not answer";
}

void LaunchSequenceTest::waitThatCannotBeDoneIsToldOnce()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, reason);
    const probe::EnvironmentOverride x("DISPLAY", display);
    const probe::EnvironmentOverride w("WAYLAND_DISPLAY", wayland);
    QVERIFY(probe::write("a", log_));
    QVERIFY(probe::write("b", log_));
    QVERIFY(probe::write("c", log_));
    // Both ask to wait; the choice is taken as not set, and the pauses are kept.
    LaunchEntry a{scratch_->filePath("a"), EntryOptions()};
    a.options.wait_for_window_seconds = 30;
    LaunchEntry b{scratch_->filePath("b"), a.options};
    b.options.pause_seconds = 0;
    LaunchSequence sequence({a, b, {scratch_->filePath("c"), EntryOptions()}}, 1);
    QStringList told;
    int waits = 0;
    connect(&sequence, &LaunchSequence::window_wait_unavailable, this,
            [&](const QString &text) { told.append(text); });
    connect(&sequence, &LaunchSequence::waiting_for_window, this, [&] { ++waits; });
    const double begun = probe::now();
    runToItsEnd(sequence);
    QCOMPARE(told, QStringList{reason});
    QCOMPARE(waits, 0);
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, 3));
    QCOMPARE(runs.size(), 3);
    const QList<double> due = {0, 1, 1};
    for (int i = 0; i < 3; ++i) {
        const double at = runs[i].time - begun;
        QVERIFY2(at >= due[i] - kEarly && at <= due[i] + kLate,
                 qPrintable(timing(runs[i].arg0, at, due[i])));
    }
}

void LaunchSequenceTest::stopDuringAWaitEndsTheRun()
{
    // The Stop button and a stop request of --run, while the run waits for a window that never
    // comes: it ends at once, and nothing after it starts.
    XServer server;
    if (!server.isRunning())
        QSKIP(qPrintable(server.whyNot()));
    LaunchEntry waited{DOVRANT_WINDOW_CHILD, EntryOptions()};
    waited.options.arguments = "window=none";
    waited.options.wait_for_window_seconds = 30;
    QVERIFY(probe::write("next", log_));
    LaunchSequence sequence({waited, {scratch_->filePath("next"), EntryOptions()}}, 0);
    QElapsedTimer clock;
    qint64 stopped_at = -1;
    qint64 finished_at = -1;
    connect(&sequence, &LaunchSequence::waiting_for_window, this, [&] {
        QTimer::singleShot(500, &sequence, [&] {
            stopped_at = clock.elapsed();
            sequence.stop();
        });
    });
    connect(&sequence, &LaunchSequence::finished, this, [&] { finished_at = clock.elapsed(); });
    clock.start();
    runToItsEnd(sequence);
    QVERIFY(stopped_at >= 0);
    QVERIFY2(finished_at - stopped_at < 100,
             qPrintable(QString("finished %1 ms after the stop").arg(finished_at - stopped_at)));
    QVERIFY(sequence.was_stopped());
    QCOMPARE(sequence.waiting_for(), -1);
    QCOMPARE(sequence.tried(), 1);
    // The wait's watch is gone with the run: nothing it would still tell starts the next.
    QTest::qWait(500);
    QCOMPARE(probe::runs(log_).size(), 0);
}

QTEST_GUILESS_MAIN(LaunchSequenceTest)
#include "tst_launch_sequence.moc"
