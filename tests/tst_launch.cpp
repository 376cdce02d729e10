// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// "Run EXEs with Delay": the launch sequence driven through the real window, starting real
// programs (probe scripts that record how and when they were started) in a scratch working
// directory.

#include "core/launch/launch_sequence.h"
#include "launcher_window.h"
#include "probe_script.h"
#include "test_support.h"
#include "window/run_progress.h"
#include "x_server.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace test_support;

namespace {

// A start may not come early at all; how late it may come is wide, for a loaded machine
// (the precision itself is measured by bench_launch).
constexpr double kEarly = 0.005;
// Just under the shortest pause the tests time (1 s): a start held up by a whole pause is
// still caught.
constexpr double kLate = 0.9;

const char kRun[] = "Run EXEs with Delay";

// The window's controls: everything a person could click or type into.
QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QComboBox *>(child) ||
            qobject_cast<QListWidget *>(child) || qobject_cast<QSpinBox *>(child))
            found.append(child);
    }
    return found;
}

// The third line of a failure's box for a file without its execute bit.
const char kNotMarked[] = "It is not marked as a program: allow executing it in the file's "
                          "Properties, or run chmod +x on it.";

// The text of a failure's box: its last sentence ends with a full stop, whatever ends it.
QString expectedFailure(const QString &path, int error, bool notMarked = false)
{
    return "Failed to start " + path + "\n" + "Error " + QString::number(error) + ": " +
           QString::fromLocal8Bit(strerror(error)) +
           (notMarked ? QString("\n") + kNotMarked : QString("."));
}

QStringList arg0s(const QList<probe::Run> &runs)
{
    QStringList names;
    for (const probe::Run &run : runs)
        names.append(run.arg0);
    return names;
}

QList<probe::Run> byTime(QList<probe::Run> runs)
{
    std::stable_sort(runs.begin(), runs.end(),
                     [](const probe::Run &a, const probe::Run &b) { return a.time < b.time; });
    return runs;
}

QString stopText(int started, int count, const QString &next = QString(), int failed = 0)
{
    return QString("Stop (%1 of %2 started%3%4)")
        .arg(started)
        .arg(count)
        .arg(failed > 0 ? QString(", %1 failed").arg(failed) : QString())
        .arg(next.isEmpty() ? QString() : ", next in " + next);
}

// The "Error" box of several failures: the problems as --run reports them, each after a blank
// line.
QString expectedProblems(int failed, int programs, const QStringList &problems)
{
    return QString("Could not start %1 of %2 programs of profile 'P':\n\n")
               .arg(failed)
               .arg(programs) +
           problems.join("\n\n");
}

// What a button showed, as it changed: its text, its accessible name and whether it took input,
// each state with the moment it was first seen (probe::now()). Read every 5 ms while any event
// loop runs, modal boxes' included.
class ButtonRecorder : public QObject {
  public:
    struct State {
        double at = 0;
        QString text;
        QString name;
        QString description;
        bool enabled = false;
    };

    // Reads the button as a screen reader does too, through its accessible interface.
    explicit ButtonRecorder(QAbstractButton *button)
        : button_(button), accessible_(QAccessible::queryAccessibleInterface(button))
    {
        connect(&poller_, &QTimer::timeout, this, &ButtonRecorder::look);
        poller_.setTimerType(Qt::PreciseTimer);
        poller_.start(5);
        look();
    }

    // The texts in the order shown, and when each came.
    QStringList texts() const { return texts_; }
    QList<double> textTimes() const { return times_; }
    // What is wrong with the states seen: the button always took input, was named "Stop
    // starting programs" exactly while it read "Stop (...)", and then had that text as its
    // description, and no description otherwise.
    QStringList problems() const
    {
        QStringList problems;
        if (!accessible_)
            problems.append("the button has no accessible interface");
        for (const State &state : states_) {
            const bool stop = state.text.startsWith("Stop (");
            // Otherwise the name is the button's text, as for any button.
            const QString name = stop ? "Stop starting programs" : state.text;
            if (state.name != name)
                problems.append(
                    QString("named \"%1\" while reading \"%2\"").arg(state.name, state.text));
            const QString description = stop ? state.text : QString();
            if (state.description != description)
                problems.append(QString("described as \"%1\" while reading \"%2\"")
                                    .arg(state.description, state.text));
            if (!state.enabled)
                problems.append("disabled while reading \"" + state.text + "\"");
        }
        return problems;
    }

  private:
    void look()
    {
        const State now = {probe::now(), button_->text(),
                           accessible_ ? accessible_->text(QAccessible::Name) : QString(),
                           accessible_ ? accessible_->text(QAccessible::Description) : QString(),
                           button_->isEnabled()};
        if (states_.isEmpty() || states_.last().text != now.text ||
            states_.last().name != now.name || states_.last().description != now.description ||
            states_.last().enabled != now.enabled)
            states_.append(now);
        if (texts_.isEmpty() || texts_.last() != now.text) {
            texts_.append(now.text);
            times_.append(now.at);
        }
    }

    QAbstractButton *button_;
    QAccessibleInterface *accessible_;
    QTimer poller_;
    QList<State> states_;
    QStringList texts_;
    QList<double> times_;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void emptyListWarnsNoFiles_data();
    void emptyListWarnsNoFiles();
    void startsFollowTheDelay_data();
    void startsFollowTheDelay();
    void runHandsEachEntryItsOptions();
    void programsStartAsTheyStand();
    void bareNameStartsTheFileInTheWorkingDirectory();
    void failedStartIsReportedOnceTheRunHasEnded_data();
    void failedStartIsReportedOnceTheRunHasEnded();
    void goneBeforeItsStartIsPassedOver_data();
    void goneBeforeItsStartIsPassedOver();
    void runPassesOverMissingRows_data();
    void runPassesOverMissingRows();
    void endOfRunBoxTellsPassedOverApart_data();
    void endOfRunBoxTellsPassedOverApart();
    void startedProgramsAreReapedAndOthersLeftAlone();
    void windowRepaintsAndDropsInputDuringTheSequence();
    void runButtonTellsTheProgress_data();
    void runButtonTellsTheProgress();
    void progressTellsWhatEntriesOptionsDid();
    void stopEndsTheSequence_data();
    void stopEndsTheSequence();
    void closeDuringTheSequenceLetsTheRestStart_data();
    void closeDuringTheSequenceLetsTheRestStart();
    void sequenceKeepsTheListAndDelayOfTheClick();
    void desktopEntriesStartAsTheirMenuStartsThem_data();
    void desktopEntriesStartAsTheirMenuStartsThem();
    void desktopEntryFailuresAreReported_data();
    void desktopEntryFailuresAreReported();

  private:
    // A window on profile P holding entries (each must name an existing file now).
    std::unique_ptr<MultiProfileLauncher> makeWindow(const QStringList &entries, int delay);
    // Probe scripts at paths (relative to the scratch directory or absolute), all logging to
    // log_; returns paths.
    QStringList probes(const QStringList &paths);
    // Expects the critical box "Error" of the window with text, sets *shown to the moment it
    // came, checks it with check (when given) and dismisses it (check returns true: closes it
    // through the window system, as its title bar does; else clicks OK).
    void expectFailureBox(QWidget *window, const QString &text, double *shown,
                          std::function<bool(QMessageBox *, QStringList *)> check = {});
    // For the desktop entry tests: the probes "apps/my probe" and "bin/path-probe", a stand-in
    // terminal "bin/gnome-terminal" that notes its arguments in terminal.log and runs the rest,
    // and the folder "work dir". Returns the entry text of keys with "@PROBE@" and "@DIR@"
    // replaced by the absolute paths of the first probe and of the scratch directory.
    QByteArray desktopEntryScene(const QByteArray &keys);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
    QString log_;
    QString cwd_;
};

void LaunchTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    log_ = scratch_->filePath("probe.log");
    cwd_ = QFileInfo(scratch_->path()).canonicalFilePath();
}

void LaunchTest::cleanup()
{
    // No probe may stay unreaped, or the next test function would see it.
    const QList<qint64> zombies = probe::zombieChildrenLeft(30000);
    scratch_.reset();
    QVERIFY2(zombies.isEmpty(), "a started program was left unreaped for 30 s");
}

