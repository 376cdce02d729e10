// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// New Profile and Delete Profile, driven through the real buttons, input dialog and question box
// in a scratch working directory, with the profiles directory checked on disk after each.

#include "core/files/trash.h"
#include "core/profiles/profile_format.h"
#include "core/text/natural_order.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace test_support;

// Lets a table column hold a name that may be absent: no value stands for a cancelled dialog, an
// empty string for one accepted with nothing typed.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Every kind of refused name gets this one text, so the test's rows need no message of their own.
const QString kInvalidNameText = "A profile name cannot contain path separators, colons or line "
                                 "breaks, and cannot be \".\" or \"..\".";

// Every entry under the working directory, recursively, as sorted relative paths; proves that a
// command created or removed nothing anywhere.
QStringList everyEntry()
{
    QStringList entries;
    // QDir::System brings in FIFOs and broken links, which Qt leaves out otherwise, and Hidden the
    // names that begin with a dot, such as the profile file ".txt".
    QDirIterator it(".", QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    // Directories are read in no fixed order, and the tests compare two of these lists as a whole.
    entries.sort();
    return entries;
}

// The profile names the profiles directory holds, in the selector's natural order (whose rules
// tst_natural_order checks).
QStringList profilesInNaturalOrder()
{
    QStringList names;
    // Read without the program's own listing, so that a mistake there cannot appear in the
    // expected value too. The type of an entry does not matter: a directory or a broken link named
    // "Old.txt" counts as the profile "Old".
    for (const auto &entry : std::filesystem::directory_iterator("profiles")) {
        const QString name = QString::fromStdString(entry.path().filename().u8string());
        // "Games.txt" gives "Games", and a file named just ".txt" gives the empty name, which some
        // tests use on purpose.
        if (name.endsWith(".txt"))
            names.append(name.chopped(4));
    }
    sort_naturally(&names);
    return names;
}

bool nothingAt(const QString &path)
{
    // symlink_status looks at the link itself, so a broken link counts as something there, where
    // QFile::exists would deny it. With an error code passed in, a missing path is reported as
    // not_found instead of as an exception.
    std::error_code ec;
    return std::filesystem::symlink_status(path.toStdString(), ec).type() ==
           std::filesystem::file_type::not_found;
}

bool onWindows()
{
    return QSysInfo::productType() == "windows";
}

// The Trash as the delete question names it: the Recycle Bin on Windows.
QString trashName()
{
    return onWindows() ? "the Recycle Bin" : "the Trash";
}

// Whether the system's Trash takes a file here, in a place it names. The freedesktop Trash
// always does (in the test's data folder); wine's Recycle Bin names none, even where it takes
// the file (in the Trash of the home folder that cmake/wine-run.sh gives the test), and a
// profile then goes only after the second question.
bool trashTakesFiles()
{
    if (!onWindows())
        return true;
    static const bool takes = []() {
        const QString probe = QDir::temp().filePath("dovrant-trash-probe.txt");
        writeFile(probe, "probe\n");
        const bool moved = move_to_trash(probe);
        QFile::remove(probe);
        return moved;
    }();
    return takes;
}

// What the freedesktop Trash of the test's data folder holds: its files/ and info/ folders'
// entries, "files/<name>" and "info/<name>.trashinfo".
QStringList trashEntries()
{
    QStringList entries;
    for (const char *folder : {"files", "info"}) {
        // The path is relative to the working directory, where init points XDG_DATA_HOME. A folder
        // that does not exist lists as empty, so a Trash that was never made gives an empty
        // result.
        const QDir dir(QString("data/Trash/") + folder);
        for (const QString &name :
             dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            entries.append(QString(folder) + "/" + name);
    }
    entries.sort();
    return entries;
}

// The system's description of errno code, as file operations report it.
// (Windows has texts of its own for the same failures.)
[[maybe_unused]] QString reason(int code)
{
    // strerror answers in the encoding of the process's locale, hence the conversion from local
    // 8-bit text.
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

class ProfileCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void createMakesAnEmptyCurrentProfile_data();
    void createMakesAnEmptyCurrentProfile();
    void createInAnEmptyDirectoryMakesTheOnlyProfile();
    void addWithoutProfileMakesOneFirst_data();
    void addWithoutProfileMakesOneFirst();
    void createCancelledOrBlankDoesNothing_data();
    void createCancelledOrBlankDoesNothing();
    void createRefusesATakenName_data();
    void createRefusesATakenName();
    void letterCaseIsTheFileSystemsCall();
    void createRefusesNamesThatAreNotPlainFileNames_data();
    void createRefusesNamesThatAreNotPlainFileNames();
    void refusedNameIsAskedForAgainAsTyped_data();
    void refusedNameIsAskedForAgainAsTyped();
    void createFailureIsReported_data();
    void createFailureIsReported();

    void deleteAsksThenShowsTheFirstProfile();
    void deleteDeclinedChangesNothing_data();
    void deleteDeclinedChangesNothing();
    void deleteTheOnlyProfileLeavesNothing();
    void deleteWithoutCurrentProfileAsksNothing_data();
    void deleteWithoutCurrentProfileAsksNothing();
    void deleteRemovesWhateverIsThere_data();
    void deleteRemovesWhateverIsThere();
    void deleteFailureIsReportedThenTheSelectorRefilled_data();
    void deleteFailureIsReportedThenTheSelectorRefilled();
    void deleteMovesTheFileToTheTrash_data();
    void deleteMovesTheFileToTheTrash();
    void deleteWhereTheTrashCannotTakeItAsksAgain_data();
    void deleteWhereTheTrashCannotTakeItAsksAgain();

  private:
    std::unique_ptr<MultiProfileLauncher> makeWindow();
    // Writes profiles/Work.txt with one program, a blank line (which a save would drop) and one
    // line that loading skips, and returns its bytes.
    QByteArray writeWorkProfile();
    // The next dialog is the deletion question for name, answered "Yes", "No", "Escape" or
    // "Enter".
    void expectDeleteQuestion(const QString &name, const QString &answer);
    // The next dialog is the second question, asked where the Trash cannot take the profile,
    // answered as expectDeleteQuestion's.
    void expectDeleteForGoodQuestion(const QString &name, const QString &answer);
    void expectQuestion(const QString &text, const QString &answer);
    // The next dialog is the box that tells why profile name, just made current, cannot be read
    // (and is never written over): reason is the system's.
    void expectUnreadable(const QString &name, const QString &reason);
    // The next dialog is the name dialog holding filled, answered with typed (cancelled when
    // there is none).
    void expectName(const std::optional<QString> &typed, const QString &filled = QString());
    void clickNew(MultiProfileLauncher *window);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void ProfileCommandsTest::init()
{
    // Each row gets its own directory, which is also the working directory, so relative paths such
    // as "profiles/Work.txt" lead into it.
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    // The Trash is the test's own, never the real home folder's: Qt's freedesktop Trash is the
    // data folder's when the file lies on the home folder's drive, and the scratch directory is
    // the home folder. The data folder is not made: Delete Profile must make it.
    qputenv("HOME", QFile::encodeName(scratch_->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_->filePath("data")));
}

void ProfileCommandsTest::cleanup()
{
    scratch_.reset();
}

void ProfileCommandsTest::expectUnreadable(const QString &name, const QString &reason)
{
    driver_.expectMessage(QMessageBox::Warning, "Read Failed",
                          "Could not read profile '" + name + "': " + reason + ".");
}

std::unique_ptr<MultiProfileLauncher> ProfileCommandsTest::makeWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    // The constructor can open a dialog itself, when the first profile cannot be read, so it runs
    // under the driver as a click does. A test that expects such a box has to queue it before
    // calling makeWindow.
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        // The test macros return without a value and so cannot be used in here; callers check the
        // pointer instead.
        return nullptr;
    }
    window->show();
    return window;
}

QByteArray ProfileCommandsTest::writeWorkProfile()
{
    // Three lines on disk but one entry in the launch list. A save made from the list could not
    // produce these bytes again, so comparing the file with the returned content shows whether the
    // profile was written.
    const QByteArray content = touch(scratch_->filePath("work.exe")).toUtf8() + "\n\nmissing.exe\n";
    writeFile("profiles/Work.txt", content);
    return content;
}

void ProfileCommandsTest::expectDeleteQuestion(const QString &name, const QString &answer)
{
    expectQuestion("Move profile '" + name + "' to " + trashName() + "?", answer);
}

void ProfileCommandsTest::expectDeleteForGoodQuestion(const QString &name, const QString &answer)
{
    expectQuestion("Profile '" + name + "' cannot be moved to " + trashName() +
                       ". Delete it for good?",
                   answer);
}

void ProfileCommandsTest::expectQuestion(const QString &text, const QString &answer)
{
    // The function runs later, when the dialog has opened and this method has long returned, so it
    // holds copies of text and answer. It collects failures instead of asserting: an early return
    // would leave the dialog open and the click that opened it would not come back.
    driver_.expect("question \"Delete Profile\"", [=](QWidget *dialog, QStringList *failures) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->windowTitle() != "Delete Profile" || box->text() != text ||
            box->icon() != QMessageBox::Question ||
            box->standardButtons() != (QMessageBox::Yes | QMessageBox::No))
            failures->append("expected the question \"" + text + "\" with Yes and No, got " +
                             ModalDriver::describe(dialog));
        // Enter must never delete: No is the default button.
        if (box &&
            box->defaultButton() != qobject_cast<QPushButton *>(box->button(QMessageBox::No)))
            failures->append("the question \"" + text + "\" does not have No as its default");
        // A dialog of another kind is closed all the same, so that the blocked click can return
        // and the failure be reported.
        if (!box) {
            dialog->close();
        } else if (answer == "Escape" || answer == "Enter") {
            // Where a person's key press goes: the control that has the focus.
            QWidget *focused = box->focusWidget() ? box->focusWidget() : box;
            // Both keys are expected to decline. The key goes through the dialog's own handling
            // rather than to a chosen button, so the test sees which button Enter really presses.
            QTest::keyClick(focused, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        } else {
            box->button(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
}

void ProfileCommandsTest::expectName(const std::optional<QString> &typed, const QString &filled)
{
    driver_.expectInput("New Profile", "Enter profile name:", typed, filled);
}

void ProfileCommandsTest::clickNew(MultiProfileLauncher *window)
{
    // Returns only after the queued dialogs have been answered, so the results can be checked
    // right after it.
    DRIVE(driver_, button(window, "New Profile")->click());
}

void ProfileCommandsTest::createMakesAnEmptyCurrentProfile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Games"
                           << "Games";
    QTest::newRow("spaces around") << "  Games   "
                                   << "Games";
    // Trimming follows Unicode's idea of white space, not just ASCII's, and works on both ends:
    // what remains of this text is "Games".
    QTest::newRow("every kind of white space around")
        << QString::fromUtf16(u"\t\u000B\u3000\u00A0\u001C Games\u2029\u0085\u205F\u2000")
        << "Games";
    // Only the ends are trimmed; the run of a space and a wide space in the middle is part of the
    // name.
    QTest::newRow("white space inside kept")
        << QString::fromUtf16(u"My \u3000Games") << QString::fromUtf16(u"My \u3000Games");
    QTest::newRow("zero-width space and byte-order mark are not white space")
        << QString::fromUtf16(u"\u200BGames\uFEFF") << QString::fromUtf16(u"\u200BGames\uFEFF");
    QTest::newRow("non-ASCII") << QString::fromUtf16(u"Spiele \u00FC\u65E5")
                               << QString::fromUtf16(u"Spiele \u00FC\u65E5");
    // Only "." and ".." name folders; three dots are an ordinary file name and must be accepted.
    QTest::newRow("dots that name no folder") << "..."
                                              << "...";
    QTest::newRow("hidden") << ".hidden"
                            << ".hidden";
    // The suffix is added whatever the name ends in, so the file is "notes.txt.txt", and only one
    // suffix is taken off for the selector, which shows "notes.txt".
    QTest::newRow("ends in .txt") << "notes.txt"
                                  << "notes.txt";
}

void ProfileCommandsTest::createMakesAnEmptyCurrentProfile()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    const QByteArray work = writeWorkProfile();
    auto window = makeWindow();
    QVERIFY(window);
    // The work program and the missing one, shown in its place.
    QCOMPARE(listEntries(window.get()).size(), 2);

    expectName(typed);
    clickNew(window.get());
    QCOMPARE(readFile("profiles/" + name + ".txt"), QByteArray(""));
    QVERIFY(QFileInfo("profiles/" + name + ".txt").isFile());
    QCOMPARE(comboItems(window.get()), profilesInNaturalOrder());
    QCOMPARE(comboItems(window.get()).size(), 2);
    QCOMPARE(profileCombo(window.get())->currentText(), name);
    QCOMPARE(launchList(window.get())->count(), 0);
    // The profile that was current was not saved on the way: its blank line is still there.
    QCOMPARE(readFile("profiles/Work.txt"), work);
}

void ProfileCommandsTest::createInAnEmptyDirectoryMakesTheOnlyProfile()
{
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->count(), 0);
    expectName(QString("First"));
    clickNew(window.get());
    QCOMPARE(comboItems(window.get()), QStringList{"First"});
    QCOMPARE(profileCombo(window.get())->currentText(), QString("First"));
    QCOMPARE(launchList(window.get())->count(), 0);
    // The whole working directory: the profiles folder and the new file, and nothing else. Even
    // the data folder named in init is absent, since only a deletion needs it.
    QCOMPARE(everyEntry(), (QStringList{"./profiles", "./profiles/First.txt"}));
    QCOMPARE(readFile("profiles/First.txt"), QByteArray(""));
}

void ProfileCommandsTest::addWithoutProfileMakesOneFirst_data()
{
    QTest::addColumn<bool>("emptyName");
    // The names typed, one a dialog: a name refused first brings the dialog back. None: the
    // dialog cancelled.
    QTest::addColumn<QStringList>("typed");
    // Whether the file dialog that follows chooses the files, or is cancelled.
    QTest::addColumn<bool>("chosen");
    QTest::newRow("no profiles") << false << QStringList{"First"} << true;
    QTest::newRow("the profile with an empty name") << true << QStringList{"First"} << true;
    QTest::newRow("a name refused, then corrected")
        << false << QStringList{"Fi/rst", "First"} << true;
    QTest::newRow("the name cancelled") << false << QStringList() << false;
    QTest::newRow("a name refused, then cancelled") << false << QStringList{"Fi/rst"} << false;
    QTest::newRow("the files cancelled") << false << QStringList{"First"} << false;
}

void ProfileCommandsTest::addWithoutProfileMakesOneFirst()
{
    QFETCH(bool, emptyName);
    QFETCH(QStringList, typed);
    QFETCH(bool, chosen);
    if (emptyName)
        QVERIFY(writeFile("profiles/.txt", ""));
    const QStringList files{touch(scratch_->filePath("b.exe")), touch(scratch_->filePath("a.exe"))};
    const QStringList programs = systemPaths(files);
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), QString());
    const QStringList before = everyEntry();

    // New Profile's own dialog first, then the files, which go into the profile it made.
    QString filled;
    for (const QString &name : typed) {
        expectName(name, filled);
        if (name.contains('/'))
            driver_.expectMessage(QMessageBox::Warning, "Invalid Name", kInvalidNameText);
        filled = name;
    }
    const bool named = !typed.isEmpty() && !typed.last().contains('/');
    if (!named)
        expectName(std::nullopt, filled);
    else
        driver_.expectFiles("Select EXE Files",
                            chosen ? std::optional<QStringList>(files) : std::nullopt);
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    if (!named) {
        // Nothing made, and nothing shown that no file holds.
        QCOMPARE(everyEntry(), before);
        QCOMPARE(profileCombo(window.get())->currentText(), QString());
        QCOMPARE(launchList(window.get())->count(), 0);
        return;
    }
    QCOMPARE(profileCombo(window.get())->currentText(), QString("First"));
    const QStringList profiles = emptyName ? QStringList{"", "First"} : QStringList{"First"};
    QCOMPARE(comboItems(window.get()), profiles);
    QCOMPARE(listEntries(window.get()), chosen ? programs : QStringList());
    QCOMPARE(readFile("profiles/First.txt"), chosen ? programs[0].toUtf8() + kProfileLineEnd +
                                                          programs[1].toUtf8() + kProfileLineEnd
                                                    : QByteArray(""));
    if (emptyName)
        QCOMPARE(readFile("profiles/.txt"), QByteArray(""));

    // The next new profile starts empty, as with any current profile.
    expectName(QString("Second"));
    clickNew(window.get());
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Second"));
    QCOMPARE(launchList(window.get())->count(), 0);
    QCOMPARE(readFile("profiles/Second.txt"), QByteArray(""));
}

