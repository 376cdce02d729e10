// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The window following the profiles folder on disk: another program (an editor, a second
// window, a sync tool) changing, creating, renaming or deleting profile files while the window
// is open, driven through the real window in a scratch working directory.

#include "core/profiles/profile_folder_watch.h"
#include "core/profiles/profile_format.h"
#include "core/text/natural_order.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSaveFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace test_support;

namespace {

// Long enough for the watch to have seen a change, waited for quiet and told the window, on a
// loaded machine under the sanitizers: nothing here times how fast it follows, and each wait
// ends as soon as the window shows the change.
constexpr int kFollowMs = 20000;

QByteArray profileBytes(const QStringList &entries)
{
    return encode_profile_entries(entries);
}

// Writes the profile as another program would: in place (truncated, then written in two
// steps, as some editors and scripts do) or as a new file renamed over the old one.
bool writeByHand(const QString &path, const QByteArray &bytes, bool inPlace)
{
    if (!inPlace) {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.commit();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const int half = bytes.size() / 2;
    const bool first = file.write(bytes.left(half)) == half && file.flush();
    return first && file.write(bytes.mid(half)) == bytes.size() - half;
}

// The profile names the folder's entries give, in the selector's natural order (whose rules
// tst_natural_order checks).
QStringList profilesInNaturalOrder()
{
    QStringList names;
    for (const auto &entry : std::filesystem::directory_iterator("profiles")) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        if (name.endsWith(".txt"))
            names.append(name.chopped(4));
    }
    sort_naturally(&names);
    return names;
}

ProfileFolderWatch *watchOf(MultiProfileLauncher *window)
{
    return window->findChild<ProfileFolderWatch *>();
}

} // namespace

class ProfileWatchTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void externalWriteIsFollowed_data();
    void externalWriteIsFollowed();
    void twoWindowsOnOneFolderLoseNothing();
    void ownSavesCauseNoReload();
    void burstOfWritesReloadsOnce();
    void profilesMadeByHandShowInTheSelector_data();
    void profilesMadeByHandShowInTheSelector();
    void currentProfileDeletedByHand_data();
    void currentProfileDeletedByHand();
    void changesDuringASequenceAreAppliedAfterIt();
    void closingKeepsWhatAnotherProgramWrote_data();
    void closingKeepsWhatAnotherProgramWrote();
    void reloadStartsTheHistoryAfresh_data();
    void reloadStartsTheHistoryAfresh();
    void editNeverLosesAnotherProgramsWrite_data();
    void editNeverLosesAnotherProgramsWrite();

  private:
    std::unique_ptr<MultiProfileLauncher> makeWindow();
    // Files a, b, c, ... in the scratch directory, to be entries.
    QStringList programs(int count);
    // Shell scripts one, two, three that note in log that they ran.
    QStringList scripts(const QString &log);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void ProfileWatchTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void ProfileWatchTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ProfileWatchTest::makeWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    const bool ok = driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); });
    if (!ok)
        qWarning("%s", qPrintable(driver_.report()));
    return ok && window->is_usable() && watchOf(window.get()) ? std::move(window) : nullptr;
}

QStringList ProfileWatchTest::programs(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(touch(scratch_->filePath(QString("apps/%1.exe").arg(QChar('a' + i)))));
    return paths;
}

void ProfileWatchTest::externalWriteIsFollowed_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("written in place") << true;
    QTest::newRow("renamed over the old file") << false;
}

void ProfileWatchTest::externalWriteIsFollowed()
{
    QFETCH(bool, inPlace);
    const QStringList p = programs(4);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0], p[1], p[2]})));
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(2);

    // Another program adds an entry, drops one and moves the current one.
    QVERIFY(writeByHand("profiles/Work.txt", profileBytes({p[3], p[2], p[0]}), inPlace));
    QTRY_COMPARE_WITH_TIMEOUT(listEntries(window.get()), (QStringList{p[3], p[2], p[0]}),
                              kFollowMs);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(list->currentItem()->isSelected());

    // The window's next edit starts from what is on disk: nothing the other program wrote is
    // lost.
    DRIVE(driver_, window->move_up());
    QCOMPARE(readFile("profiles/Work.txt"), profileBytes({p[2], p[3], p[0]}));
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/Work.txt"), profileBytes({p[2], p[3], p[0]}));
}

