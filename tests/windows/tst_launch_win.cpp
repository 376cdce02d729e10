// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// "Run EXEs with Delay" on Windows, through the real window: the programs are copies of
// start_helper.exe (beside this test), which record how and when they were started, and the
// failures are the system's own, with the texts FormatMessageW gives for them. And the launch
// engine with entries' options, with window_helper.exe (beside it too) showing the window
// waited for.
//   tst_launch_win <start_helper.exe>

#include "core/launch/launch_sequence.h"
#include "launcher_window.h"
#include "os/process_start.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QtTest>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace test_support;

namespace {

// The moments compared are those at which the system made the processes, which come a little
// after the launcher asked for them, by an amount that varies from one start to the next (by
// tens of milliseconds under wine): a start may seem that much early. How late it may come is
// wide, for wine on a loaded machine.
constexpr double kEarly = 0.15;
constexpr double kLate = 1.0;

const char kRun[] = "Run EXEs with Delay";

QString helperProgram;
QString windowHelperProgram;

// The system's clock, as the helper reads it: seconds since 1970.
double now()
{
    FILETIME time;
    GetSystemTimePreciseAsFileTime(&time);
    const quint64 ticks =
        (quint64(time.dwHighDateTime) << 32 | time.dwLowDateTime) - 116444736000000000ULL;
    return double(ticks) / 1e7;
}

// What the system says of code, as FormatMessageW gives it with its inserts left alone.
QString systemText(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    QString text = QString::fromWCharArray(buffer, int(length));
    LocalFree(buffer);
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    return text;
}

// text as the last sentence of a box ends: with one full stop, the system's or the box's.
QString withFullStop(const QString &text)
{
    return text.endsWith('.') ? text : text + '.';
}

// Whether this runs under wine rather than on Windows itself.
bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// One start of a helper, as it recorded it.
struct Run {
    QString program;
    double time = 0; // when its process was made, in seconds since 1970
    QMap<QString, QString> keys;
};

// The record of the helper at path (native separators), when it has written one.
std::optional<Run> record(const QString &path)
{
    QFile file(path + ".record");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Run run;
    run.program = path;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            run.keys.insert(QString::fromUtf8(line.left(equals)),
                            QString::fromUtf8(line.mid(equals + 1)));
    }
    // The moment the system made the process: a new process takes a while to come up, under
    // wine more than on Windows, and not the same while every time.
    run.time = run.keys.value("created").toDouble();
    return run;
}

// The records of the helpers at paths, once all of them have one (at most timeout_ms), in the
// order the helpers started.
QList<Run> waitForRuns(const QStringList &paths, int timeout_ms = 20000)
{
    QList<Run> runs;
    QElapsedTimer clock;
    clock.start();
    do {
        runs.clear();
        for (const QString &path : paths) {
            if (const std::optional<Run> run = record(path))
                runs.append(*run);
        }
        if (runs.size() == paths.size())
            break;
        QTest::qWait(50);
    } while (clock.elapsed() < timeout_ms);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run &a, const Run &b) { return a.time < b.time; });
    return runs;
}

QStringList programsOf(const QList<Run> &runs)
{
    QStringList programs;
    for (const Run &run : runs)
        programs.append(run.program);
    return programs;
}

} // namespace

class LaunchWinTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startsFollowTheDelay_data();
    void startsFollowTheDelay();
    void failedStartIsReportedOnceTheRunHasEnded_data();
    void failedStartIsReportedOnceTheRunHasEnded();
    void endOfRunBoxTellsPassedOverApart_data();
    void endOfRunBoxTellsPassedOverApart();
    void startAsAdministratorStartsTheEntry_data();
    void startAsAdministratorStartsTheEntry();
    void startAsAdministratorReportsAFailure();
    void entryMenuOffersStartAsAdministrator();
    void profileMenuNamesTheStartMenu();
    void failureTextTellsWhatToDo_data();
    void failureTextTellsWhatToDo();
    void entriesStartAsTheirOptionsSay();

  private:
    // Copies of the helper at these paths in the scratch directory; their absolute paths, with
    // Windows' separators, as a person's profile holds them.
    QStringList helpers(const QStringList &names);
    // The window on the profile P, which holds entries, with the delay set.
    std::unique_ptr<MultiProfileLauncher> makeWindow(const QStringList &entries, int delay);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void LaunchWinTest::init()
{
    QVERIFY2(QFileInfo(helperProgram).isFile(), qPrintable("no helper at " + helperProgram));
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void LaunchWinTest::cleanup()
{
    // The helpers have exited once their records are there; a moment more for Windows to let go
    // of their files, so that the scratch directory can be removed.
    QTest::qWait(200);
    scratch_.reset();
}

QStringList LaunchWinTest::helpers(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names) {
        const QString path = scratch_->filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        if (!QFile::copy(helperProgram, path))
            qWarning("cannot copy the helper to %s", qPrintable(path));
        paths.append(QDir::toNativeSeparators(path));
    }
    return paths;
}

