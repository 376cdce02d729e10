// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Drag and drop on the launch list, through the real window: files dropped from outside (Qt's
// drag events sent to the list's viewport, as the window system delivers them) are added where
// they are dropped, in the drop's order and without duplicates, and saved; what is not a file is
// told in one box; a drop is taken as a copy or a link, never as a move; an entry dragged inside
// the list moves, and is saved. Neither while a run goes on.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"
#include "window/launch_list_widget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <optional>

using namespace test_support;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The bytes a profile holding entries must have on disk.
QByteArray profileBytes(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + kProfileLineEnd;
    return bytes;
}

// How a drag went: whether the list took it on entering, moving and dropping, and with which
// action.
struct DragOutcome {
    bool entered = false;
    bool moved = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Where a drop goes on the list: "upper N" or "lower N", the upper or lower half of row N, or
// "below" the last entry.
QPoint dropPoint(QListWidget *list, const QString &where)
{
    if (where == "below")
        return QPoint(list->viewport()->width() / 2, list->viewport()->height() - 2);
    const QStringList words = where.split(' ');
    const QRect rect = list->visualItemRect(list->item(words[1].toInt()));
    const int quarter = rect.height() / 4;
    return QPoint(rect.center().x(),
                  words[0] == "upper" ? rect.top() + quarter : rect.bottom() - quarter);
}

// Sends a drag of data to the list's viewport as the window system does: it enters, moves to
// pos, and drops there. No drop when it was refused on moving. The action it proposes follows
// from modifiers, as for a person's drag.
DragOutcome dragOnto(QListWidget *list, const QPoint &pos, const QMimeData *data,
                     Qt::DropActions possible, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    DragOutcome outcome;
    QWidget *viewport = list->viewport();
    QDragEnterEvent enter(pos, possible, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &enter);
    outcome.entered = enter.isAccepted();
    if (!outcome.entered)
        return outcome;
    QDragMoveEvent move(pos, possible, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &move);
    outcome.moved = move.isAccepted();
    if (!outcome.moved) {
        // The pointer goes elsewhere.
        QCursor::setPos(viewport->mapToGlobal(QPoint(-20, -20)));
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return outcome;
    }
    QDropEvent drop(pos, possible, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &drop);
    outcome.dropped = drop.isAccepted();
    outcome.action = drop.dropAction();
    // The window takes what was dropped from the event loop, once the drop is over.
    QCoreApplication::sendPostedEvents(list, QEvent::MetaCall);
    return outcome;
}

// Drags the entry at row from of list and lets it go at to (the viewport's coordinates). The
// platform's drag loop, which the offscreen platform lacks, is left out: the drag events it
// would send, with what the list gives its drags, go to the viewport.
DragOutcome dragRow(QListWidget *list, int from, const QPoint &to)
{
    auto *launch = qobject_cast<LaunchListWidget *>(list);
    if (!launch)
        return DragOutcome();
    // Pressed on it first, which makes it current and selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(from)).center());
    const QScopedPointer<QMimeData> data(launch->entry_drag_data(from));
    return dragOnto(list, to, data.get(), Qt::MoveAction | Qt::CopyAction);
}

QMimeData *uriList(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

QList<QUrl> localUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

} // namespace

class ListDropsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void filesAreAddedWhereDropped_data();
    void filesAreAddedWhereDropped();
    void whatIsNotAFileIsTold_data();
    void whatIsNotAFileIsTold();
    void pathsAProfileCannotKeepAreRefused();
    void aDropIsACopyOrALink_data();
    void aDropIsACopyOrALink();
    void aMoveIsRefusedAndTold_data();
    void aMoveIsRefusedAndTold();
    void applicationsFromTheMenuAreAdded_data();
    void applicationsFromTheMenuAreAdded();
    void otherDataIsRefused();
    void aLongListScrollsUnderADrag();
    void withoutProfileADropMakesOneFirst_data();
    void withoutProfileADropMakesOneFirst();

