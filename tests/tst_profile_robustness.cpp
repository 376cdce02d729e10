// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Profiles under stress, through the real window and real files: paths that must come back
// byte for byte, a save killed at any moment, and huge or hostile profile files.

#include "core/profiles/profile_files.h"
#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

#if defined(__has_feature)
#define DOVRANT_CLANG_ASAN __has_feature(address_sanitizer)
#else
#define DOVRANT_CLANG_ASAN 0
#endif

using namespace test_support;

namespace {

const QString kMark = QString(QChar(0xFEFF));

// The bytes a profile holding entries must have on disk, spelled out here rather than taken
// from the writer: a byte-order mark only when the first entry itself begins with U+FEFF (the
// reader skips one), then every entry in UTF-8 followed by the platform's line end.
QByteArray profileBytes(const QStringList &entries)
{
    QByteArray bytes;
    if (!entries.isEmpty() && entries.first().startsWith(kMark))
        bytes += "\xEF\xBB\xBF";
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + kProfileLineEnd;
    return bytes;
}

// File names a profile can keep: anything but a separator, NUL or a line break, with white
// space and other odd code points inside but never at either end. Fixed seed, so every run
// checks the same names.
QStringList generatedNames(int count)
{
    const QString inner = QString::fromUtf16(u"aZ09 \t.-_~'\"$%&()[]{}#=+,;!@"
                                             u"\u00E9\u00DF\u0416\u05D0\u0627\u65E5\u00A0"
                                             u"\u3000\u2028\u0085\u200B\uFEFF\u0301\u000B");
    const QString ends = QString::fromUtf16(u"aZ09-_~\u00E9\u0416\u65E5\u200B");
    std::mt19937 rng(20240608);
    auto pick = [&rng](const QString &from) {
        return from[std::uniform_int_distribution<int>(0, from.size() - 1)(rng)];
    };
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const int length = std::uniform_int_distribution<int>(1, 40)(rng);
        QString name(pick(ends));
        for (int j = 1; j < length - 1; ++j)
            name += pick(inner);
        if (length > 1)
            name += pick(ends);
        if (rng() % 8 == 0)
            name += QString::fromUtf16(u"\U0001F600");
        names.append(QString("gen/%1/").arg(i) + name);
    }
    return names;
}

// A relative path of about length bytes, in components of 250 bytes, the longest most file
// systems take being 255.
QString deepPath(int length)
{
    QString path = "deep";
    while (path.size() + 251 < length)
        path += '/' + QString(250, QChar('d'));
    return path + '/' + QString(length - path.size() - 1, QChar('f'));
}

// A profile file the window must survive, and the entries it must load from it (relative
// paths of files the test creates).
struct Hostile {
    QByteArray bytes;
    QStringList entries;
    // The rows the list shows, every line that names a program, found or not; -1 where the
    // lines are noise not counted here.
    int rows = 0;
    // Where not empty: the rows' texts, in order.
    QStringList shown;
};