std::unique_ptr<MultiProfileLauncher> LaunchWinTest::makeWindow(const QStringList &entries,
                                                                int delay)
{
    QByteArray content;
    for (const QString &entry : entries)
        content += entry.toUtf8() + "\r\n";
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
    delaySpin(window.get())->setValue(delay);
    return window;
}

void LaunchWinTest::startsFollowTheDelay_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("delay");
    QTest::newRow("three, 1 s apart") << QStringList{"b.exe", "a.exe", "c.exe"} << 1;
    QTest::newRow("two, back to back") << QStringList{"first.exe", "second.exe"} << 0;
    QTest::newRow("spaces and non-ASCII in the path, 2 s apart")
        << QStringList{u8"my apps/Grüße ünd 漢字.exe", "my apps/second one.exe"} << 2;
}

void LaunchWinTest::startsFollowTheDelay()
{
    QFETCH(QStringList, names);
    QFETCH(int, delay);
    const QStringList entries = helpers(names);
    auto window = makeWindow(entries, delay);
    QVERIFY(window);

    const double clicked = now();
    DRIVE(driver_, button(window.get(), kRun)->click());
    const double returned = now();

    const QList<Run> runs = waitForRuns(entries);
    QCOMPARE(programsOf(runs), entries);
    const QString cwd = QDir::toNativeSeparators(QDir::currentPath());
    for (const Run &run : runs) {
        // No arguments: the command line is the quoted program alone.
        QCOMPARE(run.keys.value("argc"), QString("1"));
        QCOMPARE(run.keys.value("command_line"), '"' + run.program + '"');
        QCOMPARE(run.keys.value("module"), run.program);
        QCOMPARE(run.keys.value("cwd").toLower(), cwd.toLower());
    }
    QVERIFY2(
        runs[0].time - clicked <= kLate,
        qPrintable(QString("the first started %1 s after the click").arg(runs[0].time - clicked)));
    for (int i = 1; i < runs.size(); ++i) {
        const double gap = runs[i].time - runs[i - 1].time;
        QVERIFY2(gap >= delay - kEarly && gap <= delay + kLate,
                 qPrintable(QString("start %1 came %2 s after the one before it, not %3 s")
                                .arg(i + 1)
                                .arg(gap)
                                .arg(delay)));
    }
    // No pause after the last start.
    QVERIFY(returned - runs.last().time <= kLate);
}

void LaunchWinTest::failedStartIsReportedOnceTheRunHasEnded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("forwardSlashes");
    // A program gone, or its folder, by the time it is due is passed over with no box
    // (tst_launch's goneBeforeItsStartIsPassedOver).
    // The system's text names the file with an insert, "%1", which must be filled.
    QTest::newRow("not a program") << "text" << int(ERROR_BAD_EXE_FORMAT) << false;
    // A line written with forward slashes (by hand, or by an older version) is shown in the
    // box with backslashes, as the system's text writes it.
    QTest::newRow("not a program, written with /") << "text" << int(ERROR_BAD_EXE_FORMAT) << true;
}