    void draggedEntryMoves_data();
    void draggedEntryMoves();

    void entriesOfOtherDragsAreRefused_data();
    void entriesOfOtherDragsAreRefused();

    void nothingIsDroppedOrDraggedDuringARun();

  private:
    // A shown window over the profile P holding entries (no profile when noProfile).
    std::unique_ptr<MultiProfileLauncher> makeWindow(const QStringList &entries,
                                                     bool noProfile = false);
    // The program files named, in the scratch directory, by absolute path as the system writes
    // paths (as a drop adds them).
    QStringList programs(const QStringList &names);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void ListDropsTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void ListDropsTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ListDropsTest::makeWindow(const QStringList &entries,
                                                                bool noProfile)
{
    if (!noProfile && !writeFile("profiles/P.txt", profileBytes(entries)))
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

QStringList ListDropsTest::programs(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(systemPath(touch(scratch_->filePath("apps/" + name))));
    return paths;
}

void ListDropsTest::filesAreAddedWhereDropped_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("expected");
    // Those dropped that were listed already, as the "Not Added" box names them, and the entry
    // current after the drop (none: not checked).
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("current");
    const QStringList abc = {"a", "b", "c"};
    const QStringList none;
    QTest::newRow("upper half of the first")
        << abc << QStringList{"x"} << "upper 0" << QStringList{"x", "a", "b", "c"} << none
        << QString();
    QTest::newRow("lower half of the first")
        << abc << QStringList{"x"} << "lower 0" << QStringList{"a", "x", "b", "c"} << none
        << QString();
    QTest::newRow("upper half of the last") << abc << QStringList{"x"} << "upper 2"
                                            << QStringList{"a", "b", "x", "c"} << none << QString();
    QTest::newRow("lower half of the last") << abc << QStringList{"x"} << "lower 2"
                                            << QStringList{"a", "b", "c", "x"} << none << QString();
    QTest::newRow("below the last") << abc << QStringList{"x"} << "below"
                                    << QStringList{"a", "b", "c", "x"} << none << QString();
    QTest::newRow("onto an empty list") << QStringList() << QStringList{"x", "y"} << "below"
                                        << QStringList{"x", "y"} << none << QString();
    QTest::newRow("several, in the drop's order")
        << abc << QStringList{"z", "x", "y"} << "lower 1"
        << QStringList{"a", "b", "z", "x", "y", "c"} << none << QString();
    QTest::newRow("those listed are left out")
        << abc << QStringList{"c", "x", "a", "x", "y"} << "upper 1"
        << QStringList{"a", "x", "y", "b", "c"} << QStringList{"c", "a"} << "c";
    QTest::newRow("all listed: the list stays")
        << abc << QStringList{"b", "a"} << "upper 0" << abc << QStringList{"b", "a"} << "b";
    QTest::newRow("one, listed: shown, with no box")
        << abc << QStringList{"c"} << "upper 0" << abc << none << "c";
    QTest::newRow("a script, a desktop entry, a shortcut")
        << abc << QStringList{"run.sh", "tool.desktop", "tool.lnk"} << "below"
        << QStringList{"a", "b", "c", "run.sh", "tool.desktop", "tool.lnk"} << none << QString();
}

void ListDropsTest::filesAreAddedWhereDropped()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, dropped);
    QFETCH(QString, where);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, told);
    QFETCH(QString, current);
    auto window = makeWindow(programs(listed));
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    const QScopedPointer<QMimeData> data(uriList(localUrls(programs(dropped))));

    if (!told.isEmpty()) {
        QStringList lines;
        for (const QString &path : programs(told))
            lines.append("'" + path + "'");
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they are in the list already:\n" +
                                  lines.join('\n'));
    }
    DragOutcome outcome;
    DRIVE(driver_, outcome = dragOnto(list, dropPoint(list, where), data.get(),
                                      Qt::CopyAction | Qt::MoveAction | Qt::LinkAction));
    QVERIFY(outcome.dropped);
    QCOMPARE(outcome.action, Qt::CopyAction);
    QCOMPARE(listEntries(window.get()), programs(expected));
    // Saved, as Add EXE(s) saves.
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(programs(expected)));
    // A file dropped that was listed: its entry is current, selected and in view.
    if (!current.isEmpty()) {
        QCOMPARE(list->currentRow(), programs(expected).indexOf(programs({current}).first()));
        QVERIFY(list->currentItem()->isSelected());
        QCOMPARE(list->selectedItems().size(), 1);
        const QRect shown = list->visualItemRect(list->currentItem());
        QVERIFY(shown.top() >= 0 && shown.bottom() < list->viewport()->height());
    }

    // The whole drop is one step for Undo.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    DRIVE(driver_, QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier));
    QCOMPARE(listEntries(window.get()), programs(listed));
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(programs(listed)));
}

