// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The profile selector's menu, opened on the real selector by a right-click, the Menu key and
// Shift+F10: its items and their states, the current profile's entries in the applications
// menu and at login (XDG_DATA_HOME and XDG_CONFIG_HOME point into the scratch directory), Rename
// Profile with its entries, Delete Profile removing them, Open Profiles Folder, and the boxes of
// entries that cannot be written or removed.

#include "launcher_window.h"
#include "os/desktop_shortcut.h"
#include "os/file_rename.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QUrl>
#include <QtTest>

#include <glib.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

using namespace test_support;

// QTest::addColumn and QFETCH carry values in a QVariant, which needs both types declared to the
// meta-object system.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(ShortcutPlace)

namespace {

const QString kInvalidNameText = "A profile name cannot contain path separators, colons or line "
                                 "breaks, and cannot be \".\" or \"..\".";

// The items in the order of the menu. The empty string stands for the separator.
const QStringList kMenuTexts = {"Add to Applications Menu", "Start at Login", QString(),
                                "Rename Profile...", "Open Profiles Folder"};

// Every entry under the working directory, recursively, each with its content, sorted: proves
// that a command changed nothing anywhere.
QStringList everyEntry()
{
    // Tests take this list before and after a command and compare the two. The walk starts at ".",
    // so it covers what a test made only while the scratch directory is the working directory.
    QStringList entries;
    // Hidden and System are asked for so that dot files and dangling links are listed too, such as
    // a temporary file that a failed write left behind.
    QDirIterator it(".", QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Hex keeps any content, binary or with line breaks, on one line that can be compared and
        // printed.
        entries.append(path + " " + QString::fromUtf8(readFile(path).toHex()));
    }
    // QDirIterator promises no order, so two walks over the same files could otherwise differ.
    entries.sort();
    return entries;
}

// Asks the program's own shortcut_path, so the tests look where the window writes.
// entriesAreAddedAndRemoved checks that path against one spelled out in full.
QString entryPath(ShortcutPlace place, const QString &name)
{
    return QString::fromStdString(shortcut_path(place, name.toStdString()));
}

// The keys of the desktop entry at path as GLib reads them, "key=value" with the key file's
// escapes undone; empty when it cannot be read.
QStringList desktopKeys(const QString &path)
{
    // The keys come in the order of the file, so a comparison with a whole list also checks their
    // order.
    QStringList keys;
    GKeyFile *file = g_key_file_new();
    if (g_key_file_load_from_file(file, QFile::encodeName(path).constData(), G_KEY_FILE_NONE,
                                  nullptr)) {
        // Stays 0 when the file has no desktop entry group. GLib then returns a null array, which
        // g_strfreev accepts, and the result is empty.
        gsize count = 0;
        gchar **names = g_key_file_get_keys(file, G_KEY_FILE_DESKTOP_GROUP, &count, nullptr);
        for (gsize i = 0; i < count; ++i) {
            // GLib hands over a newly allocated string, which is freed as soon as it has been
            // copied into the QString. The array of names and the key file are freed by this
            // function as well.
            gchar *value = g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, names[i], nullptr);
            keys.append(QString::fromUtf8(names[i]) + '=' + QString::fromUtf8(value));
            g_free(value);
        }
        g_strfreev(names);
    }
    g_key_file_free(file);
    return keys;
}

// The system's own text for an errno value. Expected messages are built with it because the
// wording depends on the system and its language.
QString reason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

// Drives a real launcher window inside a fresh scratch directory for each test and data row. A
// test usually writes profile files, makes the window, queues on driver_ the dialogs it expects,
// chooses a menu item, and then checks both the files and the window. The queueing has to come
// before the choice, since a modal dialog appears while the choice is still being carried out.
class ProfileMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void menuOpensOnTheSelector_data();
    void menuOpensOnTheSelector();
    void withoutProfileOnlyTheFolderOpens_data();
    void withoutProfileOnlyTheFolderOpens();
    void checkmarksShowTheEntryFiles_data();
    void checkmarksShowTheEntryFiles();
    void entriesAreAddedAndRemoved_data();
    void entriesAreAddedAndRemoved();
    void entryFailureIsReported_data();
    void entryFailureIsReported();
    void noEntryForANameTheCommandLineRefuses_data();
    void noEntryForANameTheCommandLineRefuses();
    void openProfilesFolder_data();
    void openProfilesFolder();

    void renameMovesTheProfileAndItsEntries();
    void renameStartsTheHistoryAfresh();
    void renameCancelledBlankOrUnchangedDoesNothing_data();
    void renameCancelledBlankOrUnchangedDoesNothing();
    void renameRefusedByTheNameRules_data();
    void renameRefusedByTheNameRules();
    void renameFailureIsReported();
    void renameNeverReplacesAFile();
    void longNamesHaveTheirEntries_data();
    void longNamesHaveTheirEntries();
    void loginRefusedWhereSystemdWouldChangeTheName_data();
    void loginRefusedWhereSystemdWouldChangeTheName();
    void fullDiskLeavesNoEntry();
    void deleteRemovesTheEntries();

  public slots:
    // The handler of file: URLs while the tests run, so that no file manager opens.
    void openedUrl(const QUrl &url) { opened_.append(url); }

  private:
    // Returns null when the window cannot be made or shown, so callers check the pointer before
    // they use it.
    std::unique_ptr<MultiProfileLauncher> makeWindow();
    // Opens the selector's menu the way how says ("right-click", "Menu key", "Shift+F10").
    QMenu *openMenu(MultiProfileLauncher *window, const QString &how = "right-click");
    // The menu's items as "text" (a separator is ""), and their states.
    // Opens the menu and triggers the item text, answering the dialogs expected meanwhile.
    void choose(MultiProfileLauncher *window, const QString &text);
    // Makes the profiles Work, with two programs, and Other, which is empty.
    void writeProfiles();

    // The tests name the same places by relative paths and by filePath(), so this directory must
    // be the working directory while a test runs.
    std::unique_ptr<ScratchDir> scratch_;
    // Answers the modal dialogs that a test has announced. Each expectation gives the title and
    // text a box must have, or a function that handles it.
    ModalDriver driver_;
    // The URLs that the window asked the desktop to open, in the order they came. No file manager
    // starts, as openedUrl() only notes them.
    QList<QUrl> opened_;
    // The bytes of the profile that a test writes first, kept to show later that a command left
    // them alone or moved them whole.
    QByteArray work_;
};

void ProfileMenuTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    // Nothing is written into the real home folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_->filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch_->filePath("config")));
    qputenv("HOME", QFile::encodeName(scratch_->filePath("home")));
    // The desktop's own file manager is not started: no applications of the system's are looked
    // at, and the folder goes to this test's handler (tst_open_folder tests the desktop's).
    qputenv("XDG_DATA_DIRS", QFile::encodeName(scratch_->filePath("no desktop")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(scratch_->filePath("no desktop")));
    // There, on the home folder's drive, a deleted profile goes to the data folder's Trash (to
    // one at the top of the drive otherwise).
    QVERIFY(QDir().mkpath("home"));
    QDesktopServices::setUrlHandler("file", this, "openedUrl");
    opened_.clear();
}

// Runs after each test, also after one that failed halfway with its menu open.
void ProfileMenuTest::cleanup()
{
    // Qt keeps the handler until it is unset, and it must not outlive this object.
    QDesktopServices::unsetUrlHandler("file");
    // The comma expression closes the popup and yields false, so the check is tried again after
    // events have run. Closing one popup can uncover another, and the loop ends when none is left.
    QTRY_VERIFY(!QApplication::activePopupWidget() ||
                (QApplication::activePopupWidget()->close(), false));
    // Comes last, when no popup is open any more that could still use the files.
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ProfileMenuTest::makeWindow()
{
    // A box the first profile opens with is answered as the test expects it.
    std::unique_ptr<MultiProfileLauncher> window;
    // The constructor may already show a modal box, for example for a first profile that cannot be
    // read. It therefore runs under the driver, as otherwise nobody would answer the box and the
    // test would hang.
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        return nullptr;
    }
    window->show();
    // Mouse clicks go through the native window, which has to be on the screen before it can take
    // them.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void ProfileMenuTest::writeProfiles()
{
    // The programs really exist as files, and each path ends in LF, including the last. The bytes
    // can so be compared directly with the file after a rename or a delete.
    work_ = touch(scratch_->filePath("apps/work.exe")).toUtf8() + "\n" +
            touch(scratch_->filePath("apps/mail.exe")).toUtf8() + "\n";
    QVERIFY(writeFile("profiles/Work.txt", work_));
    QVERIFY(writeFile("profiles/Other.txt", ""));
}

// Returns the open menu, or null with a warning that names what opened instead. The popup is
// looked up right after the event without waiting, so the window has to open the menu while it
// handles the event, and must not block until it closes.
QMenu *ProfileMenuTest::openMenu(MultiProfileLauncher *window, const QString &how)
{
    QComboBox *combo = profileCombo(window);
    if (how == "right-click") {
        // Through the window system's path, where Qt turns a right-button press into a
        // context-menu request.
        const QPoint at = combo->mapTo(window, combo->rect().center());
        // The click is sent to the window's handle and not to the combo box, so the position has
        // to be in window coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    } else {
        combo->setFocus();
        if (how == "Menu key")
            QTest::keyClick(combo, Qt::Key_Menu);
        else
            QTest::keyClick(combo, Qt::Key_F10, Qt::ShiftModifier);
    }
    QWidget *popup = QApplication::activePopupWidget();
    // The combo box's own list is a popup as well. The cast tells it from the menu, so a key that
    // opened the list does not pass for success.
    if (!qobject_cast<QMenu *>(popup))
        qWarning("the popup is %s", popup ? popup->metaObject()->className() : "none");
    return qobject_cast<QMenu *>(popup);
}

// The dialogs that the item leads to must be queued on driver_ before this is called. On return
// the menu is closed and the command has run.
void ProfileMenuTest::choose(MultiProfileLauncher *window, const QString &text)
{
    QMenu *menu = openMenu(window);
    QVERIFY(menu);
    QAction *action = menuItem(menu, text);
    // A disabled item would ignore Return, and the test would then blame the command for doing
    // nothing.
    QVERIFY(action && action->isEnabled());
    // Chosen with the keyboard, as a person would: the item, then Return.
    DRIVE(driver_, {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        // The item acts from the event loop, once the menu has closed.
        QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    });
    // Checks after this call may open the menu again, which needs the old popup gone.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void ProfileMenuTest::menuOpensOnTheSelector_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right-click") << "right-click";
    QTest::newRow("Menu key") << "Menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

void ProfileMenuTest::menuOpensOnTheSelector()
{
    // Each row opens the same menu in another way and expects the same items, states and unchanged
    // window.
    QFETCH(QString, how);
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    const QString current = profileCombo(window.get())->currentText();
    QVERIFY(!current.isEmpty());
    // Taken before the menu opens, to be compared once it has closed.
    const QRect geometry = window->geometry();

    QMenu *menu = openMenu(window.get(), how);
    QVERIFY2(menu, "no menu opened");
    // Compares the whole list, so an item that is added, moved or renamed has to be changed in
    // kMenuTexts too.
    QCOMPARE(menuTexts(menu), kMenuTexts);
    for (QAction *action : menu->actions())
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(menuItem(menu, "Add to Applications Menu")->isCheckable());
    QVERIFY(menuItem(menu, "Start at Login")->isCheckable());
    QVERIFY(!menuItem(menu, "Rename Profile...")->isCheckable());
    // Once open, asking again opens no second menu.
    emit profileCombo(window.get())->customContextMenuRequested(QPoint());
    // Counts the menus below the window in the object tree. A second request that built another
    // menu would show here even if that menu stayed hidden.
    QCOMPARE(window->findChildren<QMenu *>().size(), 1);

    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Nothing else of the window changed.
    QCOMPARE(profileCombo(window.get())->currentText(), current);
    QCOMPARE(window->geometry(), geometry);
}

void ProfileMenuTest::withoutProfileOnlyTheFolderOpens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right-click") << "right-click";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

// No profile file is written, so the selector is empty. The menu must still offer the same items,
// with the folder as the one command that makes sense without a profile.
void ProfileMenuTest::withoutProfileOnlyTheFolderOpens()
{
    QFETCH(QString, how);
    auto window = makeWindow();
    QVERIFY(window);
    QMenu *menu = openMenu(window.get(), how);
    QVERIFY(menu);
    QCOMPARE(menuTexts(menu), kMenuTexts);
    for (QAction *action : menu->actions()) {
        // The separator is left out of this check because its state means nothing, but it must not
        // be checked either.
        if (!action->isSeparator())
            QCOMPARE(action->isEnabled(), action->text() == "Open Profiles Folder");
        QVERIFY(!action->isChecked());
    }
    QTest::keyClick(menu, Qt::Key_Escape);
}

// The four combinations of the two entries show that each checkmark follows its own file and not
// the other's.
void ProfileMenuTest::checkmarksShowTheEntryFiles_data()
{
    QTest::addColumn<bool>("inMenu");
    QTest::addColumn<bool>("atLogin");
    QTest::newRow("neither") << false << false;
    QTest::newRow("menu") << true << false;
    QTest::newRow("login") << false << true;
    QTest::newRow("both") << true << true;
}

void ProfileMenuTest::checkmarksShowTheEntryFiles()
{
    QFETCH(bool, inMenu);
    QFETCH(bool, atLogin);
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    // Takes whichever profile the window opened with. The other one gets entries in both places,
    // so a menu that looks for just any entry file fails in the row "neither".
    const QString name = profileCombo(window.get())->currentText();
    const QString other = name == "Work" ? "Other" : "Work";
    // Made (and later removed) behind the window's back: the menu reads the files each time.
    // The other profile's entries must not count for this one.
    QVERIFY(writeFile(entryPath(ShortcutPlace::ApplicationsMenu, other), "x"));
    // The content "x" is no valid desktop entry. The checkmark depends on the file being there,
    // not on what it says.
    QVERIFY(writeFile(entryPath(ShortcutPlace::Login, other), "x"));
    if (inMenu)
        QVERIFY(writeFile(entryPath(ShortcutPlace::ApplicationsMenu, name), "x"));
    if (atLogin)
        QVERIFY(writeFile(entryPath(ShortcutPlace::Login, name), "x"));

    QMenu *menu = openMenu(window.get());
    QVERIFY(menu);
    QCOMPARE(menuItem(menu, "Add to Applications Menu")->isChecked(), inMenu);
    QCOMPARE(menuItem(menu, "Start at Login")->isChecked(), atLogin);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // The results are not checked, because in three of the four rows at least one of the files was
    // not made.
    QFile::remove(entryPath(ShortcutPlace::ApplicationsMenu, name));
    QFile::remove(entryPath(ShortcutPlace::Login, name));
    // The same window is asked again, so a state remembered from the first menu would show as a
    // wrong checkmark.
    menu = openMenu(window.get());
    QVERIFY(menu);
    QVERIFY(!menuItem(menu, "Add to Applications Menu")->isChecked());
    QVERIFY(!menuItem(menu, "Start at Login")->isChecked());
    QTest::keyClick(menu, Qt::Key_Escape);
}

// The folder of each row is relative to the scratch directory: "data" and "config" are the values
// that init() gave the XDG variables, and the rest is where desktops look for such entries.
void ProfileMenuTest::entriesAreAddedAndRemoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShortcutPlace>("place");
    QTest::addColumn<QString>("folder");
    QTest::newRow("applications menu")
        << "Add to Applications Menu" << ShortcutPlace::ApplicationsMenu << "data/applications";
    QTest::newRow("login") << "Start at Login" << ShortcutPlace::Login << "config/autostart";
}

void ProfileMenuTest::entriesAreAddedAndRemoved()
{
    QFETCH(QString, text);
    QFETCH(ShortcutPlace, place);
    QFETCH(QString, folder);
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    // The profile keeps its own delay, which the entry leaves to it.
    delaySpin(window.get())->setValue(17);
    QTRY_COMPARE(readFile("profiles/Work.txt"), delayLine(17) + work_);

    // The folders do not exist yet: they are made.
    choose(window.get(), text);
    const QString path =
        scratch_->filePath(folder + "/org.dovrant.SimpleDovrant.Profile-Work.desktop");
    QCOMPARE(entryPath(place, "Work"), path);
    QStringList expected = {
        "Type=Application",
        "Version=1.4",
        "Name=Work",
        "Comment=Start the programs of profile 'Work'",
        "Icon=org.dovrant.SimpleDovrant",
        "Exec=" + QCoreApplication::applicationFilePath() + " --run Work",
        "Path=" + scratch_->path(),
        "Terminal=false",
    };
    if (place == ShortcutPlace::ApplicationsMenu)
        expected.append("Categories=Utility;");
    QCOMPARE(desktopKeys(path), expected);
    // Only that entry was made, and nothing but the entry.
    QCOMPARE(QDir(scratch_->filePath(folder))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"org.dovrant.SimpleDovrant.Profile-Work.desktop"});
    QVERIFY(!shortcut_exists(place == ShortcutPlace::Login ? ShortcutPlace::ApplicationsMenu
                                                           : ShortcutPlace::Login,
                             "Work"));
    QCOMPARE(readFile("profiles/Work.txt"), delayLine(17) + work_);

    // A delay changed afterwards goes into the profile only: the entry stays as it was made,
    // and its runs take the new one.
    const QByteArray entry = readFile(path);
    delaySpin(window.get())->setValue(2);
    QTRY_COMPARE(readFile("profiles/Work.txt"), delayLine(2) + work_);
    QCOMPARE(readFile(path), entry);

    QMenu *menu = openMenu(window.get());
    QVERIFY(menu);
    QVERIFY(menuItem(menu, text)->isChecked());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Unchecking removes it.
    choose(window.get(), text);
    QVERIFY(!QFile::exists(path));
    menu = openMenu(window.get());
    QVERIFY(menu);
    QVERIFY(!menuItem(menu, text)->isChecked());
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(readFile("profiles/Work.txt"), delayLine(2) + work_);
    QCOMPARE(listEntries(window.get()).join('\n') + '\n', QString::fromUtf8(work_));
}