void LaunchWinTest::failedStartIsReportedOnceTheRunHasEnded()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(bool, forwardSlashes);
    const int delay = 1;
    const QString bad = QDir::toNativeSeparators(scratch_->filePath("apps/bad " + kind + ".exe"));
    QVERIFY(writeFile(bad, "not a program\r\n"));
    const QStringList good = helpers({"apps/first.exe", "apps/third.exe"});
    const QStringList entries = {good[0], forwardSlashes ? QDir::fromNativeSeparators(bad) : bad,
                                 good[1]};
    auto window = makeWindow(entries, delay);
    QVERIFY(window);

    QString reason = systemText(DWORD(error));
    QVERIFY2(!reason.isEmpty(), "the system has no text for the error");
    if (error == ERROR_BAD_EXE_FORMAT)
        QVERIFY2(reason.contains("%1"), qPrintable("no insert in \"" + reason + "\""));
    reason.replace("%1", bad);
    const QString text = "Failed to start " + bad + "\nError " + QString::number(error) + ": " +
                         withFullStop(reason);

    // The box comes once the run is over, the third started on time; it is kept open longer
    // than the delay, and the click on Run returns once it has been dismissed.
    const int boxOpen_ms = 1200;
    double shown = 0;
    double dismissed = 0;
    driver_.expect("critical box \"Error\"", [&](QWidget *dialog, QStringList *failures) {
        shown = now();
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            failures->append("expected the Error box, got " + ModalDriver::describe(dialog));
            return;
        }
        if (box->windowTitle() != "Error" || box->text() != text ||
            box->icon() != QMessageBox::Critical || box->parentWidget() != window.get())
            failures->append("expected the Error box \"" + text + "\", got " +
                             ModalDriver::describe(box));
        QTest::qWait(boxOpen_ms);
        // A real click: it would be lost on a disabled button, and the test would then fail.
        // Under wine the click itself can take a second or two to be delivered: the box is
        // gone once it has returned.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
        dismissed = now();
    });
    const double clicked = now();
    DRIVE(driver_, button(window.get(), kRun)->click());
    const double returned = now();

    const QList<Run> runs = waitForRuns(good);
    QCOMPARE(programsOf(runs), good);
    QVERIFY(runs[0].time - clicked <= kLate);
    // The failed start took no time of the run: the third is due two pauses after the click.
    const double third = runs[1].time - clicked;
    QVERIFY2(third >= 2 * delay - kEarly && third <= 2 * delay + kLate,
             qPrintable(QString("the third started %1 s after the click").arg(third)));
    QVERIFY2(shown - clicked >= 2 * delay - kEarly,
             qPrintable(QString("the box came %1 s after the click").arg(shown - clicked)));
    QVERIFY(dismissed - shown >= boxOpen_ms / 1000.0);
    QVERIFY(returned >= dismissed);
}

void LaunchWinTest::endOfRunBoxTellsPassedOverApart_data()
{
    // The profile's lines: A and B are helpers, BAD a file that is no program, GONE and GONE2
    // name nothing that is there; "<NUL>" stands for a NUL byte.
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QString>("box"); // empty: none; the paths as the lines' names
    QTest::newRow("passed over only: no box")
        << QStringList{"A", "GONE", "B", "GONE2"} << QStringList{"A", "B"} << QString();
    QTest::newRow("a failure and programs passed over")
        << QStringList{"GONE", "A", "BAD", "GONE2", "B"} << QStringList{"A", "B"}
        << "Could not start 3 of 5 programs of profile 'P':\n\nCannot start 'BAD': FAILURE"
           "\n\nNot found, passed over:\nGONE\nGONE2";
    // The line names no program: what comes before its NUL (A) does not start.
    QTest::newRow("a line holding a NUL, and a failure")
        << QStringList{"A<NUL>x", "BAD", "B"} << QStringList{"B"}
        << "Could not start 2 of 3 programs of profile 'P':\n\nCannot start 'BAD': FAILURE"
           "\n\nNot found, passed over:\nA" +
               QString(QChar(0x2400)) + "x";
}

