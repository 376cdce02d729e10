// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The window as it starts, the profile selector, and loading and saving profiles, driven
// through the real widgets in a scratch working directory.

#include "core/profiles/profile_files.h"
#include "core/profiles/profile_format.h"
#include "core/text/natural_order.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace test_support;

namespace {

// The profiles directory's entry names in the order the file system lists them.
QStringList directoryOrder(const QString &dir)
{
    QStringList names;
    // The iterator throws a filesystem_error when the directory cannot be opened, so the entries
    // have to be made before this is called.
    for (const auto &entry : std::filesystem::directory_iterator(dir.toStdString()))
        names.append(QString::fromStdString(entry.path().filename().string()));
    return names;
}

// Hidden and System make entryList return dot files, dangling links and FIFOs too, so a leftover
// of such a kind shows up in a comparison. The path is relative to the scratch working directory.
// A missing directory gives an empty list just as an empty one does.
QStringList profileFiles()
{
    QStringList names =
        QDir("profiles")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// QtTest runs the private slots in the order of their declaration, with init() before and
// cleanup() after each test, so every test starts in a fresh directory. A new slot becomes a test
// by being declared here; helpers belong outside the slots section, or they would be run as tests.
class ProfilesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void windowHasItsControlsInOrder();
    void firstStartCreatesTheProfilesDirectory();
    void blockedProfilesDirectoryIsReported();
    void delayIsFiveAtEveryStart();

    void selectorListsProfilesInNaturalOrder();
    void typingANameFindsItSpacesIncluded();
    void spaceAloneOpensTheList();
    void profileNamesAreTxtEntriesOfEveryKind();
    void selectorIsFilledAtOnceAndLoadsTheFirstProfileOnce();

    void loadKeepsOnlyExistingRegularFiles();
    // A slot whose name ends in _data fills a table first, and its namesake then runs once per
    // row, fetching the columns by name with QFETCH. init() and cleanup() run around each row, so
    // rows share no files.
    void lineEndsAndWhiteSpaceLoadAlike_data();
    void lineEndsAndWhiteSpaceLoadAlike();
    void byteOrderMarkDoesNotLoseTheFirstEntry();
    void unreadableProfilesLoadEmpty();
    void profileThatCannotBeReadIsNeverWritten_data();
    void profileThatCannotBeReadIsNeverWritten();
    void profileThatIsNotTextIsNeverWritten_data();
    void profileThatIsNotTextIsNeverWritten();
    void choosingAnotherProfileReloadsWithoutSaving();

    void closeSavesExactBytes();
    void closeKeepsSkippedLines();
    void closeWithoutProfileWritesNothing();
    void saveFailureIsReportedAndCloseStillCloses_data();
    void saveFailureIsReportedAndCloseStillCloses();

  private:
    // Returns null when the construction did not go as the driver expected, so a caller checks the
    // result before it uses the window.
    std::unique_ptr<MultiProfileLauncher> makeWindow();
    // Expects the box that tells why profile name is shown but not written: reason is the
    // system's, or empty for a file that is not UTF-8 text.
    void expectKeptBox(const QString &name, const QString &reason);

    // Held by pointer so that each test can have a new one. Relative paths in the tests, such as
    // "profiles/P.txt", lie inside it.
    std::unique_ptr<ScratchDir> scratch_;
    // Boxes are announced to it before the action that opens them, then the action is run through
    // it. A modal box blocks the code that opened it, so the expectation could not be set
    // afterwards.
    ModalDriver driver_;
};

void ProfilesTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    // A failed check in init() makes QtTest skip the test function, so no test goes on to write
    // files without a valid scratch directory.
    QVERIFY(scratch_->isValid());
}

void ProfilesTest::cleanup()
{
    // The windows are locals of the test functions and are destroyed when those return, so none is
    // left using the directory when it goes here.
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ProfilesTest::makeWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    // The constructor already loads the first profile and may open a modal box about it. That is
    // why it runs under the driver, and why a test that starts with an odd profile calls
    // expectKeptBox() before makeWindow().
    const bool ok = driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); });
    if (!ok)
        qWarning("%s", qPrintable(driver_.report()));
    // QVERIFY cannot be used in here, since it returns without a value. A failed run gives null
    // instead, which destroys the window, and the caller's own QVERIFY(window) then fails the
    // test.
    return ok ? std::move(window) : nullptr;
}

void ProfilesTest::expectKeptBox(const QString &name, const QString &reason)
{
    if (reason.isEmpty())
        driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                              "Profile '" + name +
                                  "' is not UTF-8 text; it is shown but not changed.");
    else
        driver_.expectMessage(QMessageBox::Warning, "Read Failed",
                              "Could not read profile '" + name + "': " + reason + ".");
}