void ListDropsTest::whatIsNotAFileIsTold_data()
{
    QTest::addColumn<QStringList>("dropped"); // "file:", "folder:", "missing:" or a URL
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("told"); // as the box quotes them
    // The listed file "a" among those dropped, told in the same box, first.
    QTest::addColumn<bool>("listedTold");
    QTest::newRow("a folder, a missing file, a web page, among files")
        << QStringList{"file:x", "folder:tools", "missing:gone", "https://example.org/app.exe",
                       "file:y"}
        << QStringList{"x", "y"}
        << QStringList{"folder:tools", "missing:gone", "'https://example.org/app.exe'"} << false;
    QTest::newRow("only a folder")
        << QStringList{"folder:tools"} << QStringList() << QStringList{"folder:tools"} << false;
    QTest::newRow("a file of another machine")
        << QStringList{"sftp://host/bin/app"} << QStringList()
        << QStringList{"'sftp://host/bin/app'"} << false;
    QTest::newRow("a listed file and a folder, among files")
        << QStringList{"file:x", "file:a", "folder:tools"} << QStringList{"x"}
        << QStringList{"folder:tools"} << true;
}

void ListDropsTest::whatIsNotAFileIsTold()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, added);
    QFETCH(QStringList, told);
    QFETCH(bool, listedTold);
    const QStringList listed = programs({"a"});
    auto window = makeWindow(listed);
    QVERIFY(window);
    QVERIFY(QDir().mkpath(scratch_->filePath("apps/tools")));
    const auto local = [&](const QString &item) {
        const QString name = item.section(':', 1);
        return item.startsWith("file:") ? touch(scratch_->filePath("apps/" + name))
                                        : scratch_->filePath("apps/" + name);
    };
    QList<QUrl> urls;
    for (const QString &item : dropped)
        urls.append(item.contains("://") ? QUrl(item) : QUrl::fromLocalFile(local(item)));
    QStringList lines;
    for (const QString &item : told)
        lines.append(item.startsWith('\'') ? item : "'" + systemPath(local(item)) + "'");
    const QScopedPointer<QMimeData> data(uriList(urls));

    const QString listedText =
        "Not added, since they are in the list already:\n'" + listed[0] + "'\n\n";
    driver_.expectMessage(QMessageBox::Warning, "Not Added",
                          (listedTold ? listedText : QString()) +
                              "Not added, since they are not files:\n" + lines.join('\n'));
    QListWidget *list = launchList(window.get());
    DRIVE(driver_, dragOnto(list, dropPoint(list, "below"), data.get(), Qt::CopyAction));
    QCOMPARE(listEntries(window.get()), listed + programs(added));
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(listed + programs(added)));
}