void ProfileCommandsTest::createCancelledOrBlankDoesNothing_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::newRow("cancelled") << std::optional<QString>();
    QTest::newRow("empty") << std::optional<QString>("");
    QTest::newRow("only white space")
        << std::optional<QString>(QString::fromUtf16(u" \t\u3000\u00A0\u2028"));
}

void ProfileCommandsTest::createCancelledOrBlankDoesNothing()
{
    QFETCH(std::optional<QString>, typed);
    const QByteArray work = writeWorkProfile();
    auto window = makeWindow();
    QVERIFY(window);
    const QStringList before = everyEntry();
    const QStringList entries = listEntries(window.get());

    // Only the name dialog is queued. A message box after it, about a blank name for instance,
    // would be unexpected and fail the test: a blank name counts as a cancelled dialog.
    expectName(typed);
    clickNew(window.get());
    QCOMPARE(everyEntry(), before);
    QCOMPARE(comboItems(window.get()), QStringList{"Work"});
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(listEntries(window.get()), entries);
    QCOMPARE(readFile("profiles/Work.txt"), work);
}

void ProfileCommandsTest::createRefusesATakenName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::newRow("file") << "file"
                          << "Games";
    // The name must be trimmed before it is looked up: compared as typed, it would match no
    // existing file.
    QTest::newRow("file, name typed with white space") << "file"
                                                       << "\t Games \u3000";
    QTest::newRow("empty file") << "empty"
                                << "Games";
    // A name is taken by whatever has it, not by regular files alone. A check that follows links
    // would miss the broken link, and creating the file through it would make nowhere.txt.
    QTest::newRow("directory") << "directory"
                               << "Games";