void ProfilesTest::windowHasItsControlsInOrder()
{
    auto window = makeWindow();
    QVERIFY(window);
    QVERIFY(window->is_usable());
    QCOMPARE(window->windowTitle(), QString("Simple Dovrant"));
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->geometry(), QRect(200, 200, 450, 400));

    auto *outer = qobject_cast<QVBoxLayout *>(window->layout());
    QVERIFY(outer);
    // The nine items are the selector row and eight widgets below it. With the four widgets of the
    // row that makes the twelve strings compared further down.
    QCOMPARE(outer->count(), 9);
    auto *row = qobject_cast<QHBoxLayout *>(outer->itemAt(0)->layout());
    QVERIFY(row);
    QCOMPARE(row->count(), 4);

    // Turns a layout item into a short string, so that kind, text and order are all checked in one
    // comparison. A spacer or nested layout has no widget; qobject_cast gives null for null, so
    // such an item ends up as "other" instead of crashing.
    auto text = [](QLayoutItem *item) -> QString {
        QWidget *widget = item->widget();
        if (auto *label = qobject_cast<QLabel *>(widget))
            return "label:" + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return "button:" + button->text();
        if (qobject_cast<QComboBox *>(widget))
            return "combo";
        if (qobject_cast<QListWidget *>(widget))
            return "list";
        if (qobject_cast<QSpinBox *>(widget))
            return "spin";
        return "other";
    };
    QStringList seen;
    for (int i = 0; i < row->count(); ++i)
        seen << text(row->itemAt(i));
    // Starts at 1 because item 0 is the row, whose widgets have just been added one by one.
    for (int i = 1; i < outer->count(); ++i)
        seen << text(outer->itemAt(i));
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE(seen, (QStringList{"label:Select Profile:", "combo", "button:New Profile",
                                "button:Delete Profile", "list", "button:Add EXE(s)",
                                "button:Remove Selected EXE", "button:Move Up", "button:Move Down",
                                "label:Delay between launches (seconds):", "spin",
                                "button:Run EXEs with Delay"}));

    QComboBox *combo = profileCombo(window.get());
    // In an editable combo box typed keys would change the text; here they have to search the
    // list, as typingANameFindsItSpacesIncluded() relies on.
    QVERIFY(!combo->isEditable());
    QListWidget *list = launchList(window.get());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // Files are dropped onto it, and its entries dragged within it (tst_list_drops).
    QCOMPARE(list->dragDropMode(), QAbstractItemView::DragDrop);
    QVERIFY(list->viewport()->acceptDrops());
    QSpinBox *spin = delaySpin(window.get());
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 300);
    QCOMPARE(spin->value(), 5);
    QCOMPARE(spin->singleStep(), 1);
    QVERIFY(spin->prefix().isEmpty() && spin->suffix().isEmpty());
    // The search goes by the base class so that buttons of other kinds are covered too; default
    // and autoDefault exist on QPushButton alone, hence the cast. A default button could be
    // pressed by Enter while another control has the focus, which here could start programs or
    // delete a profile.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        QVERIFY2(b->shortcut().isEmpty(), qPrintable(b->text()));
        QVERIFY2(b->icon().isNull(), qPrintable(b->text()));
        if (auto *push = qobject_cast<QPushButton *>(b))
            QVERIFY2(!push->isDefault() && !push->autoDefault(), qPrintable(b->text()));
    }
}

void ProfilesTest::firstStartCreatesTheProfilesDirectory()
{
    // Shows that the scratch directory starts without it, so the directory found below was made by
    // the constructor.
    QVERIFY(!QFileInfo::exists("profiles"));
    auto window = makeWindow();
    QVERIFY(window);
    QVERIFY(window->is_usable());
    QVERIFY(QFileInfo("profiles").isDir());
    QCOMPARE(profileCombo(window.get())->count(), 0);
    QCOMPARE(profileCombo(window.get())->currentText(), QString());
    QCOMPARE(launchList(window.get())->count(), 0);
    QVERIFY(profileFiles().isEmpty());

    // An existing directory is taken as it is.
    touch("profiles/Work.txt");
    auto again = makeWindow();
    QVERIFY(again && again->is_usable());
    QCOMPARE(comboItems(again.get()), QStringList{"Work"});
}

void ProfilesTest::blockedProfilesDirectoryIsReported()
{
    // A regular file takes the name that the directory needs, so it can be neither created nor
    // used.
    QVERIFY(writeFile("profiles", "not a directory"));
    const QString absolute = systemPath(QDir::current().absoluteFilePath("profiles"));
    // Only the start of the text is compared, because what follows the colon is not fixed by this
    // test.
    driver_.expectMessageStartingWith(QMessageBox::Critical, "Error",
                                      "Cannot create the profiles directory '" + absolute + "': ");
    std::unique_ptr<MultiProfileLauncher> window;
    DRIVE(driver_, window = std::make_unique<MultiProfileLauncher>());
    // The constructor still completes after the failure; is_usable() is how its caller learns that
    // the window must not be used.
    QVERIFY(!window->is_usable());
    QCOMPARE(readFile("profiles"), QByteArray("not a directory"));
    // Closing the unusable window writes nothing and does not crash.
    window->close();
    QCOMPARE(readFile("profiles"), QByteArray("not a directory"));
}

