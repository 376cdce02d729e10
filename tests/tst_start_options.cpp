// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The Start Options dialog of an entry, opened from the entry's menu of the real window: what it
// shows of the entry's options line, what each choice writes to the profile file, Cancel and an
// OK that changed nothing, Undo and Redo of the edit with the file's bytes after each, the
// choices disabled for an entry that brings its own start, the wait disabled with its reason
// where windows cannot be told apart, the split of the arguments, its keyboard use, and the
// options in the entry's tool tip.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace test_support;

namespace {

// Drives the real launcher window over a scratch profile of three programs and judges each edit
// mainly by the bytes of profiles/P.txt, then by the list and its tool tips. A test builds its
// window with makeWindow and reaches the dialog through openOptions, which runs the test's handler
// while the modal dialog is up. In the handler, controlsOf finds the controls by the text a person
// reads, and setChoices and shownChoices carry values in and out as Choices. A handler reports
// through its list of failures, and the test itself checks the file once the dialog has closed.
// The tests share the scratch folder, the three paths and the display variables, which init sets
// before a window is made and cleanup takes down.
const char kMenuItem[] = "Start &Options…";

// The choices of the dialog, as a person reads or sets them; a choice not given is left as it
// is when set.
struct Choices {
    // An empty optional is not the same as -1: setChoices leaves the spin box alone for the first
    // and sets it to -1 for the second, which takes an entry's own pause away.
    std::optional<int> pause; // -1: "As the profile"
    std::optional<bool> wait;
    std::optional<int> waitLimit;
    std::optional<bool> skip;
    // QString() here is a given value, not a missing one: it clears the field, while {} leaves the
    // field's text alone. The same holds for the folder.
    std::optional<QString> arguments;
    std::optional<QString> folder;
};

bool onWindows()
{
    // Asked at run time rather than by the preprocessor, so the expectations for every platform
    // are compiled everywhere.
    return QSysInfo::productType() == "windows";
}

QByteArray line(const QString &text)
{
    // The line end is the profile format's own constant, so the comparisons of whole files hold
    // whatever bytes it has.
    return text.toUtf8() + kProfileLineEnd;
}

// A control of dialog found by the text of its label, as a person finds it (the label's buddy).
template <class Control> Control *labelled(QWidget *dialog, const QString &label)
{
    // The text must match exactly, with the ampersand of its key. The first label that matches
    // decides: if its buddy is missing or of another type, the cast gives null and no further
    // label is tried.
    for (QLabel *candidate : dialog->findChildren<QLabel *>()) {
        if (candidate->text() == label)
            return qobject_cast<Control *>(candidate->buddy());
    }
    return nullptr;
}

QCheckBox *checkBox(QWidget *dialog, const QString &text)
{
    // The ampersand counts here too, so a box whose key was moved to another letter is not found.
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

struct Controls {
    QSpinBox *pause = nullptr;
    QCheckBox *wait = nullptr;
    QSpinBox *waitLimit = nullptr;
    QCheckBox *skip = nullptr;
    QLineEdit *arguments = nullptr;
    QLineEdit *folder = nullptr;
    QPushButton *browse = nullptr;
    QDialogButtonBox *buttons = nullptr;

    // To be asked before the pointers are used: a control that was not found stays null, and
    // shownChoices and setChoices follow the pointers without a check of their own.
    bool complete() const
    {
        return pause && wait && waitLimit && skip && arguments && folder && browse && buttons;
    }
};

Controls controlsOf(QWidget *dialog)
{
    Controls controls;
    controls.pause = labelled<QSpinBox>(dialog, "&Pause after it:");
    controls.wait = checkBox(dialog, "&Wait for its window");
    controls.waitLimit = labelled<QSpinBox>(dialog, "Wait at &most:");
    controls.skip = checkBox(dialog, "&Not when it already runs");
    controls.arguments = labelled<QLineEdit>(dialog, "&Arguments:");
    controls.folder = labelled<QLineEdit>(dialog, "S&tart in:");
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        // The Browse button has no label of its own, so it is found by its own text, ellipsis
        // included.
        if (button->text() == "&Browse…")
            controls.browse = button;
    }
    controls.buttons = dialog->findChild<QDialogButtonBox *>();
    return controls;
}

// What the dialog shows, as Choices (each one given).
Choices shownChoices(const Controls &controls)
{
    // The values are matched to the fields of Choices by position alone, so this order must follow
    // the order of the declaration.
    return {controls.pause->value(),    controls.wait->isChecked(), controls.waitLimit->value(),
            controls.skip->isChecked(), controls.arguments->text(), controls.folder->text()};
}

QString describeChoices(const Choices &c)
{
    // -99 stands for a pause or limit not given, as -1 is a real pause. The two texts go in with
    // one call of arg, so a percent sign and digit typed in the arguments is not taken for the
    // folder's place marker.
    return QString("pause %1, wait %2 (%3 s), skip %4, arguments [%5], folder [%6]")
        .arg(c.pause.value_or(-99))
        .arg(c.wait.value_or(false))
        .arg(c.waitLimit.value_or(-99))
        .arg(c.skip.value_or(false))
        .arg(c.arguments.value_or("?"), c.folder.value_or("?"));
}

bool sameChoices(const Choices &a, const Choices &b)
{
    // Two choices that are both not given are equal, and one not given differs from any value. A
    // null QString equals an empty one, so QString() in a table matches the text of an empty
    // field.
    return a.pause == b.pause && a.wait == b.wait && a.waitLimit == b.waitLimit &&
           a.skip == b.skip && a.arguments == b.arguments && a.folder == b.folder;
}

void setChoices(const Controls &controls, const Choices &choices)
{
    // setValue and setChecked act on disabled controls as well. The row that sets a limit of 45
    // without the wait counts on that, as the limit is disabled there.
    if (choices.pause)
        controls.pause->setValue(*choices.pause);
    if (choices.wait)
        controls.wait->setChecked(*choices.wait);
    if (choices.waitLimit)
        controls.waitLimit->setValue(*choices.waitLimit);
    if (choices.skip)
        controls.skip->setChecked(*choices.skip);
    // Typed, as a person types them.
    if (choices.arguments) {
        // Cleared first, or the keys would be added to the text already there. For an empty choice
        // keyClicks sends nothing, and the clearing alone takes the text back.
        controls.arguments->clear();
        QTest::keyClicks(controls.arguments, *choices.arguments);
    }
    if (choices.folder) {
        controls.folder->clear();
        QTest::keyClicks(controls.folder, *choices.folder);
    }
}

QString plainToolTip(QListWidget *list, int row)
{
    // visualItemRect gives viewport coordinates, so the help event goes to the viewport and not to
    // the list, with the same point mapped to the screen as its global position.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QHelpEvent help(QEvent::ToolTip, centre, list->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(list->viewport(), &help);
    // Waits up to two seconds with events running, as the tip need not be up when sendEvent
    // returns. An empty result means that no tip came.
    if (!QTest::qWaitFor([]() { return QToolTip::isVisible(); }, 2000))
        return QString();
    QString tip = QToolTip::text();
    // A rich text tip is turned into plain text, so the tests compare what a person reads, with
    // line breaks as newlines and no markup or escapes.
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        tip = document.toPlainText();
    }
    // The next call waits for any visible tip, so one left showing could be taken for the answer
    // about another row.
    QToolTip::hideText();
    return tip;
}