#ifndef _WIN32
    // QFile::link makes a shortcut file on Windows, which is a file like any other there.
    QTest::newRow("broken symbolic link") << "broken link"
                                          << "Games";
    // Opening a FIFO can block until another process opens its other end, so the window must
    // notice it without opening it in that way.
    QTest::newRow("FIFO") << "fifo"
                          << "Games";
#endif
}

void ProfileCommandsTest::createRefusesATakenName()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    const QByteArray work = writeWorkProfile();
    const QString games = "profiles/Games.txt";
    if (kind == "file")
        QVERIFY(writeFile(games, "kept as it is\n"));
    else if (kind == "empty")
        touch(games);
    else if (kind == "directory")
        QVERIFY(QDir().mkpath(games + "/inside"));
    else if (kind == "broken link")
        QVERIFY(QFile::link("nowhere.txt", games));
#ifndef _WIN32
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(qPrintable(games), 0600), 0);
#endif
    // What cannot be read says so when it is current, as it is at first when listed first.
    const QString unreadable = kind == "directory"     ? reason(EISDIR)
                               : kind == "broken link" ? reason(ENOENT)
                               : kind == "fifo"        ? QString("not a regular file")
                                                       : QString();
    if (!unreadable.isEmpty() && profilesInNaturalOrder().value(0) == "Games")
        expectUnreadable("Games", unreadable);
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    combo->setCurrentText("Work");
    const QStringList items = comboItems(window.get());
    const QStringList entries = listEntries(window.get());
    const QStringList before = everyEntry();

    expectName(typed);
    driver_.expectMessage(QMessageBox::Warning, "Exists", "Profile already exists.");
    // Back to the dialog, holding what was typed; cancelled there.
    expectName(std::nullopt, typed);
    clickNew(window.get());
    QCOMPARE(comboItems(window.get()), items);
    QCOMPARE(combo->currentText(), QString("Work"));
    QCOMPARE(listEntries(window.get()), entries);
    QCOMPARE(everyEntry(), before);
    QCOMPARE(readFile("profiles/Work.txt"), work);
    if (kind == "file")
        QCOMPARE(readFile(games), QByteArray("kept as it is\n"));
    else if (kind == "empty")
        QCOMPARE(readFile(games), QByteArray(""));
    else if (kind == "broken link")
        QCOMPARE(QFileInfo(games).symLinkTarget(), scratch_->filePath("profiles/nowhere.txt"));
}