void ListDropsTest::pathsAProfileCannotKeepAreRefused()
{
#ifdef _WIN32
    QSKIP("Windows names no file with a line break or white space at its end");
#endif
    const QStringList listed = programs({"a"});
    auto window = makeWindow(listed);
    QVERIFY(window);
    const QStringList dropped = programs({"two\nlines", "y", "space at the end "});
    const QScopedPointer<QMimeData> data(uriList(localUrls(dropped)));
    // As Add EXE(s) tells it: the line break would split the path, the space be trimmed away.
    driver_.expectMessage(QMessageBox::Warning, "Unsupported Path",
                          "These files cannot be kept in a profile, because their paths hold a "
                          "line break or begin or end with white space:\n" +
                              dropped[0] + "\n" + dropped[2]);
    QListWidget *list = launchList(window.get());
    DRIVE(driver_, dragOnto(list, dropPoint(list, "below"), data.get(), Qt::CopyAction));
    QCOMPARE(listEntries(window.get()), listed + QStringList{dropped[1]});
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(listed + QStringList{dropped[1]}));
}

void ListDropsTest::aDropIsACopyOrALink_data()
{
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("taken"); // Qt::IgnoreAction: refused
    const int all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("a plain drag") << all << int(Qt::NoModifier) << int(Qt::CopyAction);
    QTest::newRow("Ctrl: a copy") << all << int(Qt::ControlModifier) << int(Qt::CopyAction);
    QTest::newRow("Ctrl+Shift: a link")
        << all << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::LinkAction);
    QTest::newRow("Shift proposes a move: copied")
        << all << int(Qt::ShiftModifier) << int(Qt::CopyAction);
    QTest::newRow("Shift, a move or a link: linked")
        << int(Qt::MoveAction | Qt::LinkAction) << int(Qt::ShiftModifier) << int(Qt::LinkAction);
    QTest::newRow("a move only: refused")
        << int(Qt::MoveAction) << int(Qt::NoModifier) << int(Qt::IgnoreAction);
}

void ListDropsTest::aDropIsACopyOrALink()
{
    QFETCH(int, possible);
    QFETCH(int, modifiers);
    QFETCH(int, taken);
    const QStringList listed = programs({"a", "b"});
    auto window = makeWindow(listed);
    QVERIFY(window);
    const QByteArray before = readFile("profiles/P.txt");
    QListWidget *list = launchList(window.get());
    const QStringList dropped = programs({"x"});
    const QScopedPointer<QMimeData> data(uriList(localUrls(dropped)));

    DragOutcome outcome;
    DRIVE(driver_, outcome = dragOnto(list, dropPoint(list, "upper 1"), data.get(),
                                      Qt::DropActions(possible), Qt::KeyboardModifiers(modifiers)));
    if (taken == Qt::IgnoreAction) {
        // Refused where the drag's source hears it: on each move.
        QVERIFY(!outcome.moved);
        QCOMPARE(listEntries(window.get()), listed);
        QCOMPARE(readFile("profiles/P.txt"), before);
    } else {
        QVERIFY(outcome.entered && outcome.moved && outcome.dropped);
        QCOMPARE(int(outcome.action), taken);
        QCOMPARE(listEntries(window.get()), QStringList({listed[0], dropped[0], listed[1]}));
    }
    // The file dropped is where it was.
    QVERIFY(QFileInfo(dropped[0]).isFile());
}

void ListDropsTest::aMoveIsRefusedAndTold_data()
{
    QTest::addColumn<bool>("shiftFirst"); // Shift held before entering; else pressed over it
    QTest::addColumn<QString>("end");     // how the drag ends
    QTest::addColumn<bool>("told");       // in the "Not Added" box
    QTest::newRow("let go: a source that leaves where refused (GTK's file managers)")
        << true << "leave over the list" << true;
    QTest::newRow("Shift pressed over the list, let go: a source that drops where refused")
        << false << "drop" << true;
    QTest::newRow("Shift pressed over the list, let go: a source that leaves where refused")
        << false << "leave over the list" << true;
    QTest::newRow("the pointer goes elsewhere") << true << "leave elsewhere" << false;
}