// The arguments as the dialog shows the program gets them, as a screen reader hears it.
QString argumentsGiven(QWidget *dialog)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        // The label is known by its accessible name and the split is read from its accessible
        // description, so both have to be set for this to find anything.
        if (accessible &&
            accessible->text(QAccessible::Name) == "Arguments as the program gets them")
            return accessible->text(QAccessible::Description);
    }
    // Equals none of the texts the tests expect, so a missing label turns up in their failure
    // messages instead of passing for an empty answer.
    return "(no such label)";
}

} // namespace

// Lets the test tables hold Choices as a column for addColumn and QFETCH. The macro has to stand
// at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Choices)

class StartOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init and cleanup by name around every test function, and around each row where
    // there is a table, so no row sees the files or variables of the row before.
    void init();
    void cleanup();

    void dialogShowsAndWritesEachChoice_data();
    void dialogShowsAndWritesEachChoice();
    void cancelOrAnOkThatChangedNothingMakesNoEdit_data();
    void cancelOrAnOkThatChangedNothingMakesNoEdit();
    void choicesDisabledForAnEntryThatBringsItsOwn();
    void waitDisabledWithItsReason_data();
    void waitDisabledWithItsReason();
    void argumentsShownAsTheProgramGetsThem_data();
    void argumentsShownAsTheProgramGetsThem();
    void keyboardReachesEveryChoice();
    void toolTipShowsTheOptions_data();
    void toolTipShowsTheOptions();
    void anUnreadableLineIsSaidAndWrittenOver();
    void aFileChangedMeanwhileIsShownNotWrittenOver();

  private:
    // A shown, active window over the profile P: a, b (then the lines afterB) and c, programs of
    // the scratch folder.
    std::unique_ptr<MultiProfileLauncher> makeWindow(const QByteArray &afterB = QByteArray());
    // afterB goes in as raw bytes and must bring its own line ends, which lets a test put a blank
    // line there.
    QByteArray profile(const QByteArray &afterB) const;
    // Opens the menu of row with a right-click and chooses Start Options… by its key, handling
    // the dialog with handler.
    void openOptions(MultiProfileLauncher *window, int row,
                     const std::function<void(QDialog *, QStringList *)> &handler);
    void press(MultiProfileLauncher *window, const QKeySequence &keys);

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
    // The paths of a, b and c, in list order: index 1 is b, the entry that carries the options
    // lines. A test may replace a path, but only before makeWindow, which writes these paths and
    // expects them in the list.
    QStringList entries_;
    QByteArray display_;
    QByteArray wayland_;
    // qgetenv gives an empty value both for a variable that is empty and for one that is not set,
    // so these flags keep the difference for cleanup.
    bool hadDisplay_ = false;
    bool hadWayland_ = false;
};

void StartOptionsTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    entries_.clear();
    for (const char *name : {"a", "b", "c"})
        entries_.append(touch(scratch_->filePath(QString("apps/") + name)));
    // Saved before the variables are overwritten below, since cleanup puts back what is read here.
    hadDisplay_ = qEnvironmentVariableIsSet("DISPLAY");
    hadWayland_ = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    display_ = qgetenv("DISPLAY");
    wayland_ = qgetenv("WAYLAND_DISPLAY");
    // As in an X11 session, where a run can wait for windows, unless a test says otherwise.
    qputenv("DISPLAY", ":99");
    qunsetenv("WAYLAND_DISPLAY");
}

void StartOptionsTest::cleanup()
{
    // Closes one popup at each try: the comma expression closes the active popup and yields false,
    // so the macro tries again until none is left, nested menus included.
    QTRY_VERIFY(!QApplication::activePopupWidget() ||
                (QApplication::activePopupWidget()->close(), false));
    // A variable that was not set is removed again rather than left empty.
    hadDisplay_ ? qputenv("DISPLAY", display_) : qunsetenv("DISPLAY");
    hadWayland_ ? qputenv("WAYLAND_DISPLAY", wayland_) : qunsetenv("WAYLAND_DISPLAY");
    // The windows are locals of the tests and are gone by now, so the folder is not removed under
    // a window that still shows it.
    scratch_.reset();
}

QByteArray StartOptionsTest::profile(const QByteArray &afterB) const
{
    // Lines that follow an entry belong to it, so afterB stands between b and c. With "# dovrant:
    // pause=10" the file reads a, b, the options line, c, and only b has a pause.
    return line(entries_[0]) + line(entries_[1]) + afterB + line(entries_[2]);
}