void ProfileCommandsTest::letterCaseIsTheFileSystemsCall()
{
    const QByteArray work = writeWorkProfile();
    // Whether this file system takes WORK.txt for Work.txt decides what New Profile must do.
    const bool foldsCase = !nothingAt("profiles/WORK.txt");
    auto window = makeWindow();
    QVERIFY(window);
    expectName(QString("WORK"));
    if (foldsCase) {
        driver_.expectMessage(QMessageBox::Warning, "Exists", "Profile already exists.");
        expectName(std::nullopt, "WORK");
    }
    clickNew(window.get());
    QCOMPARE(readFile("profiles/Work.txt"), work);
    if (foldsCase) {
        QCOMPARE(comboItems(window.get()), QStringList{"Work"});
        QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    } else {
        QCOMPARE(readFile("profiles/WORK.txt"), QByteArray(""));
        QCOMPARE(comboItems(window.get()), profilesInNaturalOrder());
        QCOMPARE(profileCombo(window.get())->currentText(), QString("WORK"));
        QCOMPARE(launchList(window.get())->count(), 0);
    }
}

void ProfileCommandsTest::createRefusesNamesThatAreNotPlainFileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("slash") << "a/b";
    QTest::newRow("into the parent folder") << "../outside";
    QTest::newRow("into a subfolder") << "sub/inner";
    QTest::newRow("absolute path") << QDir::tempPath() + "/elsewhere";
    // A backslash or a colon is allowed in a file name on Linux, yet both are refused everywhere,
    // so a name is judged the same on each system.
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("parent folder, Windows style") << "..\\outside";
    QTest::newRow("drive") << "C:outside";
    QTest::newRow("colon") << "a:b";
    QTest::newRow("line feed inside") << "two\nlines";
    QTest::newRow("carriage return inside") << "two\rlines";
    // Put together from pieces because a text literal would be cut off at the NUL.
    QTest::newRow("NUL inside") << QString("a") + QChar(0) + "b";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    // Shows the order of the steps: trimmed first, this becomes ".." and is refused; checked
    // before trimming, it would pass.
    QTest::newRow("dot dot with white space") << QString::fromUtf16(u" ..\u3000");
}