// The box at the end of a run lists the programs passed over under a heading of their own,
// apart from those that failed to start; programs only passed over bring no box.
void LaunchWinTest::endOfRunBoxTellsPassedOverApart()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, started);
    QFETCH(QString, box);
    const QStringList ab = helpers({"apps/a.exe", "apps/b.exe"});
    const QString bad = QDir::toNativeSeparators(scratch_->filePath("apps/bad.exe"));
    QVERIFY(writeFile(bad, "not a program\r\n"));
    const QMap<QString, QString> paths{
        {"A", ab[0]},
        {"B", ab[1]},
        {"BAD", bad},
        {"GONE", QDir::toNativeSeparators(scratch_->filePath("gone/one.exe"))},
        {"GONE2", QDir::toNativeSeparators(scratch_->filePath("apps/two.exe"))}};
    // In one pass, so that no path put in is read for a name.
    const auto named = [&](const QString &text) {
        static const QRegularExpression names("\\b(GONE2|GONE|BAD|A|B)\\b");
        QString result;
        int from = 0;
        for (QRegularExpressionMatchIterator it = names.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            result += text.mid(from, match.capturedStart() - from) + paths[match.captured(1)];
            from = match.capturedEnd();
        }
        return result + text.mid(from);
    };
    // With the delay of 0 it is run with: setting the delay writes nothing.
    QByteArray bytes = delayLine(0);
    for (const QString &line : file)
        bytes += named(line).toUtf8().replace("<NUL>", QByteArray(1, '\0')) + "\r\n";
    QVERIFY(writeFile("profiles/P.txt", bytes));
    if (bytes.contains('\0'))
        driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                              "Profile 'P' is not UTF-8 text; it is shown but not changed.");
    std::unique_ptr<MultiProfileLauncher> window;
    DRIVE(driver_, window = std::make_unique<MultiProfileLauncher>());
    delaySpin(window.get())->setValue(0);

    QString reason = systemText(ERROR_BAD_EXE_FORMAT);
    QVERIFY2(!reason.isEmpty(), "the system has no text for the error");
    reason.replace("%1", bad);
    if (!box.isEmpty())
        driver_.expectMessage(
            QMessageBox::Critical, "Error",
            named(box).replace("FAILURE",
                               "Error " + QString::number(ERROR_BAD_EXE_FORMAT) + ": " + reason));
    DRIVE(driver_, button(window.get(), kRun)->click());
    QStringList expected;
    for (const QString &name : started)
        expected.append(paths[name]);
    // Started back to back: in either order.
    QStringList programs = programsOf(waitForRuns(expected));
    programs.sort();
    QCOMPARE(programs, expected);
    // Nothing more started meanwhile, A not for the line of the NUL.
    QTest::qWait(1000);
    for (const QString &path : ab) {
        if (!expected.contains(path))
            QVERIFY2(!record(path).has_value(), qPrintable(path + " started"));
    }
    QCOMPARE(readFile("profiles/P.txt"), bytes);
}

void LaunchWinTest::startAsAdministratorStartsTheEntry_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("row");
    QTest::newRow("the second of three") << QStringList{"a.exe", "b.exe", "c.exe"} << 1;
    QTest::newRow("spaces and non-ASCII in the path")
        << QStringList{u8"my apps/Grüße ünd 漢字.exe"} << 0;
}

void LaunchWinTest::startAsAdministratorStartsTheEntry()
{
    // Wine grants administrator rights without asking; Windows would ask whoever runs the test.
    if (!runningUnderWine())
        QSKIP("Windows asks for consent");
    QFETCH(QStringList, names);
    QFETCH(int, row);
    const QStringList entries = helpers(names);
    auto window = makeWindow(entries, 5);
    QVERIFY(window);

    DRIVE(driver_, window->start_entry_as_administrator(row));
    const QList<Run> runs = waitForRuns({entries[row]});
    QCOMPARE(programsOf(runs), QStringList{entries[row]});
    QCOMPARE(runs[0].keys.value("argc"), QString("1"));
    QCOMPARE(runs[0].keys.value("module"), entries[row]);
    // In the launcher's working directory, as every start.
    QCOMPARE(runs[0].keys.value("cwd").toLower(),
             QDir::toNativeSeparators(QDir::currentPath()).toLower());
    // Only that entry, at once: nothing else starts after it.
    QTest::qWait(1000);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(record(entries[i]).has_value(), i == row);

    // A row that is not there starts nothing and shows nothing.
    DRIVE(driver_, window->start_entry_as_administrator(entries.size()));
    DRIVE(driver_, window->start_entry_as_administrator(-1));
}