std::unique_ptr<MultiProfileLauncher> LaunchTest::makeWindow(const QStringList &entries, int delay)
{
    // The profile keeps its own delay, which the window shows once it has loaded it.
    QByteArray content = delayLine(delay);
    for (const QString &entry : entries)
        content += entry.toUtf8() + "\n";
    if (!writeFile("profiles/P.txt", content))
        return nullptr;
    std::unique_ptr<MultiProfileLauncher> window;
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        return nullptr;
    }
    if (listEntries(window.get()) != entries) {
        qWarning("the profile loaded as %s", qPrintable(listEntries(window.get()).join(", ")));
        return nullptr;
    }
    if (delaySpin(window.get())->value() != delay) {
        qWarning("the profile's delay loaded as %d", delaySpin(window.get())->value());
        return nullptr;
    }
    return window;
}

QStringList LaunchTest::probes(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!probe::write(path, log_))
            qWarning("cannot write the probe %s", qPrintable(path));
    }
    return paths;
}

void LaunchTest::expectFailureBox(QWidget *window, const QString &text, double *shown,
                                  std::function<bool(QMessageBox *, QStringList *)> check)
{
    driver_.expect("critical box \"Error\"", [=](QWidget *dialog, QStringList *failures) {
        *shown = probe::now();
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->windowTitle() != "Error" || box->text() != text ||
            box->icon() != QMessageBox::Critical || box->parentWidget() != window) {
            failures->append("expected the Error box \"" + text + "\", got " +
                             ModalDriver::describe(dialog));
            if (box)
                box->reject();
            return;
        }
        const bool close = check && check(box, failures);
        if (close)
            box->windowHandle()->close();
        else
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

void LaunchTest::emptyListWarnsNoFiles_data()
{
    QTest::addColumn<bool>("withProfile");
    QTest::newRow("empty profile") << true;
    QTest::newRow("no profile at all") << false;
}

void LaunchTest::emptyListWarnsNoFiles()
{
    QFETCH(bool, withProfile);
    std::unique_ptr<MultiProfileLauncher> window;
    if (withProfile) {
        window = makeWindow({}, 300);
    } else {
        DRIVE(driver_, window = std::make_unique<MultiProfileLauncher>());
        delaySpin(window.get())->setValue(300);
    }
    QVERIFY(window);
    QCOMPARE(launchList(window.get())->count(), 0);

    driver_.expectMessage(QMessageBox::Warning, "No Files", "Please add EXE files first.");
    QElapsedTimer clock;
    clock.start();
    DRIVE(driver_, button(window.get(), kRun)->click());
    QVERIFY2(clock.elapsed() < 5000, "the warning was followed by a pause");
    for (QWidget *control : controls(window.get()))
        QVERIFY(control->isEnabled());
    if (withProfile)
        QCOMPARE(readFile("profiles/P.txt"), delayLine(300));
}

void LaunchTest::startsFollowTheDelay_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("delay");
    QTest::newRow("three, 1 s apart") << 3 << 1;
    QTest::newRow("three, back to back") << 3 << 0;
    QTest::newRow("one, no pause after it") << 1 << 300;
    QTest::newRow("two, 2 s apart") << 2 << 2;
}

void LaunchTest::startsFollowTheDelay()
{
    QFETCH(int, count);
    QFETCH(int, delay);
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries.append(QString("apps/probe-%1").arg(i));
    probes(entries);
    auto window = makeWindow(entries, delay);
    QVERIFY(window);

    const double clicked = probe::now();
    QElapsedTimer clock;
    clock.start();
    DRIVE(driver_, button(window.get(), kRun)->click());
    const double took = clock.nsecsElapsed() / 1e9;

    // Returns right after the last start, which is due at (count - 1) times the delay.
    const double last = (count - 1) * delay;
    QVERIFY2(took >= last, qPrintable(QString("returned after %1 s").arg(took)));
    QVERIFY2(took < last + kLate, qPrintable(QString("returned after %1 s").arg(took)));

    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, count));
    QCOMPARE(runs.size(), count);
    QStringList started = arg0s(runs);
    if (delay == 0) {
        // Back to back, the probes may well note their starts in another order.
        started.sort();
    }
    QCOMPARE(started, entries);
    for (int i = 0; i < count; ++i) {
        const double due = delay > 0 ? i * delay : 0;
        const double at = runs[i].time - clicked;
        QVERIFY2(at >= due - kEarly && at <= due + kLate,
                 qPrintable(QString("start %1 came at %2 s, due at %3 s").arg(i).arg(at).arg(due)));
    }
    for (QWidget *control : controls(window.get()))
        QVERIFY(control->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// Each entry starts with its own options: a pause of its own after it instead of the profile's
// delay, its arguments as the dialog shows their split, its folder.
void LaunchTest::runHandsEachEntryItsOptions()
{
    const QStringList entries = probes({"apps/a", "apps/b", "apps/c"});
    const QString folder = scratch_->filePath("the work folder");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile("profiles/P.txt", delayLine(3) + entries[0].toUtf8() +
                                            "\n# dovrant: pause=1\n" + entries[1].toUtf8() +
                                            "\n# dovrant: arguments=\"\\\"x y\\\" z\" folder=\"" +
                                            folder.toUtf8() + "\"\n" + entries[2].toUtf8() + "\n"));
    std::unique_ptr<MultiProfileLauncher> window;
    DRIVE(driver_, window = std::make_unique<MultiProfileLauncher>());
    QCOMPARE(listEntries(window.get()), entries);
    QCOMPARE(delaySpin(window.get())->value(), 3);

    const double clicked = probe::now();
    DRIVE(driver_, button(window.get(), kRun)->click());
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, 3));
    // The entry that starts in a folder of its own is found where the profile means it, against
    // the launcher's working folder, and started by that whole path.
    QCOMPARE(arg0s(runs),
             QStringList({entries[0], QFileInfo(entries[1]).absoluteFilePath(), entries[2]}));
    const QList<double> due = {0, 1, 4};
    QStringList problems;
    for (int i = 0; i < runs.size(); ++i) {
        const double at = runs[i].time - clicked;
        if (at < due[i] - kEarly || at > due[i] + kLate)
            problems.append(
                QString("start %1 came at %2 s, due at %3 s").arg(i).arg(at).arg(due[i]));
    }
    if (runs[0].args != QStringList() || runs[1].args != QStringList{"x y", "z"})
        problems.append("the arguments were " + runs[0].args.join('|') + " and " +
                        runs[1].args.join('|'));
    if (runs[1].cwd != QFileInfo(folder).canonicalFilePath() ||
        runs[2].cwd != QDir::current().canonicalPath())
        problems.append("the folders were " + runs[1].cwd + " and " + runs[2].cwd);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void LaunchTest::programsStartAsTheyStand()
{
    // The whole text names the file: spaces, quotes and dashes are part of it, never arguments.
    const QStringList entries = probes({
        scratch_->filePath("apps/my tools/probe one"),
        "apps/probe -x 'two' \"three\"",
        "./apps/sub dir/probe",
        QString::fromUtf8("apps/\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9"),
    });
    probe::UntidyLauncher untidy;
    auto window = makeWindow(entries, 0);
    QVERIFY(window);
    DRIVE(driver_, button(window.get(), kRun)->click());

    const QList<probe::Run> runs = probe::waitForRuns(log_, entries.size());
    QCOMPARE(runs.size(), entries.size());
    for (const probe::Run &run : runs) {
        QVERIFY2(entries.contains(run.arg0), qPrintable(run.arg0));
        const QStringList problems =
            probe::cleanStartProblems(run, run.arg0, cwd_, untidy.envValue(), untidy.leaked());
        QVERIFY2(problems.isEmpty(), qPrintable(run.arg0 + ": " + problems.join("; ")));
        // Its own session: the launcher closing, or its terminal, does not stop it.
        QVERIFY(run.sid != getsid(0));
    }
}