// About size bytes of the given shape. Fixed seeds, so every run sees the same bytes.
Hostile hostileProfile(const QString &shape, int size)
{
    Hostile hostile;
    QByteArray &bytes = hostile.bytes;
    bytes.reserve(size + 256);
    if (shape == "paths") {
        // Mostly paths to nothing, in every line end, with a kept one now and then.
        const char *const lineEnds[] = {"\n", "\r\n", "\r"};
        for (int i = 0; bytes.size() < size; ++i) {
            if (i % 20000 == 0) {
                const QString kept = QString("kept/%1.exe").arg(i);
                hostile.entries.append(kept);
                bytes += " \t" + kept.toUtf8() + "\xE3\x80\x80\r\n";
                ++hostile.rows;
                continue;
            }
            bytes += "/nowhere/";
            for (int part = 0; part <= i % 9; ++part)
                bytes += "dir " + QByteArray::number(i * 7 + part) + '/';
            bytes += "program.exe";
            bytes += lineEnds[i % 3];
            ++hostile.rows;
        }
    } else if (shape == "short lines") {
        hostile.entries = QStringList{"kept/first.exe", "kept/last.exe"};
        bytes += "kept/first.exe\n";
        hostile.rows = 2;
        while (bytes.size() < size) {
            bytes += "a\n";
            ++hostile.rows;
        }
        bytes += "kept/last.exe";
    } else if (shape == "one line") {
        while (bytes.size() < size)
            bytes += "x/";
        hostile.rows = 1;
    } else if (shape == "white space around a name") {
        hostile.entries = QStringList{"kept/a.exe"};
        hostile.rows = 1;
        bytes = QByteArray(size / 2, ' ');
        bytes += "kept/a.exe";
        while (bytes.size() < size)
            bytes += "\t\xE3\x80\x80";
    } else if (shape == "NUL bytes") {
        bytes = QByteArray(size, '\0');
    } else if (shape == "NUL inside names") {
        hostile.entries = QStringList{"kept/a.exe"};
        static const char names[] = "kept/a.exe\0.txt\nkept/a.exe\n\0kept/a.exe\nkept/a.exe\0\n";
        bytes = QByteArray(names, sizeof names - 1);
        // Not UTF-8 text: a line that holds a NUL is a row that names no file, shown whole with
        // its NUL, never cut there (that would name kept/a.exe).
        const QChar nul(0);
        hostile.shown = QStringList{"kept/a.exe" + QString(nul) + ".txt", "kept/a.exe",
                                    nul + QString("kept/a.exe"), "kept/a.exe" + QString(nul)};
        hostile.rows = 4;
    } else if (shape == "binary") {
        hostile.entries = QStringList{"kept/a.exe"};
        hostile.rows = -1;
        std::mt19937 rng(5);
        auto noise = [&](int count) {
            for (int i = 0; i < count; ++i)
                bytes += char(rng() & 0xFF);
        };
        noise(size / 2);
        bytes += "\nkept/a.exe\n";
        noise(size / 2);
    }
    return hostile;
}

// The environment for a helper process: headless, and a runtime directory of its own so that
// Qt has nothing to warn about.
QProcessEnvironment helperEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QPA_PLATFORMTHEME", "");
    const QString runtime = QDir::current().absoluteFilePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    return environment;
}

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + "/profile_child";
}

constexpr int kMB = 1000 * 1000;

// The list of window holds hostile's rows; of a text profile, those found are its entries.
void checkRows(QWidget *window, const Hostile &hostile, bool text)
{
    const QStringList rows = listEntries(window);
    if (hostile.rows >= 0)
        QCOMPARE(rows.size(), hostile.rows);
    if (!hostile.shown.isEmpty())
        QCOMPARE(rows, hostile.shown);
    if (text || !hostile.shown.isEmpty()) {
        QCOMPARE(foundEntries(window), hostile.entries);
    } else {
        for (const QString &entry : hostile.entries)
            QVERIFY2(rows.contains(entry), qPrintable(entry));
    }
}

// The bytes the window writes back over a profile of UTF-8 text whose entries are entries: each
// line that is not blank, an entry trimmed and every other line as it stands, followed by the
// line end; a leading byte-order mark dropped.
QByteArray savedBytes(const QByteArray &bytes, const QStringList &entries)
{
    const QSet<QString> shown(entries.begin(), entries.end());
    QByteArray saved;
    int begin = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < bytes.size()) {
        int end = begin;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QString line = QString::fromUtf8(bytes.constData() + begin, end - begin);
        begin = end + (bytes.mid(end, 2) == "\r\n" ? 2 : 1);
        const QString trimmed = trim_profile_space(line);
        if (trimmed.isEmpty())
            continue;
        saved += (shown.contains(trimmed) ? trimmed : line).toUtf8() + kProfileLineEnd;
    }
    return saved;
}

} // namespace

class ProfileRobustnessTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void storablePathsRoundTrip_data();
    void storablePathsRoundTrip();
    void killedSaveLeavesTheOldOrTheNewProfile();
    void fullDiskKeepsTheProfile();
    void hostileProfilesLoadWithoutHarm_data();
    void hostileProfilesLoadWithoutHarm();
    void hostileProfilesCostLittleMemory_data();
    void hostileProfilesCostLittleMemory();

  private:
    std::unique_ptr<MultiProfileLauncher> makeWindow();

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void ProfileRobustnessTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void ProfileRobustnessTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ProfileRobustnessTest::makeWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    const bool ok = driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); });
    if (!ok)
        qWarning("%s", qPrintable(driver_.report()));
    return ok ? std::move(window) : nullptr;
}