void ProfileWatchTest::reloadStartsTheHistoryAfresh_data()
{
    QTest::addColumn<bool>("waitForTheWatch");
    QTest::newRow("after the watch has reported") << true;
    QTest::newRow("before the watch reports") << false;
}

void ProfileWatchTest::reloadStartsTheHistoryAfresh()
{
    QFETCH(bool, waitForTheWatch);
    const QStringList p = programs(3);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0], p[1]})));
    auto window = makeWindow();
    QVERIFY(window);
    launchList(window.get())->setCurrentRow(0);
    DRIVE(driver_, window->remove_selected_exe());
    QCOMPARE(readFile("profiles/Work.txt"), profileBytes({p[1]}));

    // Another program writes the profile: the edit before it is not taken back over it, even
    // in the moment before the watch reports the change.
    const QByteArray written = profileBytes({p[2], p[1]});
    QVERIFY(writeByHand("profiles/Work.txt", written, false));
    if (waitForTheWatch)
        QTRY_COMPARE_WITH_TIMEOUT(listEntries(window.get()), (QStringList{p[2], p[1]}), kFollowMs);
    DRIVE(driver_, window->undo_list_edit());
    QCOMPARE(listEntries(window.get()), (QStringList{p[2], p[1]}));
    QCOMPARE(readFile("profiles/Work.txt"), written);
}

void ProfileWatchTest::editNeverLosesAnotherProgramsWrite_data()
{
    QTest::addColumn<QString>("fault");
    // Another program writes the profile right before an edit, within the watch's quiet time.
    QTest::newRow("an edit right after another program's write") << "edit";
    // The box an edit opens ("Not Saved") stays open while another program rewrites the file;
    // then Ctrl+Z.
    QTest::newRow("a box inside an edit, then Ctrl+Z") << "box";
    // Undo on a full disk opens "Save Failed"; while it is open the disk gets room and another
    // program rewrites the file.
    QTest::newRow("Undo on a full disk") << "full disk";
}

void ProfileWatchTest::editNeverLosesAnotherProgramsWrite()
{
    QFETCH(QString, fault);
    std::unique_ptr<TinyDisk> disk;
    if (fault == "full disk") {
        disk = std::make_unique<TinyDisk>("profiles", 256);
        if (!disk->isMounted())
            QSKIP(qPrintable("no disk to fill: " + disk->whyNot()));
    }
    const QStringList p = programs(3);
    const QString path = "profiles/P.txt";
    // Not UTF-8 for the box inside the edit: a Latin-1 line after the entries.
    const QByteArray latin1 = fault == "box" ? QByteArray("caf\xe9\n") : QByteArray();
    QVERIFY(writeFile(path, profileBytes({p[0], p[1]}) + latin1));
    if (fault == "box")
        driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                              "Profile 'P' is not UTF-8 text; it is shown but not changed.");
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(0);
    const QByteArray theirs = profileBytes({p[2], p[0], p[1]});
    // While a box is open: another program writes, and the watch has time to see it.
    const bool freeDisk = disk != nullptr;
    const auto writeWhileOpen = [&](const QString &title) {
        driver_.expect("the box " + title, [=](QWidget *dialog, QStringList *failures) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box || box->windowTitle() != title) {
                failures->append("expected " + title + ", got " + ModalDriver::describe(dialog));
                if (box)
                    box->reject();
                return;
            }
            if (freeDisk)
                QFile::remove("profiles/filler");
            if (!writeByHand(path, theirs, false))
                failures->append("could not write the profile");
            QTest::qWait(4 * ProfileFolderWatch::kQuietMs);
            box->button(QMessageBox::Ok)->click();
        });
    };

    if (fault == "edit") {
        QVERIFY(writeByHand(path, profileBytes({p[0], p[1], p[2]}), true));
        driver_.expectMessage(QMessageBox::Warning, "Changed on Disk",
                              "Profile 'P' was changed by another program; your change was not "
                              "made, and the list now shows the file.");
        DRIVE(driver_, window->move_down());
        QCOMPARE(readFile(path), profileBytes({p[0], p[1], p[2]}));
        QCOMPARE(listEntries(window.get()), (QStringList{p[0], p[1], p[2]}));
        return;
    }
    if (fault == "box") {
        writeWhileOpen("Not Saved");
        DRIVE(driver_, window->move_down());
    } else {
        DRIVE(driver_, window->move_down());
        QCOMPARE(readFile(path), profileBytes({p[1], p[0]}));
        QTest::qWait(4 * ProfileFolderWatch::kQuietMs);
        QVERIFY(disk->fill());
        writeWhileOpen("Save Failed");
    }
    // The file as the other program wrote it is shown, with a history of its own: the undo
    // takes nothing back over it.
    DRIVE(driver_, window->undo_list_edit());
    QTRY_COMPARE_WITH_TIMEOUT(listEntries(window.get()), (QStringList{p[2], p[0], p[1]}),
                              kFollowMs);
    DRIVE(driver_, window->undo_list_edit());
    QCOMPARE(listEntries(window.get()), (QStringList{p[2], p[0], p[1]}));
    QCOMPARE(readFile(path), theirs);
    DRIVE(driver_, window->close());
    QCOMPARE(readFile(path), theirs);
}