void ProfilesTest::delayIsFiveAtEveryStart()
{
    {
        // The inner scope destroys the first window before the second is built, so the 5 seen
        // later cannot depend on a window still alive. 42 is simply a value that differs from the
        // default.
        auto window = makeWindow();
        QVERIFY(window);
        delaySpin(window.get())->setValue(42);
        window->close();
    }
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(delaySpin(window.get())->value(), 5);
    // The changed delay has left no file among the profiles either.
    QVERIFY(profileFiles().isEmpty());
}

void ProfilesTest::selectorListsProfilesInNaturalOrder()
{
    // Written in an order of their own; the file system lists them in yet another.
    const QStringList expected = {"Profile 1",  "Profile 2",   "profile 3",
                                  "Profile 10", "Profile 200", "Work"};
    // Only "Profile 1" gets any content, so finding this program in the list proves that the first
    // name in the order is the one that was loaded.
    const QString program = touch(scratch_->filePath("first.exe"));
    for (const char *name : {"Profile 200", "Work", "profile 3", "Profile 10", "Profile 2"})
        touch(QString("profiles/") + name + ".txt");
    QVERIFY(writeFile("profiles/Profile 1.txt", program.toUtf8() + "\n"));
    auto window = makeWindow();
    QVERIFY(window);
    // Digits count as a number and letter case is ignored. Comparing plain character codes would
    // put "Profile 10" before "Profile 2", and "profile 3" after "Work", since lower-case letters
    // come after all capitals there.
    QCOMPARE(comboItems(window.get()), expected);
    QCOMPARE(profileCombo(window.get())->currentIndex(), 0);
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Profile 1"));
    QCOMPARE(listEntries(window.get()), QStringList{program});
}

void ProfilesTest::typingANameFindsItSpacesIncluded()
{
    // The number is padded with zeros to three digits, so 7 becomes "Profile 007". All names have
    // the same length and share the beginning "Profile ", which means a search that stopped at the
    // space could not tell them apart.
    for (int i = 1; i <= 300; ++i)
        touch(QString("profiles/Profile %1.txt").arg(i, 3, 10, QChar('0')));
    const QString program = touch(scratch_->filePath("a.exe"));
    QVERIFY(writeFile("profiles/Profile 150.txt", program.toUtf8() + "\n"));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    QCOMPARE(combo->count(), 300);
    QCOMPARE(combo->currentText(), QString("Profile 001"));
    QCOMPARE(combo->itemText(299), QString("Profile 300"));
    // activated is sent for a choice made by the user and not for setCurrentIndex(), so it shows
    // that the keys went through the control's own handling.
    QSignalSpy activated(combo, QOverload<int>::of(&QComboBox::activated));
    // Key by key, as fast as QTest sends them: each well within the search interval.
    QTest::keyClicks(combo, "Profile 150");
    // A space normally opens the list of a combo box. The one inside "Profile 150" has to be taken
    // as part of the search, so the list must still be closed.
    QVERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), QString("Profile 150"));
    QCOMPARE(listEntries(window.get()), QStringList{program});
    QVERIFY(!activated.isEmpty());
    // The signal can come several times while the name is being typed, so the last one counts. Its
    // argument is the index: "Profile 001" is at 0, which puts "Profile 150" at 149.
    QCOMPARE(activated.last().at(0).toInt(), 149);
    // Enter picks nothing else.
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->currentText(), QString("Profile 150"));
}

void ProfilesTest::spaceAloneOpensTheList()
{
    touch("profiles/Games.txt");
    touch("profiles/Work.txt");
    auto window = makeWindow();
    QVERIFY(window);
    // The list can only be seen to open when its window is really on screen, so the test waits for
    // that before it sends keys.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QComboBox *combo = profileCombo(window.get());
    // A search typed long before does not make the space part of it.
    QTest::keyClick(combo, 'w');
    QCOMPARE(combo->currentText(), QString("Work"));
    // The search text is forgotten after the keyboard input interval; the extra 100 ms keep the
    // test clear of the limit. Without the wait the space would continue the search for "w" and
    // the list would stay closed.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClick(combo, Qt::Key_Space);
    // The macro keeps handling events until the condition holds or its time is up, so the list
    // need not be visible as soon as the key event returns.
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(combo->currentText(), QString("Work"));
    combo->hidePopup();
    QTRY_VERIFY(!combo->view()->isVisible());
    // And right at the start, with nothing typed before.
    auto second = makeWindow();
    QVERIFY(second);
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QTest::keyClick(profileCombo(second.get()), Qt::Key_Space);
    QTRY_VERIFY(profileCombo(second.get())->view()->isVisible());
    profileCombo(second.get())->hidePopup();
}