void LaunchWinTest::startAsAdministratorReportsAFailure()
{
    if (!runningUnderWine())
        QSKIP("Windows asks for consent");
    const QStringList entries = helpers({"gone.exe"});
    auto window = makeWindow(entries, 5);
    QVERIFY(window);
    // Gone after the profile was loaded: the box a run shows for it.
    QVERIFY(QFile::remove(entries[0]));
    driver_.expectMessage(
        QMessageBox::Critical, "Error",
        "Failed to start " + entries[0] + "\nError 2: " +
            withFullStop(systemText(ERROR_FILE_NOT_FOUND).replace("%1", entries[0])));
    DRIVE(driver_, window->start_entry_as_administrator(0));
}

void LaunchWinTest::entryMenuOffersStartAsAdministrator()
{
    if (!runningUnderWine())
        QSKIP("Windows asks for consent");
    const QStringList entries = helpers({"a.exe", "b.exe"});
    auto window = makeWindow(entries, 5);
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Right after the plain start, on Windows only.
    QCOMPARE(menuTexts(menu),
             (QStringList{"Start This Program", "Start as Administrator", "Start &Options…",
                          "Open Containing Folder", "Copy Path", QString(), "Remove"}));
    QAction *elevated = menuItem(menu, "Start as Administrator");
    QVERIFY(elevated);
    DRIVE(driver_, {
        menu->setActiveAction(elevated);
        QTest::keyClick(menu, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    });
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const QList<Run> runs = waitForRuns({entries[1]});
    QCOMPARE(programsOf(runs), QStringList{entries[1]});
    QTest::qWait(1000);
    QVERIFY(!record(entries[0]).has_value());
}

void LaunchWinTest::failureTextTellsWhatToDo_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("asks");
    // ERROR_ELEVATION_REQUIRED: the program's manifest asks for administrator rights, which a
    // start of a run never asks for.
    QTest::newRow("740") << 740 << true;
    QTest::newRow("access denied") << int(ERROR_ACCESS_DENIED) << false;
    QTest::newRow("not a program") << int(ERROR_BAD_EXE_FORMAT) << false;
}

void LaunchWinTest::failureTextTellsWhatToDo()
{
    QFETCH(int, error);
    QFETCH(bool, asks);
    StartResult result;
    result.error_code = error;
    result.message = "the system's text";
    result.remedy = asks ? StartRemedy::start_as_administrator : StartRemedy::none;
    const QString line = "It needs administrator rights: start it with Start as Administrator "
                         "from its menu.";
    const QString failure =
        "Error " + QString::number(error) + ": the system's text" + (asks ? "\n" + line : "");
    // The window's box says it on its third line, and --run's report after its failure, which
    // writes the path as Windows does.
    QCOMPARE(start_failure_text(result), failure);
    QCOMPARE(cannot_start_text("C:/Apps/admin.exe", result),
             "Cannot start 'C:\\Apps\\admin.exe': " + failure);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The helper beside this program, unless named as the first argument.
    QStringList arguments = app.arguments();
    helperProgram = QCoreApplication::applicationDirPath() + "/start_helper.exe";
    if (arguments.size() > 1 && arguments[1].endsWith(".exe", Qt::CaseInsensitive))
        helperProgram = arguments.takeAt(1);
    windowHelperProgram = QFileInfo(helperProgram).absolutePath() + "/window_helper.exe";
    LaunchWinTest test;
    return QTest::qExec(&test, arguments);
}