void ProfileRobustnessTest::storablePathsRoundTrip_data()
{
    // Relative to the working directory; each is also saved in its absolute form.
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("non-ASCII") << QStringList{
        QString::fromUtf16(u"\u65E5\u672C\u8A9E/\u30D7\u30ED\u30B0\u30E9\u30E0.exe"),
        QString::fromUtf16(u"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u044B/"
                           u"\u0438\u0433\u0440\u0430.exe"),
        QString::fromUtf16(u"\u05E2\u05D1\u05E8\u05D9\u05EA/\u0627\u0644\u0639\u0631\u0628.exe"),
        QString::fromUtf16(u"emoji/\U0001F600\U0001F3AE.exe"),
        QString::fromUtf16(u"combining/cafe\u0301.exe"),
        QString::fromUtf16(u"caf\u00E9.exe")};
    QTest::newRow("inner spaces") << QStringList{
        "my programs/a b.exe", "two  spaces/x  y.exe",
        QString::fromUtf16(u"odd spaces/a\u00A0b\u3000c\u2003d.exe")};
    QTest::newRow("tabs inside") << QStringList{"tab\tdir/a\tb.exe", "t/\t\tx.exe"};
    QTest::newRow("other breaks inside")
        << QStringList{QString::fromUtf16(u"lsep/a\u2028b.exe"),
                       QString::fromUtf16(u"nel/a\u0085b.exe"), "vt/a\vb\fc.exe"};
    QTest::newRow("not white space at the ends")
        << QStringList{kMark + "marked.exe", QString::fromUtf16(u"\u200Bzero width\u200B"),
                       "middle/" + kMark + "x.exe" + kMark};
    QTest::newRow("very long names") << QStringList{
        "long/" + QString(251, QChar('n')) + ".exe", "long/" + QString(85, QChar(0x65E5)),
        "long/" + QString(60, QChar(0x65E5)) + QString::fromUtf16(u"\U0001F600") +
            QString(71, QChar('x')),
        deepPath(3900)};
    QTest::newRow("duplicates") << QStringList{"dup.exe", "dup.exe", "other.exe", "dup.exe"};
    QTest::newRow("generated") << generatedNames(300);
}

void ProfileRobustnessTest::storablePathsRoundTrip()
{
    QFETCH(QStringList, paths);
    QStringList entries = paths;
    for (const QString &path : paths)
        entries.append(scratch_->filePath(path));
    for (const QString &entry : entries)
        QVERIFY2(writeFile(entry, QByteArray()), qPrintable("cannot create " + entry));
    QVERIFY(writeFile("profiles/P.txt", ""));

    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), QString("P"));
    putEntries(window.get(), entries);
    DRIVE(driver_, window->save_profile());
    const QByteArray expected = profileBytes(entries);
    QCOMPARE(readFile("profiles/P.txt"), expected);

    auto again = makeWindow();
    QVERIFY(again);
    QCOMPARE(listEntries(again.get()), entries);
    DRIVE(driver_, again->close());
    QCOMPARE(readFile("profiles/P.txt"), expected);
}

void ProfileRobustnessTest::killedSaveLeavesTheOldOrTheNewProfile()
{
    // A large profile; the helper swaps its first and last entry before every save, so that
    // the file must always hold one of two contents in full.
    std::mt19937 rng(8);
    QStringList entries;
    for (int i = 0; i < 25000; ++i)
        entries.append(QString::fromUtf16(u"/opt/programs %1/\u65E5\u672C %2/%3.exe")
                           .arg(i)
                           .arg(QString(int(rng() % 60), QChar('x')))
                           .arg(rng()));
    QStringList swapped = entries;
    swapped.swapItemsAt(0, swapped.size() - 1);
    const QByteArray before = profileBytes(entries);
    const QByteArray after = profileBytes(swapped);
    QVERIFY(writeFile("entries.list", entries.join('\n').toUtf8() + '\n'));
    const QString profile = "profiles/Big.txt";

    const QString helper = helperPath();
    const QProcessEnvironment environment = helperEnvironment();
    auto nextLine = [](QProcess *child) {
        while (!child->canReadLine()) {
            if (!child->waitForReadyRead(60000))
                return QByteArray();
        }
        return child->readLine();
    };
    auto startSaving = [&](QProcess *child, int rounds) {
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(helper, {"save", "entries.list", QString::number(rounds)});
        return child->waitForStarted(30000) && nextLine(child) == "ready\n";
    };

    // How long one save takes here, so that the kills below spread over a few of them.
    const int calibrationRounds = 6;
    QVERIFY(writeFile(profile, before));
    qint64 roundMicroseconds = 0;
    {
        QProcess child;
        QVERIFY2(startSaving(&child, calibrationRounds), qPrintable(child.errorString()));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(nextLine(&child), QByteArray("done\n"));
        roundMicroseconds = timer.nsecsElapsed() / 1000 / calibrationRounds;
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(readFile(profile), before);
    }

    int old_kept = 0;
    int new_kept = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        QVERIFY(writeFile(profile, before));
        QProcess child;
        QVERIFY2(startSaving(&child, 40), qPrintable(child.errorString()));
        const qint64 delay = qint64(rng() % quint32(4 * roundMicroseconds + 1));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        child.kill();
        QVERIFY(child.waitForFinished(30000));

        const QByteArray now = readFile(profile);
        QVERIFY2(now == before || now == after,
                 qPrintable(QString("attempt %1, killed after %2 us: the profile holds %3 "
                                    "bytes, neither the old %4 nor the new %5")
                                .arg(attempt)
                                .arg(delay)
                                .arg(now.size())
                                .arg(before.size())
                                .arg(after.size())));
        (now == before ? old_kept : new_kept) += 1;
        // Whatever a save left behind is not taken for a profile.
        for (const QString &name : QDir("profiles").entryList(QDir::Files | QDir::Hidden)) {
            QVERIFY2(name == "Big.txt" || (name.startsWith("Big.txt.") && !name.endsWith(".txt")),
                     qPrintable(name));
        }
    }
    qInfo("one save of %d entries: %lld us; killed 40 times: old profile %d, new profile %d",
          int(entries.size()), roundMicroseconds, old_kept, new_kept);

    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(comboItems(window.get()), QStringList{"Big"});
}