void ProfileWatchTest::twoWindowsOnOneFolderLoseNothing()
{
    const QStringList p = programs(3);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0], p[1]})));
    auto first = makeWindow();
    auto second = makeWindow();
    QVERIFY(first && second);

    launchList(first.get())->setCurrentRow(0);
    DRIVE(driver_, first->move_down());
    QTRY_COMPARE_WITH_TIMEOUT(listEntries(second.get()), (QStringList{p[1], p[0]}), kFollowMs);

    driver_.expectFiles("Select EXE Files", QStringList{p[2]});
    DRIVE(driver_, second->add_exes());
    const QString added = systemPath(p[2]);
    QTRY_COMPARE_WITH_TIMEOUT(listEntries(first.get()), (QStringList{p[1], p[0], added}),
                              kFollowMs);

    launchList(first.get())->setCurrentRow(0);
    DRIVE(driver_, first->remove_selected_exe());
    QTRY_COMPARE_WITH_TIMEOUT(listEntries(second.get()), (QStringList{p[0], added}), kFollowMs);

    DRIVE(driver_, second->close());
    DRIVE(driver_, first->close());
    QCOMPARE(readFile("profiles/Work.txt"), profileBytes({p[0], added}));
}

void ProfileWatchTest::ownSavesCauseNoReload()
{
    const QStringList p = programs(4);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0], p[1], p[2]})));
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    QSignalSpy told(watchOf(window.get()), &ProfileFolderWatch::changed);
    QSignalSpy loads(list->model(), &QAbstractItemModel::modelReset);

    // Each command saves; the watch sees the save, and the window finds its own bytes.
    const auto expectNoReload = [&](const QStringList &entries) {
        told.clear();
        QTRY_VERIFY_WITH_TIMEOUT(told.count() > 0, kFollowMs);
        QCOMPARE(loads.count(), 0);
        QCOMPARE(listEntries(window.get()), entries);
        QCOMPARE(readFile("profiles/Work.txt"), profileBytes(entries));
    };
    list->setCurrentRow(1);
    DRIVE(driver_, window->move_up());
    expectNoReload({p[1], p[0], p[2]});
    DRIVE(driver_, window->move_down());
    expectNoReload({p[0], p[1], p[2]});
    driver_.expectFiles("Select EXE Files", QStringList{p[3]});
    DRIVE(driver_, window->add_exes());
    expectNoReload({p[0], p[1], p[2], systemPath(p[3])});
    list->setCurrentRow(0);
    DRIVE(driver_, window->remove_selected_exe());
    expectNoReload({p[1], p[2], systemPath(p[3])});
    QCOMPARE(list->currentItem()->text(), p[1]);
}