void ProfileMenuTest::entryFailureIsReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShortcutPlace>("place");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("message");
    QTest::newRow("menu folder is a file")
        << "Add to Applications Menu" << ShortcutPlace::ApplicationsMenu << "folder is a file"
        << "Could not add the menu entry of profile 'Work': " + reason(ENOTDIR) + ".";
    QTest::newRow("login folder is a file")
        << "Start at Login" << ShortcutPlace::Login << "folder is a file"
        << "Could not add the login entry of profile 'Work': " + reason(ENOTDIR) + ".";
    QTest::newRow("the folder's parent is a file")
        << "Start at Login" << ShortcutPlace::Login << "parent is a file"
        << "Could not add the login entry of profile 'Work': " + reason(ENOTDIR) + ".";
    // A folder holding a file stands in the entry's place: the item shows checked, and
    // removing fails.
    QTest::newRow("a folder in the login entry's place")
        << "Start at Login" << ShortcutPlace::Login << "folder in its place"
        << "Could not remove the login entry of profile 'Work': ";
    QTest::newRow("a folder in the menu entry's place")
        << "Add to Applications Menu" << ShortcutPlace::ApplicationsMenu << "folder in its place"
        << "Could not remove the menu entry of profile 'Work': ";
}

void ProfileMenuTest::entryFailureIsReported()
{
    QFETCH(QString, text);
    QFETCH(ShortcutPlace, place);
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    writeProfiles();
    // For the login rows the path is config/autostart/<entry>, so folder is config/autostart and
    // its parent is config. The obstacle is put at one of these three levels.
    const QString path = entryPath(place, "Work");
    const QString folder = QFileInfo(path).path();
    if (obstacle == "folder is a file")
        QVERIFY(writeFile(folder, "not a folder"));
    else if (obstacle == "parent is a file")
        QVERIFY(writeFile(QFileInfo(folder).path(), "not a folder"));
    else
        QVERIFY(writeFile(path + "/inside", "a file in the folder"));
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    // Taken after the window has opened and switched to Work, so that nothing those steps write is
    // counted against the command.
    const QStringList before = everyEntry();

    QMenu *menu = openMenu(window.get());
    QVERIFY(menu);
    // A folder in the entry's place counts as an existing entry. Choosing the item therefore tries
    // to remove it, while in the other rows it tries to add one.
    QCOMPARE(menuItem(menu, text)->isChecked(), obstacle == "folder in its place");
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The reason for a folder in the entry's place is the system's own wording.
    if (message.endsWith(": "))
        driver_.expectMessageStartingWith(QMessageBox::Warning, "Shortcut Failed", message);
    else
        driver_.expectMessage(QMessageBox::Warning, "Shortcut Failed", message);
    // The box queued above appears during this call, and choose() has it answered before it
    // returns.
    choose(window.get(), text);
    // Nothing else changed: no file written or removed, the profile as it was.
    QCOMPARE(everyEntry(), before);
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
    QCOMPARE(listEntries(window.get()).size(), 2);
}