void LaunchTest::bareNameStartsTheFileInTheWorkingDirectory()
{
    const QString onPath = scratch_->filePath("path.log");
    probes({"prog"});
    QVERIFY(probe::write("bin/prog", onPath));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", scratch_->filePath("bin").toUtf8() + ":" + oldPath);
    auto window = makeWindow({"prog"}, 0);
    QVERIFY(window);
    const bool ran = driver_.run([&]() { button(window.get(), kRun)->click(); });
    qputenv("PATH", oldPath);
    QVERIFY2(ran, qPrintable(driver_.report()));

    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].arg0, QString("prog"));
    QCOMPARE(runs[0].cwd, cwd_);
    QTest::qWait(200);
    QCOMPARE(probe::runs(onPath).size(), 0);
}

void LaunchTest::failedStartIsReportedOnceTheRunHasEnded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    // Whether the box tells how to mark the file as a program: only where that is what it
    // lacks.
    QTest::addColumn<bool>("notMarked");
    // A file gone or turned into a folder is passed over: goneBeforeItsStartIsPassedOver.
    QTest::newRow("no execute permission") << "not executable" << EACCES << true;
    QTest::newRow("Windows program") << "windows" << ENOEXEC << false;
    // The box quotes at most 300 characters of the path, its middle left out.
    QTest::newRow("a path longer than a box quotes") << "long path" << EACCES << true;
    // Marked, on a file system mounted noexec: chmod +x would not help.
    QTest::newRow("on a file system that runs no programs") << "noexec" << EACCES << false;
}

void LaunchTest::failedStartIsReportedOnceTheRunHasEnded()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(bool, notMarked);
    const int delay = 1;
    const QString bad =
        kind == "long path"
            ? scratch_->filePath("apps/" + QString(200, 'd') + "/" + QString(200, 'e') + "/bad.exe")
        : kind == "noexec" ? scratch_->filePath("noexec/bad.exe")
                           : scratch_->filePath("apps/bad " + kind + ".exe");
    std::unique_ptr<TinyDisk> noexec;
    if (kind == "noexec") {
        noexec = std::make_unique<TinyDisk>("noexec", 64, TinyDisk::RunsNoPrograms);
        if (!noexec->isMounted())
            QSKIP(qPrintable(noexec->whyNot()));
    }
    if (kind == "windows")
        QVERIFY(writeScript(bad, QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8) +
                                     QByteArray(120, '\0') + "PE\0\0"));
    else if (kind == "noexec")
        QVERIFY(writeScript(bad, "#!/bin/sh\nexit 0\n"));
    else
        QVERIFY(writeFile(bad, "#!/bin/sh\nexit 0\n"));
    const QStringList entries = {probes({"apps/first"})[0], bad, probes({"apps/third"})[0]};
    auto window = makeWindow(entries, delay);
    QVERIFY(window);
    // The box comes once the run is over, the third started on time; it is kept open longer
    // than the delay, and the click on Run returns once it has been dismissed.
    const int boxOpen_ms = 1200;
    double shown = 0;
    double dismissed = 0;
    QAbstractButton *run = button(window.get(), kRun);
    QString buttonWithTheBox;
    const QString quoted = bad.size() > 300 ? bad.left(149) + QChar(0x2026) + bad.right(150) : bad;
    const QString text = expectedFailure(quoted, error, notMarked);
    driver_.expect("critical box \"Error\"", [&](QWidget *dialog, QStringList *failures) {
        shown = probe::now();
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            failures->append("expected the Error box, got " + ModalDriver::describe(dialog));
            return;
        }
        buttonWithTheBox = run->text();
        // The run is over: the window behind the box is at rest.
        for (QWidget *control : controls(window.get())) {
            if (!control->isEnabled())
                failures->append(QString("with the box open %1 is disabled")
                                     .arg(control->metaObject()->className()));
        }
        if (window->cursor().shape() == Qt::WaitCursor)
            failures->append("with the box open the window shows a wait cursor");
        if (box->windowTitle() != "Error" || box->text() != text ||
            box->icon() != QMessageBox::Critical || box->standardButtons() != QMessageBox::Ok ||
            box->parentWidget() != window.get())
            failures->append("expected the Error box \"" + text + "\", got " +
                             ModalDriver::describe(box));
        if (!box->isEnabled() || QApplication::overrideCursor())
            failures->append("the Error box cannot be used");
        QTest::qWait(boxOpen_ms);
        dismissed = probe::now();
        // A real click: it would be lost on a disabled button, and the test would then fail.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    const double clicked = probe::now();
    DRIVE(driver_, run->click());
    const double returned = probe::now();

    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, 2));
    QCOMPARE(arg0s(runs), (QStringList{entries[0], entries[2]}));
    QVERIFY(runs[0].time - clicked <= kLate);
    // The failed start took no time of the run: the third is due two pauses after the click.
    const double third = runs[1].time - clicked;
    QVERIFY2(third >= 2 * delay - kEarly && third <= 2 * delay + kLate,
             qPrintable(QString("the third started %1 s after the click").arg(third)));
    // Not before the last start was due (the probe notes its start a moment after it).
    QVERIFY2(shown - clicked >= 2 * delay - kEarly,
             qPrintable(QString("the box came %1 s after the click").arg(shown - clicked)));
    // The run is over: the button reads Run again behind the box.
    QCOMPARE(buttonWithTheBox, QString(kRun));
    QVERIFY(dismissed - shown >= boxOpen_ms / 1000.0);
    QVERIFY(returned >= dismissed);
}

void LaunchTest::goneBeforeItsStartIsPassedOver_data()
{
    QTest::addColumn<QString>("name");  // of the file in apps/, made then taken away
    QTest::addColumn<bool>("isFolder"); // turned into a folder rather than removed
    QTest::newRow("program removed") << "bad.exe" << false;
    QTest::newRow("program turned into a folder") << "bad.exe" << true;
    QTest::newRow("desktop entry removed") << "entry.desktop" << false;
    QTest::newRow("desktop entry turned into a folder") << "entry.desktop" << true;
}

// A program whose file is gone right before its start is passed over: no start, no box, no
// pause of its own; the progress names it, and its row is shown missing from then on.
void LaunchTest::goneBeforeItsStartIsPassedOver()
{
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    const int delay = 1;
    const QString bad = scratch_->filePath("apps/" + name);
    QVERIFY(writeFile(bad, "#!/bin/sh\nexit 0\n"));
    const QStringList entries = {probes({"apps/first"})[0], bad, probes({"apps/third"})[0]};
    auto window = makeWindow(entries, delay);
    QVERIFY(window);
    QCOMPARE(missingRows(window.get()), QList<int>());
    const QByteArray before = readFile("profiles/P.txt");
    QVERIFY(QFile::remove(bad));
    if (isFolder)
        QVERIFY(QDir().mkpath(bad));

    QAbstractButton *run = button(window.get(), kRun);
    QString progress;
    QTimer look;
    look.setSingleShot(true);
    connect(&look, &QTimer::timeout, [&]() { progress = run->text(); });
    look.start(delay * 500);
    // The driver fails on any box: none may come.
    DRIVE(driver_, run->click());

    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, 2));
    QCOMPARE(arg0s(runs), (QStringList{entries[0], entries[2]}));
    // One pause, the third's.
    const double pause = runs[1].time - runs[0].time;
    QVERIFY2(pause >= delay - kEarly && pause <= delay + kLate,
             qPrintable(QString("the third started %1 s after the first").arg(pause)));
    QVERIFY2(progress.contains(QDir::toNativeSeparators(bad) + " not found: passed over"),
             qPrintable(progress));
    QCOMPARE(missingRows(window.get()), QList<int>{1});
    // A run writes nothing.
    QCOMPARE(readFile("profiles/P.txt"), before);
}

void LaunchTest::runPassesOverMissingRows_data()
{
    // The profile's lines: A and B are probes, "gone" names nothing that is there, "back" a
    // probe taken away before the load and put back before the run.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("started"); // of A, B and back, in order
    QTest::addColumn<QString>("box");         // the No Files box's text, if any
    QTest::newRow("present, missing, comment and option lines")
        << QStringList{"# dovrant: pace 1", "A", "  gone/one.exe ", "# note", "B", "gone/two"}
        << QStringList{"A", "B"} << QString();
    QTest::newRow("every row missing")
        << QStringList{"# note", "gone/one.exe", "gone/two"} << QStringList()
        << "None of the programs of profile 'P' is there.";
    QTest::newRow("every row missing, one back before the run")
        << QStringList{"gone/one.exe", "back"} << QStringList{"back"} << QString();
    QTest::newRow("no rows at all") << QStringList{"# dovrant: pace 1", "# note"} << QStringList()
                                    << "Please add EXE files first.";
}