void ProfilesTest::profileNamesAreTxtEntriesOfEveryKind()
{
    // Just one ".txt" is cut off the end: "a.txt.txt" is listed as "a.txt" and ".hidden.txt" as
    // ".hidden". "notes.TXT" differs in case and "readme.md" in its suffix, so neither is a
    // profile.
    touch("profiles/Work.txt");
    touch("profiles/Games.txt");
    touch("profiles/notes.TXT");
    touch("profiles/readme.md");
    touch("profiles/a.txt.txt");
    touch("profiles/.hidden.txt");
    touch("profiles/.txt");
    QVERIFY(QDir().mkpath("profiles/Old.txt"));
    QVERIFY(QFile::link("missing-target", "profiles/broken.txt"));
#ifndef _WIN32
    // A blocking open of a FIFO for reading waits for a writer. A load that opened this entry in
    // that way would hang here.
    QCOMPARE(::mkfifo("profiles/fifo.txt", 0600), 0);
#endif
    QStringList expected;
    // The expectation is built from what the file system really lists, and the four characters
    // chopped are ".txt". It is sorted with the program's own sort_naturally(), so this test
    // checks which names appear; the order itself is pinned with literal names in
    // selectorListsProfilesInNaturalOrder().
    for (const QString &entry : directoryOrder("profiles")) {
        if (entry.endsWith(".txt"))
            expected.append(entry.chopped(4));
    }
    sort_naturally(&expected);
    // The odd ones say, as they become current, why they are not read.
    const auto expectOddBox = [&](const QString &name) {
        if (name == "Old")
            expectKeptBox(name, QString::fromLocal8Bit(std::strerror(EISDIR)));
        else if (name == "broken" && QSysInfo::productType() == "windows")
            // QFile::link made a shortcut there: a binary .lnk file under the profile's name.
            driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                                  "Profile 'broken' is not UTF-8 text; it is shown but not "
                                  "changed.");
        else if (name == "broken")
            expectKeptBox(name, QString::fromLocal8Bit(std::strerror(ENOENT)));
        else if (name == "fifo")
            expectKeptBox(name, "not a regular file");
    };
    // The first name becomes current inside the constructor, so its box, if it has one, must be
    // announced before the window is made.
    expectOddBox(expected.value(0));
    auto window = makeWindow();
    QVERIFY(window);
    const QStringList items = comboItems(window.get());
    QCOMPARE(items, expected);
    // The list above was derived from the directory, so the names are also checked literally. The
    // second argument prints the one that is absent.
    for (const char *name : {"Work", "Games", "a.txt", ".hidden", "", "Old", "broken"})
        QVERIFY2(items.contains(name), name);
#ifndef _WIN32
    QVERIFY(items.contains("fifo"));
#endif
    QVERIFY(!items.contains("notes"));
    QVERIFY(!items.contains("notes.TXT"));
    QVERIFY(!items.contains("readme"));

    // Every one of them can be made current without harm; the odd ones load empty (on Windows
    // the shortcut in broken's place is binary, whose lines show as rows of no program).
    QComboBox *combo = profileCombo(window.get());
    for (int i = 0; i < combo->count(); ++i) {
        // Setting the index that is already current changes nothing and loads nothing, so no box
        // may be announced for it; an expected box would then never come.
        if (i != combo->currentIndex())
            expectOddBox(combo->itemText(i));
        DRIVE(driver_, combo->setCurrentIndex(i));
        if (combo->itemText(i) == "broken" && QSysInfo::productType() == "windows")
            QCOMPARE(foundEntries(window.get()), QStringList());
        else
            QCOMPARE(launchList(window.get())->count(), 0);
    }
    // The profile with an empty name is never saved to.
    combo->setCurrentIndex(items.indexOf(""));
    // With a row in the list, a save would have something to write, and the file would no longer
    // compare equal after the close.
    putEntries(window.get(), {touch(scratch_->filePath("x.exe"))});
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/.txt"), QByteArray(""));
}

void ProfilesTest::selectorIsFilledAtOnceAndLoadsTheFirstProfileOnce()
{
    const QString program = touch(scratch_->filePath("a.exe"));
    // One file has one line and the other has two, so the row count tells which was loaded.
    // Loading the same file twice on top of itself would show as double the count.
    QVERIFY(writeFile("profiles/One.txt", program.toUtf8() + "\n"));
    QVERIFY(writeFile("profiles/Two.txt", program.toUtf8() + "\n" + program.toUtf8() + "\n"));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    // Moves away from the first profile, so that its return as the current one is a change that
    // can be observed.
    combo->setCurrentIndex(1);

    // The spies are attached after the construction and the move above, so they count the signals
    // of load_profiles() alone.
    QSignalSpy texts(combo, &QComboBox::currentTextChanged);
    QSignalSpy inserts(combo->model(), &QAbstractItemModel::rowsInserted);
    DRIVE(driver_, window->load_profiles());
    // Cleared (current text empty), then both names in one insertion, the first one current.
    QCOMPARE(inserts.count(), 1);
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.at(0).at(0).toString(), QString());
    QCOMPARE(texts.at(1).at(0).toString(), combo->itemText(0));
    QCOMPARE(combo->currentIndex(), 0);
    const int expectedEntries = combo->itemText(0) == "One" ? 1 : 2;
    QCOMPARE(launchList(window.get())->count(), expectedEntries);
}