std::unique_ptr<MultiProfileLauncher> StartOptionsTest::makeWindow(const QByteArray &afterB)
{
    // The profile is written before the window is made, as the list must show it as soon as the
    // window is active. Failures are returned as null because QVERIFY cannot leave a function that
    // returns a value; the callers verify the pointer.
    if (!writeFile("profiles/P.txt", profile(afterB)))
        return nullptr;
    auto window = std::make_unique<MultiProfileLauncher>();
    window->show();
    QApplication::setActiveWindow(window.get());
    // The list must equal the three paths exactly, so this also checks that no line of afterB
    // turns up as a row.
    if (!QTest::qWaitForWindowActive(window.get()) || listEntries(window.get()) != entries_)
        return nullptr;
    return window;
}

void StartOptionsTest::openOptions(MultiProfileLauncher *window, int row,
                                   const std::function<void(QDialog *, QStringList *)> &handler)
{
    QListWidget *list = launchList(window);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // Sent to the native window rather than to the list, so the click takes Qt's usual way to the
    // widget under it. Its point is therefore mapped from the viewport to the window.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      list->viewport()->mapTo(window, at));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *item = menuItem(menu, kMenuItem);
    // Checked before the key is pressed, because a disabled item would open nothing and the driver
    // would have no dialog to handle.
    QVERIFY(item && item->isEnabled());
    // Registered before the key is pressed: the dialog is modal, so the code that opens it does
    // not return until it is closed, and the handler has to run in between.
    driver_.expect("the Start Options dialog", [handler](QWidget *dialog, QStringList *failures) {
        auto *options = qobject_cast<QDialog *>(dialog);
        if (!options || options->windowTitle() != "Start Options") {
            failures->append("expected the Start Options dialog, got " +
                             ModalDriver::describe(dialog));
            // Closed even when it is the wrong dialog, so that its event loop ends and the test
            // can go on to report the failure.
            if (options)
                options->reject();
            return;
        }
        handler(options, failures);
        // A handler that returns early, for instance because a control is missing, leaves the
        // dialog open. Rejecting it here ends the modal loop without making an edit.
        if (options->isVisible())
            options->reject();
    });
    // Its key, as the menu shows it underlined.
    DRIVE(driver_, {
        QTest::keyClick(menu, Qt::Key_O);
        QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    });
    // The menu must be gone before the test goes on, or it would take the keys that are meant for
    // the window.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void StartOptionsTest::press(MultiProfileLauncher *window, const QKeySequence &keys)
{
    // The window may have lost its active state to a dialog, and window shortcuts work only in the
    // active window.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focus = QApplication::focusWidget();
    // Keys go where a person's would, to the widget with the focus, and to the window itself when
    // nothing has it.
    DRIVE(driver_, QTest::keySequence(focus ? focus : window, keys));
}

void StartOptionsTest::dialogShowsAndWritesEachChoice_data()
{
    // Several kept lines are given in one text, parted by a newline. The column shown gives every
    // choice, while chosen gives only those the row sets.
    QTest::addColumn<QString>("before"); // the options line after b, if any
    QTest::addColumn<Choices>("shown");
    QTest::addColumn<Choices>("chosen");
    QTest::addColumn<QStringList>("after"); // the lines after b once OK is chosen

    // What the dialog shows for an entry without options: the profile's delay, and a limit of 30
    // that stands ready although the wait is off.
    const Choices none{-1, false, 30, false, QString(), QString()};
    const QString folder = onWindows() ? "C:\\Work\\Projects" : "/home/me/work";
    // A folder is written in quotes, where a backslash is doubled: C:\Work\Projects is written as
    // C:\\Work\\Projects. The path for other systems has none and is written as it is.
    const QString folderWritten = onWindows() ? "C:\\\\Work\\\\Projects" : "/home/me/work";
    QTest::newRow("a pause of its own") << QString() << none << Choices{10, {}, {}, {}, {}, {}}
                                        << QStringList{"# dovrant: pause=10"};
    // Zero is a choice of its own and is written as pause=0. Only -1 means that no pause is
    // written.
    QTest::newRow("no pause at all")
        << QString() << none << Choices{0, {}, {}, {}, {}, {}} << QStringList{"# dovrant: pause=0"};
    // setValue cuts a number to the range of the spin box, so 3600 reaches the file only if the
    // range goes that far.
    QTest::newRow("the longest pause") << QString() << none << Choices{3600, {}, {}, {}, {}, {}}
                                       << QStringList{"# dovrant: pause=3600"};
    // With its last option gone the whole line goes, and no bare "# dovrant:" is left behind.
    QTest::newRow("back to the profile's delay")
        << "# dovrant: pause=10" << Choices{10, false, 30, false, QString(), QString()}
        << Choices{-1, {}, {}, {}, {}, {}} << QStringList();
    // Only the box is ticked: the 30 in the file is the limit the dialog already showed.
    QTest::newRow("wait for its window, at most 30 s")
        << QString() << none << Choices{{}, true, {}, {}, {}, {}}
        << QStringList{"# dovrant: wait-for-window=30"};
    QTest::newRow("wait for its window, at most 600 s")
        << QString() << none << Choices{{}, true, 600, {}, {}, {}}
        << QStringList{"# dovrant: wait-for-window=600"};
    // The 45 is dropped because the wait is off, so no line is written and the dialog shows 30
    // again when it is next opened.
    QTest::newRow("a limit without the wait is none")
        << QString() << none << Choices{{}, false, 45, {}, {}, {}} << QStringList();
    QTest::newRow("not when it already runs")
        << QString() << none << Choices{{}, {}, {}, true, {}, {}}
        << QStringList{"# dovrant: skip-if-running"};
    // Quotes and backslashes each get a backslash inside the quoted value: --profile "Work" C:\x
    // is written as arguments="--profile \"Work\" C:\\x".
    QTest::newRow("arguments with quotes and a backslash")
        << QString() << none << Choices{{}, {}, {}, {}, QString("--profile \"Work\" C:\\x"), {}}
        << QStringList{"# dovrant: arguments=\"--profile \\\"Work\\\" C:\\\\x\""};
    QTest::newRow("blank arguments are none")
        << QString() << none << Choices{{}, {}, {}, {}, QString("   "), {}} << QStringList();
    QTest::newRow("a folder to start in")
        << QString() << none << Choices{{}, {}, {}, {}, {}, folder}
        << QStringList{"# dovrant: folder=\"" + folderWritten + "\""};
    // The options are written in a fixed order: pause, wait, skip, arguments, folder. They share
    // one line whatever their number.
    QTest::newRow("every choice, in its order")
        << QString() << none << Choices{10, true, 30, true, QString("--profile \"Work\""), folder}
        << QStringList{
               "# dovrant: pause=10 wait-for-window=30 skip-if-running arguments=\"--profile "
               "\\\"Work\\\"\" folder=\"" +
               folderWritten + "\""};
    // The limit is left at 45 here, and it must go from the file all the same once its wait is
    // off.
    QTest::newRow("every choice taken back")
        << "# dovrant: pause=10 wait-for-window=45 skip-if-running arguments=\"-v\" folder=\"x\""
        << Choices{10, true, 45, true, QString("-v"), QString("x")}
        << Choices{-1, false, {}, false, QString(), QString()} << QStringList();
    // The line is written over in its place; the other kept lines stay where they are.
    QTest::newRow("written over in its place")
        << "# dovrant: pause=3\n# a note" << Choices{3, false, 30, false, QString(), QString()}
        << Choices{{}, {}, {}, true, {}, {}}
        << QStringList{"# dovrant: pause=3 skip-if-running", "# a note"};
    // The options line is put right after the entry, ahead of the note that was there first.
    QTest::newRow("added before the other kept lines")
        << "# a note" << none << Choices{{}, {}, {}, true, {}, {}}
        << QStringList{"# dovrant: skip-if-running", "# a note"};
    // What this version does not know stays, after what it knows.
    QTest::newRow("unknown keys kept")
        << "# dovrant: pause=3 later=1" << Choices{3, false, 30, false, QString(), QString()}
        << Choices{5, {}, {}, {}, {}, {}} << QStringList{"# dovrant: pause=5 later=1"};
}

void StartOptionsTest::dialogShowsAndWritesEachChoice()
{
    QFETCH(QString, before);
    QFETCH(Choices, shown);
    QFETCH(Choices, chosen);
    QFETCH(QStringList, after);
    QByteArray beforeLines;
    // Splitting an empty text gives one empty piece, which would become a blank line in the file,
    // so an empty column is given as no lines at all.
    for (const QString &kept : before.isEmpty() ? QStringList() : before.split('\n'))
        beforeLines += line(kept);
    QByteArray afterLines;
    for (const QString &kept : after)
        afterLines += line(kept);
    auto window = makeWindow(beforeLines);
    QVERIFY(window);
    QListWidget *list = launchList(window.get());

    // Capturing by reference is enough, because the handler runs inside openOptions while the
    // locals of this test are alive.
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        const Controls controls = controlsOf(dialog);
        if (!controls.complete()) {
            failures->append("a choice is missing from the dialog");
            return;
        }
        // Compared before anything is set, so that this is what the dialog read from the file.
        if (!sameChoices(shownChoices(controls), shown))
            failures->append("the dialog showed " + describeChoices(shownChoices(controls)) +
                             ", not " + describeChoices(shown));
        setChoices(controls, chosen);
        // The limit can be set only while the wait is chosen.
        if (controls.waitLimit->isEnabled() != controls.wait->isChecked())
            failures->append("the limit's state does not follow the wait's");
        controls.buttons->button(QDialogButtonBox::Ok)->click();
    });
    const QByteArray edited = profile(afterLines);
    // The whole file is compared, so a change to the lines of a or c would show as well.
    QCOMPARE(readFile("profiles/P.txt"), edited);
    QCOMPARE(listEntries(window.get()), entries_);
    QCOMPARE(list->currentRow(), 1);

    // One edit of the history, each step saved, twice over.
    for (int round = 0; round < 2; ++round) {
        press(window.get(), QKeySequence::Undo);
        QCOMPARE(readFile("profiles/P.txt"), profile(beforeLines));
        QCOMPARE(listEntries(window.get()), entries_);
        QCOMPARE(list->currentRow(), 1);
        // A second Undo finds nothing more to take back, which shows that the dialog made one edit
        // however many choices were set. In the rows that write no line, the edited bytes equal
        // those before, so each step must leave the file alone.
        press(window.get(), QKeySequence::Undo);
        QCOMPARE(readFile("profiles/P.txt"), profile(beforeLines));
        // Ctrl+Y is spelled out, as the standard Redo key is not the same on every platform.
        press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(readFile("profiles/P.txt"), edited);
        QCOMPARE(list->currentRow(), 1);
    }

    // Opened again, the dialog shows what was chosen.
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        const Controls controls = controlsOf(dialog);
        // Starts from what was shown and lays the given choices over it: a shown pause of 3 with
        // only the skip chosen gives a pause of 3 and the skip.
        Choices expected = shown;
        const auto take = [](auto &into, const auto &from) {
            if (from)
                into = from;
        };
        take(expected.pause, chosen.pause);
        take(expected.wait, chosen.wait);
        take(expected.waitLimit, chosen.waitLimit);
        take(expected.skip, chosen.skip);
        take(expected.arguments, chosen.arguments);
        take(expected.folder, chosen.folder);
        // A limit is kept only with its wait, and blank text is none.
        if (!*expected.wait)
            expected.waitLimit = 30;
        if (expected.arguments->trimmed().isEmpty())
            expected.arguments = QString();
        if (!sameChoices(shownChoices(controls), expected))
            failures->append("opened again, the dialog showed " +
                             describeChoices(shownChoices(controls)) + ", not " +
                             describeChoices(expected));
        controls.buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // Opening the dialog and cancelling it must not write the file either.
    QCOMPARE(readFile("profiles/P.txt"), edited);
}