void ProfileCommandsTest::createRefusesNamesThatAreNotPlainFileNames()
{
    QFETCH(QString, typed);
    const QByteArray work = writeWorkProfile();
    QVERIFY(QDir().mkpath("profiles/sub"));
    auto window = makeWindow();
    QVERIFY(window);
    const QStringList before = everyEntry();
    const QStringList entries = listEntries(window.get());

    expectName(typed);
    driver_.expectMessage(QMessageBox::Warning, "Invalid Name", kInvalidNameText);
    expectName(std::nullopt, typed);
    clickNew(window.get());
    QCOMPARE(everyEntry(), before);
    QVERIFY(nothingAt("outside.txt"));
    QVERIFY(nothingAt(QDir::tempPath() + "/elsewhere.txt"));
    QCOMPARE(comboItems(window.get()), QStringList{"Work"});
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(listEntries(window.get()), entries);
    QCOMPARE(readFile("profiles/Work.txt"), work);
}

void ProfileCommandsTest::refusedNameIsAskedForAgainAsTyped_data()
{
    // The names typed, one a dialog, each but the last refused ("Exists" or "Invalid Name"),
    // each next dialog holding the name before it as it was typed; the last one "<cancel>"
    // cancels. The profile made in the end, if any.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<QString>("made");
    QTest::newRow("an invalid name, corrected")
        << QStringList{"Games/PC", "Games PC"} << QStringList{"Invalid Name"} << "Games PC";
    QTest::newRow("a taken name, corrected")
        << QStringList{"Work", "Work 2"} << QStringList{"Exists"} << "Work 2";
    QTest::newRow("refused twice, white space and all, then cancelled")
        << QStringList{"Work", " Work\t", "<cancel>"} << QStringList{"Exists", "Exists"}
        << QString();
    QTest::newRow("refused, then blank")
        << QStringList{"a:b", "  "} << QStringList{"Invalid Name"} << QString();
}

void ProfileCommandsTest::refusedNameIsAskedForAgainAsTyped()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, refusals);
    QFETCH(QString, made);
    const QByteArray work = writeWorkProfile();
    auto window = makeWindow();
    QVERIFY(window);
    const QStringList before = everyEntry();

    QString filled;
    for (int i = 0; i < typed.size(); ++i) {
        expectName(typed[i] == "<cancel>" ? std::nullopt : std::optional<QString>(typed[i]),
                   filled);
        if (i < refusals.size())
            driver_.expectMessage(QMessageBox::Warning, refusals[i],
                                  refusals[i] == "Exists" ? QString("Profile already exists.")
                                                          : kInvalidNameText);
        filled = typed[i];
    }
    clickNew(window.get());
    if (made.isEmpty()) {
        QCOMPARE(everyEntry(), before);
        QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    } else {
        QCOMPARE(readFile("profiles/" + made + ".txt"), QByteArray(""));
        QCOMPARE(profileCombo(window.get())->currentText(), made);
        QCOMPARE(everyEntry().size(), before.size() + 1);
    }
    QCOMPARE(readFile("profiles/Work.txt"), work);
}

void ProfileCommandsTest::createFailureIsReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    // With its suffix the name has 304 bytes, over the 255 that common file systems allow. It is a
    // plain file name all the same, so the refusal comes from the system and not from the check of
    // the name.
    QTest::newRow("name too long for the file system")
        << "none" << QString(300, 'n') << int(ENAMETOOLONG);
    // New Profile must report the missing folder and not make it again: the later comparison of
    // all entries would show a new one.
    QTest::newRow("profiles directory removed") << "removed"
                                                << "Games" << int(ENOENT);
    QTest::newRow("profiles directory replaced by a file") << "file"
                                                           << "Games" << int(ENOTDIR);
}

void ProfileCommandsTest::createFailureIsReported()
{
    QFETCH(QString, fault);
    QFETCH(QString, typed);
    QFETCH(int, code);
#ifdef _WIN32
    // The window watches the profiles folder, which keeps it open: Windows removes an open
    // folder only once the last handle on it is closed.
    if (fault != "none")
        QSKIP("an open folder stays on Windows until it is closed");
#endif
    writeWorkProfile();
    auto window = makeWindow();
    QVERIFY(window);
    const QStringList entries = listEntries(window.get());
    if (fault != "none")
        QVERIFY(QDir("profiles").removeRecursively());
    if (fault == "file")
        QVERIFY(writeFile("profiles", "in the way"));
    const QStringList before = everyEntry();

    const QString prefix = "Could not create profile '" + typed + "': ";
    expectName(typed);
#ifdef _WIN32
    Q_UNUSED(code);
    driver_.expectMessageStartingWith(QMessageBox::Warning, "Create Failed", prefix);
#else
    driver_.expectMessage(QMessageBox::Warning, "Create Failed", prefix + reason(code) + ".");
#endif
    clickNew(window.get());
    QCOMPARE(everyEntry(), before);
    QCOMPARE(comboItems(window.get()), QStringList{"Work"});
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(listEntries(window.get()), entries);
}