void ProfileRobustnessTest::fullDiskKeepsTheProfile()
{
    // The profiles folder on a disk of 64 KiB, filled to its last byte once the profile is
    // there: the save must fail, say why, and leave the profile whole.
    TinyDisk disk("profiles", 64);
    if (!disk.isMounted())
        QSKIP(qPrintable("no tiny disk to fill: " + disk.whyNot()));
    const QByteArray three = touch(scratch_->filePath("apps/one")).toUtf8() + "\n" +
                             touch(scratch_->filePath("apps/two")).toUtf8() + "\n" +
                             touch(scratch_->filePath("apps/three")).toUtf8() + "\n";
    QVERIFY(writeFile("profiles/Full.txt", three));
    auto window = makeWindow();
    QVERIFY(window);
    window->show();
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Full"));
    QVERIFY(disk.fill());

    launchList(window.get())->setCurrentRow(0);
    driver_.expectMessage(
        QMessageBox::Warning, "Save Failed",
        "Could not save profile 'Full': " + QString::fromLocal8Bit(std::strerror(ENOSPC)) + ".");
    DRIVE(driver_, button(window.get(), "Move Down")->click());
    QCOMPARE(readFile("profiles/Full.txt"), three);
    // No half-written file is left beside it, and the list shows the move that was not saved.
    QStringList left = QDir("profiles").entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{"Full.txt", "filler"}));
    QCOMPARE(listEntries(window.get()).first(), scratch_->filePath("apps/two"));
}

void ProfileRobustnessTest::hostileProfilesLoadWithoutHarm_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("size");
    // Whether the bytes are UTF-8 text; the window never writes over a file that is not.
    QTest::addColumn<bool>("text");
    QTest::newRow("100 MB of paths") << "paths" << 100 * kMB << true;
    QTest::newRow("10 MB single line") << "one line" << 10 * kMB << true;
    QTest::newRow("10 MB of white space around a name")
        << "white space around a name" << 10 * kMB << true;
    QTest::newRow("10 MB of NUL bytes") << "NUL bytes" << 10 * kMB << false;
    QTest::newRow("NUL inside names") << "NUL inside names" << 0 << false;
    QTest::newRow("10 MB binary") << "binary" << 10 * kMB << false;
    QTest::newRow("2 MB of short lines") << "short lines" << 2 * kMB << true;
}

