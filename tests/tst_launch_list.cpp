// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Editing the launch list: Add EXE(s) through the real file dialog, Remove Selected EXE, Move Up
// and Move Down, each checked on the list, its current entry and the bytes of the profile file.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"
#include "window/entry_looks.h"
#include "window/path_item_delegate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace test_support;

namespace {

// The bytes a profile holding entries must have on disk.
QByteArray profileBytes(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + kProfileLineEnd;
    return bytes;
}

QStringList programFilters()
{
#ifdef _WIN32
    return {"Executable Files (*.exe)", "Shortcuts (*.lnk)", "Batch Files (*.bat *.cmd)",
            "All Files (*)"};
#else
    return {"Executable Files (*.exe)", "All Files (*)"};
#endif
}

// The filter the dialog opens with: programs on Windows, every file elsewhere, where a folder
// of programs would otherwise look empty.
QString programFilter()
{
#ifdef _WIN32
    return "Executable Files (*.exe)";
#else
    return "All Files (*)";
#endif
}

const QString kUnsupportedText =
    "These files cannot be kept in a profile, because their paths hold a line break or begin or "
    "end with white space:";

} // namespace

class LaunchListTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void addAppendsNewPathsInDialogOrder_data();
    void addAppendsNewPathsInDialogOrder();
    void addKeepsPathsWrittenAnotherWay_data();
    void addKeepsPathsWrittenAnotherWay();
    void addTakesThePathAsTheSystemComparesIt_data();
    void addTakesThePathAsTheSystemComparesIt();
    void addSavesInEveryCase_data();
    void addSavesInEveryCase();
    void addOffersProgramsWithoutExe();
    void addOpensWhereProgramsAreThenWhereTheLastChose_data();
    void addOpensWhereProgramsAreThenWhereTheLastChose();
    void addRefusesPathsAProfileCannotKeep_data();
    void addRefusesPathsAProfileCannotKeep();
    void withoutProfileNothingIsShownOrWritten();
    void addShowsAListedFileWhereItIs_data();
    void addShowsAListedFileWhereItIs();
    void entriesShowTheSystemsSeparators();

    void everyEntryIsDrawnWithAnIcon();
    void removeTakesTheCurrentEntry_data();
    void removeTakesTheCurrentEntry();
    void removeWithoutCurrentEntrySavesNothing();
    void removeKeysActOnlyInTheList_data();
    void removeKeysActOnlyInTheList();

    void movesKeepTheEntryCurrent_data();
    void movesKeepTheEntryCurrent();

    void keptLinesStayInTheirPlaces_data();
    void keptLinesStayInTheirPlaces();
    void keptLineShownOnceItsFileExists();
    void missingRowsThroughEachCommand_data();
    void missingRowsThroughEachCommand();
    void missingRowComesBackWhileTheWindowIsOpen();
    void missingRowsLookAndSayWhy_data();
    void missingRowsLookAndSayWhy();

    void undoAndRedoRestoreListAndFile_data();
    void undoAndRedoRestoreListAndFile();
    void undoWithoutHistoryDoesNothing();
    void undoHistoryBelongsToTheProfile();

  private:
    // A shown window over the profile P holding content (no profile when content is null).
    std::unique_ptr<MultiProfileLauncher> makeWindow(const QByteArray &content);
    // Clicks the list's row, as a person picks an entry.
    void clickRow(MultiProfileLauncher *window, int row);
    // Removes the current entry: how is "button" (Remove Selected EXE), or the key pressed in
    // the list, "Delete" or "Backspace".
    void remove(MultiProfileLauncher *window, const QString &how);
    // The program files a, b, c, ... in the scratch directory, by absolute path.
    QStringList programs(int count);
    // Presses keys in the active window, as a person types them.
    void press(MultiProfileLauncher *window, const QKeySequence &keys);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void LaunchListTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void LaunchListTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> LaunchListTest::makeWindow(const QByteArray &content)
{
    if (!content.isNull() && !writeFile("profiles/P.txt", content))
        return nullptr;
    std::unique_ptr<MultiProfileLauncher> window;
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        return nullptr;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void LaunchListTest::clickRow(MultiProfileLauncher *window, int row)
{
    QListWidget *list = launchList(window);
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
    QCOMPARE(list->currentRow(), row);
}

void LaunchListTest::remove(MultiProfileLauncher *window, const QString &how)
{
    if (how == "button") {
        DRIVE(driver_, button(window, "Remove Selected EXE")->click());
        return;
    }
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QListWidget *list = launchList(window);
    list->setFocus();
    QCOMPARE(QApplication::focusWidget(), list);
    const Qt::Key key = how == "Delete" ? Qt::Key_Delete : Qt::Key_Backspace;
    DRIVE(driver_, QTest::keyClick(list, key));
}

QStringList LaunchListTest::programs(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(touch(scratch_->filePath(QString(QChar('a' + i)) + ".exe")));
    return paths;
}

void LaunchListTest::press(MultiProfileLauncher *window, const QKeySequence &keys)
{
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focus = QApplication::focusWidget();
    DRIVE(driver_, QTest::keySequence(focus ? focus : window, keys));
}

void LaunchListTest::addAppendsNewPathsInDialogOrder_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");
    // Whether "Not Added" tells that "listed.exe", chosen among others, is in the list already.
    QTest::addColumn<bool>("told");
    // Paths are relative to the scratch directory here; "listed.exe" is already in the list.
    QTest::newRow("three chosen, the second listed")
        << QStringList{"z.exe", "listed.exe", "m.exe"}
        << QStringList{"listed.exe", "z.exe", "m.exe"} << true;
    QTest::newRow("against the dialog's own sorting")
        << QStringList{"z.exe", "y.exe", "x.exe", "w.exe"}
        << QStringList{"listed.exe", "z.exe", "y.exe", "x.exe", "w.exe"} << false;
    QTest::newRow("from several folders")
        << QStringList{"tools/b.exe", "m.exe", "other folder/a.exe"}
        << QStringList{"listed.exe", "tools/b.exe", "m.exe", "other folder/a.exe"} << false;
    QTest::newRow("only the listed one")
        << QStringList{"listed.exe"} << QStringList{"listed.exe"} << false;
}

void LaunchListTest::addAppendsNewPathsInDialogOrder()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);
    QFETCH(bool, told);
    const bool listedChosen = chosen.contains("listed.exe");
    auto absolute = [this](QStringList names) {
        for (QString &name : names)
            name = touch(scratch_->filePath(name));
        return names;
    };
    chosen = absolute(chosen);
    // The first is listed as the profile holds it; the others come from the dialog.
    expected = absolute(expected);
    expected = QStringList{expected.first()} + systemPaths(expected.mid(1));
    auto window = makeWindow(profileBytes({expected.first()}));
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), QStringList{expected.first()});

    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(), chosen);
    if (told)
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they are in the list already:\n'" +
                                  systemPath(expected.first()) + "'");
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    QCOMPARE(listEntries(window.get()), expected);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(expected));
    // The listed file chosen again is where it was, now current and selected.
    QListWidget *list = launchList(window.get());
    if (listedChosen) {
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
    }
}