void StartOptionsTest::cancelOrAnOkThatChangedNothingMakesNoEdit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel after changing every choice") << "Cancel";
    QTest::newRow("Escape after changing every choice") << "Escape";
    QTest::newRow("OK with nothing changed") << "OK";
    QTest::newRow("OK with a choice changed and changed back") << "OK, changed back";
}

void StartOptionsTest::cancelOrAnOkThatChangedNothingMakesNoEdit()
{
    QFETCH(QString, how);
    // A blank line and a note: any save would drop the blank line.
    const QByteArray afterB = line("# dovrant: pause=4") + kProfileLineEnd + line("# a note");
    auto window = makeWindow(afterB);
    QVERIFY(window);
    // One edit before, which an Undo after the dialog must take back.
    QListWidget *list = launchList(window.get());
    list->setCurrentRow(2);
    // Takes c above b, so the order is now a, c, b with the options and the note still behind b.
    // That is why the dialog is opened on row 2 below.
    DRIVE(driver_, window->move_up());
    const QByteArray moved = readFile("profiles/P.txt");
    // Makes sure that the move was saved. Otherwise the comparison after the dialog would prove
    // nothing about a second save.
    QVERIFY(moved != profile(afterB));

    openOptions(window.get(), 2, [&](QDialog *dialog, QStringList *failures) {
        const Controls controls = controlsOf(dialog);
        if (!controls.complete()) {
            failures->append("a choice is missing from the dialog");
            return;
        }
        if (how == "OK") {
            controls.buttons->button(QDialogButtonBox::Ok)->click();
            return;
        }
        // Every choice gets a value other than the one shown, so a Cancel or Escape that kept even
        // one of them would change the file.
        setChoices(controls, {60, true, 100, true, QString("-x"), QString("/tmp")});
        if (how == "OK, changed back") {
            // Exactly what the dialog showed at first: the pause of 4 from the line, no wait with
            // its ready limit of 30, and nothing else. OK has to compare values, not whether a
            // control was touched.
            setChoices(controls, {4, false, 30, false, QString(), QString()});
            controls.buttons->button(QDialogButtonBox::Ok)->click();
        } else if (how == "Escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            controls.buttons->button(QDialogButtonBox::Cancel)->click();
        }
    });
    QCOMPARE(readFile("profiles/P.txt"), moved);
    // The last edit is still the move.
    press(window.get(), QKeySequence::Undo);
    // Undo takes back the move and saves the file anew, so the blank line is gone while the
    // options and the note are back behind b. Had the dialog made an edit, Undo would have taken
    // that back and c would still stand above b.
    QCOMPARE(readFile("profiles/P.txt"), profile(line("# dovrant: pause=4") + line("# a note")));
    QCOMPARE(listEntries(window.get()), entries_);
}