void ProfileRobustnessTest::hostileProfilesLoadWithoutHarm()
{
    QFETCH(QString, shape);
    QFETCH(int, size);
    QFETCH(bool, text);
    const Hostile hostile = hostileProfile(shape, size);
    for (const QString &entry : hostile.entries)
        QVERIFY(writeFile(entry, QByteArray()));
    QVERIFY(writeFile("kept/small.exe", QByteArray()));
    QVERIFY(writeFile("profiles/Small.txt", "kept/small.exe\n"));
    QVERIFY(writeFile("profiles/Hostile.txt", hostile.bytes));
    // Each time the profile that is not text becomes current, a box says so.
    const auto expectNotText = [&]() {
        if (!text)
            driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                                  "Profile 'Hostile' is not UTF-8 text; it is shown but not "
                                  "changed.");
    };
    if (list_profile_names("profiles").value(0) == "Hostile")
        expectNotText();

    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    if (combo->currentText() != "Hostile")
        expectNotText();
    DRIVE(driver_, combo->setCurrentText("Hostile"));
    QCOMPARE(combo->currentText(), QString("Hostile"));
    checkRows(window.get(), hostile, text);
    if (QTest::currentTestFailed())
        return;
    // Loading alone leaves the file as it was.
    QCOMPARE(readFile("profiles/Hostile.txt"), hostile.bytes);

    // The window goes on working: another profile loads, this one loads again, and closing
    // saves what it kept (text), or leaves what is not text as it is.
    combo->setCurrentText("Small");
    QCOMPARE(listEntries(window.get()), QStringList{"kept/small.exe"});
    expectNotText();
    DRIVE(driver_, combo->setCurrentText("Hostile"));
    checkRows(window.get(), hostile, text);
    if (QTest::currentTestFailed())
        return;
    DRIVE(driver_, window->close());
    QVERIFY(!window->isVisible());
    // The lines that name no file are kept, in their places.
    QCOMPARE(readFile("profiles/Hostile.txt"),
             text ? savedBytes(hostile.bytes, hostile.entries) : hostile.bytes);
}

void ProfileRobustnessTest::hostileProfilesCostLittleMemory_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("size");
    QTest::newRow("10 MB of paths") << "paths" << 10 * kMB;
    QTest::newRow("100 MB of paths") << "paths" << 100 * kMB;
    QTest::newRow("10 MB single line") << "one line" << 10 * kMB;
    QTest::newRow("10 MB of NUL bytes") << "NUL bytes" << 10 * kMB;
    QTest::newRow("10 MB binary") << "binary" << 10 * kMB;
    QTest::newRow("4 MB of short lines") << "short lines" << 4 * kMB;
}

// Loads the profile in a helper process and measures its peak memory there. The bound is
// generous, for memory the loaded list needs on top of the file's bytes and whatever the
// allocator keeps, and for each of its rows; the times are reported, not checked.
void ProfileRobustnessTest::hostileProfilesCostLittleMemory()
{
    QFETCH(QString, shape);
    QFETCH(int, size);
#if defined(__SANITIZE_ADDRESS__) || DOVRANT_CLANG_ASAN
    QSKIP("AddressSanitizer's shadow memory and quarantine make peak memory meaningless");
#endif
    const Hostile hostile = hostileProfile(shape, size);
    for (const QString &entry : hostile.entries)
        QVERIFY(writeFile(entry, QByteArray()));
    QVERIFY(writeFile("profiles/Hostile.txt", hostile.bytes));

    QProcess child;
    child.setProcessEnvironment(helperEnvironment());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(helperPath(), {"load"});
    QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(300000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(report.size(), 8);
    QCOMPARE(report[0], QByteArray("entries"));
    if (hostile.rows >= 0)
        QCOMPARE(report[1].toInt(), hostile.rows);
    else
        QVERIFY(report[1].toInt() >= hostile.entries.size());
    const qint64 cpuMs = report[3].toLongLong();
    const qint64 rssBeforeKb = report[5].toLongLong();
    const qint64 rssAfterKb = report[7].toLongLong();
    QVERIFY2(rssBeforeKb > 0 && rssAfterKb >= rssBeforeKb, report.join(' ').constData());
    const qint64 grownBytes = (rssAfterKb - rssBeforeKb) * 1024;
    qInfo("%d bytes: %lld ms of processor time, peak memory %.1f MB above start-up (%.2f "
          "times the file)",
          int(hostile.bytes.size()), cpuMs, grownBytes / 1e6,
          double(grownBytes) / hostile.bytes.size());
    // Every line that names a program is a row of the list, an item of its own: each costs
    // some memory of its own too (about 370 bytes measured, the item and its entry).
    const qint64 rows = report[1].toLongLong();
    QVERIFY2(grownBytes <= 5LL * hostile.bytes.size() + 64 * kMB + 400 * rows,
             qPrintable(QString("peak memory grew by %1 bytes").arg(grownBytes)));
}

QTEST_MAIN(ProfileRobustnessTest)
#include "tst_profile_robustness.moc"
