// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile's own delay in the real window: the spin box shows the current profile's ("#
// dovrant: delay=N" at the top of its file, 5 without one), and a change is kept in that
// profile's file once the spin box has rested for a second, when the window closes, before
// another profile is loaded or a box opens, never while a run goes on, and never by a load. The
// bytes of the profile files are checked after each step.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace test_support;

namespace {

// Long enough after a change for a write that came before the rest to show; well short of it.
constexpr int kBeforeTheRestMs = 400;
// Time enough for a second's rest and its write on a loaded machine.
constexpr int kAfterTheRestMs = 8000;

QByteArray line(const QString &text)
{
    return text.toUtf8() + kProfileLineEnd;
}

} // namespace

class ProfileDelayTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void keptOnceTheSpinBoxHasRested_data();
    void keptOnceTheSpinBoxHasRested();
    void changedBackBeforeTheRestWritesNothing();
    void keptWhenTheWindowCloses();
    void broughtBackWhenChoosingTheProfile();
    void keptInTheProfileItWasChangedFor();
    void keptBeforeARename();
    void keptIntoWhatAnotherProgramWrote();
    void aDelayChosenWithoutAProfileGoesIntoTheFirstOne();
    void notSavedIsToldOnce();
    void notWrittenWhileARunGoes();

  private:
    // The window over the profiles written before, shown and active.
    std::unique_ptr<MultiProfileLauncher> makeWindow();

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
    QStringList entries_;
    QByteArray listed_; // the entries' lines
};

void ProfileDelayTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    entries_.clear();
    listed_.clear();
    for (const char *name : {"a", "b"}) {
        entries_.append(touch(scratch_->filePath(QString("apps/") + name)));
        listed_ += line(entries_.last());
    }
}

void ProfileDelayTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ProfileDelayTest::makeWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        return nullptr;
    }
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void ProfileDelayTest::keptOnceTheSpinBoxHasRested_data()
{
    QTest::addColumn<QByteArray>("top"); // the kept lines before the first entry
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QByteArray>("topAfter");
    QTest::newRow("typed") << QByteArray() << "typed 12" << 12 << line("# dovrant: delay=12");
    QTest::newRow("the arrow key, twice")
        << QByteArray() << "Up Up" << 7 << line("# dovrant: delay=7");
    QTest::newRow("down to none") << QByteArray() << "typed 0" << 0 << line("# dovrant: delay=0");
    // The line comes first, before the other kept lines; one already there is written over in
    // its place.
    QTest::newRow("before a note")
        << line("# my apps") << "typed 3" << 3 << line("# dovrant: delay=3") + line("# my apps");
    QTest::newRow("written over in its place")
        << line("# my apps") + line("# dovrant: delay=2") << "Up" << 3
        << line("# my apps") + line("# dovrant: delay=3");
}

