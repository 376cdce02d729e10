// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The menu of an entry of the launch list, opened on the real list by a right-click, the Menu key
// and Shift+F10: its items in their order, Start This Program through the launch engine (probe
// scripts record their start) and its failure box, Open Containing Folder and its box, Copy Path,
// Remove; and no menu while a run goes on.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "probe_script.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace test_support;

namespace {

const QStringList kMenuTexts = {"Start This Program", "Start &Options…", "Open Containing Folder",
                                "Copy Path",          QString(),         "Remove"};

QByteArray profileBytes(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + kProfileLineEnd;
    return bytes;
}

} // namespace

class EntryMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void menuOpensOnAnEntry_data();
    void menuOpensOnAnEntry();
    void noMenuWithoutAnEntry_data();
    void noMenuWithoutAnEntry();
    void startThisProgramStartsItAlone();
    void startThisProgramTellsAFailure();
    void startThisProgramTakesItsOptions_data();
    void startThisProgramTakesItsOptions();
    void openContainingFolder_data();
    void openContainingFolder();
    void copyPath();
    void removeTakesTheEntry_data();
    void removeTakesTheEntry();
    void noMenuDuringARun_data();
    void noMenuDuringARun();

  public slots:
    // The handler of file: URLs while the tests run, so that no file manager opens.
    void openedUrl(const QUrl &url) { opened_.append(url); }

  private:
    // A shown, active window over the profile P of the probe programs a, b, c.
    std::unique_ptr<MultiProfileLauncher> makeWindow();
    // Opens the menu of row the way how says ("right-click", "Menu key", "Shift+F10"); the
    // keys act on the current entry, which a click on row makes it first.
    QMenu *openMenu(MultiProfileLauncher *window, int row, const QString &how);
    // Opens the menu of row and chooses the item text with the keyboard, answering the dialogs
    // expected meanwhile.
    void choose(MultiProfileLauncher *window, int row, const QString &text);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
    QList<QUrl> opened_;
    QStringList entries_;
    QString log_;
};

void EntryMenuTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    // The desktop's own file manager is not started: its applications are not looked at, and the
    // folder goes to this test's handler (tst_open_folder tests the desktop's).
    for (const char *folders :
         {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(folders, QFile::encodeName(scratch_->filePath("no desktop")));
    QDesktopServices::setUrlHandler("file", this, "openedUrl");
    opened_.clear();
    log_ = scratch_->filePath("runs.log");
    entries_.clear();
    for (const char *name : {"a", "b", "c"}) {
        entries_.append(scratch_->filePath(QString("apps/") + name));
        QVERIFY(probe::write(entries_.last(), log_));
    }
    QVERIFY(writeFile("profiles/P.txt", profileBytes(entries_)));
}

void EntryMenuTest::cleanup()
{
    QDesktopServices::unsetUrlHandler("file");
    QTRY_VERIFY(!QApplication::activePopupWidget() ||
                (QApplication::activePopupWidget()->close(), false));
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> EntryMenuTest::makeWindow()
{
    auto window = std::make_unique<MultiProfileLauncher>();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

QMenu *EntryMenuTest::openMenu(MultiProfileLauncher *window, int row, const QString &how)
{
    QListWidget *list = launchList(window);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    if (how == "right-click") {
        // Through the window system's path, where Qt turns a right-button press into a
        // context-menu request.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          list->viewport()->mapTo(window, at));
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        list->setFocus();
        if (how == "Menu key")
            QTest::keyClick(list, Qt::Key_Menu);
        else
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    }
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void EntryMenuTest::choose(MultiProfileLauncher *window, int row, const QString &text)
{
    QMenu *menu = openMenu(window, row, "right-click");
    QVERIFY(menu);
    QAction *action = menuItem(menu, text);
    QVERIFY(action && action->isEnabled());
    DRIVE(driver_, {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        // The item acts from the event loop, once the menu has closed.
        QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    });
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void EntryMenuTest::menuOpensOnAnEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    QTest::newRow("right-click") << "right-click" << 1;
    QTest::newRow("right-click on the last") << "right-click" << 2;
    QTest::newRow("Menu key") << "Menu key" << 1;
    QTest::newRow("Shift+F10") << "Shift+F10" << 0;
}

void EntryMenuTest::menuOpensOnAnEntry()
{
    QFETCH(QString, how);
    QFETCH(int, row);
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(0);

    QMenu *menu = openMenu(window.get(), row, how);
    QVERIFY2(menu, "no menu opened");
    QCOMPARE(menuTexts(menu), kMenuTexts);
    for (QAction *action : menu->actions())
        QVERIFY2(action->isEnabled() && !action->isCheckable(), qPrintable(action->text()));
    // The menu is the entry's, which is current and selected.
    QCOMPARE(list->currentRow(), row);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(row)});
    // It opens beside the entry, whatever opened it.
    QVERIFY2(
        menu->geometry().intersects(QRect(
            list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).topLeft()),
            QSize(list->viewport()->width(), 3 * list->visualItemRect(list->item(row)).height()))),
        "the menu is not beside its entry");
    // Once open, asking again opens no second menu.
    emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    QCOMPARE(window->findChildren<QMenu *>().size(), 1);

    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(listEntries(window.get()), entries_);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(entries_));
    QVERIFY(probe::runs(log_).isEmpty());
}