void ProfileWatchTest::burstOfWritesReloadsOnce()
{
    const QStringList p = programs(10);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0]})));
    auto window = makeWindow();
    QVERIFY(window);
    QSignalSpy loads(launchList(window.get())->model(), &QAbstractItemModel::modelReset);

    // Ten writes a few milliseconds apart, each in two steps, as an editor saving in pieces.
    QStringList entries;
    for (int i = 0; i < 10; ++i) {
        entries.prepend(p[i]);
        QVERIFY(writeByHand("profiles/Work.txt", profileBytes(entries), true));
        QTest::qWait(10);
    }
    QTRY_COMPARE_WITH_TIMEOUT(listEntries(window.get()), entries, kFollowMs);
    QTest::qWait(4 * ProfileFolderWatch::kQuietMs);
    QCOMPARE(loads.count(), 1);
}

void ProfileWatchTest::profilesMadeByHandShowInTheSelector_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("created") << "create";
    QTest::newRow("renamed") << "rename";
    QTest::newRow("deleted") << "delete";
    QTest::newRow("several at once") << "several";
}

void ProfileWatchTest::profilesMadeByHandShowInTheSelector()
{
    QFETCH(QString, change);
    const QStringList p = programs(3);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0], p[1]})));
    QVERIFY(writeFile("profiles/Games.txt", profileBytes({p[2]})));
    QVERIFY(writeFile("profiles/Music.txt", profileBytes({p[2]})));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    combo->setCurrentText("Work");
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(1);
    QSignalSpy loads(list->model(), &QAbstractItemModel::modelReset);
    QSignalSpy chosen(combo, &QComboBox::currentTextChanged);

    if (change == "create" || change == "several")
        QVERIFY(writeFile("profiles/Tools.txt", profileBytes({p[1]})));
    if (change == "rename" || change == "several")
        QVERIFY(QFile::rename("profiles/Games.txt", "profiles/Play.txt"));
    if (change == "delete" || change == "several")
        QVERIFY(QFile::remove("profiles/Music.txt"));

    const QStringList expected = profilesInNaturalOrder();
    QTRY_COMPARE_WITH_TIMEOUT(comboItems(window.get()), expected, kFollowMs);
    // The current profile stays current and is not loaded again.
    QCOMPARE(combo->currentText(), QString("Work"));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(loads.count(), 0);
    QCOMPARE(listEntries(window.get()), (QStringList{p[0], p[1]}));
    QCOMPARE(list->currentRow(), 1);

    // A profile that appeared by hand is one like any other.
    if (expected.contains("Play")) {
        combo->setCurrentText("Play");
        QCOMPARE(listEntries(window.get()), QStringList{p[2]});
    }
}

void ProfileWatchTest::currentProfileDeletedByHand_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("deleted") << false;
    QTest::newRow("renamed") << true;
}

void ProfileWatchTest::currentProfileDeletedByHand()
{
    QFETCH(bool, renamed);
    const QStringList p = programs(3);
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({p[0]})));
    QVERIFY(writeFile("profiles/Games.txt", profileBytes({p[1], p[2]})));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    combo->setCurrentText("Work");
    QCOMPARE(listEntries(window.get()), QStringList{p[0]});

    // As at start-up, the first profile becomes current and is loaded.
    if (renamed)
        QVERIFY(QFile::rename("profiles/Work.txt", "profiles/Old.txt"));
    else
        QVERIFY(QFile::remove("profiles/Work.txt"));
    const QStringList expected = profilesInNaturalOrder();
    QTRY_COMPARE_WITH_TIMEOUT(comboItems(window.get()), expected, kFollowMs);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), expected.first());
    QCOMPARE(listEntries(window.get()),
             expected.first() == "Games" ? (QStringList{p[1], p[2]}) : QStringList{p[0]});

    // With no profile left the selector and the list are empty, and closing writes nothing.
    for (const QString &name : expected)
        QVERIFY(QFile::remove("profiles/" + name + ".txt"));
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 0, kFollowMs);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(launchList(window.get())->count(), 0);
    DRIVE(driver_, window->close());
    QVERIFY(QDir("profiles").isEmpty());
}