void ListDropsTest::aMoveIsRefusedAndTold()
{
    QFETCH(bool, shiftFirst);
    QFETCH(QString, end);
    QFETCH(bool, told);
    const QStringList listed = programs({"a", "b"});
    auto window = makeWindow(listed);
    QVERIFY(window);
    const QByteArray before = readFile("profiles/P.txt");
    QListWidget *list = launchList(window.get());
    QWidget *viewport = list->viewport();
    const QStringList dropped = programs({"x", "y"});
    const QScopedPointer<QMimeData> data(uriList(localUrls(dropped)));
    const QPoint pos = dropPoint(list, "upper 1");

    // A Shift-drag from a file manager offers only a move (GTK's offer no other action then):
    // refused on every move, whose answer the drag's source shows, with the forbidden cursor.
    const Qt::DropActions entering =
        shiftFirst ? Qt::MoveAction : Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(pos, entering, data.get(), Qt::LeftButton,
                          shiftFirst ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(!move.isAccepted());
    if (told)
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they were dragged to be moved; drag them without "
                              "Shift to add them:\n'" +
                                  dropped[0] + "'\n'" + dropped[1] + "'");
    QCursor::setPos(viewport->mapToGlobal(end == "leave elsewhere" ? QPoint(-20, pos.y()) : pos));
    DRIVE(driver_, {
        if (end == "drop") {
            QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(viewport, &drop);
            QVERIFY(!drop.isAccepted());
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
        }
        QCoreApplication::sendPostedEvents(list, QEvent::MetaCall);
    });
    QCOMPARE(listEntries(window.get()), listed);
    QCOMPARE(readFile("profiles/P.txt"), before);
    // Never moved.
    for (const QString &file : dropped)
        QVERIFY(QFileInfo(file).isFile());
}

void ListDropsTest::applicationsFromTheMenuAreAdded_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("entries"); // desktop entries written, in the scratch folder
    QTest::addColumn<QString>("added");       // the entry added; empty: none, and told so

    // XDG_DATA_HOME is home, XDG_DATA_DIRS first:second.
    const QString bulk = "menu://applications/Accessories/thunar-bulk-rename.desktop";
    QTest::newRow("from the data folders")
        << bulk << QStringList{"second/applications/thunar-bulk-rename.desktop"}
        << "second/applications/thunar-bulk-rename.desktop";
    QTest::newRow("the first data folder's before the second's")
        << bulk
        << QStringList{"first/applications/thunar-bulk-rename.desktop",
                       "second/applications/thunar-bulk-rename.desktop"}
        << "first/applications/thunar-bulk-rename.desktop";
    QTest::newRow("the user's own before the data folders'")
        << bulk
        << QStringList{"home/applications/thunar-bulk-rename.desktop",
                       "first/applications/thunar-bulk-rename.desktop"}
        << "home/applications/thunar-bulk-rename.desktop";
    QTest::newRow("from a category within a category, its name escaped")
        << "menu://applications/System/Terminal%20Emulators/my%20term.desktop"
        << QStringList{"second/applications/my term.desktop"}
        << "second/applications/my term.desktop";
    QTest::newRow("an application no folder holds")
        << bulk << QStringList{"first/applications/other.desktop"} << "";
    QTest::newRow("a menu that is not the applications'")
        << "menu://settings/Accessories/thunar-bulk-rename.desktop"
        << QStringList{"first/applications/thunar-bulk-rename.desktop"} << "";
    QTest::newRow("a category, not an application")
        << "menu://applications/Accessories" << QStringList{"first/applications/Accessories"} << "";
}