void EntryMenuTest::noMenuWithoutAnEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right-click below the last entry") << "right-click";
    QTest::newRow("Menu key, no current entry") << "Menu key";
    QTest::newRow("Shift+F10, no current entry") << "Shift+F10";
}

void EntryMenuTest::noMenuWithoutAnEntry()
{
    QFETCH(QString, how);
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(-1);
    if (how == "right-click") {
        const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 2);
        QVERIFY(!list->itemAt(below));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          list->viewport()->mapTo(window.get(), below));
    } else {
        list->setFocus();
        // Taking the focus made the first entry current.
        QCoreApplication::processEvents();
        list->setCurrentRow(-1);
        QVERIFY(!list->currentItem());
        if (how == "Menu key")
            QTest::keyClick(list, Qt::Key_Menu);
        else
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    }
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(window->findChildren<QMenu *>().isEmpty());
}

void EntryMenuTest::startThisProgramStartsItAlone()
{
    auto window = makeWindow();
    QVERIFY(window);
    // The delay of a run does not apply: the program starts at once.
    delaySpin(window.get())->setValue(300);
    const double before = probe::now();
    choose(window.get(), 1, "Start This Program");
    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].arg0, entries_[1]);
    QVERIFY2(runs[0].time - before < 60, qPrintable(QString::number(runs[0].time - before)));
    // Only that one, and nothing else changed.
    QTest::qWait(200);
    QCOMPARE(probe::runs(log_).size(), 1);
    QCOMPARE(listEntries(window.get()), entries_);
    QCOMPARE(button(window.get(), "Run EXEs with Delay")->text(), QString("Run EXEs with Delay"));
}

void EntryMenuTest::startThisProgramTellsAFailure()
{
    // Present but not executable: its start fails as a run's would.
    QVERIFY(writeFile(entries_[1], "not a program\n"));
    auto window = makeWindow();
    QVERIFY(window);
    driver_.expectMessageStartingWith(QMessageBox::Critical, "Error",
                                      "Failed to start " + entries_[1] + "\nError ");
    choose(window.get(), 1, "Start This Program");
    QTest::qWait(200);
    QVERIFY(probe::runs(log_).isEmpty());
}

void EntryMenuTest::startThisProgramTakesItsOptions_data()
{
    QTest::addColumn<QString>("options"); // the line after b, with FOLDER for a folder's path
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("inFolder");
    QTest::newRow("arguments with spaces and quotes")
        << "# dovrant: arguments=\"--profile \\\"Work stuff\\\" 'it''s' -v\""
        << QStringList{"--profile", "Work stuff", "its", "-v"} << false;
    QTest::newRow("a folder to start in")
        << "# dovrant: folder=\"FOLDER\"" << QStringList() << true;
    // A single start has no pause, and nothing follows that would wait for its window.
    QTest::newRow("every choice")
        << "# dovrant: pause=300 wait-for-window=600 arguments=\"a  b\" folder=\"FOLDER\""
        << QStringList{"a", "b"} << true;
}

void EntryMenuTest::startThisProgramTakesItsOptions()
{
    QFETCH(QString, options);
    QFETCH(QStringList, args);
    QFETCH(bool, inFolder);
    const QString folder = scratch_->filePath("the work folder");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile("profiles/P.txt", profileBytes({entries_[0], entries_[1]}) +
                                            options.replace("FOLDER", folder).toUtf8() + "\n" +
                                            profileBytes({entries_[2]})));
    auto window = makeWindow();
    QVERIFY(window);
    const double before = probe::now();
    choose(window.get(), 1, "Start This Program");
    const QList<probe::Run> runs = probe::waitForRuns(log_, 1);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].arg0, entries_[1]);
    const QString cwd = QFileInfo(inFolder ? folder : QDir::currentPath()).canonicalFilePath();
    QVERIFY2(
        runs[0].args == args && runs[0].cwd == cwd,
        qPrintable(QString("got the arguments %1 in %2").arg(runs[0].args.join('|'), runs[0].cwd)));
    QVERIFY2(runs[0].time - before < 60, qPrintable(QString::number(runs[0].time - before)));
    QTest::qWait(200);
    QCOMPARE(probe::runs(log_).size(), 1);
}