void ProfilesTest::loadKeepsOnlyExistingRegularFiles()
{
    const QString absolute = touch(scratch_->filePath("apps/a.exe"));
    touch("apps/relative.exe");
    touch(scratch_->filePath("apps/with space.exe"));
    // The name is given in UTF-16 code units, which makes it independent of the encoding the
    // source is compiled with.
    const QString unicode = touch(scratch_->filePath(QString::fromUtf16(u"apps/\u65E5\u672C.exe")));
    QVERIFY(QDir().mkpath("apps/folder.exe"));
    QVERIFY(QFile::link(absolute, "apps/link.exe"));
    QVERIFY(QFile::link("nowhere", "apps/broken.exe"));
#ifndef _WIN32
    // Windows has no such file, so there the line "apps/fifo.exe" simply names nothing. Row 7 is
    // therefore missing on every platform, though for different reasons.
    QCOMPARE(::mkfifo("apps/fifo.exe", 0600), 0);
#endif
    const QByteArray content = absolute.toUtf8() + "\n" + "apps/relative.exe\n" +
                               scratch_->filePath("apps/with space.exe").toUtf8() + "\n" +
                               "apps/folder.exe\n" + "apps/missing.exe\n" + "apps/link.exe\n" +
                               "apps/broken.exe\n" + "apps/fifo.exe\n" + unicode.toUtf8() + "\n" +
                               absolute.toUtf8() + "\n";
    QVERIFY(writeFile("profiles/Work.txt", content));
    auto window = makeWindow();
    QVERIFY(window);
    // Every line is a row in its place; those that name no regular file are shown missing.
    const QStringList rows{
        absolute,          "apps/relative.exe", scratch_->filePath("apps/with space.exe"),
        "apps/folder.exe", "apps/missing.exe",  "apps/link.exe",
        "apps/broken.exe", "apps/fifo.exe",     unicode,
        absolute};
    QStringList kept{absolute,
                     "apps/relative.exe",
                     scratch_->filePath("apps/with space.exe"),
                     "apps/link.exe",
                     unicode,
                     absolute};
#ifdef _WIN32
    // QFile::link makes a shortcut file there, a regular file whether its target exists or not.
    kept.insert(4, "apps/broken.exe");
    const QList<int> missing{3, 4, 7};
#else
    // Counted from 0: row 3 is a directory, 4 does not exist, 6 is a dangling link and 7 a FIFO.
    // Row 5 is a link that leads to a regular file, so it counts as found.
    const QList<int> missing{3, 4, 6, 7};
#endif
    QCOMPARE(listEntries(window.get()), rows);
    QCOMPARE(missingRows(window.get()), missing);
    // The same program stands in rows 0 and 9 and is kept both times; duplicates are allowed and
    // are not merged.
    QCOMPARE(foundEntries(window.get()), kept);
    // Loading alone writes nothing.
    QCOMPARE(readFile("profiles/Work.txt"), content);
}

void ProfilesTest::lineEndsAndWhiteSpaceLoadAlike_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("LF") << QByteArray("a.exe\nb c.exe\n");
    QTest::newRow("CR LF") << QByteArray("a.exe\r\nb c.exe\r\n");
    QTest::newRow("lone CR") << QByteArray("a.exe\rb c.exe\r");
    QTest::newRow("no final line end") << QByteArray("a.exe\nb c.exe");
    // The literal is split after \x1F because the "b" that follows is a hexadecimal digit and
    // would be read as part of the escape. The three bytes at the end are an em space in UTF-8.
    // Both that and the control character have to be stripped like ordinary blanks, while the
    // space inside "b c.exe" stays.
    QTest::newRow("blank lines and padding") << QByteArray("\r\n  a.exe\t\r\n\r\n \x1F"
                                                           "b c.exe \xE2\x80\x83\n\n");
}

void ProfilesTest::lineEndsAndWhiteSpaceLoadAlike()
{
    QFETCH(QByteArray, content);
    touch("a.exe");
    touch("b c.exe");
    QVERIFY(writeFile("profiles/P.txt", content));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), (QStringList{"a.exe", "b c.exe"}));
    DRIVE(driver_, window->close());
    // All five contents end up as the same bytes: saving writes kProfileLineEnd after each entry,
    // whatever line ends the file had, and adds the final one where it was absent.
    QCOMPARE(readFile("profiles/P.txt"),
             QByteArray("a.exe") + kProfileLineEnd + "b c.exe" + kProfileLineEnd);
}

void ProfilesTest::byteOrderMarkDoesNotLoseTheFirstEntry()
{
    touch("a.exe");
    touch("b.exe");
    // The literal is split because "a" would otherwise be read as another digit of \xBF. If the
    // mark were left in the text it would become part of the first name, and that row would be
    // shown missing.
    QVERIFY(writeFile("profiles/P.txt", "\xEF\xBB\xBF"
                                        "a.exe\r\nb.exe\r\n"));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), (QStringList{"a.exe", "b.exe"}));
    DRIVE(driver_, window->close());
    // Kept, and written back without a mark.
    QCOMPARE(readFile("profiles/P.txt"),
             QByteArray("a.exe") + kProfileLineEnd + "b.exe" + kProfileLineEnd);
}