// A run starts the rows that are there and passes over the others; a profile of missing rows
// only says so. Neither the run nor the close changes the file's bytes.
void LaunchTest::runPassesOverMissingRows()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, started);
    QFETCH(QString, box);
    const QStringList abBack = probes({"apps/A", "apps/B", "apps/back"});
    const QString away = scratch_->filePath("apps/away");
    QVERIFY(QFile::rename(abBack[2], away));
    // A pause of a second between starts: programs started back to back may note their starts
    // in either order.
    QByteArray bytes = delayLine(1);
    for (QString line : file) {
        for (int i = 0; i < 3; ++i)
            line.replace(QRegularExpression("^" + QStringList{"A", "B", "back"}[i] + "$"),
                         abBack[i]);
        bytes += line.toUtf8() + "\n";
    }
    auto window = makeWindow({}, 1);
    QVERIFY(window);
    QVERIFY(writeFile("profiles/P.txt", bytes));
    DRIVE(driver_, window->load_profile());
    QVERIFY(QFile::rename(away, abBack[2]));

    if (!box.isEmpty())
        driver_.expectMessage(QMessageBox::Warning, "No Files", box);
    DRIVE(driver_, button(window.get(), kRun)->click());
    QStringList expected;
    for (const QString &name : started)
        expected.append(abBack[QStringList{"A", "B", "back"}.indexOf(name)]);
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, expected.size()));
    QCOMPARE(arg0s(runs), expected);
    QCOMPARE(readFile("profiles/P.txt"), bytes);
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/P.txt"), bytes);
    // Nothing more started meanwhile.
    QCOMPARE(probe::runs(log_).size(), expected.size());
}

void LaunchTest::endOfRunBoxTellsPassedOverApart_data()
{
    // The profile's lines: A and B are probes, "bad" a file that is no program, "gone" names
    // nothing that is there; "<NUL>" stands for a NUL byte.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QString>("box"); // empty: none
    const QString cannot =
        "Cannot start 'apps/bad': Error 13: " + QString::fromLocal8Bit(strerror(EACCES)) + "\n" +
        kNotMarked;
    QTest::newRow("passed over only: no box")
        << QStringList{"A", "gone/one.exe", "B", "gone/two"} << QStringList{"A", "B"} << QString();
    QTest::newRow("a failure and programs passed over")
        << QStringList{"gone/one.exe", "A", "apps/bad", "gone/two", "B"} << QStringList{"A", "B"}
        << "Could not start 3 of 5 programs of profile 'P':\n\n" + cannot +
               "\n\nNot found, passed over:\ngone/one.exe\ngone/two";
    // The line names no program: what comes before its NUL (A) does not start.
    QTest::newRow("a line holding a NUL, and a failure")
        << QStringList{"A<NUL>x", "apps/bad", "B"} << QStringList{"B"}
        << "Could not start 2 of 3 programs of profile 'P':\n\n" + cannot +
               "\n\nNot found, passed over:\napps/A" + QChar(0x2400) + "x";
}

// The box at the end of a run lists the programs passed over under a heading of their own,
// apart from those that failed to start; programs only passed over bring no box.
void LaunchTest::endOfRunBoxTellsPassedOverApart()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, started);
    QFETCH(QString, box);
    const QStringList ab = probes({"apps/A", "apps/B"});
    QVERIFY(writeFile("apps/bad", "#!/bin/sh\nexit 0\n"));
    QByteArray bytes;
    for (QString line : file) {
        line.replace(QRegularExpression("^A"), ab[0]).replace(QRegularExpression("^B$"), ab[1]);
        bytes += line.toUtf8().replace("<NUL>", QByteArray(1, '\0')) + "\n";
    }
    auto window = makeWindow({}, 0);
    QVERIFY(window);
    QVERIFY(writeFile("profiles/P.txt", bytes));
    if (bytes.contains('\0'))
        driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                              "Profile 'P' is not UTF-8 text; it is shown but not changed.");
    DRIVE(driver_, window->load_profile());

    if (!box.isEmpty())
        driver_.expectMessage(QMessageBox::Critical, "Error", box);
    DRIVE(driver_, button(window.get(), kRun)->click());
    QStringList expected;
    for (const QString &name : started)
        expected.append(ab[name == "A" ? 0 : 1]);
    QStringList programs = arg0s(probe::waitForRuns(log_, expected.size()));
    programs.sort();
    QCOMPARE(programs, expected);
    // Nothing more started meanwhile, A not for the line of the NUL.
    QTest::qWait(300);
    QCOMPARE(probe::runs(log_).size(), expected.size());
    QCOMPARE(readFile("profiles/P.txt"), bytes);
}

void LaunchTest::startedProgramsAreReapedAndOthersLeftAlone()
{
    // A child of the launcher that is not its to collect: Qt's own, through QProcess. It has
    // ended, unseen by Qt so far, when the probes end and are reaped.
    QProcess other;
    other.start("/bin/sh", {"-c", "exit 3"});
    QVERIFY(other.waitForStarted());
    // And one the test collects itself, later.
    const pid_t own = fork();
    if (own == 0)
        _exit(4);
    QVERIFY(own > 0);
    QThread::msleep(300);
    struct sigaction before = {};
    QCOMPARE(sigaction(SIGCHLD, nullptr, &before), 0);

    const QStringList entries = probes({"apps/a", "apps/b", "apps/c"});
    auto window = makeWindow(entries, 0);
    QVERIFY(window);
    DRIVE(driver_, button(window.get(), kRun)->click());
    const QList<probe::Run> runs = probe::waitForRuns(log_, entries.size());
    QCOMPARE(runs.size(), entries.size());

    // Each probe ends right after it has written its record; nothing of it may stay behind.
    for (const probe::Run &run : runs) {
        QCOMPARE(run.ppid, qint64(getpid()));
        QTRY_VERIFY2_WITH_TIMEOUT(!probe::processExists(run.pid),
                                  qPrintable(QString("probe %1 left behind").arg(run.pid)), 30000);
    }
    QCOMPARE(probe::zombieChildren(), QList<qint64>{own});

    struct sigaction after = {};
    QCOMPARE(sigaction(SIGCHLD, nullptr, &after), 0);
    QVERIFY(before.sa_handler == after.sa_handler);
    QCOMPARE(before.sa_flags, after.sa_flags);
    if (other.state() != QProcess::NotRunning)
        QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 3);
    int status = 0;
    QCOMPARE(waitpid(own, &status, WNOHANG), own);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 4);
}