void LaunchListTest::addOpensWhereProgramsAreThenWhereTheLastChose_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    // One Add after another: the file each chooses ("" cancels it) and the folder each opens in
    // ("programs": where programs are installed), relative to the scratch directory.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("opensIn");
    QTest::newRow("nothing selected")
        << QStringList{"tools/a.exe"} << -1 << QStringList{""} << QStringList{"programs"};
    QTest::newRow("an entry selected") << QStringList{"tools/a.exe", "other/b.exe"} << 1
                                       << QStringList{""} << QStringList{"other"};
    QTest::newRow("the selected entry's folder is gone")
        << QStringList{"gone/a.exe"} << 0 << QStringList{""} << QStringList{"programs"};
    QTest::newRow("the selected entry is a bare name")
        << QStringList{"a.exe"} << 0 << QStringList{""} << QStringList{"programs"};
    QTest::newRow("later ones where the last chose, past a cancelled one")
        << QStringList{"tools/a.exe"} << 0 << QStringList{"other/b.exe", "", "third/c.exe", ""}
        << QStringList{"tools", "other", "other", "third"};
    QTest::newRow("a cancelled first one chose no folder")
        << QStringList{"tools/a.exe"} << -1 << QStringList{"", "other/b.exe", ""}
        << QStringList{"programs", "programs", "other"};
}

void LaunchListTest::addOpensWhereProgramsAreThenWhereTheLastChose()
{
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, opensIn);
#ifdef _WIN32
    const QString programsFolder = qEnvironmentVariable("ProgramFiles");
#else
    const QString programsFolder = "/usr/bin";
#endif
    QVERIFY2(QFileInfo(programsFolder).isDir(), qPrintable(programsFolder));
    // A bare name stays as it is, relative to the working folder.
    for (QString &entry : listed)
        entry = touch(entry.contains('/') ? scratch_->filePath(entry) : entry);
    auto window = makeWindow(profileBytes(listed));
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()).size(), listed.size());
    if (selected >= 0)
        clickRow(window.get(), selected);
    // A folder removed while its entry is listed.
    QVERIFY(QDir(scratch_->filePath("gone")).removeRecursively());
    for (int i = 0; i < chosen.size(); ++i) {
        const QString folder =
            opensIn.at(i) == "programs" ? programsFolder : scratch_->filePath(opensIn.at(i));
        std::optional<QStringList> files;
        if (!chosen.at(i).isEmpty())
            files = QStringList{touch(scratch_->filePath(chosen.at(i)))};
        driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(), files,
                                folder);
        DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    }
}

void LaunchListTest::addKeepsPathsWrittenAnotherWay_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("alsoExisting");
    // The scratch directory stands for %1; the dialog gives %1/tool.exe.
    QTest::newRow("relative") << "tool.exe"
                              << "";
    QTest::newRow("doubled separator") << "%1//tool.exe"
                                       << "";
    QTest::newRow("dot folder") << "%1/./tool.exe"
                                << "";
    QTest::newRow("through the parent") << "%1/sub/../tool.exe"
                                        << "sub/";
    // (Another letter case: addTakesThePathAsTheSystemComparesIt.)
}

void LaunchListTest::addKeepsPathsWrittenAnotherWay()
{
    QFETCH(QString, listed);
    QFETCH(QString, alsoExisting);
    const QString tool = touch(scratch_->filePath("tool.exe"));
    if (alsoExisting.endsWith('/'))
        QVERIFY(QDir().mkpath(alsoExisting));
    else if (!alsoExisting.isEmpty())
        touch(alsoExisting);
    if (listed.contains("%1"))
        listed = listed.arg(scratch_->path());
    auto window = makeWindow(profileBytes({listed}));
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), QStringList{listed});

    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                            QStringList{tool});
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    QCOMPARE(listEntries(window.get()), (QStringList{listed, systemPath(tool)}));
    QCOMPARE(readFile("profiles/P.txt"), profileBytes({listed, systemPath(tool)}));
}

void LaunchListTest::addTakesThePathAsTheSystemComparesIt_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("sameFile");
#ifdef _WIN32
    const bool windows = true;
#else
    const bool windows = false;
#endif
    // The scratch directory stands for %1 (%D for it with its drive letter in lower case); the
    // dialog gives %1/chosen. Elsewhere than on Windows a backslash is a character of a file's
    // name, and sub\tool.exe another file; so is sub/TOOL.exe, letter case counting there.
    const QString tool = "sub/tool.exe";
    QTest::newRow("as the dialog gives it") << "%1/sub/tool.exe" << tool << true;
    QTest::newRow("a backslash before the name") << "%1/sub\\tool.exe" << tool << windows;
    QTest::newRow("backslashes only") << "%1\\sub\\tool.exe" << tool << windows;
    QTest::newRow("the name in other letter case") << "%1/sub/TOOL.exe" << tool << windows;
    QTest::newRow("upper case and backslashes") << "%1\\SUB\\TOOL.EXE" << tool << windows;
    QTest::newRow("non-Latin letters in other case")
        << QString::fromUtf16(u"%1/sub/\u00DCBER/\u0394\u0395.exe")
        << QString::fromUtf16(u"sub/\u00FCber/\u03B4\u03B5.exe") << windows;
    if (windows)
        QTest::newRow("drive letter in lower case") << "%D/sub/tool.exe" << tool << true;
}

void LaunchListTest::addTakesThePathAsTheSystemComparesIt()
{
    QFETCH(QString, listed);
    QFETCH(QString, chosen);
    QFETCH(bool, sameFile);
    const QString tool = touch(scratch_->filePath(chosen));
    const QString dir = scratch_->path();
    if (listed.startsWith("%D")) {
        QString lower = dir;
        lower[0] = lower[0].toLower();
        QVERIFY(lower != dir);
        listed.replace("%D", lower);
    }
    listed = listed.arg(listed.startsWith("%1\\") ? QString(dir).replace('/', '\\') : dir);
    // Where it is another file's name, that file is there, so that the line is kept.
    if (!sameFile)
        touch(listed);
    auto window = makeWindow(profileBytes({listed}));
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), QStringList{listed});

    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                            QStringList{tool});
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    const QStringList expected =
        sameFile ? QStringList{listed} : QStringList{listed, systemPath(tool)};
    QCOMPARE(listEntries(window.get()), expected);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(expected));
}