void ProfileMenuTest::noEntryForANameTheCommandLineRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("backslash, menu") << "back\\slash"
                                     << "Add to Applications Menu";
    QTest::newRow("colon, login") << "C:x"
                                  << "Start at Login";
}

void ProfileMenuTest::noEntryForANameTheCommandLineRefuses()
{
    // A profile file made outside the window can have a name that New Profile refuses, and
    // that --run takes for no profile: an entry for it would start nothing.
    QFETCH(QString, name);
    QFETCH(QString, text);
    QVERIFY(writeFile("profiles/" + name + ".txt", ""));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), name);
    const QStringList before = everyEntry();
    driver_.expectMessage(QMessageBox::Warning, "Shortcut Failed",
                          "Could not add the " +
                              QString(text == "Start at Login" ? "login" : "menu") +
                              " entry of profile '" + name +
                              "': a profile whose name holds \\ or : cannot be started from "
                              "outside the window; rename it first.");
    choose(window.get(), text);
    QCOMPARE(everyEntry(), before);
}

void ProfileMenuTest::openProfilesFolder_data()
{
    QTest::addColumn<bool>("withProfiles");
    QTest::addColumn<bool>("fileManager");
    QTest::newRow("with profiles") << true << true;
    QTest::newRow("without a profile") << false << true;
    QTest::newRow("no file manager to open it") << true << false;
}