void LaunchTest::windowRepaintsAndDropsInputDuringTheSequence()
{
    const QStringList entries = probes({"apps/a", "apps/b", "apps/c"});
    auto window = makeWindow(entries, 1);
    QVERIFY(window);
    // A second profile, for a key press that would choose it.
    QVERIFY(writeFile("profiles/Other.txt", entries[0].toUtf8() + "\n"));
    DRIVE(driver_, window->load_profiles());
    QComboBox *combo = profileCombo(window.get());
    combo->setCurrentText("P");
    QCOMPARE(listEntries(window.get()), entries);
    const Qt::Key otherProfileKey = combo->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAbstractButton *run = button(window.get(), kRun);
    run->setFocus();
    launchList(window.get())->setCurrentRow(1);
    // Two edits to undo, which leave the list as it was.
    window->move_down();
    window->move_up();
    QCOMPARE(listEntries(window.get()), entries);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    PaintCounter paints;
    window->installEventFilter(&paints);

    QStringList problems;
    int paintsBefore = 0;
    QListWidget *list = launchList(window.get());
    QList<int> marked;
    // Half-way through the first pause: every control greyed, a wait cursor, and whatever the
    // user does goes nowhere; the list can be read, and shows the entry that starts next.
    QTimer::singleShot(400, this, [&]() {
        // All but the Run button, which is the Stop button now, and the list.
        for (QWidget *control : controls(window.get())) {
            if (control != run && control != list && control->isEnabled())
                problems.append(QString("%1 is enabled").arg(control->metaObject()->className()));
        }
        if (!run->isEnabled())
            problems.append("the Stop button is disabled");
        if (!list->isEnabled())
            problems.append("the list is disabled");
        if (list->cursor().shape() != Qt::ArrowCursor)
            problems.append("the list has no arrow cursor");
        marked.append(list->currentRow());
        if (window->cursor().shape() != Qt::WaitCursor)
            problems.append("no wait cursor");
        if (!window->isEnabled())
            problems.append("the window itself is disabled");
        paintsBefore = paints.count;
        window->update();

        QTest::mouseClick(button(window.get(), "Add EXE(s)"), Qt::LeftButton);
        QTest::mouseClick(button(window.get(), "Remove Selected EXE"), Qt::LeftButton);
        // Through the window system too, as a real click arrives.
        QWidget *moveDown = button(window.get(), "Move Down");
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          moveDown->mapTo(window.get(), moveDown->rect().center()));
        QTest::keyClick(combo, otherProfileKey);
        QTest::keyClick(delaySpin(window.get()), Qt::Key_Up);
        // The list's own keys that would change it, with the focus on it as a click puts it,
        // and the commands however they are reached.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Backspace);
        window->add_exes();
        window->remove_selected_exe();
        window->move_up();
        window->move_down();
        // Undo too: the list a sequence started from stays as it is.
        QTest::keySequence(window.get(), QKeySequence::Undo);
        // Reading moves only the current entry; the next mark moves it on again.
        QTest::keyClick(list, Qt::Key_Up);
    });
    // In the second pause the third entry is the next.
    QTimer::singleShot(1400, this, [&]() { marked.append(list->currentRow()); });
    QTimer::singleShot(900, this, [&]() {
        if (paints.count <= paintsBefore)
            problems.append("the window did not repaint during the pause");
    });

    // Anything held back and handed on after the sequence would show here, as a dialog or a
    // change of the list.
    DRIVE(driver_, {
        QTest::mouseClick(run, Qt::LeftButton);
        QTest::qWait(500);
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

    QCOMPARE(probe::waitForRuns(log_, 3).size(), 3);
    QTest::qWait(300);
    QCOMPARE(probe::runs(log_).size(), 3); // no second sequence
    QCOMPARE(combo->currentText(), QString("P"));
    QCOMPARE(listEntries(window.get()), entries);
    QCOMPARE(launchList(window.get())->currentRow(), 1);
    QCOMPARE(delaySpin(window.get())->value(), 1);
    QCOMPARE(readFile("profiles/P.txt"), delayLine(1) + (entries.join('\n') + '\n').toUtf8());
    for (QWidget *control : controls(window.get()))
        QVERIFY2(control->isEnabled(), control->metaObject()->className());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!list->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(marked, (QList<int>{1, 2}));
    // Not on the Run button, where one Enter too many would start the profile again.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    // Once the sequence is over, Undo takes back the last edit, the move up.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    QCOMPARE(listEntries(window.get()), (QStringList{entries[0], entries[2], entries[1]}));
}

void LaunchTest::runButtonTellsTheProgress_data()
{
    QTest::addColumn<int>("programs");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QList<int>>("failing");
    // What the button reads, from before the click to after the end.
    QTest::addColumn<QStringList>("texts");
    // When each text after the first comes, in seconds after the click.
    QTest::addColumn<QList<double>>("at");

    QTest::newRow("pauses of 2 s, counted down on each second")
        << 3 << 2 << QList<int>{}
        << QStringList{kRun,
                       stopText(1, 3, "0:02"),
                       stopText(1, 3, "0:01"),
                       stopText(2, 3, "0:02"),
                       stopText(2, 3, "0:01"),
                       kRun}
        << QList<double>{0, 1, 2, 3, 4};
    // A program that could not be started is not counted as started, but as failed, and the
    // pause after it ends on time: no box holds the run.
    QTest::newRow("a failure counted, then the pause")
        << 3 << 1 << QList<int>{1}
        << QStringList{kRun, stopText(1, 3, "0:01"), stopText(1, 3, "0:01", 1), kRun}
        << QList<double>{0, 1, 2};
    QTest::newRow("two failures counted")
        << 4 << 1 << QList<int>{1, 2}
        << QStringList{kRun, stopText(1, 4, "0:01"), stopText(1, 4, "0:01", 1),
                       stopText(1, 4, "0:01", 2), kRun}
        << QList<double>{0, 1, 2, 3};
    // The last one tried ends the run: its box follows at once.
    QTest::newRow("the last fails")
        << 3 << 1 << QList<int>{2}
        << QStringList{kRun, stopText(1, 3, "0:01"), stopText(2, 3, "0:01"), kRun}
        << QList<double>{0, 1, 2};
    // With no delay the run is over within the click: nothing is shown until its box.
    QTest::newRow("failures with no delay")
        << 6 << 0 << QList<int>{2, 4} << QStringList{kRun} << QList<double>{};
}

void LaunchTest::runButtonTellsTheProgress()
{
    QFETCH(int, programs);
    QFETCH(int, delay);
    QFETCH(QList<int>, failing);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, at);
    QStringList names;
    for (int i = 0; i < programs; ++i)
        names.append("apps/" + QString(QChar('a' + i)));
    QStringList entries = probes(names);
    // Text files, not marked as programs: the box says so.
    QStringList problems;
    for (int i : failing) {
        entries[i] = scratch_->filePath(QString("apps/bad %1.exe").arg(i));
        QVERIFY(writeFile(entries[i], "not a program\n"));
        problems.append("Cannot start '" + entries[i] + "': Error " + QString::number(EACCES) +
                        ": " + QString::fromLocal8Bit(strerror(EACCES)) + "\n" + kNotMarked);
    }
    auto window = makeWindow(entries, delay);
    QVERIFY(window);
    QAbstractButton *run = button(window.get(), kRun);
    // One failure's box as a single start's, several in one box; once the run is over.
    double shown = 0;
    if (!failing.isEmpty())
        expectFailureBox(window.get(),
                         failing.size() == 1 ? expectedFailure(entries[failing[0]], EACCES, true)
                                             : expectedProblems(failing.size(), programs, problems),
                         &shown, [&](QMessageBox *, QStringList *failures) {
                             if (run->text() != kRun)
                                 failures->append("with the box open the button read " +
                                                  run->text());
                             return false;
                         });

    ButtonRecorder recorder(run);
    const double clicked = probe::now();
    DRIVE(driver_, QTest::mouseClick(run, Qt::LeftButton));
    QTest::qWait(50);

    QCOMPARE(recorder.texts(), texts);
    QVERIFY2(recorder.problems().isEmpty(), qPrintable(recorder.problems().join("; ")));
    const QList<double> times = recorder.textTimes();
    for (int i = 0; i < at.size(); ++i) {
        const double came = times[i + 1] - clicked;
        QVERIFY2(came >= at[i] - kEarly && came <= at[i] + kLate,
                 qPrintable(QString("\"%1\" came at %2 s, due at %3 s")
                                .arg(texts[i + 1])
                                .arg(came)
                                .arg(at[i])));
    }
    // Not before the last start was due.
    if (!failing.isEmpty())
        QVERIFY2(shown - clicked >= (programs - 1) * delay - kEarly,
                 qPrintable(QString("the box came %1 s after the click").arg(shown - clicked)));
    const int started = programs - failing.size();
    QCOMPARE(probe::waitForRuns(log_, started).size(), started);
}