void EntryMenuTest::openContainingFolder_data()
{
    QTest::addColumn<bool>("fileManager");
    QTest::newRow("opened") << true;
    QTest::newRow("no file manager to open it") << false;
}

void EntryMenuTest::openContainingFolder()
{
    QFETCH(bool, fileManager);
    auto window = makeWindow();
    QVERIFY(window);
    const QByteArray path = qgetenv("PATH");
    const QString folder = scratch_->filePath("apps");
    if (!fileManager) {
        // Nothing takes the folder: neither this test nor a program found on PATH.
        QDesktopServices::unsetUrlHandler("file");
        qputenv("PATH", QFile::encodeName(scratch_->filePath("no programs")));
        driver_.expectMessage(QMessageBox::Warning, "Open Folder Failed",
                              "Could not open the folder '" + folder +
                                  "': no file manager could be started.");
    }
    choose(window.get(), 2, "Open Containing Folder");
    qputenv("PATH", path);
    QCOMPARE(opened_, fileManager ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>());
    QVERIFY(probe::runs(log_).isEmpty());
}

void EntryMenuTest::copyPath()
{
    auto window = makeWindow();
    QVERIFY(window);
    QGuiApplication::clipboard()->setText("before");
    choose(window.get(), 2, "Copy Path");
    QCOMPARE(QGuiApplication::clipboard()->text(), entries_[2]);
    QCOMPARE(listEntries(window.get()), entries_);
}

void EntryMenuTest::removeTakesTheEntry_data()
{
    QTest::addColumn<QList<int>>("listed"); // indexes into the probes a, b, c
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<int>("current");
    QTest::newRow("the middle entry") << QList<int>{0, 1, 2} << 1 << QList<int>{0, 2} << 1;
    QTest::newRow("the last entry") << QList<int>{0, 1, 2} << 2 << QList<int>{0, 1} << 1;
    // A profile written by hand may list a path twice: the entry the menu is on goes.
    QTest::newRow("a path listed twice") << QList<int>{0, 1, 0} << 2 << QList<int>{0, 1} << 1;
}

void EntryMenuTest::removeTakesTheEntry()
{
    QFETCH(QList<int>, listed);
    QFETCH(int, row);
    QFETCH(QList<int>, left);
    QFETCH(int, current);
    const auto paths = [&](const QList<int> &indexes) {
        QStringList result;
        for (int index : indexes)
            result.append(entries_[index]);
        return result;
    };
    QVERIFY(writeFile("profiles/P.txt", profileBytes(paths(listed))));
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    const QListWidgetItem *kept = list->item(0);
    choose(window.get(), row, "Remove");
    QCOMPARE(listEntries(window.get()), paths(left));
    QCOMPARE(list->item(0), kept);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(paths(left)));
    // As the Remove button leaves it: the entry that followed is current, or the one before.
    QCOMPARE(list->currentRow(), current);
    QVERIFY(probe::runs(log_).isEmpty());
}

void EntryMenuTest::noMenuDuringARun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right-click") << "right-click";
    QTest::newRow("Menu key") << "Menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

void EntryMenuTest::noMenuDuringARun()
{
    QFETCH(QString, how);
    auto window = makeWindow();
    QVERIFY(window);
    // A minute between the starts: the run waits for the second while the menu is asked for.
    delaySpin(window.get())->setValue(60);
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(1);
    QAbstractButton *run = button(window.get(), "Run EXEs with Delay");
    bool tried = false;
    bool opened = true;
    QTimer::singleShot(200, this, [&]() {
        tried = true;
        // The list may be left enabled during a run, to be scrolled and read: the window itself
        // must refuse the menu.
        list->setEnabled(true);
        const QPoint at = list->visualItemRect(list->item(1)).center();
        if (how == "right-click") {
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              list->viewport()->mapTo(window.get(), at));
        } else {
            list->setFocus();
            QTest::keyClick(list, how == "Menu key" ? Qt::Key_Menu : Qt::Key_F10,
                            how == "Menu key" ? Qt::NoModifier : Qt::ShiftModifier);
        }
        emit list->customContextMenuRequested(at);
        QCoreApplication::processEvents();
        opened = QApplication::activePopupWidget() != nullptr ||
                 !window->findChildren<QMenu *>().isEmpty();
        QTest::mouseClick(run, Qt::LeftButton);
    });
    DRIVE(driver_, window->run_exes_with_delay());
    QVERIFY(tried);
    QVERIFY(!opened);
    QCOMPARE(probe::waitForRuns(log_, 1).size(), 1);

    // Once the run is over, the menu opens again.
    QMenu *menu = openMenu(window.get(), 1, how);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
}

QTEST_MAIN(EntryMenuTest)
#include "tst_entry_menu.moc"