void ListDropsTest::applicationsFromTheMenuAreAdded()
{
    // The applications folders of freedesktop desktops, whose file managers offer menu://.
    if (QSysInfo::productType() == "windows")
        QSKIP("no freedesktop applications folders on Windows");
    QFETCH(QString, url);
    QFETCH(QStringList, entries);
    QFETCH(QString, added);
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    const auto restore = qScopeGuard([&]() {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    });
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_->filePath("home")));
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(scratch_->filePath("first") + ":" + scratch_->filePath("second")));
    for (const QString &entry : entries)
        QVERIFY(writeFile(scratch_->filePath(entry),
                          "[Desktop Entry]\nType=Application\nName=Bulk Rename\nExec=true\n"));
    const QStringList listed = programs({"a"});
    auto window = makeWindow(listed);
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    const QScopedPointer<QMimeData> data(uriList({QUrl(url)}));

    const QStringList after =
        added.isEmpty() ? listed : listed + QStringList{systemPath(scratch_->filePath(added))};
    if (added.isEmpty())
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they are not files:\n'" +
                                  QUrl(url).toDisplayString() + "'");
    DragOutcome outcome;
    DRIVE(driver_, outcome = dragOnto(list, dropPoint(list, "below"), data.get(),
                                      Qt::CopyAction | Qt::MoveAction | Qt::LinkAction));
    QVERIFY(outcome.dropped);
    QCOMPARE(listEntries(window.get()), after);
    QCOMPARE(readFile("profiles/P.txt"), profileBytes(after));
}

void ListDropsTest::otherDataIsRefused()
{
    const QStringList listed = programs({"a"});
    auto window = makeWindow(listed);
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    QMimeData text;
    text.setText(programs({"x"})[0]);
    const DragOutcome outcome = dragOnto(list, dropPoint(list, "below"), &text, Qt::CopyAction);
    QVERIFY(!outcome.entered);
    QCOMPARE(listEntries(window.get()), listed);
}

void ListDropsTest::aLongListScrollsUnderADrag()
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names.append(QString("p%1").arg(i));
    auto window = makeWindow(programs(names));
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    QScrollBar *bar = list->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    const QScopedPointer<QMimeData> data(uriList(localUrls(programs({"x"}))));
    // Resting near the bottom edge: the list scrolls on towards its end.
    const QPoint nearBottom(list->viewport()->width() / 2, list->viewport()->height() - 3);
    QCursor::setPos(list->viewport()->mapToGlobal(nearBottom));
    QDragEnterEvent enter(nearBottom, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(nearBottom, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 20000);
    QDragLeaveEvent leave;
    QApplication::sendEvent(list->viewport(), &leave);
    // Once the drag has left, the list stays where it is.
    const int scrolled = bar->value();
    QTest::qWait(300);
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(listEntries(window.get()), programs(names));
}

void ListDropsTest::withoutProfileADropMakesOneFirst_data()
{
    // What is dropped ("files", or "a folder", which names no file to add), and the name typed
    // in New Profile's dialog (none: cancelled).
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::newRow("named") << "files" << std::optional<QString>("Kept");
    QTest::newRow("cancelled") << "files" << std::optional<QString>();
    QTest::newRow("nothing to add: no name asked for") << "a folder" << std::optional<QString>();
}

void ListDropsTest::withoutProfileADropMakesOneFirst()
{
    QFETCH(QString, dropped);
    QFETCH(std::optional<QString>, name);
    auto window = makeWindow({}, true);
    QVERIFY(window);
    QVERIFY(profileCombo(window.get())->currentText().isEmpty());
    QListWidget *list = launchList(window.get());
    const QStringList files = programs({"x", "y"});
    const QString folder = scratch_->filePath("apps");
    const QScopedPointer<QMimeData> data(
        uriList(localUrls(dropped == "files" ? files : QStringList{folder})));
    if (dropped == "files")
        driver_.expectInput("New Profile", "Enter profile name:", name);
    else
        driver_.expectMessage(QMessageBox::Warning, "Not Added",
                              "Not added, since they are not files:\n'" + systemPath(folder) + "'");
    DRIVE(driver_, dragOnto(list, dropPoint(list, "below"), data.get(), Qt::CopyAction));
    const QStringList left =
        QDir("profiles").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (name) {
        // Into the new profile, current now.
        QCOMPARE(profileCombo(window.get())->currentText(), *name);
        QCOMPARE(listEntries(window.get()), files);
        QCOMPARE(readFile("profiles/" + *name + ".txt"), profileBytes(files));
        QCOMPARE(left, QStringList{*name + ".txt"});
    } else {
        // Nothing shown that no file holds, and nothing made.
        QCOMPARE(profileCombo(window.get())->currentText(), QString());
        QCOMPARE(list->count(), 0);
        QCOMPARE(left, QStringList());
    }
}

