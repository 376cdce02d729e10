// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The launch list as a screen reader finds it, through Qt's accessibility: its rows read as
// shown, and the current row is the focus only while the list has the keyboard focus, so that a
// button that has it is never focused beside a row. The events a screen reader hears, which Qt
// sends only where a platform's accessibility runs, are checked through AT-SPI during a real run
// by tests/e2e/atspi_run.py.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace test_support;


class ListAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void rowsReadAsShown();
    void onlyTheFocusedControlIsFocused_data();
    void onlyTheFocusedControlIsFocused();

  private:
    std::unique_ptr<MultiProfileLauncher> makeWindow();

    std::unique_ptr<ScratchDir> scratch_;
    QStringList entries_;
    ModalDriver driver_;
};

void ListAccessibilityTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    entries_.clear();
    QByteArray profile;
    for (const char *name : {"one", "two", "three"}) {
        entries_.append(systemPath(touch(scratch_->filePath(QString("apps/") + name))));
        profile += entries_.last().toUtf8() + kProfileLineEnd;
    }
    QVERIFY(writeFile("profiles/P.txt", profile));
}

void ListAccessibilityTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> ListAccessibilityTest::makeWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); }))
        return nullptr;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void ListAccessibilityTest::rowsReadAsShown()
{
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(list);
    QVERIFY(access);
    QCOMPARE(access->role(), QAccessible::List);
    QCOMPARE(access->text(QAccessible::Name), QString("Programs to start"));
    QCOMPARE(access->childCount(), entries_.size());
    for (int row = 0; row < entries_.size(); ++row) {
        QAccessibleInterface *item = access->child(row);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), entries_[row]);
        QCOMPARE(item->parent(), access);
        QCOMPARE(access->indexOfChild(item), row);
        // The same row is the same object each time it is asked for.
        QCOMPARE(access->child(row), item);
        QVERIFY(item->state().selectable);
        const QRect rect = list->visualItemRect(list->item(row));
        QCOMPARE(item->rect().topLeft(), list->viewport()->mapToGlobal(rect.topLeft()));
        QCOMPARE(access->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    // Selecting a row through its action makes it the current entry, as a click does.
    QAccessibleActionInterface *action = access->child(2)->actionInterface();
    QVERIFY(action);
    action->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(access->child(2)->state().selected);
    // An entry removed takes its row with it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(access->childCount(), 2);
    QCOMPARE(access->child(1)->text(QAccessible::Name), entries_[1]);
    QCOMPARE(access->child(2), nullptr);
}

void ListAccessibilityTest::onlyTheFocusedControlIsFocused_data()
{
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus
    QTest::newRow("the list") << "list";
    QTest::newRow("a button, after the list") << "Add EXE(s)";
    QTest::newRow("the delay, after the list") << "delay";
}

void ListAccessibilityTest::onlyTheFocusedControlIsFocused()
{
    QFETCH(QString, focus);
    auto window = makeWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    list->setFocus();
    list->setCurrentRow(0);
    QWidget *focused = list;
    if (focus == "delay")
        focused = delaySpin(window.get());
    else if (focus != "list")
        focused = button(window.get(), focus);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    // The next entry made current, as a run marks it.
    list->setCurrentRow(1);
    const bool inList = focused == list;

    // One object focused: the current row while the list has the focus, else the control.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(list);
    QStringList focusedNow;
    if (access->state().focused)
        focusedNow.append("the list");
    for (int row = 0; row < access->childCount(); ++row) {
        if (access->child(row)->state().focused)
            focusedNow.append("row " + QString::number(row));
    }
    if (!inList && QAccessible::queryAccessibleInterface(focused)->state().focused)
        focusedNow.append(focus);
    QCOMPARE(focusedNow, QStringList{inList ? "row 1" : focus});
    QCOMPARE(access->focusChild(), inList ? access->child(1) : nullptr);
}

QTEST_MAIN(ListAccessibilityTest)
#include "tst_list_accessibility.moc"
