// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The launch engine on its own, as the window and --run drive it: a failed start is counted
// when it is reported, and the starts after it keep their times unless the report holds the
// sequence up.

#include "core/launch/launch_sequence.h"
#include "probe_script.h"
#include "test_files.h"

#include <QEventLoop>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

using test_support::ScratchDir;

namespace {

// A start may not come early at all; how late it may come is wide, for a loaded machine. A
// start that kept the time of a report that held the sequence up, or came right after it, is
// early.
constexpr double kEarly = 0.005;
constexpr double kLate = 0.9;

} // namespace

class LaunchSequenceTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startsAfterAFailureKeepTheirTimes_data();
    void startsAfterAFailureKeepTheirTimes();

  private:
    std::unique_ptr<ScratchDir> scratch_;
    QString log_;
};

void LaunchSequenceTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    log_ = scratch_->filePath("probe.log");
}

void LaunchSequenceTest::cleanup()
{
    const QList<qint64> zombies = probe::zombieChildrenLeft(30000);
    scratch_.reset();
    QVERIFY2(zombies.isEmpty(), "a started program was left unreaped for 30 s");
}

void LaunchSequenceTest::startsAfterAFailureKeepTheirTimes_data()
{
    // The entries, "-" for one that cannot start.
    QTest::addColumn<QStringList>("entries");
    // How long a handler of start_failed() takes.
    QTest::addColumn<int>("handler_ms");
    // When each probe is due, in seconds after start() with a delay of 1 s.
    QTest::addColumn<QList<double>>("due");
    QTest::newRow("a failure reported at once")
        << QStringList{"a", "-", "c"} << 0 << QList<double>{0, 2};
    QTest::newRow("two failures reported at once")
        << QStringList{"-", "b", "-", "d"} << 0 << QList<double>{1, 3};
    QTest::newRow("a report that holds the sequence up moves the rest back")
        << QStringList{"a", "-", "c", "d"} << 700 << QList<double>{0, 2.7, 3.7};
}

void LaunchSequenceTest::startsAfterAFailureKeepTheirTimes()
{
    QFETCH(QStringList, entries);
    QFETCH(int, handler_ms);
    QFETCH(QList<double>, due);
    QStringList paths;
    QList<int> failing;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] == "-") {
            paths.append(scratch_->filePath(QString("missing %1").arg(i)));
            failing.append(i);
        } else {
            paths.append(scratch_->filePath(entries[i]));
            QVERIFY(probe::write(paths.last(), log_));
        }
    }

    LaunchSequence sequence(paths, 1);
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
                if (path != paths[index] || result.ok)
                    problems.append("reported " + path);
                QThread::msleep(handler_ms);
            });
    QEventLoop loop;
    connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
    const double started = probe::now();
    sequence.start();
    if (sequence.is_running())
        loop.exec();

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QCOMPARE(reported, failing);
    QCOMPARE(sequence.failed(), failing.size());
    QCOMPARE(sequence.started(), entries.size() - failing.size());
    QList<probe::Run> runs = probe::waitForRuns(log_, due.size());
    QCOMPARE(runs.size(), due.size());
    std::sort(runs.begin(), runs.end(),
              [](const probe::Run &a, const probe::Run &b) { return a.time < b.time; });
    for (int i = 0; i < due.size(); ++i) {
        const double at = runs[i].time - started;
        QVERIFY2(
            at >= due[i] - kEarly && at <= due[i] + kLate,
            qPrintable(
                QString("%1 came at %2 s, due at %3 s").arg(runs[i].arg0).arg(at).arg(due[i])));
    }
}

QTEST_GUILESS_MAIN(LaunchSequenceTest)
#include "tst_launch_sequence.moc"