void StartOptionsTest::choicesDisabledForAnEntryThatBringsItsOwn()
{
    // A Windows shortcut there, a desktop entry elsewhere: each starts with its own arguments
    // and folder. Its options line, written by hand, is shown but cannot be changed.
    const QString own =
        touch(scratch_->filePath(onWindows() ? "apps/Tool.LNK" : "apps/tool.desktop"));
    // Replaced before the window is made, so the profile and the expected list both have the new
    // path.
    entries_[1] = own;
    auto window = makeWindow(line("# dovrant: pause=7 arguments=\"-x\""));
    QVERIFY(window);
    const QByteArray before = readFile("profiles/P.txt");
    bool seen = false;
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        seen = true;
        const Controls controls = controlsOf(dialog);
        if (!controls.complete()) {
            failures->append("a choice is missing from the dialog");
            return;
        }
        const QList<QWidget *> choices = {controls.pause, controls.wait,      controls.waitLimit,
                                          controls.skip,  controls.arguments, controls.folder,
                                          controls.browse};
        for (QWidget *choice : choices) {
            if (choice->isEnabled())
                failures->append(
                    QString("%1 can be changed").arg(choice->metaObject()->className()));
        }
        // The choices are disabled but not blank: the pause of 7 and the argument -x from the line
        // must still be readable.
        if (controls.pause->value() != 7 || controls.arguments->text() != "-x")
            failures->append("the entry's options are not shown");
        const QString why = onWindows()
                                ? "A shortcut starts as its own file says, with its arguments and "
                                  "folder: these choices are not offered for it."
                                : "A desktop entry starts as its own file says, with its arguments "
                                  "and folder: these choices are not offered for it.";
        bool said = false;
        // The label must be visible as well as have the text, since one that exists but is hidden
        // tells the user nothing.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            said = said || (label->text() == why && label->isVisible());
        if (!said)
            failures->append("the dialog does not say why");
        // Nothing to confirm: a Close button alone.
        if (controls.buttons->buttons().size() != 1 ||
            !controls.buttons->button(QDialogButtonBox::Close))
            failures->append("the buttons are not Close alone");
        else
            controls.buttons->button(QDialogButtonBox::Close)->click();
    });
    // The failures come from the handler, so a dialog that never opened would leave none. This
    // makes sure that the handler ran.
    QVERIFY(seen);
    QCOMPARE(readFile("profiles/P.txt"), before);
    // With no edit in the history, Undo must not touch the file.
    press(window.get(), QKeySequence::Undo);
    QCOMPARE(readFile("profiles/P.txt"), before);
}