void ProfileDelayTest::keptOnceTheSpinBoxHasRested()
{
    QFETCH(QByteArray, top);
    QFETCH(QString, how);
    QFETCH(int, kept);
    QFETCH(QByteArray, topAfter);
    QVERIFY(writeFile("profiles/P.txt", top + listed_));
    auto window = makeWindow();
    QVERIFY(window);
    QSpinBox *spin = delaySpin(window.get());
    spin->setFocus();
    if (how.startsWith("typed ")) {
        spin->selectAll();
        QTest::keyClicks(spin, how.mid(6));
    } else {
        for (const QString &key : how.split(' '))
            QTest::keyClick(spin, key == "Up" ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(spin->value(), kept);
    QTest::qWait(kBeforeTheRestMs);
    QCOMPARE(readFile("profiles/P.txt"), top + listed_);
    QTRY_COMPARE_WITH_TIMEOUT(readFile("profiles/P.txt"), topAfter + listed_, kAfterTheRestMs);
    // Once more: one line, written over.
    spin->setValue(kept + 1);
    QTRY_COMPARE_WITH_TIMEOUT(
        readFile("profiles/P.txt"),
        QByteArray(topAfter).replace("delay=" + QByteArray::number(kept),
                                     "delay=" + QByteArray::number(kept + 1)) +
            listed_,
        kAfterTheRestMs);
    QCOMPARE(listEntries(window.get()), entries_);
}

void ProfileDelayTest::changedBackBeforeTheRestWritesNothing()
{
    // CR LF and a blank line, which any save would rewrite.
    const QByteArray bytes = entries_[0].toUtf8() + "\r\n\r\n" + entries_[1].toUtf8() + "\r\n";
    QVERIFY(writeFile("profiles/P.txt", bytes));
    auto window = makeWindow();
    QVERIFY(window);
    QSpinBox *spin = delaySpin(window.get());
    QCOMPARE(spin->value(), 5);
    spin->setValue(9);
    spin->setValue(5);
    QTest::qWait(1500);
    QCOMPARE(readFile("profiles/P.txt"), bytes);
    // Nor another profile's load.
    QVERIFY(writeFile("profiles/Q.txt", listed_));
    DRIVE(driver_, window->load_profiles());
    DRIVE(driver_, profileCombo(window.get())->setCurrentText("Q"));
    QCOMPARE(readFile("profiles/P.txt"), bytes);
}

void ProfileDelayTest::keptWhenTheWindowCloses()
{
    QVERIFY(writeFile("profiles/P.txt", listed_));
    auto window = makeWindow();
    QVERIFY(window);
    delaySpin(window.get())->setValue(4);
    QCOMPARE(readFile("profiles/P.txt"), listed_);
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/P.txt"), line("# dovrant: delay=4") + listed_);
}

void ProfileDelayTest::broughtBackWhenChoosingTheProfile()
{
    // A profile without the line shows 5, and so does one whose line cannot be read (kept).
    const struct {
        const char *name;
        QByteArray bytes;
        int shown;
    } profiles[] = {
        {"P", line("# dovrant: delay=2") + listed_, 2},
        {"Q", listed_, 5},
        {"R", line("# note") + line("# dovrant: delay=0"), 0},
        {"S", line("# dovrant: delay=900") + listed_, 5},
    };
    for (const auto &profile : profiles)
        QVERIFY(writeFile(QString("profiles/%1.txt").arg(profile.name), profile.bytes));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    QSpinBox *spin = delaySpin(window.get());
    QCOMPARE(combo->currentText(), QString("P"));
    QCOMPARE(spin->value(), 2);
    for (const char *name : {"Q", "R", "S", "P", "R", "Q"}) {
        DRIVE(driver_, combo->setCurrentText(name));
        for (const auto &profile : profiles) {
            if (combo->currentText() == profile.name)
                QCOMPARE(spin->value(), profile.shown);
        }
    }
    // Loading wrote nothing, nor did the close.
    QTest::qWait(1500);
    DRIVE(driver_, window->close());
    for (const auto &profile : profiles)
        QCOMPARE(readFile(QString("profiles/%1.txt").arg(profile.name)), profile.bytes);
}

void ProfileDelayTest::keptInTheProfileItWasChangedFor()
{
    QVERIFY(writeFile("profiles/P.txt", listed_));
    QVERIFY(writeFile("profiles/Q.txt", line("# dovrant: delay=1")));
    auto window = makeWindow();
    QVERIFY(window);
    QSpinBox *spin = delaySpin(window.get());
    spin->setValue(9);
    // Another profile chosen before the rest: the change goes to the profile it was made for.
    DRIVE(driver_, profileCombo(window.get())->setCurrentText("Q"));
    QCOMPARE(readFile("profiles/P.txt"), line("# dovrant: delay=9") + listed_);
    QCOMPARE(spin->value(), 1);
    QTest::qWait(1500);
    QCOMPARE(readFile("profiles/Q.txt"), line("# dovrant: delay=1"));
    DRIVE(driver_, profileCombo(window.get())->setCurrentText("P"));
    QCOMPARE(spin->value(), 9);
}

void ProfileDelayTest::keptBeforeARename()
{
    QVERIFY(writeFile("profiles/P.txt", listed_));
    auto window = makeWindow();
    QVERIFY(window);
    delaySpin(window.get())->setValue(3);
    // Kept before the dialog opens, so that it goes with the profile's file (here the dialog is
    // cancelled first, then answered).
    driver_.expect("the rename dialog", [](QWidget *dialog, QStringList *failures) {
        if (readFile("profiles/P.txt").left(18) != "# dovrant: delay=3")
            failures->append("the delay was not kept before the dialog: " +
                             readFile("profiles/P.txt"));
        if (auto *input = qobject_cast<QDialog *>(dialog))
            input->reject();
    });
    DRIVE(driver_, window->rename_profile());
    driver_.expectInput("Rename Profile", "Enter new profile name:", QString("Work"), "P");
    DRIVE(driver_, window->rename_profile());
    QVERIFY(!QFileInfo::exists("profiles/P.txt"));
    QCOMPARE(readFile("profiles/Work.txt"), line("# dovrant: delay=3") + listed_);
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(delaySpin(window.get())->value(), 3);
}

void ProfileDelayTest::keptIntoWhatAnotherProgramWrote()
{
    QVERIFY(writeFile("profiles/P.txt", listed_));
    auto window = makeWindow();
    QVERIFY(window);
    QSpinBox *spin = delaySpin(window.get());
    spin->setValue(6);
    // Another program writes the profile before the rest: its lines stay, with the delay on
    // top, and the list shows them. No box: the user's change was made.
    const QByteArray theirs = line("# theirs") + line(entries_[1]);
    QVERIFY(writeFile("profiles/P.txt", theirs));
    QTRY_COMPARE_WITH_TIMEOUT(readFile("profiles/P.txt"), line("# dovrant: delay=6") + theirs,
                              kAfterTheRestMs);
    QTRY_COMPARE(listEntries(window.get()), QStringList{entries_[1]});
    QCOMPARE(spin->value(), 6);
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/P.txt"), line("# dovrant: delay=6") + theirs);
}

void ProfileDelayTest::aDelayChosenWithoutAProfileGoesIntoTheFirstOne()
{
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->count(), 0);
    QSpinBox *spin = delaySpin(window.get());
    spin->setValue(7);
    QTest::qWait(1500);
    driver_.expectInput("New Profile", "Enter profile name:", QString("Work"));
    DRIVE(driver_, button(window.get(), "New Profile")->click());
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(spin->value(), 7);
    QTRY_COMPARE_WITH_TIMEOUT(readFile("profiles/Work.txt"), line("# dovrant: delay=7"),
                              kAfterTheRestMs);
    // A second profile keeps its own, 5 without a line.
    driver_.expectInput("New Profile", "Enter profile name:", QString("Other"));
    DRIVE(driver_, button(window.get(), "New Profile")->click());
    QCOMPARE(spin->value(), 5);
    QTest::qWait(1500);
    QCOMPARE(readFile("profiles/Other.txt"), QByteArray());
}

void ProfileDelayTest::notSavedIsToldOnce()
{
    // Latin-1, not UTF-8: shown, never written.
    const QByteArray bytes = "/opt/caf\xE9\n";
    QVERIFY(writeFile("profiles/P.txt", bytes));
    driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                          "Profile 'P' is not UTF-8 text; it is shown but not changed.");
    auto window = makeWindow();
    QVERIFY(window);
    QSpinBox *spin = delaySpin(window.get());
    driver_.expectMessage(QMessageBox::Warning, "Not Saved",
                          "Profile 'P' was not saved: it is not UTF-8 text.");
    DRIVE(driver_, {
        spin->setValue(8);
        QTest::qWait(2500);
    });
    // Told once for the load: a second change says nothing more.
    DRIVE(driver_, {
        spin->setValue(9);
        QTest::qWait(2500);
        window->close();
    });
    QCOMPARE(readFile("profiles/P.txt"), bytes);
}