QStringList ProfileWatchTest::scripts(const QString &log)
{
    QStringList paths;
    for (const char *name : {"one", "two", "three"}) {
        const QString path = scratch_->filePath(QString("apps/%1.sh").arg(name));
        if (!writeScript(path,
                         QByteArray("#!/bin/sh\necho ") + name + " >> '" + log.toUtf8() + "'\n"))
            return QStringList();
        paths.append(path);
    }
    return paths;
}

void ProfileWatchTest::changesDuringASequenceAreAppliedAfterIt()
{
#ifdef _WIN32
    QSKIP("the programs started are shell scripts");
#endif
    const QString log = scratch_->filePath("started.log");
    const QStringList s = scripts(log);
    QVERIFY(!s.isEmpty());
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({s[0], s[1]})));
    auto window = makeWindow();
    QVERIFY(window);
    delaySpin(window.get())->setValue(1);

    // While the sequence waits for its second start, another program rewrites the profile and
    // adds another; the window shows neither until the sequence has ended.
    QStringList entriesMidway;
    QStringList namesMidway;
    QTimer::singleShot(100, this, [&]() {
        QVERIFY(writeByHand("profiles/Work.txt", profileBytes({s[2], s[1]}), false));
        QVERIFY(writeFile("profiles/Tools.txt", QByteArray()));
    });
    QTimer::singleShot(100 + 4 * ProfileFolderWatch::kQuietMs, this, [&]() {
        entriesMidway = listEntries(window.get());
        namesMidway = comboItems(window.get());
    });
    DRIVE(driver_, window->run_exes_with_delay());
    QCOMPARE(entriesMidway, (QStringList{s[0], s[1]}));
    QCOMPARE(namesMidway, QStringList{"Work"});

    QTRY_COMPARE_WITH_TIMEOUT(listEntries(window.get()), (QStringList{s[2], s[1]}), kFollowMs);
    QCOMPARE(comboItems(window.get()), profilesInNaturalOrder());
    // The sequence started what the list held when it began.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(log), QByteArray("one\ntwo\n"), kFollowMs);
}

// Closing saves the list; what another program wrote just before is not written over, neither
// in the moment before the folder watch reports it nor while a sequence holds the list.
void ProfileWatchTest::closingKeepsWhatAnotherProgramWrote_data()
{
    QTest::addColumn<bool>("duringASequence");
    QTest::newRow("closed at once") << false;
    QTest::newRow("closed during a sequence") << true;
}

void ProfileWatchTest::closingKeepsWhatAnotherProgramWrote()
{
    QFETCH(bool, duringASequence);
#ifdef _WIN32
    if (duringASequence)
        QSKIP("the programs started are shell scripts");
#endif
    const QString log = scratch_->filePath("started.log");
    const QStringList s = scripts(log);
    QVERIFY(!s.isEmpty());
    QVERIFY(writeFile("profiles/Work.txt", profileBytes({s[0], s[1]})));
    auto window = makeWindow();
    QVERIFY(window);
    delaySpin(window.get())->setValue(1);
    // The profile keeps its delay once the spin box has rested, before the other program writes.
    QTRY_COMPARE(readFile("profiles/Work.txt"), delayLine(1) + profileBytes({s[0], s[1]}));
    const QByteArray written = profileBytes({s[1], s[2], s[0]});
    if (!duringASequence) {
        QVERIFY(writeByHand("profiles/Work.txt", written, true));
        DRIVE(driver_, window->close());
        QCOMPARE(readFile("profiles/Work.txt"), written);
        return;
    }
    QTimer::singleShot(100, this,
                       [&]() { QVERIFY(writeByHand("profiles/Work.txt", written, false)); });
    QTimer::singleShot(100 + 4 * ProfileFolderWatch::kQuietMs, this, [&]() {
        QVERIFY(window->close());
        QCOMPARE(readFile("profiles/Work.txt"), written);
    });
    DRIVE(driver_, window->run_exes_with_delay());
    QCOMPARE(readFile("profiles/Work.txt"), written);
    QTRY_COMPARE_WITH_TIMEOUT(readFile(log), QByteArray("one\ntwo\n"), kFollowMs);
}

QTEST_MAIN(ProfileWatchTest)
#include "tst_profile_watch.moc"