void StartOptionsTest::waitDisabledWithItsReason_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("reason"); // empty: the wait can be chosen
    QTest::newRow("X11") << QByteArray(":99") << QByteArray() << QString();
    // With both variables set there is an X11 display to ask, so the wait stays available although
    // the session is a Wayland one.
    QTest::newRow("XWayland") << QByteArray(":99") << QByteArray("wayland-0") << QString();
    if (!onWindows()) {
        // On Windows neither variable says anything about the windows a run can see, so the rows
        // with a reason are added elsewhere only.
        QTest::newRow("Wayland alone")
            << QByteArray() << QByteArray("wayland-0")
            << "Not in this session: Wayland does not tell which program a window belongs to.";
        QTest::newRow("no display")
            << QByteArray() << QByteArray() << "Not here: there is no display for its window.";
    }
}

void StartOptionsTest::waitDisabledWithItsReason()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, reason);
    auto window = makeWindow(line("# dovrant: wait-for-window=20"));
    QVERIFY(window);
    // Changed only after the window is up, so the dialog has to look at the session when it is
    // opened and not rely on what held when the window was made.
    display.isEmpty() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", display);
    wayland.isEmpty() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", wayland);
    const QByteArray before = readFile("profiles/P.txt");
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        const Controls controls = controlsOf(dialog);
        if (!controls.complete()) {
            failures->append("a choice is missing from the dialog");
            return;
        }
        // Shown as the line has it, whether or not it can be chosen here.
        if (!controls.wait->isChecked() || controls.waitLimit->value() != 20)
            failures->append("the wait of the line is not shown");
        // The line has the wait ticked, so the limit would be enabled too wherever the wait can be
        // chosen. Both must therefore follow the reason.
        if (controls.wait->isEnabled() != reason.isEmpty() ||
            controls.waitLimit->isEnabled() != reason.isEmpty())
            failures->append(
                QString("the wait is %1").arg(controls.wait->isEnabled() ? "enabled" : "disabled"));
        QStringList shownTexts;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->isVisible())
                shownTexts.append(label->text());
        }
        if (!reason.isEmpty() && !shownTexts.contains(reason))
            failures->append("the reason is not shown: " + shownTexts.join(" | "));
        if (!reason.isEmpty()) {
            // Beside the choice: in the form, right under the wait's limit.
            QLabel *why = nullptr;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                why = label->text() == reason ? label : why;
            // The reason may start no higher than the bottom of the limit and no lower than the
            // top of the skip box. geometry() is relative to the parent, so the comparison counts
            // on the three having the same one.
            if (why->geometry().top() < controls.waitLimit->geometry().bottom() ||
                why->geometry().top() > controls.skip->geometry().top())
                failures->append("the reason is not beside the wait");
            // The reason has to be the description of the check box itself, so that it is heard
            // with the choice and not only when the label is read.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(controls.wait);
            if (!accessible || accessible->text(QAccessible::Description) != reason)
                failures->append("a screen reader does not hear the reason");
        }
        // The other choices can be made all the same.
        if (!controls.pause->isEnabled() || !controls.skip->isEnabled() ||
            !controls.arguments->isEnabled() || !controls.folder->isEnabled())
            failures->append("another choice is disabled");
        // A real change, so that the line is written again. An OK without one would keep the line
        // anyway and would not show that a disabled wait survives a save.
        controls.skip->setChecked(true);
        controls.buttons->button(QDialogButtonBox::Ok)->click();
    });
    // The wait is kept as it was, with the choice that was made.
    QCOMPARE(readFile("profiles/P.txt"),
             profile(line("# dovrant: wait-for-window=20 skip-if-running")));
}

void StartOptionsTest::argumentsShownAsTheProgramGetsThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("given");
    // Each argument quoted as the language quotes.
    const auto quoted = [](const QStringList &arguments) {
        // quoteString follows the locale in use, so the expected quotes are made the same way and
        // not written into the table.
        QStringList each;
        for (const QString &argument : arguments)
            each.append(QLocale().quoteString(argument));
        return each.join(' ');
    };
    QTest::newRow("none") << QString() << "The program gets no arguments.";
    QTest::newRow("blank") << "   "
                           << "The program gets no arguments.";
    QTest::newRow("one") << "--verbose"
                         << "As the program gets them (1): " + quoted({"--verbose"});
    // The two spaces before -v part the arguments as one would, and the quoted text stays whole,
    // so the count is 3.
    QTest::newRow("a quoted one with spaces")
        << "--profile \"Work stuff\"  -v"
        << "As the program gets them (3): " + quoted({"--profile", "Work stuff", "-v"});
    if (!onWindows()) {
        // As a desktop entry's Exec line: single quotes, backslashes, no expansion.
        QTest::newRow("single quotes and a backslash")
            << "'a b' c\\ d $HOME ~"
            << "As the program gets them (4): " + quoted({"a b", "c d", "$HOME", "~"});
        // Two quotes with nothing between them are an argument of their own, so the count is 2 and
        // not 1.
        QTest::newRow("an empty one") << "'' x"
                                      << "As the program gets them (2): " + quoted({"", "x"});
        // The text ends with a colon and a space, which tells the test to compare the start only:
        // some explanation must follow, but its words are left open.
        QTest::newRow("a quote left open") << "--name \"Work"
                                           << "These arguments cannot be split: ";
    } else {
        // As most Windows programs read their command line.
        QTest::newRow("backslashes before a quote")
            << "\"C:\\Program Files\\\\\" x"
            << "As the program gets them (2): " + quoted({"C:\\Program Files\\", "x"});
    }
}