void LaunchListTest::addSavesInEveryCase_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("dialog cancelled") << true;
    QTest::newRow("every chosen path already listed") << false;
}

void LaunchListTest::addSavesInEveryCase()
{
    QFETCH(bool, cancel);
    const QStringList abc = programs(3);
    // Padding, a blank line and CR LF ends are gone after the save; the missing program is kept
    // in its place.
    const QByteArray content = "  " + abc[0].toUtf8() + "\t\r\n\r\nmissing.exe\r\n" +
                               abc[1].toUtf8() + "\r\n" + abc[0].toUtf8();
    auto window = makeWindow(content);
    QVERIFY(window);
    const QStringList loaded{abc[0], "missing.exe", abc[1], abc[0]};
    QCOMPARE(listEntries(window.get()), loaded);
    QCOMPARE(missingRows(window.get()), QList<int>{1});

    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                            cancel ? std::nullopt : std::optional<QStringList>({abc[1], abc[0]}));
    if (!cancel)
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they are in the list already:\n'" +
                                  systemPath(abc[1]) + "'\n'" + systemPath(abc[0]) + "'");
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    QCOMPARE(listEntries(window.get()), loaded);
    // The first of them chosen is current: the entry at row 2.
    if (!cancel)
        QCOMPARE(launchList(window.get())->currentRow(), 2);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes({abc[0], "missing.exe", abc[1], abc[0]}));
}

void LaunchListTest::addOffersProgramsWithoutExe()
{
    const QString script = scratch_->filePath("bin/start-editor");
    QVERIFY(writeScript(script, "#!/bin/sh\nexit 0\n"));
    const QString shell = touch(scratch_->filePath("bin/run.sh"));
    const QString exe = touch(scratch_->filePath("bin/tool.exe"));
    auto window = makeWindow("");
    QVERIFY(window);

    const QStringList chosen{script, exe, shell};
    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(), chosen);
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    QCOMPARE(listEntries(window.get()), systemPaths(chosen));
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(systemPaths(chosen)));
}

void LaunchListTest::addRefusesPathsAProfileCannotKeep_data()
{
    QTest::addColumn<QStringList>("odd");
    QTest::addColumn<bool>("refused");
    QTest::newRow("line feed inside") << QStringList{"two\nlines.exe"} << true;
    QTest::newRow("carriage return inside") << QStringList{"cr\rinside.exe"} << true;
    QTest::newRow("CR LF inside") << QStringList{"crlf\r\ninside.exe"} << true;
    QTest::newRow("trailing space") << QStringList{"trailing.exe "} << true;
    QTest::newRow("trailing tab") << QStringList{"tab.exe\t"} << true;
    QTest::newRow("trailing no-break space")
        << QStringList{QString::fromUtf16(u"nbsp.exe\u00A0")} << true;
    QTest::newRow("trailing unit separator") << QStringList{"unit.exe\x1F"} << true;
    QTest::newRow("trailing ideographic space")
        << QStringList{QString::fromUtf16(u"wide.exe\u3000")} << true;
    QTest::newRow("two refused, in the dialog's order")
        << QStringList{"z\nz.exe", QString::fromUtf16(u"a.exe\u2029")} << true;
    // Not white space, and line breaks only as CR and LF: these come back whole.
    QTest::newRow("trailing zero-width space")
        << QStringList{QString::fromUtf16(u"zws.exe\u200B")} << false;
    QTest::newRow("trailing byte-order mark")
        << QStringList{QString::fromUtf16(u"bom.exe\uFEFF")} << false;
    QTest::newRow("white space inside")
        << QStringList{QString::fromUtf16(u"in \u3000side.exe")} << false;
}

void LaunchListTest::addRefusesPathsAProfileCannotKeep()
{
    QFETCH(QStringList, odd);
    QFETCH(bool, refused);
#ifdef _WIN32
    for (const QString &name : odd) {
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; }))
            QSKIP("a file name on Windows cannot hold a control character");
    }
#endif
    const QString first = touch(scratch_->filePath("first.exe"));
    const QString last = touch(scratch_->filePath("last.exe"));
    for (QString &name : odd)
        name = touch(scratch_->filePath(name));
    for (const QString &path : odd)
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    auto window = makeWindow("");
    QVERIFY(window);

    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                            QStringList{first} + odd + QStringList{last});
    if (refused)
        driver_.expectMessage(QMessageBox::Warning, "Unsupported Path",
                              kUnsupportedText + "\n" + systemPaths(odd).join('\n'));
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    const QStringList expected = systemPaths(
        refused ? QStringList{first, last} : QStringList{first} + odd + QStringList{last});
    QCOMPARE(listEntries(window.get()), expected);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(expected));

    // What was kept loads back as it was added.
    DRIVE(driver_, window->load_profiles());
    QCOMPARE(listEntries(window.get()), expected);
}

void LaunchListTest::withoutProfileNothingIsShownOrWritten()
{
    auto window = makeWindow(QByteArray());
    QVERIFY(window);
    QCOMPARE(profileCombo(window.get())->currentText(), QString());

    // Add asks for a new profile's name first; cancelled, it adds nothing and asks no more.
    driver_.expectInput("New Profile", "Enter profile name:", std::nullopt);
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    QCOMPARE(listEntries(window.get()), QStringList());
    // Nothing to move, remove or take back: no box, nothing written.
    DRIVE(driver_, button(window.get(), "Move Down")->click());
    DRIVE(driver_, button(window.get(), "Move Up")->click());
    DRIVE(driver_, button(window.get(), "Remove Selected EXE")->click());
    DRIVE(driver_, window->undo_list_edit());
    DRIVE(driver_, window->close());
    QCOMPARE(listEntries(window.get()), QStringList());
    QVERIFY(QDir("profiles")
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void LaunchListTest::addShowsAListedFileWhereItIs_data()
{
    // A long list, of which the view shows the first rows: the rows of the listed files chosen
    // (and whether a new one is chosen with them), and the row then current.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("withNew");
    QTest::newRow("far down, alone: no box") << QList<int>{150} << false;
    QTest::newRow("far down, with a new one") << QList<int>{150} << true;
    QTest::newRow("two, the farther first") << QList<int>{180, 3} << false;
}

void LaunchListTest::addShowsAListedFileWhereItIs()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, withNew);
    QStringList entries;
    for (int i = 0; i < 200; ++i)
        entries.append(touch(scratch_->filePath(QString("apps/p%1.exe").arg(i))));
    const QString fresh = touch(scratch_->filePath("apps/new.exe"));
    auto window = makeWindow(profileBytes(entries));
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    list->scrollToTop();
    const QRect view = list->viewport()->rect();
    QVERIFY(!view.intersects(list->visualItemRect(list->item(rows.first()))));

    QStringList chosen;
    QStringList told;
    for (const int row : rows) {
        chosen.append(entries[row]);
        told.append("'" + systemPath(entries[row]) + "'");
    }
    if (withNew)
        chosen.append(fresh);
    driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(), chosen);
    if (chosen.size() > 1)
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they are in the list already:\n" + told.join('\n'));
    DRIVE(driver_, button(window.get(), "Add EXE(s)")->click());
    const QStringList expected = withNew ? entries + QStringList{systemPath(fresh)} : entries;
    QCOMPARE(listEntries(window.get()), expected);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(expected));
    // The first of them is current, the one selected, and in view.
    QCOMPARE(list->currentRow(), rows.first());
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(rows.first())});
    // (In view from its top to its bottom: a long path may be wider than the view.)
    const QRect shown = list->visualItemRect(list->item(rows.first()));
    QVERIFY2(shown.top() >= view.top() && shown.bottom() <= view.bottom(),
             qPrintable(QString("row at %1 to %2, the view %3 high")
                            .arg(shown.top())
                            .arg(shown.bottom())
                            .arg(view.height())));
}