// The Stop button of a run of entries with options: a program passed over because it runs
// already, named until the start after the next wait or pause, and the program whose window the
// run waits for, named while it does; the button's description reads the same throughout.
void LaunchTest::progressTellsWhatEntriesOptionsDid()
{
    XServer server;
    if (!server.isRunning())
        QSKIP(qPrintable(server.whyNot()));
    const QString held = scratch_->filePath("apps/held");
    QVERIFY(writeScript(held, "#!/bin/bash\nsleep 60\n"));
    QProcess running;
    running.start(held, QStringList());
    QVERIFY(running.waitForStarted());
    const auto stop_running = qScopeGuard([&] {
        running.kill();
        running.waitForFinished();
        endStartedPrograms();
    });
    QTest::qWait(200);
    probes({"apps/a", "apps/b"});
    LaunchEntry skipped{held, EntryOptions()};
    skipped.options.skip_if_running = true;
    LaunchEntry waited{DOVRANT_WINDOW_CHILD, EntryOptions()};
    waited.options.wait_for_window_seconds = 10;
    waited.options.arguments = windowChildArguments(scratch_->filePath("mapped"), 1000).join(' ');
    LaunchSequence sequence({{scratch_->filePath("apps/a"), EntryOptions()},
                             skipped,
                             waited,
                             {scratch_->filePath("apps/b"), EntryOptions()}},
                            1);
    QWidget window;
    auto *button = new QPushButton(kRun, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ButtonRecorder recorder(button);
    {
        const StopButton stop(button, &sequence);
        QEventLoop loop;
        connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
        sequence.start();
        if (sequence.is_running())
            loop.exec();
    }
    QCOMPARE(probe::waitForRuns(log_, 2).size(), 2);
    // The recorder reads the button from the event loop: once more, at rest.
    QTest::qWait(50);

    const QString passed = held + " already runs: passed over";
    const QString waiting = "Waiting for the window of " + QString(DOVRANT_WINDOW_CHILD);
    const QStringList expected = {
        stopText(1, 4, "0:01"),
        stopText(2, 4) + "\n" + passed + "\n" + waiting,
        stopText(2, 4, "0:01") + "\n" + passed,
        kRun,
    };
    const QStringList texts = recorder.texts();
    int at = 0;
    for (const QString &text : expected) {
        const int found = texts.indexOf(text, at);
        QVERIFY2(found >= 0, qPrintable("not seen in order: \"" + text + "\" in \"" +
                                        texts.join("\" \"") + "\""));
        at = found + 1;
    }
    // Never waiting while a start is counted down, nor a wait named with another line.
    for (const QString &text : texts)
        QVERIFY2(!(text.contains(waiting) && text.contains("next in")), qPrintable(text));
    QVERIFY2(recorder.problems().isEmpty(), qPrintable(recorder.problems().join("; ")));
}

void LaunchTest::stopEndsTheSequence_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("delay");
    // The stop comes as soon as the button reads the last of texts but one.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("started");
    // The entry that cannot start, -1 for none.
    QTest::addColumn<int>("failing");

    const QStringList betweenStarts = {kRun, stopText(1, 3, "0:01"), stopText(2, 3, "0:01"), kRun};
    QTest::newRow("click, between the second and third start")
        << "click" << 1 << betweenStarts << 2 << -1;
    QTest::newRow("Space, between the second and third start")
        << "Space" << 1 << betweenStarts << 2 << -1;
    QTest::newRow("Escape, during a pause of over a minute")
        << "Escape" << 75 << QStringList{kRun, stopText(1, 3, "1:15"), stopText(1, 3, "1:14"), kRun}
        << 1 << -1;
    // The failure is told once the run has stopped.
    QTest::newRow("click, after a failure")
        << "click" << 1
        << QStringList{kRun, stopText(1, 3, "0:01"), stopText(1, 3, "0:01", 1), kRun} << 1 << 1;
}

void LaunchTest::stopEndsTheSequence()
{
    QFETCH(QString, how);
    QFETCH(int, delay);
    QFETCH(QStringList, texts);
    QFETCH(int, started);
    QFETCH(int, failing);
    QStringList entries = probes({"apps/a", "apps/b", "apps/c"});
    if (failing >= 0) {
        entries[failing] = scratch_->filePath("apps/bad.exe");
        QVERIFY(writeFile(entries[failing], "not a program\n"));
    }
    auto window = makeWindow(entries, delay);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QListWidget *list = launchList(window.get());
    list->setFocus();
    list->setCurrentRow(1);
    QAbstractButton *run = button(window.get(), kRun);

    ButtonRecorder recorder(run);
    QStringList problems;
    double stopped = 0;
    QTimer stopper;
    connect(&stopper, &QTimer::timeout, this, [&]() {
        if (recorder.texts().last() != texts[texts.size() - 2])
            return;
        stopper.stop();
        if (QApplication::focusWidget() != run)
            problems.append("the focus is not on the Stop button");
        stopped = probe::now();
        if (how == "click")
            QTest::mouseClick(run, Qt::LeftButton);
        else if (how == "Space")
            QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        else
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    });
    stopper.start(5);
    double shown = 0;
    if (failing >= 0)
        expectFailureBox(window.get(), expectedFailure(entries[failing], EACCES, true), &shown);
    const double clicked = probe::now();
    // A click that a person could not make: the focus stays where it was.
    DRIVE(driver_, run->click());
    const double returned = probe::now();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QVERIFY2(stopped > 0 && returned - stopped <= kLate,
             qPrintable(QString("returned %1 s after the stop").arg(returned - stopped)));
    if (failing >= 0)
        QVERIFY2(shown >= stopped, "the box came before the stop");

    // Those started before the stop, and no other, even once the next would have been due.
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, started));
    QCOMPARE(arg0s(runs), entries.mid(0, started));
    const int tried = failing >= 0 ? started + 1 : started;
    const double nextDue = clicked + tried * delay;
    QTest::qWait(int(std::min(nextDue + kLate - probe::now(), 1.0) * 1000));
    QCOMPARE(probe::runs(log_).size(), started);

    QCOMPARE(recorder.texts(), texts);
    QVERIFY2(recorder.problems().isEmpty(), qPrintable(recorder.problems().join("; ")));
    for (QWidget *control : controls(window.get()))
        QVERIFY2(control->isEnabled(), control->metaObject()->className());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!run->testAttribute(Qt::WA_SetCursor));
    // Once a box was dismissed the window may wait to be activated again (the offscreen
    // platform leaves that to the test): the focus it then gives is on the list.
    QWidget *focus = failing >= 0 ? window->focusWidget() : QApplication::focusWidget();
    QCOMPARE(focus, static_cast<QWidget *>(list));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(listEntries(window.get()), entries);
}

void LaunchTest::closeDuringTheSequenceLetsTheRestStart_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("fromWindowSystem");
    // The entry that cannot start, -1 for none: the first fails before the close (which comes
    // once a program has started), the second after it.
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("rightToLeft"); // the window laid out right to left
    QTest::newRow("QWidget::close") << true << false << -1 << false;
    QTest::newRow("from the window system") << true << true << -1 << false;
    QTest::newRow("from the window system, a failure after it") << true << true << 1 << false;
    QTest::newRow("a failure after it, right to left") << true << true << 1 << true;
    QTest::newRow("a failure before it") << true << true << 0 << false;
    QTest::newRow("no sequence running") << false << true << -1 << false;
}