void StartOptionsTest::argumentsShownAsTheProgramGetsThem()
{
    QFETCH(QString, typed);
    QFETCH(QString, given);
    auto window = makeWindow();
    QVERIFY(window);
    openOptions(window.get(), 0, [&](QDialog *dialog, QStringList *failures) {
        const Controls controls = controlsOf(dialog);
        if (!controls.complete()) {
            failures->append("a choice is missing from the dialog");
            return;
        }
        if (argumentsGiven(dialog) != "The program gets no arguments.")
            failures->append("with none typed: " + argumentsGiven(dialog));
        QTest::keyClicks(controls.arguments, typed);
        // Told as it is typed, without waiting for OK.
        const QString shown = argumentsGiven(dialog);
        // For an expected text that ends with ": " the shown one must start with it and be longer.
        // Any other must be equal. The condition is true when the check fails.
        if (given.endsWith(": ") ? !shown.startsWith(given) || shown.size() <= given.size()
                                 : shown != given)
            failures->append("typed [" + typed + "], shown [" + shown + "], not [" + given + "]");
        controls.buttons->button(QDialogButtonBox::Cancel)->click();
    });
}

void StartOptionsTest::keyboardReachesEveryChoice()
{
    auto window = makeWindow();
    QVERIFY(window);
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        const Controls controls = controlsOf(dialog);
        if (!controls.complete()) {
            failures->append("a choice is missing from the dialog");
            return;
        }
        // Tab goes through the choices in the order they stand, then the buttons.
        controls.wait->setChecked(true);
        // The limit takes the focus only while the wait is ticked; without the tick above, Tab
        // would pass from the wait straight to the skip box.
        const QList<QWidget *> order = {controls.pause,
                                        controls.wait,
                                        controls.waitLimit,
                                        controls.skip,
                                        controls.arguments,
                                        controls.folder,
                                        controls.browse,
                                        controls.buttons->button(QDialogButtonBox::Ok),
                                        controls.buttons->button(QDialogButtonBox::Cancel)};
        // A spin box may hold the focus itself or through its inner field, so a child of the
        // choice counts as the choice, here and in the checks below.
        if (QApplication::focusWidget() != controls.pause &&
            !controls.pause->isAncestorOf(QApplication::focusWidget()))
            failures->append("the dialog does not open on its first choice");
        // Set by hand so that the walk starts at a known place even if the dialog opened on
        // another control.
        controls.pause->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            // Each Tab goes to the widget that has the focus now, so the walk is the one a person
            // would make.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() != order[i] &&
                !order[i]->isAncestorOf(QApplication::focusWidget()))
                failures->append(QString("Tab went to %1 where %2 stands next")
                                     .arg(QApplication::focusWidget()->metaObject()->className(),
                                          order[i]->metaObject()->className()));
        }
        // Each label's key takes the focus to its choice; a check box's key sets it too.
        const struct {
            Qt::Key key;
            QWidget *choice;
        } keys[] = {{Qt::Key_P, controls.pause},     {Qt::Key_M, controls.waitLimit},
                    {Qt::Key_A, controls.arguments}, {Qt::Key_T, controls.folder},
                    {Qt::Key_N, controls.skip},      {Qt::Key_W, controls.wait}};
        // The wait comes last because its key unticks it, which disables the limit: Alt+M could
        // not reach the limit after that.
        for (const auto &key : keys) {
            QTest::keyClick(dialog, key.key, Qt::AltModifier);
            // A button's key clicks it as a click shows, a moment later.
            QTest::qWait(300);
            if (QApplication::focusWidget() != key.choice &&
                !key.choice->isAncestorOf(QApplication::focusWidget()))
                failures->append(QString("Alt+%1 did not reach its choice").arg(QChar(key.key)));
        }
        // The skip box started off and the wait was ticked above, so one press of each key leaves
        // the first on and the second off.
        if (!controls.skip->isChecked() || controls.wait->isChecked())
            failures->append("Alt+N and Alt+W did not set their check boxes");
        // Each field is named for a screen reader.
        const struct {
            QWidget *choice;
            const char *name;
        } names[] = {{controls.pause, "Pause after it"},
                     {controls.waitLimit, "Longest wait for its window"},
                     {controls.arguments, "Arguments"},
                     {controls.folder, "Start in"},
                     {controls.wait, "Wait for its window"},
                     {controls.skip, "Not when it already runs"}};
        for (const auto &named : names) {
            // Asked of the control and not of its label. The limit's name differs from its label,
            // as "Wait at most" alone does not say what is waited for.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(named.choice);
            if (!accessible || accessible->text(QAccessible::Name) != named.name)
                failures->append(QString("not named \"%1\": \"%2\"")
                                     .arg(named.name, accessible
                                                          ? accessible->text(QAccessible::Name)
                                                          : QString()));
        }
        // Enter in a field is OK.
        controls.arguments->setFocus();
        QTest::keyClicks(controls.arguments, "-q");
        QTest::keyClick(controls.arguments, Qt::Key_Return);
    });
    // The line is the sum of the keys above: skip-if-running from Alt+N, no wait because Alt+W
    // took it back, and the arguments typed just before Enter.
    QCOMPARE(readFile("profiles/P.txt"),
             profile(line("# dovrant: skip-if-running arguments=\"-q\"")));
}

void StartOptionsTest::toolTipShowsTheOptions_data()
{
    QTest::addColumn<QString>("entry"); // "b", or "gone" for a program that is not there
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("lines"); // after the path, or the not-found text
    const QString folder = onWindows() ? "C:\\Work" : "/home/me/work";
    QTest::newRow("none") << "b" << QString() << QStringList();
    QTest::newRow("a note only") << "b"
                                 << "# a note" << QStringList();
    QTest::newRow("a pause") << "b"
                             << "# dovrant: pause=10" << QStringList{"Pause after it: 10 s"};
    // A pause of 0 is told as well, as it replaces the profile's delay. The folder's backslashes
    // are doubled for the file, but the tool tip shows them single.
    QTest::newRow("every choice")
        << "b"
        << "# dovrant: pause=0 wait-for-window=30 skip-if-running arguments=\"--profile "
           "\\\"Work\\\"\" folder=\"" +
               QString(folder).replace("\\", "\\\\") + "\""
        << QStringList{"Pause after it: 0 s", "Waits for its window, at most 30 s",
                       "Not started when it already runs", "Arguments: --profile \"Work\"",
                       "Starts in: " + folder};
    QTest::newRow("unknown keys alone") << "b"
                                        << "# dovrant: later=1" << QStringList();
    // The quote is never closed, so the line as a whole cannot be read and the tool tip shows no
    // option from it.
    QTest::newRow("a line that cannot be read")
        << "b"
        << "# dovrant: arguments=\"open"
        << QStringList{
               "Its start options cannot be read: the line is kept as it is, and not used."};
    QTest::newRow("a program that is not there")
        << "gone"
        << "# dovrant: skip-if-running" << QStringList{"Not started when it already runs"};
}