void ProfileDelayTest::notWrittenWhileARunGoes()
{
#ifdef _WIN32
    QSKIP("the programs of this run are shell scripts");
#endif
    QStringList scripts;
    QByteArray bytes = line("# dovrant: delay=3");
    for (const char *name : {"one", "two"}) {
        scripts.append(scratch_->filePath(QString("apps/%1.sh").arg(name)));
        QVERIFY(writeScript(scripts.last(), "#!/bin/sh\nexit 0\n"));
        bytes += line(scripts.last());
    }
    QVERIFY(writeFile("profiles/P.txt", bytes));
    auto window = makeWindow();
    QVERIFY(window);
    QSpinBox *spin = delaySpin(window.get());
    QCOMPARE(spin->value(), 3);
    // Changed right before the run: the run takes it, the file only once the run has ended.
    spin->setValue(2);
    QAbstractButton *run = button(window.get(), "Run EXEs with Delay");
    QByteArray during;
    QTimer::singleShot(1500, this, [&]() { during = readFile("profiles/P.txt"); });
    QElapsedTimer clock;
    clock.start();
    DRIVE(driver_, run->click());
    QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(during, bytes);
    QCOMPARE(readFile("profiles/P.txt"),
             line("# dovrant: delay=2") + bytes.mid(bytes.indexOf('\n') + 1));
    // A run with no change writes nothing.
    const QByteArray kept = readFile("profiles/P.txt");
    DRIVE(driver_, run->click());
    QTest::qWait(1500);
    QCOMPARE(readFile("profiles/P.txt"), kept);
}

QTEST_MAIN(ProfileDelayTest)
#include "tst_profile_delay.moc"