void LaunchTest::closeDuringTheSequenceLetsTheRestStart()
{
    QFETCH(bool, running);
    QFETCH(bool, fromWindowSystem);
    QFETCH(int, failing);
    QFETCH(bool, rightToLeft);
    const bool failure = failing >= 0;
    const int delay = 1;
    if (rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRightAgain =
        qScopeGuard([]() { QApplication::setLayoutDirection(Qt::LeftToRight); });
    // Right to left, the box sets the profile's name and the path apart as left-to-right units.
    const auto unit = [rightToLeft](const QString &text) {
        return rightToLeft ? QChar(0x2066) + text + QChar(0x2069) : text;
    };
    QStringList entries = probes({"apps/a", "apps/b", "apps/c"});
    if (failure) {
        entries[failing] = scratch_->filePath("apps/bad.exe");
        QVERIFY(writeFile(entries[failing], "not a program\n"));
    }
    auto window = makeWindow(entries, delay);
    QVERIFY(window);
    // A comment line, a blank line and CR LF ends: the save on closing keeps the comment in
    // its place and drops the blank line.
    QByteArray onDisk = "# dovrant: delay=1\r\n" + entries[0].toUtf8() + "\r\n\r\n# kept\r\n";
    QByteArray saved = delayLine(1) + entries[0].toUtf8() + "\n# kept\n";
    for (int i = 1; i < entries.size(); ++i) {
        onDisk += entries[i].toUtf8() + "\r\n";
        saved += entries[i].toUtf8() + "\n";
    }
    QVERIFY(writeFile("profiles/P.txt", onDisk));
    window->follow_profiles_on_disk();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Once the window is closed, the run's failures, before the close as after it, are told
    // after the last start in one box of its own in the middle of the screen, with the text of
    // --run's box.
    double boxShown = 0;
    double dismissed = 0;
    if (failure) {
        const QString text =
            "Could not start 1 of 3 programs of profile '" + unit("P") + "':\n\nCannot start '" +
            unit(QDir::toNativeSeparators(entries[failing])) +
            "': Error 13: " + QString::fromLocal8Bit(strerror(EACCES)) + "\n" + kNotMarked;
        driver_.expect(
            "the Error box after the last start",
            [text, &boxShown, &dismissed](QWidget *dialog, QStringList *failures) {
                boxShown = probe::now();
                auto *box = qobject_cast<QMessageBox *>(dialog);
                if (!box || box->windowTitle() != "Error" || box->text() != text ||
                    box->icon() != QMessageBox::Critical || box->textFormat() != Qt::PlainText) {
                    failures->append("expected the Error box \"" + text + "\", got " +
                                     ModalDriver::describe(dialog));
                    if (box)
                        box->reject();
                    return;
                }
                const QPoint centre = box->frameGeometry().center();
                const QPoint middle = box->screen()->availableGeometry().center();
                if ((centre - middle).manhattanLength() > 4)
                    failures->append(QString("the box stands at %1,%2, not in the middle %3,%4")
                                         .arg(centre.x())
                                         .arg(centre.y())
                                         .arg(middle.x())
                                         .arg(middle.y()));
                if (box->parentWidget())
                    failures->append("the box belongs to the closed window");
                // With no window left on screen, the application waits for the box, and quits
                // once it is closed through the window system, as its title bar does.
                QTest::qWait(500);
                dismissed = probe::now();
                box->windowHandle()->close();
            });
    }

    QStringList problems;
    double closed = 0;
    auto requestClose = [&]() {
        closed = probe::now();
        if (fromWindowSystem)
            window->windowHandle()->close();
        else
            window->close();
        // At once, not after the sequence: hidden, and the profile saved.
        if (window->isVisible() || window->windowHandle()->isVisible())
            problems.append("the window is still shown");
        if (readFile("profiles/P.txt") != saved)
            problems.append("not saved on closing: " + readFile("profiles/P.txt"));
        if (probe::runs(log_).size() != (running ? 1 : 0))
            problems.append(QString("%1 started at the close").arg(probe::runs(log_).size()));
    };
    QAbstractButton *run = button(window.get(), kRun);
    double clicked = 0;
    bool quitByItself = true;
    // The application's own event loop, which the window's close is to end.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [&]() {
        quitByItself = false;
        QCoreApplication::quit();
    });
    watchdog.start(20000);
    // Closed once the first program has started, during the first pause.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&]() {
        if (probe::runs(log_).size() == 1) {
            closer.stop();
            requestClose();
        }
    });
    QTimer::singleShot(0, this, [&]() {
        clicked = probe::now();
        if (running) {
            closer.start(10);
            QTest::mouseClick(run, Qt::LeftButton);
        } else {
            requestClose();
        }
    });
    DRIVE(driver_, QApplication::exec());
    const double quit = probe::now();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QVERIFY2(quitByItself, "the application did not quit");

    if (!running) {
        QVERIFY(quit - closed <= kLate);
        QCOMPARE(probe::runs(log_).size(), 0);
        return;
    }
    QStringList started = entries;
    QList<double> due = {0, 1.0 * delay, 2.0 * delay};
    if (failure) {
        started.removeAt(failing);
        due.removeAt(failing);
    }
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, started.size()));
    QCOMPARE(arg0s(runs), started);
    // On time, a failure taking none of the run's time.
    for (int i = 0; i < runs.size(); ++i) {
        const double at = runs[i].time - clicked;
        QVERIFY2(
            at >= due[i] - kEarly && at <= due[i] + kLate,
            qPrintable(QString("start %1 came at %2 s, due at %3 s").arg(i).arg(at).arg(due[i])));
    }
    // The application quit once the last was due, and soon after it.
    QVERIFY2(quit - clicked >= due.last() - kEarly,
             qPrintable(QString("quit %1 s after the click").arg(quit - clicked)));
    if (failure) {
        QVERIFY2(boxShown - clicked >= due.last() - kEarly,
                 qPrintable(QString("the box came %1 s after the click, before the last start")
                                .arg(boxShown - clicked)));
        QVERIFY2(quit >= dismissed && quit - dismissed <= kLate,
                 qPrintable(QString("quit %1 s after the box was closed").arg(quit - dismissed)));
    } else {
        QVERIFY2(
            quit - runs.last().time <= kLate,
            qPrintable(QString("quit %1 s after the last start").arg(quit - runs.last().time)));
    }
    QVERIFY(!window->isVisible());
    QCOMPARE(readFile("profiles/P.txt"), saved);
}

void LaunchTest::sequenceKeepsTheListAndDelayOfTheClick()
{
    const QStringList entries = probes({"apps/a", "apps/b", "apps/c"});
    probes({"apps/other"});
    auto window = makeWindow(entries, 1);
    QVERIFY(window);
    QTimer::singleShot(300, this, [&]() {
        clearEntries(window.get());
        putEntries(window.get(), {"apps/other"});
        delaySpin(window.get())->setValue(4);
    });
    const double clicked = probe::now();
    DRIVE(driver_, button(window.get(), kRun)->click());
    const double took = probe::now() - clicked;
    QVERIFY2(took >= 2 && took < 2 + kLate, qPrintable(QString("took %1 s").arg(took)));
    const QList<probe::Run> runs = byTime(probe::waitForRuns(log_, 3));
    QCOMPARE(arg0s(runs), entries);
    QTest::qWait(200);
    QCOMPARE(probe::runs(log_).size(), 3);
}

QByteArray LaunchTest::desktopEntryScene(const QByteArray &keys)
{
    probes({"apps/my probe", "bin/path-probe"});
    const QByteArray terminal = "printf '%s\\n' \"$@\" > " +
                                scratch_->filePath("terminal.log").toUtf8() +
                                "\nshift\nexec \"$@\"\n";
    if (!writeScript("bin/gnome-terminal", terminal) || !QDir().mkpath("work dir"))
        qWarning("cannot set up the desktop entry scene");
    QByteArray entry = probe::desktopEntry(keys);
    entry.replace("@PROBE@", scratch_->filePath("apps/my probe").toUtf8());
    entry.replace("@DIR@", scratch_->path().toUtf8());
    return entry;
}

void LaunchTest::desktopEntriesStartAsTheirMenuStartsThem_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("program");  // the path it runs, relative to the scratch directory
    QTest::addColumn<QStringList>("args"); // "@ENTRY@" stands for the entry's absolute path
    QTest::addColumn<QString>("cwd");      // relative to the scratch directory
    QTest::addColumn<bool>("inTerminal");
    const QString probe = "apps/my probe";
    // Each Exec line as it stands in the file: a key file's own escapes (\\ for \) come first,
    // then the quoting rules, inside double quotes \" \$ \\ (and \`).
    QTest::newRow("arguments with spaces, quotes, dollars and backslashes")
        << QByteArray(
               R"(Exec="@PROBE@" "two words" "say \\"hi\\"" "cost \\$5" "back\\\\slash" plain)"
               "\n")
        << probe << QStringList{"two words", "say \"hi\"", "cost $5", "back\\slash", "plain"} << "."
        << false;
    QTest::newRow("file and URL field codes are dropped")
        << QByteArray("Exec=\"@PROBE@\" %f first %F %u second %U\n") << probe
        << QStringList{"first", "second"} << "." << false;
    QTest::newRow("%i with an Icon")
        << QByteArray("Icon=probe-icon\nExec=\"@PROBE@\" %i\n") << probe
        << QStringList{"--icon", "probe-icon"} << "." << false;
    QTest::newRow("%i without an Icon") << QByteArray("Exec=\"@PROBE@\" %i alone\n") << probe
                                        << QStringList{"alone"} << "." << false;
    QTest::newRow("%c is the translated Name")
        << QByteArray("Exec=\"@PROBE@\" %c\n") << probe << QStringList{"Sonde"} << "." << false;
    QTest::newRow("%k is the entry's path")
        << QByteArray("Exec=\"@PROBE@\" %k\n") << probe << QStringList{"@ENTRY@"} << "." << false;
    QTest::newRow("%% is a percent sign") << QByteArray("Exec=\"@PROBE@\" 100%% %%f\n") << probe
                                          << QStringList{"100%", "%f"} << "." << false;
    QTest::newRow("Path is the working directory")
        << QByteArray("Path=@DIR@/work dir\nExec=\"@PROBE@\"\n") << probe << QStringList{}
        << "work dir" << false;
    QTest::newRow("a program named without a path is found on PATH")
        << QByteArray("TryExec=path-probe\nExec=path-probe one\n") << "bin/path-probe"
        << QStringList{"one"} << "." << false;
    QTest::newRow("Terminal=true runs it in a terminal")
        << QByteArray("Terminal=true\nExec=\"@PROBE@\" in-terminal\n") << probe
        << QStringList{"in-terminal"} << "." << true;
}