void ListDropsTest::draggedEntryMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("current");
    QTest::newRow("first below the last") << 0 << "below" << QStringList{"b", "c", "d", "a"} << 3;
    QTest::newRow("first to the lower half of the second")
        << 0 << "lower 1" << QStringList{"b", "a", "c", "d"} << 1;
    QTest::newRow("last to the top") << 3 << "upper 0" << QStringList{"d", "a", "b", "c"} << 0;
    QTest::newRow("third to the upper half of the second")
        << 2 << "upper 1" << QStringList{"a", "c", "b", "d"} << 1;
    QTest::newRow("onto itself: no move") << 1 << "lower 1" << QStringList{"a", "b", "c", "d"} << 1;
    QTest::newRow("just below itself: no move")
        << 1 << "upper 2" << QStringList{"a", "b", "c", "d"} << 1;
}

void ListDropsTest::draggedEntryMoves()
{
    QFETCH(int, from);
    QFETCH(QString, where);
    QFETCH(QStringList, order);
    QFETCH(int, current);
    const QStringList abcd = programs({"a", "b", "c", "d"});
    // A comment line, which the list does not show, belongs to the entry before it and moves
    // with it.
    const QString kept = "# after a";
    const auto fileOf = [&](const QStringList &names) {
        QByteArray bytes;
        for (const QString &name : names) {
            bytes += programs({name})[0].toUtf8() + kProfileLineEnd;
            if (name == "a")
                bytes += kept.toUtf8() + kProfileLineEnd;
        }
        return bytes;
    };
    QVERIFY(writeFile("profiles/P.txt", fileOf({"a", "b", "c", "d"})));
    auto window = makeWindow(QStringList(), true);
    QVERIFY(window);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QListWidget *list = launchList(window.get());
    QCOMPARE(listEntries(window.get()), abcd);
    const QByteArray before = readFile("profiles/P.txt");

    DragOutcome outcome;
    DRIVE(driver_, outcome = dragRow(list, from, dropPoint(list, where)));
    QVERIFY(outcome.entered && outcome.moved && outcome.dropped);
    QCOMPARE(outcome.action, Qt::MoveAction);
    QCOMPARE(listEntries(window.get()), programs(order));
    QCOMPARE(list->currentRow(), current);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(current)});
    QCOMPARE(list->currentItem()->text(), abcd[from]);
    QCOMPARE(readFile("profiles/P.txt"), fileOf(order));
    if (programs(order) == abcd) {
        // No move, no step to undo: Ctrl+Z leaves the list as it is.
        DRIVE(driver_, QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier));
        QCOMPARE(readFile("profiles/P.txt"), before);
        QCOMPARE(listEntries(window.get()), abcd);
        return;
    }

    // One step for Undo, and for Redo.
    DRIVE(driver_, QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier));
    QCOMPARE(listEntries(window.get()), abcd);
    QCOMPARE(readFile("profiles/P.txt"), before);
    QCOMPARE(list->currentRow(), from);
    DRIVE(driver_, QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier));
    QCOMPARE(listEntries(window.get()), programs(order));
    QCOMPARE(readFile("profiles/P.txt"), fileOf(order));
    QCOMPARE(list->currentRow(), current);
}