// Watches the handler's list to see what was opened. In the last row there is neither a handler
// nor a program to fall back on, so the window has to report the failure.
void ProfileMenuTest::openProfilesFolder()
{
    QFETCH(bool, withProfiles);
    QFETCH(bool, fileManager);
    if (withProfiles)
        writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    const QStringList before = everyEntry();
    // Kept so that it can be put back, as the variable belongs to the whole process and later
    // tests need it.
    const QByteArray path = qgetenv("PATH");
    if (!fileManager) {
        // Nothing takes the folder: neither this test nor a program found on PATH.
        QDesktopServices::unsetUrlHandler("file");
        qputenv("PATH", QFile::encodeName(scratch_->filePath("no programs")));
        driver_.expectMessage(QMessageBox::Warning, "Open Folder Failed",
                              "Could not open the profiles folder '" +
                                  scratch_->filePath("profiles") +
                                  "': no file manager could be started.");
    }
    choose(window.get(), "Open Profiles Folder");
    // Put back before the checks, since a check that fails leaves the function at once and would
    // skip it.
    qputenv("PATH", path);
    // Exactly one URL is expected, so opening the folder twice fails as well.
    QCOMPARE(opened_, fileManager ? QList<QUrl>{QUrl::fromLocalFile(scratch_->filePath("profiles"))}
                                  : QList<QUrl>());
    QCOMPARE(everyEntry(), before);
}

void ProfileMenuTest::renameMovesTheProfileAndItsEntries()
{
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    delaySpin(window.get())->setValue(3);
    choose(window.get(), "Add to Applications Menu");
    choose(window.get(), "Start at Login");
    // A menu entry made by an earlier version, which passed the delay of the moment: renamed,
    // it is made anew, leaving the delay to the profile.
    const QString menuEntry = entryPath(ShortcutPlace::ApplicationsMenu, "Work");
    const QByteArray exec =
        "\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + " --run Work\n";
    QByteArray oldEntry = readFile(menuEntry);
    QVERIFY2(oldEntry.contains(exec), oldEntry.constData());
    QVERIFY(writeFile(menuEntry, oldEntry.replace(exec, exec.chopped(1) + " --delay 7\n")));
    // The other profile's entry stays as it is.
    profileCombo(window.get())->setCurrentText("Other");
    choose(window.get(), "Start at Login");
    const QByteArray otherEntry = readFile(entryPath(ShortcutPlace::Login, "Other"));
    profileCombo(window.get())->setCurrentText("Work");
    const QStringList list = listEntries(window.get());
    QCOMPARE(list.size(), 2);

    // Quotes and % are written escaped ($ is too, but a login entry refuses it).
    const QString renamed = QString::fromUtf16(u"Spiele \u00FC \"50%\"");
    driver_.expectInput("Rename Profile", "Enter new profile name:", "  " + renamed + "\t", "Work");
    choose(window.get(), "Rename Profile...");

    QCOMPARE(profileCombo(window.get())->currentText(), renamed);
    QCOMPARE(listEntries(window.get()), list);
    QVERIFY(!QFile::exists("profiles/Work.txt"));
    // With the delay it was given before, kept when the other profile was chosen.
    QCOMPARE(readFile("profiles/" + renamed + ".txt"), delayLine(3) + work_);
    QCOMPARE(comboItems(window.get()).size(), 2);
    for (const ShortcutPlace place : {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login}) {
        QVERIFY(!QFile::exists(entryPath(place, "Work")));
        const QStringList keys = desktopKeys(entryPath(place, renamed));
        QVERIFY2(keys.contains("Name=" + renamed), qPrintable(keys.join('\n')));
        QVERIFY2(keys.contains("Exec=" + QCoreApplication::applicationFilePath() +
                               " --run \"Spiele \u00FC \\\"50%%\\\"\""),
                 qPrintable(keys.join('\n')));
    }
    QCOMPARE(readFile(entryPath(ShortcutPlace::Login, "Other")), otherEntry);
    QVERIFY(!shortcut_exists(ShortcutPlace::ApplicationsMenu, "Other"));

    QMenu *menu = openMenu(window.get());
    QVERIFY(menu);
    QVERIFY(menuItem(menu, "Add to Applications Menu")->isChecked());
    QVERIFY(menuItem(menu, "Start at Login")->isChecked());
    QTest::keyClick(menu, Qt::Key_Escape);
}