void LaunchListTest::entriesShowTheSystemsSeparators()
{
    // Written with forward slashes, as Qt's file dialog gives them on every system.
    touch("apps/tools/a.exe");
    const QByteArray content = "apps/tools/a.exe" + QByteArray(kProfileLineEnd);
    auto window = makeWindow(content);
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    // Shown as the system writes paths: with backslashes on Windows, as written elsewhere.
    const QString shown =
        QSysInfo::productType() == "windows" ? "apps\\tools\\a.exe" : "apps/tools/a.exe";
    QCOMPARE(paintedBy(list->viewport()).texts.join(QString()), shown);
    // Only shown so: the item, a comparison and the file keep the text as written.
    QCOMPARE(listEntries(window.get()), QStringList{"apps/tools/a.exe"});
    QVERIFY(window->is_in_list("apps/tools/a.exe"));
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/P.txt"), content);
}

void LaunchListTest::everyEntryIsDrawnWithAnIcon()
{
    // A program with no icon of its own, and on Windows the test itself: each is drawn with an
    // icon. On the offscreen platform Qt's style gives one even where the shell gives none, so
    // the case of wine's shell, which gives none, is checked in the Windows end-to-end test.
    QStringList entries{scratch_->filePath("apps/tool.exe")};
    QVERIFY(writeFile(entries.first(), "not a real program\n"));
    QVERIFY(QFile::setPermissions(entries.first(),
                                  QFile::permissions(entries.first()) | QFileDevice::ExeOwner));
    if (QSysInfo::productType() == "windows")
        entries.append(QCoreApplication::applicationFilePath());
    auto window = makeWindow(profileBytes(entries));
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    QCOMPARE(list->count(), entries.size());
    // Each row's icon: a picture of an icon's size in the row (a style may also draw a row's
    // background as one), and drawn, not only placed: it has pixels other than the row's own
    // background, as the row shows it at its far end. Icons are looked up outside painting,
    // and drawn as soon as they are known.
    const auto iconIn = [&](const QList<QRectF> &pictures, int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        return std::find_if(pictures.begin(), pictures.end(), [&](const QRectF &p) {
            return p.width() <= 48 && p.height() <= 48 && rect.contains(p.center().toPoint());
        });
    };
    const auto everyRowHasOne = [&]() {
        const QList<QRectF> pictures = paintedBy(list->viewport()).pictures;
        for (int row = 0; row < entries.size(); ++row) {
            if (iconIn(pictures, row) == pictures.end())
                return false;
        }
        return true;
    };
    QTRY_VERIFY(everyRowHasOne());
    const QList<QRectF> pictures = paintedBy(list->viewport()).pictures;
    const QImage shot = list->viewport()->grab().toImage();
    for (int row = 0; row < entries.size(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        const auto icon = iconIn(pictures, row);
        QVERIFY2(icon != pictures.end(), qPrintable(entries[row]));
        const QColor background = shot.pixelColor(rect.right() - 2, rect.center().y());
        const QRect area = icon->toRect() & shot.rect();
        bool drawn = false;
        for (int y = area.top(); y <= area.bottom() && !drawn; ++y) {
            for (int x = area.left(); x <= area.right() && !drawn; ++x)
                drawn = shot.pixelColor(x, y) != background;
        }
        QVERIFY2(drawn, qPrintable(entries[row] + " has an empty icon"));
    }
}

void LaunchListTest::removeTakesTheCurrentEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("nextCurrent");
    for (const char *how : {"button", "Delete", "Backspace"}) {
        QTest::addRow("first of three, %s", how) << how << 3 << 0 << 0;
        QTest::addRow("middle of three, %s", how) << how << 3 << 1 << 1;
        QTest::addRow("last of three, %s", how) << how << 3 << 2 << 1;
        QTest::addRow("the only one, %s", how) << how << 1 << 0 << -1;
    }
}

void LaunchListTest::removeTakesTheCurrentEntry()
{
    QFETCH(QString, how);
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(int, nextCurrent);
    const QStringList entries = programs(count);
    // A kept line after the last entry (a line naming no file is a row of its own).
    auto window = makeWindow(profileBytes(entries) + "# kept\n");
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()), entries);
    clickRow(window.get(), row);

    remove(window.get(), how);
    QStringList expected = entries;
    expected.removeAt(row);
    QCOMPARE(listEntries(window.get()), expected);
    // The line after the last entry goes to the one before it when that is removed, and to the
    // top when the only one is.
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(expected + QStringList{"# kept"}));

    // The entry that took the removed one's place (or the one before it) is current and selected.
    QListWidget *list = launchList(window.get());
    QCOMPARE(list->currentRow(), nextCurrent);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (nextCurrent < 0) {
        QVERIFY(selected.isEmpty());
    } else {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first(), list->item(nextCurrent));
    }
}

void LaunchListTest::removeWithoutCurrentEntrySavesNothing()
{
    const QStringList entries = programs(2);
    // A blank line, which a save would drop.
    const QByteArray content = profileBytes(entries) + "\nmissing.exe\n";
    auto window = makeWindow(content);
    QVERIFY(window);
    QCOMPARE(launchList(window.get())->currentRow(), -1);

    DRIVE(driver_, button(window.get(), "Remove Selected EXE")->click());
    QCOMPARE(listEntries(window.get()), entries + QStringList{"missing.exe"});
    QCOMPARE(launchList(window.get())->currentRow(), -1);
    // Not saved: the blank line is still there.
    QCOMPARE(readFile("profiles/P.txt"), content);
}

void LaunchListTest::removeKeysActOnlyInTheList_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Delete") << int(Qt::Key_Delete);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
}