void ProfilesTest::unreadableProfilesLoadEmpty()
{
    touch("a.exe");
    QVERIFY(QDir().mkpath("profiles/Folder.txt"));
    // The explicit length 7 is needed because the literal contains NUL bytes, at which its length
    // would otherwise be taken to end. The first line is a NUL and three bytes that are not valid
    // UTF-8, the second is 4098 NUL bytes, and the third is "a.exe"; this gives two rows, the
    // second line being dropped.
    QVERIFY(writeFile("profiles/Binary.txt", QByteArray("\x00\xFF\xFE\x80\n\x00\x00", 7) +
                                                 QByteArray(4096, '\0') + "\na.exe\n"));
    // \xE9 would start a longer UTF-8 sequence, but the "." after it does not continue one, so
    // this single byte is decoded as one U+FFFD.
    QVERIFY(writeFile("profiles/Latin.txt", "caf\xE9.exe\na.exe\n"));
    // Each says why it is not written over as it becomes current.
    const QString folderReason = QString::fromLocal8Bit(std::strerror(EISDIR));
    const auto expectBox = [&](const QString &name) {
        expectKeptBox(name, name == "Folder" ? folderReason : QString());
    };
    // Asks the program's own listing which profile comes first, since that is the one whose box
    // appears during construction.
    const QString first = list_profile_names("profiles").value(0);
    expectBox(first);
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    for (const QString name : {"Folder", "Binary", "Latin"}) {
        // The profile that is already current is not loaded again by setCurrentText(), so no
        // second box is to be expected for it.
        if (name != combo->currentText())
            expectBox(name);
        DRIVE(driver_, combo->setCurrentText(name));
        QCOMPARE(combo->currentText(), name);
        // The line that is not UTF-8 text is a row of its own, shown missing, its NUL kept (it
        // names no file); the binary file's lines of nothing but NUL bytes are none.
        QCOMPARE(foundEntries(window.get()),
                 name == "Folder" ? QStringList() : QStringList{"a.exe"});
        QCOMPARE(missingRows(window.get()), name == "Folder" ? QList<int>() : QList<int>{0});
        if (name == "Latin")
            QCOMPARE(listEntries(window.get()),
                     (QStringList{QString::fromUtf16(u"caf\uFFFD.exe"), "a.exe"}));
        if (name == "Binary")
            QCOMPARE(listEntries(window.get()),
                     (QStringList{QChar(0) + QString::fromUtf16(u"\uFFFD\uFFFD\uFFFD"), "a.exe"}));
    }
}

void ProfilesTest::profileThatCannotBeReadIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The text is taken from the system at run time, because its wording depends on the platform
    // and language.
    const auto system = [](int code) { return QString::fromLocal8Bit(std::strerror(code)); };
    QTest::newRow("a directory") << "directory" << system(EISDIR);
#ifndef _WIN32
    QTest::newRow("a FIFO") << "FIFO"
                            << "not a regular file";
    QTest::newRow("a dangling symbolic link") << "dangling link" << system(ENOENT);
    QTest::newRow("a symbolic link loop") << "link loop" << system(ELOOP);
    QTest::newRow("a file that cannot be opened") << "no permission" << system(EACCES);
#endif
}

void ProfilesTest::profileThatCannotBeReadIsNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = "profiles/X.txt";
    QVERIFY(QDir().mkpath("profiles"));
    if (kind == "directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "FIFO") {
#ifndef _WIN32
        QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
#endif
    } else if (kind == "dangling link") {
        // The target is relative to the link's own directory. A save that followed the link would
        // create "profiles/gone.txt", which is looked for at the end.
        QVERIFY(QFile::link("gone.txt", path));
    } else if (kind == "link loop") {
        // The link points to itself, so following it can never reach a file and the system reports
        // ELOOP.
        QVERIFY(QFile::link("X.txt", path));
    } else {
#ifndef _WIN32
        // Root may read a file whatever its permissions, so this case could not be produced.
        if (::geteuid() == 0)
            QSKIP("root opens every file");
#endif
        QVERIFY(writeFile(path, "a.exe\n"));
        // The file stays writable and only reading is refused. A save would therefore succeed if
        // it were tried, and the unchanged content below shows that it was not.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    // symlink_status looks at the entry itself and does not follow a link, so a link replaced by a
    // regular file is noticed. The error code keeps it from throwing, and the int lets QCOMPARE
    // print the value.
    const auto entryOnDisk = [&]() {
        std::error_code ec;
        return int(std::filesystem::symlink_status(path.toStdString(), ec).type());
    };
    const int before = entryOnDisk();
    touch("a.exe");

    expectKeptBox("X", reason);
    auto window = makeWindow();
    QVERIFY(window);
    window->show();
    QCOMPARE(profileCombo(window.get())->currentText(), QString("X"));
    QCOMPARE(listEntries(window.get()), QStringList());

    // A change is not saved, and the first one says why; the next and the close say nothing.
    putEntries(window.get(), {"a.exe"});
    driver_.expectMessage(QMessageBox::Warning, "Not Saved",
                          "Profile 'X' was not saved: it could not be read: " + reason + ".");
    // The click is what leads to the attempt to save: its box is announced only after putEntries()
    // has filled the list.
    DRIVE(driver_, button(window.get(), "Move Up")->click());
    putEntries(window.get(), {"a.exe"});
    // No box is announced for this click or for the close, so the single warning above has to be
    // the last one.
    DRIVE(driver_, button(window.get(), "Move Up")->click());
    DRIVE(driver_, window->close());
    QCOMPARE(entryOnDisk(), before);
    QVERIFY(!QFile::exists("profiles/gone.txt"));
    // Read permission is given back so that the test itself can compare the content.
    if (kind == "no permission") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFile(path), QByteArray("a.exe\n"));
    }
}