void ProfileCommandsTest::deleteAsksThenShowsTheFirstProfile()
{
    QMap<QString, QByteArray> contents;
    for (const char *name : {"Alpha", "Bravo", "Charlie", "Delta"}) {
        const QString program = touch(scratch_->filePath(QString(name) + ".exe"));
        contents[name] = program.toUtf8() + "\nmissing.exe\n";
        QVERIFY(writeFile("profiles/" + QString(name) + ".txt", contents[name]));
    }
    const QStringList order = profilesInNaturalOrder();
    // Not the first one, so that the first one coming current shows the refill.
    const QString doomed = order.at(2);
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    combo->setCurrentText(doomed);
    QCOMPARE(listEntries(window.get()),
             (QStringList{scratch_->filePath(doomed + ".exe"), "missing.exe"}));

    expectDeleteQuestion(doomed, "Yes");
    if (!trashTakesFiles())
        expectDeleteForGoodQuestion(doomed, "Yes");
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QVERIFY(nothingAt("profiles/" + doomed + ".txt"));
    QStringList remaining = order;
    remaining.removeAll(doomed);
    QCOMPARE(comboItems(window.get()), remaining);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), remaining.first());
    QCOMPARE(listEntries(window.get()),
             (QStringList{scratch_->filePath(remaining.first() + ".exe"), "missing.exe"}));
    // Nothing was saved, neither the deleted profile nor the one now current.
    for (const QString &name : remaining)
        QCOMPARE(readFile("profiles/" + name + ".txt"), contents[name]);
}

void ProfileCommandsTest::deleteDeclinedChangesNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "No";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Enter") << "Enter";
}

void ProfileCommandsTest::deleteDeclinedChangesNothing()
{
    QFETCH(QString, answer);
    const QByteArray work = writeWorkProfile();
    QVERIFY(writeFile("profiles/Games.txt", "games\n"));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    // Games is the first profile, so Work has to be chosen. A needless refill after the declined
    // question would make Games current again and be noticed.
    combo->setCurrentText("Work");
    const QStringList items = comboItems(window.get());
    const QStringList entries = listEntries(window.get());
    const QStringList before = everyEntry();

    expectDeleteQuestion("Work", answer);
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QCOMPARE(everyEntry(), before);
    QCOMPARE(readFile("profiles/Work.txt"), work);
    QCOMPARE(comboItems(window.get()), items);
    QCOMPARE(combo->currentText(), QString("Work"));
    QCOMPARE(listEntries(window.get()), entries);
}

void ProfileCommandsTest::deleteTheOnlyProfileLeavesNothing()
{
    writeWorkProfile();
    auto window = makeWindow();
    QVERIFY(window);
    // The work program and the missing one, shown in its place.
    QCOMPARE(listEntries(window.get()).size(), 2);

    expectDeleteQuestion("Work", "Yes");
    if (!trashTakesFiles())
        expectDeleteForGoodQuestion("Work", "Yes");
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QCOMPARE(profileCombo(window.get())->count(), 0);
    QCOMPARE(profileCombo(window.get())->currentText(), QString());
    QCOMPARE(launchList(window.get())->count(), 0);
    QVERIFY(QDir("profiles")
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // With no profile left, Delete Profile asks nothing (the driver fails on any dialog).
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QCOMPARE(profileCombo(window.get())->count(), 0);
}

void ProfileCommandsTest::deleteWithoutCurrentProfileAsksNothing_data()
{
    QTest::addColumn<bool>("emptyName");
    QTest::newRow("no profiles") << false;
    QTest::newRow("the profile with an empty name") << true;
}

void ProfileCommandsTest::deleteWithoutCurrentProfileAsksNothing()
{
    QFETCH(bool, emptyName);
    if (emptyName)
        QVERIFY(writeFile("profiles/.txt", "x\n"));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), QString());
    // The profile with the empty name does have an item in the selector, so the current text, not
    // the number of items, has to decide whether there is anything to delete.
    QCOMPARE(profileCombo(window.get())->count(), emptyName ? 1 : 0);
    const QStringList before = everyEntry();

    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QCOMPARE(everyEntry(), before);
    QCOMPARE(profileCombo(window.get())->count(), emptyName ? 1 : 0);
    if (emptyName)
        QCOMPARE(readFile("profiles/.txt"), QByteArray("x\n"));
}

void ProfileCommandsTest::deleteRemovesWhateverIsThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("symbolic link to a file") << "link";
    QTest::newRow("broken symbolic link") << "broken link";
#ifndef _WIN32
    QTest::newRow("FIFO") << "fifo";
#endif
    // Listed by the window, then removed behind its back. Deleting it is no failure, as the wanted
    // state is already there, so no message is expected.
    QTest::newRow("already gone") << "gone";
}

void ProfileCommandsTest::deleteRemovesWhateverIsThere()
{
    QFETCH(QString, kind);
    const QByteArray work = writeWorkProfile();
    const QString doomed = "profiles/Doomed.txt";
    QVERIFY(writeFile("elsewhere.txt", "the link's target\n"));
    if (kind == "file" || kind == "gone")
        QVERIFY(writeFile(doomed, "doomed\n"));
    else if (kind == "link")
        QVERIFY(QFile::link(scratch_->filePath("elsewhere.txt"), doomed));
    else if (kind == "broken link")
        QVERIFY(QFile::link("nowhere.txt", doomed));
#ifndef _WIN32
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(qPrintable(doomed), 0600), 0);
#endif
    const QString unreadable = kind == "broken link" ? reason(ENOENT)
                               : kind == "fifo"      ? QString("not a regular file")
                                                     : QString();
    // On Windows QFile::link makes a shortcut, a binary .lnk file under the profile's name:
    // it reads, but not as UTF-8 text.
    const bool notText = kind.contains("link") && QSysInfo::productType() == "windows";
    const auto expectOdd = [&]() {
        if (notText)
            driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                                  "Profile 'Doomed' is not UTF-8 text; it is shown but not "
                                  "changed.");
        else if (!unreadable.isEmpty())
            expectUnreadable("Doomed", unreadable);
    };
    const bool doomedFirst = profilesInNaturalOrder().value(0) == "Doomed";
    if (doomedFirst)
        expectOdd();
    auto window = makeWindow();
    QVERIFY(window);
    if (!doomedFirst)
        expectOdd();
    DRIVE(driver_, profileCombo(window.get())->setCurrentText("Doomed"));
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Doomed"));
    if (kind == "gone")
        QVERIFY(QFile::remove(doomed));

    // To the Trash, where a file manager can restore it, all but a broken link (Qt's Trash
    // takes only what exists: a second question asks before it is deleted for good). On
    // Windows QFile::link's shortcut is a file like any other.
    const bool trashed =
        kind != "gone" && (kind != "broken link" || onWindows()) && trashTakesFiles();
    expectDeleteQuestion("Doomed", "Yes");
    if (kind != "gone" && !trashed)
        expectDeleteForGoodQuestion("Doomed", "Yes");
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QVERIFY(nothingAt(doomed));
    if (!onWindows()) {
        QCOMPARE(trashEntries(),
                 trashed ? QStringList({"files/Doomed.txt", "info/Doomed.txt.trashinfo"})
                         : QStringList());
        if (kind == "link")
            QCOMPARE(QFileInfo("data/Trash/files/Doomed.txt").symLinkTarget(),
                     scratch_->filePath("elsewhere.txt"));
        if (kind == "file")
            QCOMPARE(readFile("data/Trash/files/Doomed.txt"), QByteArray("doomed\n"));
    }
    QCOMPARE(comboItems(window.get()), QStringList{"Work"});
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    // The work program and the missing one, shown in its place.
    QCOMPARE(listEntries(window.get()).size(), 2);
    QCOMPARE(readFile("profiles/Work.txt"), work);
    QCOMPARE(readFile("elsewhere.txt"), QByteArray("the link's target\n"));
}