void LaunchTest::desktopEntriesStartAsTheirMenuStartsThem()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, cwd);
    QFETCH(bool, inTerminal);
    // A name with a space and a non-ASCII letter, which %k must pass on as one argument.
    const QString name = QString::fromUtf8("apps/my entr\xC3\xA9\x65.desktop");
    QVERIFY(writeFile(name, desktopEntryScene(keys)));
    const QString entry = cwd_ + "/" + name;
    args.replaceInStrings("@ENTRY@", entry);
    probe::EnvironmentOverride path("PATH",
                                    scratch_->filePath("bin").toUtf8() + ":" + qgetenv("PATH"));
    probe::EnvironmentOverride language("LANGUAGE", "de");
    probe::UntidyLauncher untidy;
    auto window = makeWindow({name}, 0);
    QVERIFY(window);
    DRIVE(driver_, button(window.get(), kRun)->click());

    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    const probe::Run &run = runs[0];
    QCOMPARE(run.arg0, scratch_->filePath(program));
    QCOMPARE(run.args, args);
    QCOMPARE(run.cwd, QFileInfo(scratch_->filePath(cwd)).canonicalFilePath());
    QCOMPARE(run.desktopFile, entry);
    QCOMPARE(run.desktopFilePid, QString::number(run.pid));
    const QStringList problems = probe::contractProblems(run, untidy.envValue(), untidy.leaked());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    // The launcher's child, collected when it ends (cleanup() checks for zombies).
    QCOMPARE(run.ppid, qint64(getpid()));
    QTRY_VERIFY_WITH_TIMEOUT(!probe::processExists(run.pid), 30000);

    const QStringList terminal =
        QString::fromUtf8(readFile("terminal.log")).split('\n', Qt::SkipEmptyParts);
    if (inTerminal) {
        // The option before the command differs between terminals: "--", "-x" or "-e".
        QCOMPARE(terminal.size(), 2 + args.size());
        QVERIFY2(QStringList({"--", "-x", "-e"}).contains(terminal[0]), qPrintable(terminal[0]));
        QCOMPARE(terminal.mid(1), QStringList{scratch_->filePath(program)} + args);
    } else {
        QCOMPARE(terminal, QStringList());
    }
}

void LaunchTest::desktopEntryFailuresAreReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message"); // "@DIR@" stands for the scratch directory
    QTest::addColumn<bool>("withTerminal");
    const QString missing = QString::fromLocal8Bit(strerror(ENOENT));
    const QString denied = QString::fromLocal8Bit(strerror(EACCES));
    const QString refused = "not a launchable application entry: ";
    const QByteArray exec = "Exec=\"@PROBE@\"\n";

    // An entry removed or turned into a folder is passed over: goneBeforeItsStartIsPassedOver.
    QTest::newRow("missing program") << probe::desktopEntry("Exec=@DIR@/apps/nothing here\n")
                                     << ENOENT << missing + ": program @DIR@/apps/nothing" << true;
    QTest::newRow("program not on PATH")
        << probe::desktopEntry("Exec=no-such-program-here --option\n") << ENOENT
        << missing + ": program no-such-program-here" << true;
    QTest::newRow("program not executable")
        << probe::desktopEntry("Exec=@DIR@/apps/notes.txt\n") << EACCES
        << denied + ": program @DIR@/apps/notes.txt" << true;
    QTest::newRow("program is a folder") << probe::desktopEntry("Exec=@DIR@/apps\n") << EACCES
                                         << denied + ": program @DIR@/apps" << true;
    QTest::newRow("missing working directory")
        << probe::desktopEntry("Path=@DIR@/nowhere\n" + exec) << ENOENT
        << missing + ": working directory @DIR@/nowhere" << true;
    QTest::newRow("no terminal for Terminal=true")
        << probe::desktopEntry("Terminal=true\n" + exec) << ENOENT
        << missing + ": no terminal program found for Terminal=true" << false;
    QTest::newRow("not a key file") << QByteArray("#!/bin/sh\necho this is a script\n") << ENOEXEC
                                    << refused + "not a key file" << true;
    QTest::newRow("empty file") << QByteArray("") << ENOEXEC << refused + "no [Desktop Entry] group"
                                << true;
    QTest::newRow("no [Desktop Entry] group")
        << QByteArray("[Desktop Action new]\nName=New\n" + exec) << ENOEXEC
        << refused + "no [Desktop Entry] group" << true;
    QTest::newRow("[Desktop Entry] not the first group")
        << "[X-Notes]\nA=b\n" + probe::desktopEntry(exec) << ENOEXEC
        << refused + "its first group is not [Desktop Entry]" << true;
    QTest::newRow("Type=Link")
        << QByteArray("[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org/\n")
        << ENOEXEC << refused + "Type is Link, not Application" << true;
    QTest::newRow("no Type") << QByteArray("[Desktop Entry]\nName=Probe\n" + exec) << ENOEXEC
                             << refused + "no Type key" << true;
    QTest::newRow("no Exec") << probe::desktopEntry("Comment=Nothing to run\n") << ENOEXEC
                             << refused + "no Exec key" << true;
    QTest::newRow("unbalanced quotes") << probe::desktopEntry("Exec=\"@PROBE@\" \"open\n")
                                       << ENOEXEC << refused + "unbalanced quotes in Exec" << true;
    QTest::newRow("TryExec missing")
        << probe::desktopEntry("TryExec=no-such-program-here\n" + exec) << ENOEXEC
        << refused + "its TryExec program no-such-program-here is missing" << true;
    QTest::newRow("Hidden=true") << probe::desktopEntry("Hidden=true\n" + exec) << ENOEXEC
                                 << refused + "it is hidden (Hidden=true)" << true;
}

void LaunchTest::desktopEntryFailuresAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(QString, message);
    QFETCH(bool, withTerminal);
    desktopEntryScene(QByteArray());
    QVERIFY(writeFile("apps/notes.txt", "#!/bin/sh\nexit 0\n"));
    QByteArray entry = content;
    entry.replace("@PROBE@", scratch_->filePath("apps/my probe").toUtf8());
    entry.replace("@DIR@", scratch_->path().toUtf8());
    QVERIFY(writeFile("apps/entry.desktop", entry));
    message.replace("@DIR@", scratch_->path());
    // Without a terminal anywhere on PATH (none of the tools the probe uses is needed).
    probe::EnvironmentOverride path("PATH", withTerminal ? scratch_->filePath("bin").toUtf8() +
                                                               ":" + qgetenv("PATH")
                                                         : scratch_->filePath("nothing").toUtf8());
    auto window = makeWindow({"apps/entry.desktop"}, 0);
    QVERIFY(window);

    driver_.expectMessage(QMessageBox::Critical, "Error",
                          "Failed to start apps/entry.desktop\nError " + QString::number(error) +
                              ": " + message + ".");
    DRIVE(driver_, button(window.get(), kRun)->click());
    QTest::qWait(200);
    QCOMPARE(probe::runs(log_).size(), 0);
    QVERIFY(!QFile::exists("terminal.log"));
}

QTEST_MAIN(LaunchTest)
#include "tst_launch.moc"