void LaunchListTest::removeKeysActOnlyInTheList()
{
    QFETCH(int, key);
    const QStringList entries = programs(2);
    // A blank line, which a save would drop.
    const QByteArray content = profileBytes(entries) + "\nmissing.exe\n";
    auto window = makeWindow(content);
    QVERIFY(window);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickRow(window.get(), 0);

    // In the delay's field the key edits the number; on a button or the selector it does
    // nothing. The list's entry stays in every case.
    QSpinBox *spin = delaySpin(window.get());
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(spin->text(), QString());
    for (QWidget *control : {static_cast<QWidget *>(button(window.get(), "Move Up")),
                             static_cast<QWidget *>(profileCombo(window.get()))}) {
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        DRIVE(driver_, QTest::keyClick(control, Qt::Key(key)));
    }
    QCOMPARE(listEntries(window.get()), entries + QStringList{"missing.exe"});
    QCOMPARE(readFile("profiles/P.txt"), content);
}

void LaunchListTest::movesKeepTheEntryCurrent_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("current");
    QTest::newRow("up, third of four") << "Move Up" << 2 << "acbd" << 1;
    QTest::newRow("up, last") << "Move Up" << 3 << "abdc" << 2;
    QTest::newRow("up, first") << "Move Up" << 0 << "abcd" << 0;
    QTest::newRow("up, no current entry") << "Move Up" << -1 << "abcd" << -1;
    QTest::newRow("down, second of four") << "Move Down" << 1 << "acbd" << 2;
    QTest::newRow("down, first") << "Move Down" << 0 << "bacd" << 1;
    QTest::newRow("down, last") << "Move Down" << 3 << "abcd" << 3;
    QTest::newRow("down, no current entry") << "Move Down" << -1 << "abcd" << -1;
}

void LaunchListTest::movesKeepTheEntryCurrent()
{
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QString, order);
    QFETCH(int, current);
    const QStringList abcd = programs(4);
    // The blank line shows that the file is rewritten whether or not anything moved; the
    // comment line is kept after d wherever d goes.
    auto window = makeWindow(abcd.join("\r\n").toUtf8() + "\r\n\r\n# after d\r\n");
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    if (row >= 0)
        clickRow(window.get(), row);
    QCOMPARE(list->currentRow(), row);

    DRIVE(driver_, button(window.get(), command)->click());
    QStringList expected;
    QStringList lines;
    for (const QChar letter : order) {
        expected.append(abcd[letter.unicode() - 'a']);
        lines.append(expected.last());
        if (letter == 'd')
            lines.append("# after d");
    }
    QCOMPARE(listEntries(window.get()), expected);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(lines));
    QCOMPARE(list->currentRow(), current);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (current < 0) {
        QVERIFY(selected.isEmpty());
    } else {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(), abcd[row]);
    }
}

namespace {

// The lines with the programs a.exe, b.exe, ... standing for the capitals A, B, ... that are
// a whole line (an entry) or begin one (a path followed by more).
QStringList withPrograms(QStringList lines, const QStringList &programs)
{
    for (QString &line : lines) {
        const int at = line.indexOf(QRegularExpression("\\b[A-Z]\\b"));
        if (at >= 0 && (at == 0 || line.front().isSpace()))
            line.replace(at, 1, programs.value(line[at].unicode() - 'A'));
    }
    return lines;
}

} // namespace

void LaunchListTest::keptLinesStayInTheirPlaces_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("saved");
    // A, B and C are existing programs (D the one Add chooses); the other lines are comments,
    // kept in their places, white space and all. Blank and white-space-only lines go. (A line
    // that names no file is a row of its own: missingRowsThroughEachCommand.)
    const QStringList file{"#top kept",
                           "A",
                           "# A --with-argument",
                           "\t",
                           "B",
                           "  #after b one ",
                           "# gone/b2.exe",
                           "C",
                           "",
                           "#alpha"};
    for (const QByteArray &lineEnd : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        const char *end = lineEnd == "\n" ? "LF" : lineEnd == "\r\n" ? "CR LF" : "CR";
        QTest::addRow("Move Up, second, %s", end)
            << file << lineEnd << "Move Up" << 1
            << QStringList{"#top kept",           "B", "  #after b one ", "# gone/b2.exe", "A",
                           "# A --with-argument", "C", "#alpha"};
        QTest::addRow("Move Down, first, %s", end)
            << file << lineEnd << "Move Down" << 0
            << QStringList{"#top kept",           "B", "  #after b one ", "# gone/b2.exe", "A",
                           "# A --with-argument", "C", "#alpha"};
        QTest::addRow("Move Down, second, %s", end)
            << file << lineEnd << "Move Down" << 1
            << QStringList{"#top kept", "A", "# A --with-argument", "C",
                           "#alpha",    "B", "  #after b one ",     "# gone/b2.exe"};
        QTest::addRow("Move Up, first: no move, %s", end)
            << file << lineEnd << "Move Up" << 0 << QStringList{"#top kept",
                                                                "A",
                                                                "# A --with-argument",
                                                                "B",
                                                                "  #after b one ",
                                                                "# gone/b2.exe",
                                                                "C",
                                                                "#alpha"};
        QTest::addRow("Remove, first, %s", end)
            << file << lineEnd << "Remove Selected EXE" << 0
            << QStringList{"#top kept",       "# A --with-argument", "B",
                           "  #after b one ", "# gone/b2.exe",       "C",
                           "#alpha"};
        QTest::addRow("Remove, second, %s", end)
            << file << lineEnd << "Remove Selected EXE" << 1
            << QStringList{
                   "#top kept", "A",     "# A --with-argument", "  #after b one ", "# gone/b2.exe",
                   "C",         "#alpha"};
        QTest::addRow("Remove, last, %s", end)
            << file << lineEnd << "Remove Selected EXE" << 2
            << QStringList{"#top kept",     "A",     "# A --with-argument", "B", "  #after b one ",
                           "# gone/b2.exe", "#alpha"};
        QTest::addRow("Add, %s", end)
            << file << lineEnd << "Add EXE(s)" << -1 << QStringList{"#top kept",
                                                                    "A",
                                                                    "# A --with-argument",
                                                                    "B",
                                                                    "  #after b one ",
                                                                    "# gone/b2.exe",
                                                                    "C",
                                                                    "#alpha",
                                                                    "D"};
        QTest::addRow("close, %s", end)
            << file << lineEnd << "close" << -1 << QStringList{"#top kept",
                                                               "A",
                                                               "# A --with-argument",
                                                               "B",
                                                               "  #after b one ",
                                                               "# gone/b2.exe",
                                                               "C",
                                                               "#alpha"};
    }
    // Lines that name no file are rows, written back as they stand.
    QTest::newRow("Add to a profile of missing programs only")
        << QStringList{"gone.exe", "  ", "\tB --flag"} << QByteArray("\n") << "Add EXE(s)" << -1
        << QStringList{"gone.exe", "\tB --flag", "D"};
    QTest::newRow("Remove the only entry: its lines go to the top")
        << QStringList{"#top", "A", "#after a"} << QByteArray("\r\n") << "Remove Selected EXE" << 0
        << QStringList{"#top", "#after a"};
    // The reader skips one byte-order mark: it is not written back, but a second one is part
    // of the line and is (the line is then no comment, but a row that names no file).
    QTest::newRow("a kept line after a byte-order mark")
        << QStringList{"\uFEFF#top", "A", "B"} << QByteArray("\n") << "Move Down" << 0
        << QStringList{"#top", "B", "A"};
    QTest::newRow("a row after two byte-order marks")
        << QStringList{"\uFEFF\uFEFFtop", "A", "B"} << QByteArray("\r\n") << "Move Down" << 0
        << QStringList{"A", "\uFEFFtop", "B"};
    QTest::newRow("non-ASCII kept lines")
        << QStringList{"A", "#\u65E5\u672C/\u00E9t\u00E9.exe", "B", "\u3000#x\u3000"}
        << QByteArray("\n") << "Move Up" << 1
        << QStringList{"B", "\u3000#x\u3000", "A", "#\u65E5\u672C/\u00E9t\u00E9.exe"};
}