void ProfileCommandsTest::deleteFailureIsReportedThenTheSelectorRefilled_data()
{
    QTest::addColumn<bool>("withContent");
    // The telling case: a call that removes empty directories along with files would succeed here,
    // yet Delete Profile has to refuse a directory whether or not it holds anything.
    QTest::newRow("empty directory") << false;
    QTest::newRow("directory with files") << true;
}

void ProfileCommandsTest::deleteFailureIsReportedThenTheSelectorRefilled()
{
    QFETCH(bool, withContent);
    const QByteArray work = writeWorkProfile();
    QVERIFY(QDir().mkpath("profiles/Old.txt"));
    if (withContent)
        QVERIFY(writeFile("profiles/Old.txt/inside.txt", "inside\n"));
    const bool oldFirst = profilesInNaturalOrder().value(0) == "Old";
    if (oldFirst)
        expectUnreadable("Old", reason(EISDIR));
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    if (!oldFirst)
        expectUnreadable("Old", reason(EISDIR));
    DRIVE(driver_, combo->setCurrentText("Old"));
    QCOMPARE(combo->currentText(), QString("Old"));
    // Only a refill of the selector can show a profile that appeared after start-up.
    QVERIFY(writeFile("profiles/Late.txt", ""));

    expectDeleteQuestion("Old", "Yes");
    const QString prefix = "Could not delete profile 'Old': ";
#ifdef __linux__
    driver_.expectMessage(QMessageBox::Warning, "Delete Failed", prefix + reason(EISDIR) + ".");
#else
    driver_.expectMessageStartingWith(QMessageBox::Warning, "Delete Failed", prefix);
#endif
    // The refill makes the first profile current, which may be Old again.
    if (profilesInNaturalOrder().value(0) == "Old")
        expectUnreadable("Old", reason(EISDIR));
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QVERIFY(QFileInfo("profiles/Old.txt").isDir());
    if (withContent)
        QCOMPARE(readFile("profiles/Old.txt/inside.txt"), QByteArray("inside\n"));
    const QStringList order = profilesInNaturalOrder();
    QCOMPARE(order.size(), 3);
    QCOMPARE(comboItems(window.get()), order);
    QCOMPARE(combo->currentText(), order.first());
    QCOMPARE(listEntries(window.get()).size(), order.first() == "Work" ? 1 : 0);
    QCOMPARE(readFile("profiles/Work.txt"), work);
}

void ProfileCommandsTest::deleteMovesTheFileToTheTrash_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oneInTheTrash");
    // The answer to the second question, asked where the system names no place in the Trash
    // (under wine): "No" keeps the profile as it was.
    QTest::addColumn<QString>("forGood");
    QTest::newRow("plain") << "Doomed" << false << "Yes";
    QTest::newRow("plain, not for good") << "Doomed" << false << "No";
    QTest::newRow("spaces, percent and non-ASCII")
        << QString::fromUtf16(u"My 100% \u00FCber Spiele \u65E5") << false << "Yes";
    QTest::newRow("one of that name already in the Trash") << "Doomed" << true << "Yes";
    // The longest name whose record in the Trash still fits in a file name.
    QTest::newRow("236 letters") << QString(236, 'L') << false << "Yes";
}