// The engine with entries' options, as a run of the window or --run hands them: a program running
// already (its image named in other letter case) passed over with no pause, the pause after a
// program begun once its window shows and it takes input, and the next one's arguments, written
// as they are appended, and folder.
void LaunchWinTest::entriesStartAsTheirOptionsSay()
{
    QVERIFY2(QFileInfo(windowHelperProgram).isFile(),
             qPrintable("no helper at " + windowHelperProgram));
    const QString held = QDir::toNativeSeparators(scratch_->filePath("held.exe"));
    const QString shows = QDir::toNativeSeparators(scratch_->filePath("shows.exe"));
    for (const QString &copy : {held, shows})
        QVERIFY(QFile::copy(windowHelperProgram, copy));
    const QString next = helpers({"next.exe"})[0];
    QVERIFY(QDir().mkpath("work folder"));
    StartChoices stays;
    stays.arguments = "window=no live=20000";
    const StartResult held_start = start_detached(held.toStdString(), stays);
    QVERIFY(held_start.ok);
    // Ended with the test, so that its file can be removed.
    bool held_ended = false;
    const auto end_held = [&] {
        if (held_ended)
            return;
        held_ended = true;
        if (const HANDLE process =
                OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, DWORD(held_start.process_id))) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    };
    const auto end_held_at_the_latest = qScopeGuard(end_held);
    QTest::qWait(300);

    QList<LaunchEntry> entries = {
        {held.toUpper(), EntryOptions()}, {shows, EntryOptions()}, {next, EntryOptions()}};
    entries[0].options.skip_if_running = true;
    const QString stamp = QDir::toNativeSeparators(scratch_->filePath("window.stamp"));
    entries[1].options.arguments = "\"stamp=" + stamp + "\" show_after=1000 live=1000";
    entries[1].options.wait_for_window_seconds = 10;
    entries[1].options.pause_seconds = 1;
    entries[2].options.arguments = "one \"two words\" C:\\end\\";
    entries[2].options.folder = "work folder";
    LaunchSequence sequence(entries, 5);
    QList<int> passed;
    QList<int> waited;
    QStringList unavailable;
    connect(&sequence, &LaunchSequence::already_running, this,
            [&](int index) { passed.append(index); });
    connect(&sequence, &LaunchSequence::waiting_for_window, this,
            [&](int index) { waited.append(index); });
    connect(&sequence, &LaunchSequence::window_wait_unavailable, this,
            [&](const QString &reason) { unavailable.append(reason); });
    const double begun = now();
    QEventLoop loop;
    connect(&sequence, &LaunchSequence::finished, &loop, &QEventLoop::quit);
    sequence.start();
    if (sequence.is_running())
        loop.exec();

    QCOMPARE(passed, QList<int>{0});
    QCOMPARE(waited, QList<int>{1});
    QCOMPARE(unavailable, QStringList());
    QCOMPARE(sequence.started(), 2);
    const QList<Run> runs = waitForRuns({next});
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].keys.value("command_line"), '"' + next + "\" " + entries[2].options.arguments);
    QCOMPARE(runs[0].keys.value("arg1"), QString("one"));
    QCOMPARE(runs[0].keys.value("arg2"), QString("two words"));
    QCOMPARE(runs[0].keys.value("arg3"), QString("C:\\end\\"));
    QCOMPARE(runs[0].keys.value("cwd").toLower(),
             QDir::toNativeSeparators(QFileInfo("work folder").absoluteFilePath()).toLower());
    // The window came a second in; the next start a second after it took input.
    QMap<QString, double> moments;
    for (const QString &word : QString::fromLatin1(readFile(stamp)).trimmed().split(' '))
        moments.insert(word.section('=', 0, 0), word.section('=', 1).toDouble());
    QVERIFY2(moments.value("shown") - begun >= 1.0 - kEarly, "the window came early");
    const double after = runs[0].time - moments.value("idle");
    QVERIFY2(after >= 1.0 - kEarly && after <= 1.0 + kLate,
             qPrintable(QString("the next start came %1 s after the window").arg(after)));
    // The programs end (the window's a second after its window came), and then let go of their
    // files, so that the scratch folder can go.
    end_held();
    for (const QString &program : {held, shows}) {
        const auto gone = [&program] {
            return DeleteFileW(reinterpret_cast<const wchar_t *>(program.utf16())) ||
                   GetLastError() == ERROR_FILE_NOT_FOUND;
        };
        QTRY_VERIFY_WITH_TIMEOUT(gone(), 10000);
    }
}

// The selector's menu names the place as Windows does: the Start menu.
void LaunchWinTest::profileMenuNamesTheStartMenu()
{
    auto window = makeWindow(helpers({"a.exe"}), 5);
    QVERIFY(window);
    auto *combo = window->findChild<QComboBox *>();
    QVERIFY(combo);
    emit combo->customContextMenuRequested(QPoint());
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menuTexts(menu).mid(0, 2), (QStringList{"Add to Start Menu", "Start at Login"}));
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

#include "tst_launch_win.moc"