void ListDropsTest::entriesOfOtherDragsAreRefused_data()
{
    QTest::addColumn<QString>("whose");
    QTest::newRow("another window's list") << "another window";
    QTest::newRow("an entry moved since the drag began") << "moved";
    QTest::newRow("an entry removed since the drag began") << "removed";
}

void ListDropsTest::entriesOfOtherDragsAreRefused()
{
    QFETCH(QString, whose);
    const QStringList abc = programs({"a", "b", "c"});
    auto window = makeWindow(abc);
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    std::unique_ptr<MultiProfileLauncher> other;
    QScopedPointer<QMimeData> data;
    if (whose == "another window") {
        other = makeWindow(abc);
        QVERIFY(other);
        data.reset(qobject_cast<LaunchListWidget *>(launchList(other.get()))->entry_drag_data(0));
    } else {
        data.reset(qobject_cast<LaunchListWidget *>(list)->entry_drag_data(2));
        list->setCurrentRow(2);
        if (whose == "moved")
            DRIVE(driver_, button(window.get(), "Move Up")->click());
        else
            DRIVE(driver_, button(window.get(), "Remove Selected EXE")->click());
    }
    const QStringList shown = listEntries(window.get());
    const QByteArray before = readFile("profiles/P.txt");
    DragOutcome outcome;
    DRIVE(driver_, outcome = dragOnto(list, dropPoint(list, "upper 0"), data.get(),
                                      Qt::MoveAction | Qt::CopyAction));
    QVERIFY(!outcome.entered);
    QCOMPARE(listEntries(window.get()), shown);
    QCOMPARE(readFile("profiles/P.txt"), before);
}

void ListDropsTest::nothingIsDroppedOrDraggedDuringARun()
{
#ifdef _WIN32
    QSKIP("the programs of this run are shell scripts");
#endif
    // Two programs a minute apart: the run waits for the second while the list is tried.
    QStringList listed;
    for (const char *name : {"one", "two"}) {
        listed.append(scratch_->filePath(QString("apps/") + name));
        QVERIFY(writeScript(listed.last(), "#!/bin/sh\nexit 0\n"));
    }
    auto window = makeWindow(listed);
    QVERIFY(window);
    delaySpin(window.get())->setValue(60);
    // The profile keeps its delay once the spin box has rested, before the run.
    QTRY_COMPARE(readFile("profiles/P.txt"), delayLine(60) + profileBytes(listed));
    QListWidget *list = launchList(window.get());
    const QByteArray before = readFile("profiles/P.txt");
    const QScopedPointer<QMimeData> data(uriList(localUrls(programs({"x"}))));
    QAbstractButton *run = button(window.get(), "Run EXEs with Delay");

    DragOutcome dropped;
    DragOutcome dragged;
    bool tried = false;
    QTimer::singleShot(200, this, [&]() {
        tried = true;
        // The list may be left enabled during a run, to be scrolled and read: the window itself
        // must refuse the changes.
        list->setEnabled(true);
        dropped = dragOnto(list, dropPoint(list, "below"), data.get(), Qt::CopyAction);
        dragged = dragRow(list, 0, dropPoint(list, "below"));
        window->add_dropped_files(0, data->urls());
        window->move_entry(0, 2);
        QTest::mouseClick(run, Qt::LeftButton);
    });
    DRIVE(driver_, window->run_exes_with_delay());
    QVERIFY(tried);
    QVERIFY(!dropped.entered);
    QVERIFY(!dragged.entered);
    QCOMPARE(listEntries(window.get()), listed);
    QCOMPARE(readFile("profiles/P.txt"), before);

    // Once the run is over, the list takes drops again.
    DRIVE(driver_, dropped = dragOnto(list, dropPoint(list, "below"), data.get(), Qt::CopyAction));
    QVERIFY(dropped.dropped);
    QCOMPARE(listEntries(window.get()), listed + programs({"x"}));
}

QTEST_MAIN(ListDropsTest)
#include "tst_list_drops.moc"