void LaunchListTest::keptLinesStayInTheirPlaces()
{
    QFETCH(QStringList, file);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QStringList, saved);
    const QStringList abcd = programs(4);
    QByteArray bytes;
    for (const QString &line : withPrograms(file, abcd))
        bytes += line.toUtf8() + lineEnd;
    auto window = makeWindow(bytes);
    QVERIFY(window);
    // Every line but the blank ones and the comments is a row, trimmed; the file's first
    // byte-order mark is not read.
    QStringList shown;
    QStringList lines = withPrograms(file, abcd);
    if (lines.value(0).startsWith(QChar(0xFEFF)))
        lines[0].remove(0, 1);
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            shown.append(trimmed);
    }
    QCOMPARE(listEntries(window.get()), shown);
    // Loading alone leaves the file as it was.
    QCOMPARE(readFile("profiles/P.txt"), bytes);

    if (row >= 0)
        clickRow(window.get(), row);
    if (command == "close") {
        DRIVE(driver_, window->close());
    } else {
        if (command == "Add EXE(s)")
            driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                                    QStringList{abcd[3]});
        DRIVE(driver_, button(window.get(), command)->click());
    }
    // Add stores the file it is given as the system writes paths.
    QStringList written = abcd;
    written[3] = systemPath(abcd[3]);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(withPrograms(saved, written)));
}

void LaunchListTest::keptLineShownOnceItsFileExists()
{
    const QStringList ab = programs(2);
    const QString later = scratch_->filePath("drive/later.exe");
    auto window = makeWindow(profileBytes({ab[0], later, ab[1]}));
    QVERIFY(window);
    // The missing program is a row in its place, shown missing, and moves as any other.
    QCOMPARE(listEntries(window.get()), (QStringList{ab[0], later, ab[1]}));
    QCOMPARE(missingRows(window.get()), QList<int>{1});
    clickRow(window.get(), 0);
    DRIVE(driver_, button(window.get(), "Move Down")->click());
    QCOMPARE(readFile("profiles/P.txt"), profileBytes({later, ab[0], ab[1]}));
    QCOMPARE(missingRows(window.get()), QList<int>{0});

    // The drive is back: the next load shows it as usual, in its place.
    touch(later);
    DRIVE(driver_, window->load_profile());
    QCOMPARE(listEntries(window.get()), (QStringList{later, ab[0], ab[1]}));
    QCOMPARE(missingRows(window.get()), QList<int>());
}

void LaunchListTest::missingRowsThroughEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("saved");  // the file's lines after the command
    QTest::addColumn<QList<int>>("missing"); // the rows shown missing after it
    // A, B and C are programs that are there, D the one Add chooses; the padded line with an
    // argument and the one beginning with '~' name nothing that is there; the option line and
    // the comment are kept lines, not rows.
    const QStringList file{"# dovrant: pace 2", "A", "  gone/x.exe --flag ", "# note", "B",
                           "~/bin/tool",        "C"};
    QTest::newRow("load") << "load" << -1 << file << QList<int>{1, 3};
    QTest::newRow("Move Up, a missing row") << "Move Up" << 1 << QStringList{"# dovrant: pace 2",
                                                                             "  gone/x.exe --flag ",
                                                                             "# note",
                                                                             "A",
                                                                             "B",
                                                                             "~/bin/tool",
                                                                             "C"}
                                            << QList<int>{0, 3};
    QTest::newRow("Move Down, past a missing row")
        << "Move Down" << 2 << QStringList{"# dovrant: pace 2",
                                           "A",
                                           "  gone/x.exe --flag ",
                                           "# note",
                                           "~/bin/tool",
                                           "B",
                                           "C"}
        << QList<int>{1, 2};
    QTest::newRow("Remove, a missing row: its kept line goes to the row before")
        << "Remove Selected EXE" << 1
        << QStringList{"# dovrant: pace 2", "A", "# note", "B", "~/bin/tool", "C"} << QList<int>{2};
    QTest::newRow("Remove, a found row")
        << "Remove Selected EXE" << 4
        << QStringList{"# dovrant: pace 2", "A", "  gone/x.exe --flag ", "# note", "B",
                       "~/bin/tool"}
        << QList<int>{1, 3};
    QTest::newRow("Add") << "Add EXE(s)" << -1 << file + QStringList{"D"} << QList<int>{1, 3};
    QTest::newRow("close") << "close" << -1 << file << QList<int>{1, 3};
}