// Makes an edit that could be undone, renames the profile, and then asks for undo. The list and
// the file must both stay as they are.
void ProfileMenuTest::renameStartsTheHistoryAfresh()
{
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    const QStringList list = listEntries(window.get());
    launchList(window.get())->setCurrentRow(0);
    // Moves the first of two programs down, which swaps them and leaves one step in the history.
    DRIVE(driver_, window->move_down());
    const QStringList moved{list[1], list[0]};
    QCOMPARE(listEntries(window.get()), moved);

    driver_.expectInput("Rename Profile", "Enter new profile name:", "Games", "Work");
    choose(window.get(), "Rename Profile...");
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Games"));
    // Read after the rename, so the comparison at the end shows whether undo wrote to the renamed
    // file.
    const QByteArray saved = readFile("profiles/Games.txt");
    // The move was made on Work's list: nothing to undo in the renamed one.
    DRIVE(driver_, window->undo_list_edit());
    QCOMPARE(listEntries(window.get()), moved);
    QCOMPARE(readFile("profiles/Games.txt"), saved);
}

// An optional without a value stands for a cancelled dialog and "" for one accepted with an empty
// field. The two take different ways through the window and must end the same.
void ProfileMenuTest::renameCancelledBlankOrUnchangedDoesNothing_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::newRow("cancelled") << std::optional<QString>();
    QTest::newRow("blank") << std::optional<QString>(" \t ");
    QTest::newRow("empty") << std::optional<QString>("");
    QTest::newRow("unchanged") << std::optional<QString>("Work");
    QTest::newRow("unchanged but for white space") << std::optional<QString>("  Work ");
}

// No box is queued after the input dialog: these answers are no errors and are passed over in
// silence.
void ProfileMenuTest::renameCancelledBlankOrUnchangedDoesNothing()
{
    QFETCH(std::optional<QString>, typed);
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    choose(window.get(), "Add to Applications Menu");
    // Includes the menu entry made just before, so an entry that is needlessly rewritten with
    // other content or removed is noticed too.
    const QStringList before = everyEntry();
    driver_.expectInput("Rename Profile", "Enter new profile name:", typed, "Work");
    choose(window.get(), "Rename Profile...");
    QCOMPARE(everyEntry(), before);
    QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
}

void ProfileMenuTest::renameRefusedByTheNameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // What is typed in the dialog that then comes back holding the name refused: a name taken
    // in the end, or none (cancelled).
    QTest::addColumn<QString>("corrected");
    QTest::newRow("a slash") << "a/b"
                             << "Invalid Name" << kInvalidNameText << QString();
    QTest::newRow("a slash, corrected") << "a/b"
                                        << "Invalid Name" << kInvalidNameText << "a b";
    QTest::newRow("a backslash") << "a\\b"
                                 << "Invalid Name" << kInvalidNameText << QString();
    QTest::newRow("a colon") << "C:x"
                             << "Invalid Name" << kInvalidNameText << QString();
    QTest::newRow("dot dot") << ".."
                             << "Invalid Name" << kInvalidNameText << QString();
    QTest::newRow("another profile's name") << "Other"
                                            << "Exists"
                                            << "Profile already exists." << QString();
    QTest::newRow("another profile's name, corrected") << "Other"
                                                       << "Exists"
                                                       << "Profile already exists."
                                                       << "Another";
    QTest::newRow("a folder's name") << "folder"
                                     << "Exists"
                                     << "Profile already exists." << QString();
}