void ProfileCommandsTest::deleteMovesTheFileToTheTrash()
{
    QFETCH(QString, name);
    QFETCH(bool, oneInTheTrash);
    QFETCH(QString, forGood);
    const QByteArray work = writeWorkProfile();
    const QString doomed = "profiles/" + name + ".txt";
    const QByteArray bytes = touch(scratch_->filePath("doomed.exe")).toUtf8() + "\nkept line\n";
    QVERIFY(writeFile(doomed, bytes));
    if (oneInTheTrash) {
        QVERIFY(writeFile("data/Trash/files/" + name + ".txt", "the older one\n"));
        QVERIFY(writeFile("data/Trash/info/" + name + ".txt.trashinfo",
                          "[Trash Info]\nPath=/elsewhere/" + name.toUtf8() +
                              ".txt\nDeletionDate=2020-01-01T00:00:00\n"));
    }
    const QString absolute = QFileInfo(doomed).absoluteFilePath();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText(name);
    QCOMPARE(profileCombo(window.get())->currentText(), name);

    expectDeleteQuestion(name, "Yes");
    if (!trashTakesFiles())
        expectDeleteForGoodQuestion(name, forGood);
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    if (!trashTakesFiles() && forGood == "No") {
        // Still there, with its bytes, and nothing beside it; still current.
        QCOMPARE(readFile(doomed), bytes);
        QStringList kept = {name + ".txt", "Work.txt"};
        kept.sort();
        QCOMPARE(
            QDir("profiles")
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            kept);
        QCOMPARE(profileCombo(window.get())->currentText(), name);
        return;
    }
    // It left the profiles folder, and the other profile is as it was, current now.
    QVERIFY(nothingAt(doomed));
    QCOMPARE(comboItems(window.get()), QStringList{"Work"});
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(readFile("profiles/Work.txt"), work);
    if (onWindows())
        return;

    // In the data folder's Trash (made for it), with its bytes and a record of where it was,
    // and nothing in the working directory, where Qt 5.15.8 puts it without a data folder.
    const QString trashed = name + (oneInTheTrash ? ".txt-0001" : ".txt");
    QStringList expected = {"files/" + trashed, "info/" + trashed + ".trashinfo"};
    if (oneInTheTrash)
        expected << "files/" + name + ".txt"
                 << "info/" + name + ".txt.trashinfo";
    expected.sort();
    QCOMPARE(trashEntries(), expected);
    QCOMPARE(readFile("data/Trash/files/" + trashed), bytes);
    const QByteArray info = readFile("data/Trash/info/" + trashed + ".trashinfo");
    QVERIFY2(info.startsWith("[Trash Info]\n"), info.constData());
    QVERIFY2(info.contains("\nPath=" + QUrl::toPercentEncoding(absolute, "/") + "\n"),
             info.constData());
    QVERIFY2(info.contains("\nDeletionDate="), info.constData());
    if (oneInTheTrash)
        QCOMPARE(readFile("data/Trash/files/" + name + ".txt"), QByteArray("the older one\n"));
    QVERIFY(nothingAt("files"));
    QVERIFY(nothingAt("info"));
}

void ProfileCommandsTest::deleteWhereTheTrashCannotTakeItAsksAgain_data()
{
    QTest::addColumn<QString>("trash");
    QTest::addColumn<QString>("answer");
    // files/ cannot be made: moveToTrash fails. No Trash can be made at all: Qt 5.15.8 then
    // moves the file into files/ of the working directory and reports success. A name too
    // long for the Trash's record: Qt would try longer ones for ever.
    for (const char *trash : {"files is a file", "no Trash can be made", "name too long"}) {
        // Six rows, each obstacle with both answers. The keys are tried with one obstacle only, as
        // the question is the same for all of them.
        for (const char *answer : {"No", "Yes"})
            QTest::addRow("%s, %s", trash, answer) << trash << answer;
    }
    QTest::newRow("files is a file, Enter") << "files is a file"
                                            << "Enter";
    QTest::newRow("files is a file, Escape") << "files is a file"
                                             << "Escape";
}

void ProfileCommandsTest::deleteWhereTheTrashCannotTakeItAsksAgain()
{
    QFETCH(QString, trash);
    QFETCH(QString, answer);
    if (onWindows())
        QSKIP("the Recycle Bin cannot be made to refuse a file here");
    const QByteArray work = writeWorkProfile();
    // 237 letters with ".txt", a number such as "-0001" and ".trashinfo" come to 256 bytes, one
    // over what common file systems allow in a name. With 236 letters it is 255, and the test
    // above expects the Trash to take that one.
    const QString name = trash == "name too long" ? QString(237, 'L') : QString("Doomed");
    const QString doomed = "profiles/" + name + ".txt";
    const QByteArray bytes = "doomed\n";
    QVERIFY(writeFile(doomed, bytes));
    if (trash == "files is a file") {
        // The record could be written here but the file has nowhere to go, so an attempt could
        // leave half an item behind in info.
        QVERIFY(QDir().mkpath("data/Trash/info"));
        QVERIFY(writeFile("data/Trash/files", "not a folder\n"));
    } else if (trash == "no Trash can be made") {
        // With a plain file in the Trash's own place, neither of its two folders can be made.
        QVERIFY(writeFile("data/Trash", "not a folder\n"));
    }
    auto window = makeWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    combo->setCurrentText(name);
    QCOMPARE(combo->currentText(), name);
    const QStringList items = comboItems(window.get());
    // Includes the obstacles just laid out. It is not const because the row answered with Yes
    // takes the deleted profile out of it.
    QStringList before = everyEntry();

    expectDeleteQuestion(name, "Yes");
    // The first question is accepted in every row; the answer under test goes to the second.
    expectDeleteForGoodQuestion(name, answer);
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    if (answer == "Yes") {
        // Deleted for good, as before there was a Trash; nothing of it is anywhere.
        QVERIFY(nothingAt(doomed));
        // everyEntry starts its paths with "./", so the name needs that prefix to match.
        before.removeAll("./" + doomed);
        QCOMPARE(everyEntry(), before);
        QCOMPARE(comboItems(window.get()), QStringList{"Work"});
        QCOMPARE(combo->currentText(), QString("Work"));
    } else {
        // Kept where it was, and nothing else made or left anywhere.
        QCOMPARE(readFile(doomed), bytes);
        // Also proves that the attempt left no record in the Trash for a file that never got
        // there.
        QCOMPARE(everyEntry(), before);
        QCOMPARE(comboItems(window.get()), items);
        QCOMPARE(combo->currentText(), name);
    }
    QCOMPARE(readFile("profiles/Work.txt"), work);
}

// The window and its dialogs are widgets and need an application object, which this main makes
// before the tests run.
QTEST_MAIN(ProfileCommandsTest)
#include "tst_profile_commands.moc"