// Rows whose program is not there go through every command as the others do, with their lines
// written as they stand; Undo and Redo bring back the rows, their marks and the file's bytes.
void LaunchListTest::missingRowsThroughEachCommand()
{
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QStringList, saved);
    QFETCH(QList<int>, missing);
    const QStringList abcd = programs(4);
    QStringList written = abcd;
    written[3] = systemPath(abcd[3]);
    // CR LF ends: a save writes the system's line ends, loading alone nothing.
    const QStringList file{"# dovrant: pace 2", "A", "  gone/x.exe --flag ", "# note", "B",
                           "~/bin/tool",        "C"};
    const QByteArray bytes = withPrograms(file, abcd).join("\r\n").toUtf8() + "\r\n";
    auto window = makeWindow(bytes);
    QVERIFY(window);
    const QStringList rows{abcd[0], "gone/x.exe --flag", abcd[1], "~/bin/tool", abcd[2]};
    QCOMPARE(listEntries(window.get()), rows);
    QCOMPARE(missingRows(window.get()), (QList<int>{1, 3}));
    QCOMPARE(readFile("profiles/P.txt"), bytes);

    if (row >= 0)
        clickRow(window.get(), row);
    if (command == "close") {
        DRIVE(driver_, window->close());
    } else if (command != "load") {
        if (command == "Add EXE(s)")
            driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                                    QStringList{abcd[3]});
        DRIVE(driver_, button(window.get(), command)->click());
    }
    const QByteArray after = command == "load" ? bytes : profileBytes(withPrograms(saved, written));
    QCOMPARE(readFile("profiles/P.txt"), after);
    if (command == "load" || command == "close")
        return;
    QCOMPARE(missingRows(window.get()), missing);
    const QStringList rowsAfter = listEntries(window.get());

    // Undo brings back the rows and their marks, and writes the lines as they were (in the
    // system's line ends); Redo again.
    press(window.get(), QKeySequence::Undo);
    QCOMPARE(listEntries(window.get()), rows);
    QCOMPARE(missingRows(window.get()), (QList<int>{1, 3}));
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(withPrograms(file, abcd)));
    press(window.get(), QKeySequence::Redo);
    QCOMPARE(listEntries(window.get()), rowsAfter);
    QCOMPARE(missingRows(window.get()), missing);
    QCOMPARE(readFile("profiles/P.txt"), after);
}

// A program that comes back while the window is open is shown as usual once the window is
// active again; nothing is written for it.
void LaunchListTest::missingRowComesBackWhileTheWindowIsOpen()
{
    const QStringList ab = programs(2);
    const QString later = scratch_->filePath("drive/later.exe");
    const QByteArray bytes = profileBytes({ab[0], later, ab[1]});
    auto window = makeWindow(bytes);
    QVERIFY(window);
    QCOMPARE(missingRows(window.get()), QList<int>{1});
    // What the window is told as it becomes active (sent here: a headless run has no window
    // manager that moves the focus between windows).
    const auto becomeActive = [&]() {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window.get(), &activate);
    };
    // Still missing while nothing is there, however often the window becomes active.
    becomeActive();
    QCOMPARE(missingRows(window.get()), QList<int>{1});

    touch(later);
    QCOMPARE(missingRows(window.get()), QList<int>{1});
    becomeActive();
    QCOMPARE(missingRows(window.get()), QList<int>());
    QCOMPARE(listEntries(window.get()), (QStringList{ab[0], later, ab[1]}));
    QCOMPARE(readFile("profiles/P.txt"), bytes);

    // Gone again: shown missing at the next load.
    QVERIFY(QFile::remove(later));
    DRIVE(driver_, window->load_profile());
    QCOMPARE(missingRows(window.get()), QList<int>{1});
}

namespace {

// How the list's delegate has a row painted (its initStyleOption, which painting uses).
class RowLook : public PathItemDelegate {
  public:
    explicit RowLook(QListWidget *list) : RowLook(list, new EntryLooks(list)) {}
    QStyleOptionViewItem of(int row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(list_->viewport());
        initStyleOption(&option, list_->model()->index(row, 0));
        return option;
    }
    const EntryLooks *looks() const { return looks_; }

  private:
    RowLook(QListWidget *list, EntryLooks *looks)
        : PathItemDelegate(looks, list), list_(list), looks_(looks)
    {
    }

    QListWidget *list_;
    const EntryLooks *looks_;
};

} // namespace

void LaunchListTest::missingRowsLookAndSayWhy_data()
{
    QTest::addColumn<QByteArray>("line"); // A: a program that is there
    QTest::addColumn<QString>("shown");   // the row's text as shown; A for the program
    QTest::addColumn<QString>("hint");    // the tool tip's second line, if any
    QTest::addColumn<bool>("folder");     // whether Open Containing Folder is offered
    QTest::newRow("a program not there")
        << QByteArray("gone/x.exe") << "gone/x.exe" << QString() << false;
    QTest::newRow("a program not there, in a folder that is")
        << QByteArray("apps/gone.exe") << "apps/gone.exe" << QString() << true;
    QTest::newRow("a program and its arguments")
        << QByteArray("A --verbose") << "A --verbose"
        << "A line names one file; give the program its arguments in its Start Options" << true;
    QTest::newRow("a path with ~") << QByteArray("~/bin/tool") << "~/bin/tool"
                                   << "'~' is not expanded: write the whole path" << false;
    // Not cut at the NUL, which would name the program A: a row of no program, the NUL shown,
    // no folder of another file's.
    QTest::newRow("a program, a NUL and more")
        << QByteArray("A\0.txt", 6) << QString::fromUtf16(u"A\u2400.txt")
        << "The line holds a NUL character, which no file "
           "name can hold"
        << false;
}