void ProfilesTest::profileThatIsNotTextIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("missing"); // the rows of lines that name no file
    // A program whose file name is Latin-1, not UTF-8, beside one that is.
    const QByteArray latin = "caf\xE9";
    const QString good = "good.exe";
    const QByteArray utf16 = utf16Bytes(good + "\n");
    // Decoded, its rows shown as any, its missing ones greyed.
    QTest::newRow("UTF-16 with its mark") << utf16 << QStringList{good} << QList<int>();
    QTest::newRow("UTF-16 with its mark, a program missing")
        << utf16Bytes("gone.exe\r\n" + good + "\r\n") << QStringList{good} << QList<int>{0};
    QTest::newRow("UTF-16 big-endian")
        << utf16Bytes(good + "\ngone.exe", true) << QStringList{good} << QList<int>{1};
    // mid(2) removes the two bytes of the mark. Without it the text is taken as bytes with a NUL
    // beside each letter, which makes one row that names no file, so nothing is found and row 0 is
    // missing.
    QTest::newRow("UTF-16 without a mark") << utf16.mid(2) << QStringList() << QList<int>{0};
    QTest::newRow("a Latin-1 file name") << "good.exe\n" + latin + "\n"
                                         << QStringList{good} << QList<int>{1};
    QTest::newRow("a Latin-1 file name first") << latin + "\r\ngood.exe\r\n"
                                               << QStringList{good} << QList<int>{0};
}

void ProfilesTest::profileThatIsNotTextIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, missing);
    touch("good.exe");
#ifndef _WIN32
    // The real program file of that name, made byte by byte.
    const int fd = ::open("caf\xE9", O_WRONLY | O_CREAT, 0755);
    QVERIFY(fd >= 0);
    ::close(fd);
#endif
    QVERIFY(writeFile("profiles/Old.txt", bytes));

    expectKeptBox("Old", QString());
    auto window = makeWindow();
    QVERIFY(window);
    window->show();
    QCOMPARE(foundEntries(window.get()), shown);
    // The Latin-1 row counts as missing even where a file with exactly those bytes as its name
    // exists: the undecodable byte is shown as U+FFFD, so the row's text no longer names that
    // file.
    QCOMPARE(missingRows(window.get()), missing);

    putEntries(window.get(), {touch("new.exe")});
    driver_.expectMessage(QMessageBox::Warning, "Not Saved",
                          "Profile 'Old' was not saved: it is not UTF-8 text.");
    DRIVE(driver_, button(window.get(), "Move Up")->click());
    // Only the first change is answered with a box; this one and the close have none announced.
    DRIVE(driver_, button(window.get(), "Move Down")->click());
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/Old.txt"), bytes);
}

void ProfilesTest::choosingAnotherProfileReloadsWithoutSaving()
{
    touch("a.exe");
    touch("b.exe");
    // The mixed line ends and the padding are there on purpose. Any save would write the lines in
    // one uniform way, so even a save with the same entries would change these bytes.
    const QByteArray first = "a.exe\nmissing.exe\r\n  a.exe  \n";
    const QByteArray second = "b.exe\n";
    QVERIFY(writeFile("profiles/First.txt", first));
    QVERIFY(writeFile("profiles/Second.txt", second));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    // Coming back to "First" makes it load a second time, which shows that switching away left its
    // file as it was and that rows do not pile up.
    for (const QString &name : {QString("First"), QString("Second"), QString("First")}) {
        combo->setCurrentText(name);
        QCOMPARE(listEntries(window.get()), name == "First"
                                                ? (QStringList{"a.exe", "missing.exe", "a.exe"})
                                                : QStringList{"b.exe"});
        QCOMPARE(missingRows(window.get()), name == "First" ? QList<int>{1} : QList<int>());
    }
    // Compared while the window is still open, because closing it would save the current profile.
    QCOMPARE(readFile("profiles/First.txt"), first);
    QCOMPARE(readFile("profiles/Second.txt"), second);
}