void StartOptionsTest::toolTipShowsTheOptions()
{
    QFETCH(QString, entry);
    QFETCH(QString, options);
    QFETCH(QStringList, lines);
    // Removed before the window is made: the entry must be listed all the same, as makeWindow
    // expects all three paths.
    if (entry == "gone")
        QVERIFY(QFile::remove(entries_[1]));
    auto window = makeWindow(options.isEmpty() ? QByteArray() : line(options));
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    // The tool tip shows the path in the platform's own form, so the expected one is turned into
    // it too.
    const QString path = QDir::toNativeSeparators(entries_[1]);
    const QString first =
        entry == "gone" ? "Not found: " + path +
                              ". It stays in this profile, and starts again once the file is there."
                        : path;
    QCOMPARE(plainToolTip(list, 1), (QStringList{first} + lines).join('\n'));
    // The rows around it show their paths alone.
    QCOMPARE(plainToolTip(list, 0), QDir::toNativeSeparators(entries_[0]));
    QCOMPARE(plainToolTip(list, 2), QDir::toNativeSeparators(entries_[2]));

    // Set in the dialog, the tool tip follows, and goes back with Undo (a line that could not
    // be read is written over: it does not come back).
    if (options.contains("open"))
        return;
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *) {
        const Controls controls = controlsOf(dialog);
        controls.pause->setValue(25);
        controls.buttons->button(QDialogButtonBox::Ok)->click();
    });
    const QString tip = plainToolTip(list, 1);
    // Only the start is compared, because the entry's other options follow the pause: in the row
    // with every choice, the wait and the rest come after it.
    QVERIFY2(tip.startsWith(first + "\nPause after it: 25 s"), qPrintable(tip));
    press(window.get(), QKeySequence::Undo);
    QCOMPARE(plainToolTip(list, 1), (QStringList{first} + lines).join('\n'));
    // Moved, the options go with their entry.
    press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // move_down acts on the current row, so b is selected first. It then trades places with c and
    // stands in row 2.
    list->setCurrentRow(1);
    DRIVE(driver_, window->move_down());
    QVERIFY2(plainToolTip(list, 2).startsWith(first + "\nPause after it: 25 s"),
             qPrintable(plainToolTip(list, 2)));
    // The row that b left must show c's path alone, so no options stay behind with the row number.
    QCOMPARE(plainToolTip(list, 1), QDir::toNativeSeparators(entries_[2]));
}

void StartOptionsTest::anUnreadableLineIsSaidAndWrittenOver()
{
    auto window = makeWindow(line("# dovrant: pause=many"));
    QVERIFY(window);
    const QByteArray before = readFile("profiles/P.txt");
    // OK with nothing chosen keeps the line as it is.
    const auto saysSo = [](QDialog *dialog) {
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text() == "Its start options cannot be read: the line is kept as it is, "
                                 "and not used.")
                return true;
        }
        return false;
    };
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        if (!saysSo(dialog))
            failures->append("the dialog does not say that the line cannot be read");
        // No choice was made, so OK must keep even a line it could not read, byte for byte.
        controlsOf(dialog).buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(readFile("profiles/P.txt"), before);
    // A choice made writes its line in the place of the one that could not be read.
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *) {
        const Controls controls = controlsOf(dialog);
        controls.pause->setValue(8);
        controls.buttons->button(QDialogButtonBox::Ok)->click();
    });
    // The new line takes the place of the old one completely: nothing of pause=many is left, not
    // even as a kept line.
    QCOMPARE(readFile("profiles/P.txt"), profile(line("# dovrant: pause=8")));
}

// Another program writes the profile while the dialog is open: OK writes nothing over it, the
// list shows the file, and the user is told, as for every edit.
void StartOptionsTest::aFileChangedMeanwhileIsShownNotWrittenOver()
{
    auto window = makeWindow();
    QVERIFY(window);
    // The other program's file drops a and puts c before b, so it differs from what the window
    // shows in both number and order.
    const QByteArray theirs = line(entries_[2]) + line(entries_[1]);
    openOptions(window.get(), 1, [&](QDialog *dialog, QStringList *failures) {
        if (!writeFile("profiles/P.txt", theirs))
            failures->append("cannot write the profile");
        // Longer than the folder watch waits before it reports.
        QTest::qWait(1500);
        // Registered before OK is clicked, as the message comes up while that click is still being
        // handled, inside the handler of the first dialog.
        driver_.expectMessage(QMessageBox::Warning, "Changed on Disk",
                              "Profile 'P' was changed by another program; your change was not "
                              "made, and the list now shows the file.");
        const Controls controls = controlsOf(dialog);
        controls.skip->setChecked(true);
        controls.buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(readFile("profiles/P.txt"), theirs);
    // Two rows in the other program's order: the list has been read from the file again, and does
    // not keep the entries it had.
    QCOMPARE(listEntries(window.get()), (QStringList{entries_[2], entries_[1]}));
    press(window.get(), QKeySequence::Undo);
    // The refused edit left nothing in the history that Undo could write over the other program's
    // file.
    QCOMPARE(readFile("profiles/P.txt"), theirs);
}

// Makes a QApplication, which the widgets need, and runs the slots of the class. The .moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(StartOptionsTest)
#include "tst_start_options.moc"