void ProfileMenuTest::renameRefusedByTheNameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, corrected);
    writeProfiles();
    QVERIFY(QDir().mkpath("profiles/folder.txt"));
    // The folder is the first profile in name order, and says so as it opens.
    driver_.expectMessage(QMessageBox::Warning, "Read Failed",
                          "Could not read profile 'folder': " + reason(EISDIR) + ".");
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    choose(window.get(), "Start at Login");
    const QStringList before = everyEntry();
    driver_.expectInput("Rename Profile", "Enter new profile name:", typed, "Work");
    driver_.expectMessage(QMessageBox::Warning, title, text);
    // Back to the dialog, holding the name as typed, to be corrected.
    driver_.expectInput("Rename Profile", "Enter new profile name:",
                        corrected.isEmpty() ? std::nullopt : std::optional<QString>(corrected),
                        typed);
    choose(window.get(), "Rename Profile...");
    if (corrected.isEmpty()) {
        QCOMPARE(everyEntry(), before);
        QCOMPARE(profileCombo(window.get())->currentText(), QString("Work"));
        return;
    }
    QCOMPARE(profileCombo(window.get())->currentText(), corrected);
    QVERIFY(!QFile::exists("profiles/Work.txt"));
    QCOMPARE(readFile("profiles/" + corrected + ".txt"), work_);
    // Its login entry went with it.
    QVERIFY(!QFileInfo::exists(entryPath(ShortcutPlace::Login, "Work")));
    QVERIFY(QFileInfo(entryPath(ShortcutPlace::Login, corrected)).isFile());
}

void ProfileMenuTest::renameFailureIsReported()
{
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    choose(window.get(), "Add to Applications Menu");
    // The profile's file went away behind the window's back.
    QVERIFY(QFile::remove("profiles/Work.txt"));
    const QStringList before = everyEntry();
    driver_.expectInput("Rename Profile", "Enter new profile name:", "Play", "Work");
    driver_.expectMessage(QMessageBox::Warning, "Rename Failed",
                          "Could not rename profile 'Work' to 'Play': " + reason(ENOENT) + ".");
    choose(window.get(), "Rename Profile...");
    // The entries stay with the profile name they were made for.
    QCOMPARE(everyEntry(), before);
}

void ProfileMenuTest::renameNeverReplacesAFile()
{
    // What the window's rename rests on, for a name taken after the window checked it.
    QVERIFY(writeFile("old.txt", "old"));
    QVERIFY(writeFile("taken.txt", "taken"));
    // Both files must survive. An ordinary rename() on POSIX would silently replace taken.txt,
    // which is why a function of its own is used.
    RenameResult result = rename_no_replace("old.txt", "taken.txt");
    QVERIFY(!result.ok);
    QCOMPARE(result.error_code, EEXIST);
    // The message is the bare reason for the error code, which leaves the caller free to put its
    // own sentence in front.
    QCOMPARE(QString::fromStdString(result.message), reason(EEXIST));
    QCOMPARE(readFile("old.txt"), QByteArray("old"));
    QCOMPARE(readFile("taken.txt"), QByteArray("taken"));
    // Nor a folder, nor a dangling symbolic link.
    QVERIFY(QDir().mkdir("folder"));
    QVERIFY(!rename_no_replace("old.txt", "folder").ok);
    // Makes a link called "dangling" to a file that is not there. QFile::exists() follows links
    // and would call this name free, so the refusal cannot rest on such a check.
    QVERIFY(QFile::link("nowhere", "dangling"));
    QVERIFY(!rename_no_replace("old.txt", "dangling").ok);
    QVERIFY(QFileInfo("dangling").isSymLink());
    QCOMPARE(readFile("old.txt"), QByteArray("old"));

    // The same source, after three refusals, goes to a free name: the refusals have left it fit
    // for use.
    result = rename_no_replace("old.txt", "new.txt");
    QVERIFY2(result.ok, result.message.c_str());
    QVERIFY(!QFile::exists("old.txt"));
    QCOMPARE(readFile("new.txt"), QByteArray("old"));
}