// A row whose program is not there is greyed, with the "not found" icon, and says why in its
// tool tip and to a screen reader; its menu starts nothing.
void LaunchListTest::missingRowsLookAndSayWhy()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QFETCH(QString, hint);
    QFETCH(bool, folder);
    const QString a = programs(1)[0];
    QVERIFY(QDir().mkpath("apps"));
    const QByteArray bytes =
        a.toUtf8() + kProfileLineEnd + line.replace("A", a.toUtf8()) + kProfileLineEnd;
    if (!is_utf8_text(bytes.constData(), bytes.size()))
        driver_.expectMessage(QMessageBox::Warning, "Not UTF-8 Text",
                              "Profile 'P' is not UTF-8 text; it is shown but not changed.");
    auto window = makeWindow(bytes);
    QVERIFY(window);
    QCOMPARE(missingRows(window.get()), QList<int>{1});
    shown = QDir::toNativeSeparators(shown.replace("A", a));
    QListWidget *list = launchList(window.get());

    // Greyed, not disabled, with the "not found" icon; the row that is there is not.
    const RowLook look(list);
    const QStyleOptionViewItem missing = look.of(1);
    const QStyleOptionViewItem there = look.of(0);
    const QColor grey = missing.palette.color(QPalette::Disabled, QPalette::Text);
    QCOMPARE(missing.palette.color(QPalette::Text), grey);
    QVERIFY(there.palette.color(QPalette::Text) != grey);
    QVERIFY(list->item(1)->flags() & Qt::ItemIsEnabled);
    QCOMPARE(missing.icon.cacheKey(), look.looks()->missing_icon().cacheKey());
    QVERIFY(there.icon.cacheKey() != look.looks()->missing_icon().cacheKey());
    QCOMPARE(missing.text, shown);

    // Its tool tip and its accessible description say why.
    const QString why = "Not found: " + shown +
                        ". It stays in this profile, and starts again once the file is there.";
    const QPoint centre = list->visualItemRect(list->item(1)).center();
    QHelpEvent help(QEvent::ToolTip, centre, list->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(list->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint.isEmpty() ? why : why + "\n" + hint);
    QToolTip::hideText();
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(list);
    QVERIFY(access && access->child(1));
    QCOMPARE(access->child(1)->text(QAccessible::Name), visible_line_text(list->item(1)->text()));
    QCOMPARE(access->child(1)->text(QAccessible::Description), why);
    QCOMPARE(access->child(0)->text(QAccessible::Description), QString());

    // Its menu starts nothing; its folder is offered where it is there.
    clickRow(window.get(), 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *start = menuItem(menu, "Start This Program");
    QVERIFY(start && !start->isEnabled());
    if (QAction *elevated = menuItem(menu, "Start as Administrator"))
        QVERIFY(!elevated->isEnabled());
    QCOMPARE(menuItem(menu, "Open Containing Folder") != nullptr, folder);
    QVERIFY(menuItem(menu, "Copy Path") && menuItem(menu, "Copy Path")->isEnabled());
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/P.txt"), bytes);
}

void LaunchListTest::undoAndRedoRestoreListAndFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QKeySequence>("redo");
    // The profile is # top, A, # after a, B, C, # after c (comments); D and E are the files Add
    // chooses.
    for (const auto &redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        const QByteArray keys = redo.toString().toUtf8();
        QTest::addRow("Remove, first, %s", keys.constData())
            << "Remove Selected EXE" << 0
            << QStringList{"# top", "# after a", "B", "C", "# after c"} << 0 << redo;
        QTest::addRow("Remove, last, %s", keys.constData())
            << "Remove Selected EXE" << 2
            << QStringList{"# top", "A", "# after a", "B", "# after c"} << 1 << redo;
        QTest::addRow("Move Up, %s", keys.constData())
            << "Move Up" << 2 << QStringList{"# top", "A", "# after a", "C", "# after c", "B"} << 1
            << redo;
        QTest::addRow("Move Down, %s", keys.constData())
            << "Move Down" << 0 << QStringList{"# top", "B", "A", "# after a", "C", "# after c"}
            << 1 << redo;
        QTest::addRow("Add of two files, %s", keys.constData())
            << "Add EXE(s)" << 1
            << QStringList{"# top", "A", "# after a", "B", "C", "# after c", "D", "E"} << 1 << redo;
    }
}

void LaunchListTest::undoAndRedoRestoreListAndFile()
{
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QFETCH(int, currentAfter);
    QFETCH(QKeySequence, redo);
    const QStringList abcde = programs(5);
    const QStringList before =
        withPrograms({"# top", "A", "# after a", "B", "C", "# after c"}, abcde);
    // Add stores the files it is given as the system writes paths.
    QStringList written = abcde;
    written[3] = systemPath(abcde[3]);
    written[4] = systemPath(abcde[4]);
    after = withPrograms(after, written);
    auto window = makeWindow(profileBytes(before));
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    const QStringList entriesBefore = listEntries(window.get());
    clickRow(window.get(), row);
    if (command == "Add EXE(s)")
        driver_.expectOpenFiles("Select EXE Files", programFilters(), programFilter(),
                                QStringList{abcde[3], abcde[4]});
    DRIVE(driver_, button(window.get(), command)->click());
    const QStringList entriesAfter = listEntries(window.get());
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(after));
    QCOMPARE(list->currentRow(), currentAfter);

    // Twice over: each undo and redo saves, and restores the entries, their kept lines and
    // the current entry, selected.
    for (int round = 0; round < 2; ++round) {
        press(window.get(), QKeySequence::Undo);
        QCOMPARE(listEntries(window.get()), entriesBefore);
        QCOMPARE(readFile("profiles/P.txt"), profileBytes(before));
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(row)});
        // Nothing more to undo.
        press(window.get(), QKeySequence::Undo);
        QCOMPARE(readFile("profiles/P.txt"), profileBytes(before));

        press(window.get(), redo);
        QCOMPARE(listEntries(window.get()), entriesAfter);
        QCOMPARE(readFile("profiles/P.txt"), profileBytes(after));
        QCOMPARE(list->currentRow(), currentAfter);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(currentAfter)});
        // Nothing more to redo.
        press(window.get(), redo);
        QCOMPARE(readFile("profiles/P.txt"), profileBytes(after));
    }
}

void LaunchListTest::undoWithoutHistoryDoesNothing()
{
    const QStringList ab = programs(2);
    // CR LF ends and a blank line: a save would rewrite them.
    const QByteArray bytes = (ab[0] + "\r\n\r\ngone.exe\r\n" + ab[1] + "\r\n").toUtf8();
    auto window = makeWindow(bytes);
    QVERIFY(window);
    for (const QKeySequence::StandardKey keys : {QKeySequence::Undo, QKeySequence::Redo})
        press(window.get(), keys);
    QCOMPARE(listEntries(window.get()), (QStringList{ab[0], "gone.exe", ab[1]}));
    QCOMPARE(readFile("profiles/P.txt"), bytes);

    // Move Up on the first entry saves, but is no edit to take back.
    clickRow(window.get(), 0);
    DRIVE(driver_, button(window.get(), "Move Up")->click());
    const QByteArray saved = profileBytes({ab[0], "gone.exe", ab[1]});
    QCOMPARE(readFile("profiles/P.txt"), saved);
    QVERIFY(QFile::remove("profiles/P.txt"));
    press(window.get(), QKeySequence::Undo);
    QCOMPARE(listEntries(window.get()), (QStringList{ab[0], "gone.exe", ab[1]}));
    QVERIFY(!QFile::exists("profiles/P.txt"));
}

void LaunchListTest::undoHistoryBelongsToTheProfile()
{
    const QStringList abc = programs(3);
    QVERIFY(writeFile("profiles/Q.txt", profileBytes({abc[2]})));
    auto window = makeWindow(profileBytes({abc[0], abc[1]}));
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    DRIVE(driver_, combo->setCurrentText("P"));
    clickRow(window.get(), 0);
    DRIVE(driver_, button(window.get(), "Remove Selected EXE")->click());
    QCOMPARE(readFile("profiles/P.txt"), profileBytes({abc[1]}));

    // Another profile: nothing of P's to undo there, nor once P is chosen again.
    DRIVE(driver_, combo->setCurrentText("Q"));
    press(window.get(), QKeySequence::Undo);
    QCOMPARE(listEntries(window.get()), QStringList{abc[2]});
    QCOMPARE(readFile("profiles/Q.txt"), profileBytes({abc[2]}));
    DRIVE(driver_, combo->setCurrentText("P"));
    press(window.get(), QKeySequence::Undo);
    QCOMPARE(listEntries(window.get()), QStringList{abc[1]});
    QCOMPARE(readFile("profiles/P.txt"), profileBytes({abc[1]}));
}

QTEST_MAIN(LaunchListTest)
#include "tst_launch_list.moc"