void ProfilesTest::closeSavesExactBytes()
{
    const QString a = touch(scratch_->filePath("a.exe"));
    const QString b = touch(scratch_->filePath(QString::fromUtf16(u"dir with space/\u00E9.exe")));
    // The file may be empty but has to exist: without a current profile the close writes nothing,
    // as closeWithoutProfileWritesNothing() checks.
    QVERIFY(writeFile("profiles/P.txt", ""));
    auto window = makeWindow();
    QVERIFY(window);
    putEntries(window.get(), {a, b, a});
    DRIVE(driver_, window->close());
    QVERIFY(!window->isVisible());
    // The last entry gets a line end as well, and the repeated program is written twice, in its
    // place.
    const QByteArray expected =
        a.toUtf8() + kProfileLineEnd + b.toUtf8() + kProfileLineEnd + a.toUtf8() + kProfileLineEnd;
    QCOMPARE(readFile("profiles/P.txt"), expected);
    // Nothing but the profile is left in the directory.
    QCOMPARE(profileFiles(), QStringList{"P.txt"});

    // And it loads back the same.
    auto again = makeWindow();
    QVERIFY(again);
    QCOMPARE(listEntries(again.get()), (QStringList{a, b, a}));
}

void ProfilesTest::closeKeepsSkippedLines()
{
    touch("a.exe");
    QVERIFY(QDir().mkpath("folder.exe"));
    QVERIFY(writeFile("profiles/P.txt", "gone.exe\nfolder.exe\n a.exe \n\n alpha \n"));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), (QStringList{"gone.exe", "folder.exe", "a.exe", "alpha"}));
    // The blank line makes no row, so "alpha", on the fifth line of the file, is row 3. It is
    // shown trimmed but written back with its spaces, so the list has to keep the original line
    // beside the shown text.
    QCOMPARE(missingRows(window.get()), (QList<int>{0, 1, 3}));
    DRIVE(driver_, window->close());
    // The lines that name no file stay in their places, untrimmed; the entry is trimmed and
    // the blank line dropped.
    const QByteArray end = kProfileLineEnd;
    QCOMPARE(readFile("profiles/P.txt"),
             "gone.exe" + end + "folder.exe" + end + "a.exe" + end + " alpha " + end);
}

void ProfilesTest::closeWithoutProfileWritesNothing()
{
    auto window = makeWindow();
    QVERIFY(window);
    // There is a row to save but no profile it could belong to; it is dropped without a box, as
    // none is announced for the close.
    putEntries(window.get(), {touch("a.exe")});
    DRIVE(driver_, window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(profileFiles().isEmpty());
}

void ProfilesTest::saveFailureIsReportedAndCloseStillCloses_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("profile is a directory") << "directory";
    QTest::newRow("profiles directory vanished") << "vanished";
    QTest::newRow("profiles directory replaced by a file") << "file";
}

void ProfilesTest::saveFailureIsReportedAndCloseStillCloses()
{
    QFETCH(QString, fault);
#ifdef _WIN32
    // The window watches the profiles folder, which keeps it open: Windows removes an open
    // folder only once the last handle on it is closed.
    if (fault != "directory")
        QSKIP("an open folder stays on Windows until it is closed");
#endif
    touch("a.exe");
    // A directory under the profile's name is noticed when the profile is loaded, so its box comes
    // during construction. In the other two cases the file loads normally, and the fault is made
    // only once the window is open.
    if (fault == "directory") {
        QVERIFY(QDir().mkpath("profiles/Old.txt"));
        expectKeptBox("Old", QString::fromLocal8Bit(std::strerror(EISDIR)));
    } else {
        QVERIFY(writeFile("profiles/Old.txt", "a.exe\n"));
    }
    auto window = makeWindow();
    QVERIFY(window);
    window->show();
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Old"));
    // In two of the cases the load has already put "a.exe" in the list, in the directory case it
    // has not. Clearing first leaves exactly one row in all three, as the last comparison needs.
    clearEntries(window.get());
    putEntries(window.get(), {"a.exe"});
    if (fault != "directory")
        QVERIFY(QDir("profiles").removeRecursively());
    // With a file in place of the directory, the path "profiles/Old.txt" cannot be reached, and
    // creating the directory again would fail too.
    if (fault == "file")
        QVERIFY(writeFile("profiles", "x"));

    // A directory is not even tried: the window never writes over what it could not read.
    if (fault == "directory")
        driver_.expectMessage(QMessageBox::Warning, "Not Saved",
                              "Profile 'Old' was not saved: it could not be read: " +
                                  QString::fromLocal8Bit(std::strerror(EISDIR)) + ".");
    else
        driver_.expectMessageStartingWith(QMessageBox::Warning, "Save Failed",
                                          "Could not save profile 'Old': ");
    DRIVE(driver_, window->close());
    QVERIFY(!window->isVisible());
    // The failed save takes nothing out of the list: the row is still there after the window has
    // closed.
    QCOMPARE(listEntries(window.get()), QStringList{"a.exe"});
    if (fault == "directory")
        QVERIFY(QFileInfo("profiles/Old.txt").isDir());
}

QTEST_MAIN(ProfilesTest)
#include "tst_profiles.moc"