// Work has both entries and Other has one in the menu. Deleting Work removes its file and its two
// entries, and must not touch the entry of Other.
void ProfileMenuTest::deleteRemovesTheEntries()
{
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Other");
    choose(window.get(), "Add to Applications Menu");
    profileCombo(window.get())->setCurrentText("Work");
    choose(window.get(), "Add to Applications Menu");
    choose(window.get(), "Start at Login");
    const QByteArray otherEntry = readFile(entryPath(ShortcutPlace::ApplicationsMenu, "Other"));

    // Matched by kind and title alone, and answered with Yes. The wording of the question is
    // checked in longNamesHaveTheirEntries.
    driver_.expect("question \"Delete Profile\"", [](QWidget *dialog, QStringList *) {
        qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::Yes)->click();
    });
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QVERIFY(!QFile::exists("profiles/Work.txt"));
    // The file is in the Trash under its own name and with its content, so the user can get it
    // back.
    QCOMPARE(readFile("data/Trash/files/Work.txt"), work_);
    QVERIFY(!shortcut_exists(ShortcutPlace::ApplicationsMenu, "Work"));
    QVERIFY(!shortcut_exists(ShortcutPlace::Login, "Work"));
    QCOMPARE(readFile(entryPath(ShortcutPlace::ApplicationsMenu, "Other")), otherEntry);
    // Lists everything in the login folder and not just the entry, so any other file left there is
    // noticed.
    QCOMPARE(QDir("config/autostart").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

// A file name can have 255 bytes on the usual Linux file systems. ".txt" takes 4 of them, which
// leaves 251 for the name in UTF-8.
void ProfileMenuTest::longNamesHaveTheirEntries_data()
{
    QTest::addColumn<QString>("name");
    // Up to the longest a profile's file name (name and ".txt") can be.
    QTest::newRow("240 letters") << QString(240, 'L');
    QTest::newRow("251 letters") << QString(251, 'L');
    // Each letter takes 2 bytes, so the file name has 250 + 4 = 254 bytes. One letter more would
    // make 256.
    QTest::newRow("125 e-acute, 250 bytes") << QString(125, QChar(0x00E9));
    // Each character takes 3 bytes: 249 + 4 = 253, and one more would again make 256.
    QTest::newRow("83 CJK, 249 bytes") << QString(83, QChar(0x65E5));
}

void ProfileMenuTest::longNamesHaveTheirEntries()
{
    QFETCH(QString, name);
    work_ = touch(scratch_->filePath("apps/work.exe")).toUtf8() + "\n";
    QVERIFY(writeFile("profiles/" + name + ".txt", work_));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), name);
    const QStringList texts = {"Add to Applications Menu", "Start at Login"};

    // Neither entry is there yet, and the checkmarks say so.
    QMenu *menu = openMenu(window.get());
    QVERIFY(menu);
    for (const QString &text : texts)
        QVERIFY2(!menuItem(menu, text)->isChecked(), qPrintable(text));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    for (const QString &text : texts)
        choose(window.get(), text);
    for (const ShortcutPlace place : {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login}) {
        const QString path = entryPath(place, name);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QVERIFY(QFileInfo(path).fileName().toUtf8().size() <= 255);
        QVERIFY(desktopKeys(path).contains("Name=" + name));
    }
    menu = openMenu(window.get());
    QVERIFY(menu);
    for (const QString &text : texts)
        QVERIFY2(menuItem(menu, text)->isChecked(), qPrintable(text));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Deleting the profile removes both, and reports nothing. Names this long leave no room
    // for the Trash's record of the file ("<name>.trashinfo"): it goes after a second Yes.
    driver_.expectMessage(QMessageBox::Question, "Delete Profile",
                          "Move profile '" + name + "' to the Trash?", QMessageBox::Yes);
    driver_.expectMessage(QMessageBox::Question, "Delete Profile",
                          "Profile '" + name +
                              "' cannot be moved to the Trash. Delete it for good?",
                          QMessageBox::Yes);
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    for (const ShortcutPlace place : {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login})
        QVERIFY(!QFileInfo::exists(entryPath(place, name)));
    QVERIFY(comboItems(window.get()).isEmpty());
}

void ProfileMenuTest::loginRefusedWhereSystemdWouldChangeTheName_data()
{
    QTest::addColumn<QString>("name");
    // This name also holds quotes and a percent sign, which a login entry can carry, as the rename
    // test shows. The dollar sign is what makes it refused.
    QTest::newRow("dollar") << "My \"quoted\" 'apps' 50% $HOME";
    QTest::newRow("backtick") << "`id`";
    // Refused because the whole name is a tilde, not because it contains one.
    QTest::newRow("tilde") << "~";
}

void ProfileMenuTest::loginRefusedWhereSystemdWouldChangeTheName()
{
    QFETCH(QString, name);
    QVERIFY(writeFile("profiles/" + name + ".txt", ""));
    auto window = makeWindow();
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), name);
    driver_.expectMessage(QMessageBox::Warning, "Shortcut Failed",
                          "Could not add the login entry of profile '" + name +
                              "': at login, systemd would change a profile name that holds $, "
                              "` or \\ or is ~; rename the profile first.");
    choose(window.get(), "Start at Login");
    QVERIFY(!QFileInfo::exists(entryPath(ShortcutPlace::Login, name)));
    // The applications menu is read by GLib alone: its entry is made.
    choose(window.get(), "Add to Applications Menu");
    QVERIFY(QFileInfo(entryPath(ShortcutPlace::ApplicationsMenu, name)).isFile());
}

void ProfileMenuTest::fullDiskLeavesNoEntry()
{
    // The login folder on a disk of 64 KiB filled to its last byte: the entry cannot be
    // written, which is said, and no empty entry is left in its place.
    QVERIFY(QDir().mkpath("config/autostart"));
    TinyDisk disk("config/autostart", 64);
    if (!disk.isMounted())
        QSKIP(qPrintable("no tiny disk to fill: " + disk.whyNot()));
    writeProfiles();
    auto window = makeWindow();
    QVERIFY(window);
    profileCombo(window.get())->setCurrentText("Work");
    QVERIFY(disk.fill());
    driver_.expectMessage(QMessageBox::Warning, "Shortcut Failed",
                          "Could not add the login entry of profile 'Work': " + reason(ENOSPC) +
                              ".");
    choose(window.get(), "Start at Login");
    QCOMPARE(QDir("config/autostart").entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
}

// Runs the tests under a QApplication, which the window, its menu and the dialogs need.
QTEST_MAIN(ProfileMenuTest)
#include "tst_profile_menu.moc"
