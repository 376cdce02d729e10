// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// What the window offers beyond its commands: keyboard use in the order of the controls and
// Enter on a button, a name for every control that assistive technology reads out, the window
// icon, a window that fits its screen whatever the profiles' names, and paths shown readably.

#include "core/profiles/profile_format.h"
#include "launcher_window.h"
#include "test_support.h"
#include "window/path_item_delegate.h"
#include "window/startup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace test_support;

namespace {

// The Trash as the delete question names it: the Recycle Bin on Windows.
QString trashName()
{
    return QSysInfo::productType() == "windows" ? "the Recycle Bin" : "the Trash";
}

// What a person calls the control: a button by its text, the others by their kind.
QString controlName(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (qobject_cast<QComboBox *>(w))
            return "selector";
        if (qobject_cast<QListWidget *>(w))
            return "list";
        if (qobject_cast<QSpinBox *>(w))
            return "spin box";
    }
    return widget ? QString("no control (%1)").arg(widget->metaObject()->className())
                  : QString("nothing");
}

const QStringList kControlsInOrder = {
    "selector",   "New Profile",         "Delete Profile", "list",
    "Add EXE(s)", "Remove Selected EXE", "Move Up",        "Move Down",
    "spin box",   "Run EXEs with Delay"};

bool isButton(const QString &name)
{
    return name != "selector" && name != "list" && name != "spin box";
}

QWidget *findControl(QWidget *window, const QString &name)
{
    if (name == "selector")
        return profileCombo(window);
    if (name == "list")
        return launchList(window);
    if (name == "spin box")
        return delaySpin(window);
    return button(window, name);
}

// The text of the labels that label the control, as assistive technology finds them.
QString labelText(QAccessibleInterface *iface)
{
    QStringList labels;
    const auto relations = iface->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels.append(relation.first->text(QAccessible::Name));
    return labels.join(' ');
}

// A profile name of 223 characters, which New Profile accepts: one that long made the window
// 2088 px wide.
QString longProfileName()
{
    return QString("Games and tools for the long weekend ").repeated(7).left(222) + 'x';
}

// The x extent of each component of text (the parts between '/' and '\\') as laid out on one
// line of a left-to-right paragraph, as the list lays out its items, in the components' order.
QList<QPair<qreal, qreal>> componentExtents(const QString &text, const QFont &font,
                                            Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<QPair<qreal, qreal>> extents;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '/' && text[i] != '\\')
            continue;
        // Left-to-right marks and the isolate's marks draw nothing; a component is what
        // remains.
        int begin = start;
        while (begin < i && (text[begin] == QChar(0x200E) || text[begin] == QChar(0x2066)))
            ++begin;
        int end = i;
        if (end > begin && text[end - 1] == QChar(0x2069))
            --end;
        if (begin < end) {
            QRectF box;
            for (const QGlyphRun &run : layout.glyphRuns(begin, end - begin))
                box |= run.boundingRect();
            extents.append({box.left(), box.right()});
        }
        start = i + 1;
    }
    return extents;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabVisitsTheControlsInOrder_data();
    void tabVisitsTheControlsInOrder();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void everyControlIsNamed();
    void windowIconIsCompiledIn();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void longProfileNameKeepsTheWindowNarrow_data();
    void longProfileNameKeepsTheWindowNarrow();
    void windowOpensInsideTheScreen();
    void selectorElidesLongNames_data();
    void selectorElidesLongNames();
    void listShowsPathsWhole_data();
    void listShowsPathsWhole();
    void desktopEntryShowsItsApplication_data();
    void desktopEntryShowsItsApplication();
    void rightToLeftComponentsKeepTheirOrder_data();
    void rightToLeftComponentsKeepTheirOrder();
    void pathsReadLeftToRightInARightToLeftLayout_data();
    void pathsReadLeftToRightInARightToLeftLayout();
    void boxesQuoteNamesAsOneUnitInARightToLeftLayout();

  private:
    std::unique_ptr<MultiProfileLauncher> makeShownWindow();

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void DesktopTest::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    // The font of Qt programs on a Linux desktop without a theme, as under Xvfb, rather than the
    // offscreen platform's larger one, so that the window needs the room it needs there.
    QApplication::setFont(QFont("Sans Serif", 9));
}

void DesktopTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
}

void DesktopTest::cleanup()
{
    scratch_.reset();
}

std::unique_ptr<MultiProfileLauncher> DesktopTest::makeShownWindow()
{
    std::unique_ptr<MultiProfileLauncher> window;
    if (!driver_.run([&]() { window = std::make_unique<MultiProfileLauncher>(); })) {
        qWarning("%s", qPrintable(driver_.report()));
        return nullptr;
    }
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the window did not become active");
        return nullptr;
    }
    return window;
}

void DesktopTest::tabVisitsTheControlsInOrder_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("withPrograms");
    QTest::newRow("Tab, no profile") << true << false;
    QTest::newRow("Shift+Tab, no profile") << false << false;
    QTest::newRow("Tab, a profile with programs") << true << true;
    QTest::newRow("Shift+Tab, a profile with programs") << false << true;
}

void DesktopTest::tabVisitsTheControlsInOrder()
{
    QFETCH(bool, forward);
    QFETCH(bool, withPrograms);
    if (withPrograms) {
        const QByteArray a = touch(scratch_->filePath("a.exe")).toUtf8();
        const QByteArray b = touch(scratch_->filePath("b.exe")).toUtf8();
        QVERIFY(writeFile("profiles/Work.txt", a + "\n" + b + "\n"));
    }
    auto window = makeShownWindow();
    QVERIFY(window);
    QCOMPARE(listEntries(window.get()).size(), withPrograms ? 2 : 0);

    // The window opens with the first control focused, so typing chooses a profile at once.
    QCOMPARE(controlName(QApplication::focusWidget()), kControlsInOrder.first());

    QStringList expected = kControlsInOrder;
    if (!forward)
        std::reverse(expected.begin() + 1, expected.end());
    expected.append(kControlsInOrder.first()); // and round again
    QStringList visited{controlName(QApplication::focusWidget())};
    for (int i = 1; i < expected.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused, qPrintable("focus lost after " + visited.join(", ")));
        QTest::keyClick(focused, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited.append(controlName(QApplication::focusWidget()));
    }
    QCOMPARE(visited, expected);
    // Passing through changed nothing.
    QCOMPARE(listEntries(window.get()).size(), withPrograms ? 2 : 0);
    QCOMPARE(delaySpin(window.get())->value(), 5);
}

void DesktopTest::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    // The selector's name is the profile it shows; what it is for comes from its label.
    QTest::newRow("selector") << "selector"
                              << "Work"
                              << "Select Profile:";
    QTest::newRow("list") << "list"
                          << "Programs to start"
                          << "";
    QTest::newRow("spin box") << "spin box"
                              << "Delay between launches (seconds)"
                              << "Delay between launches (seconds):";
    for (const QString &control : kControlsInOrder) {
        if (isButton(control))
            QTest::newRow(qPrintable(control)) << control << control << "";
    }
}

void DesktopTest::controlsHaveAccessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, label);
    touch("profiles/Work.txt");
    auto window = makeShownWindow();
    QVERIFY(window);
    QWidget *widget = findControl(window.get(), control);
    QVERIFY2(widget, qPrintable(control));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(labelText(iface), label);
}

void DesktopTest::everyControlIsNamed()
{
    auto window = makeShownWindow();
    QVERIFY(window);
    int controls = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The controls are the window's own children; their parts (the spin box's line edit,
        // the list's viewport) belong to them.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->parentWidget() != window.get())
            continue;
        ++controls;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        const QString spoken = (labelText(iface) + ' ' + iface->text(QAccessible::Name)).trimmed();
        QVERIFY2(!spoken.isEmpty(), qPrintable(controlName(widget) + " has no accessible name"));
    }
    QCOMPARE(controls, kControlsInOrder.size());
}

// The sizes a title bar and a task bar show the icon at, each drawn for its size.
void DesktopTest::windowIconIsCompiledIn()
{
    const QIcon icon = window_icon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize &size : sizes) {
        const QIcon alone(":/icons/simple-dovrant-" + QString::number(size.width()) + ".png");
        QCOMPARE(alone.availableSizes(), QList<QSize>{size});
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // A rounded tile: see-through in the corners, solid in the middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
    }
}

void DesktopTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void DesktopTest::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QString a = touch(scratch_->filePath("a.exe"));
    const QString b = touch(scratch_->filePath("b.exe"));
    QVERIFY(writeFile("profiles/Work.txt", a.toUtf8() + "\n" + b.toUtf8() + "\n"));
    auto window = makeShownWindow();
    QVERIFY(window);
    launchList(window.get())->setCurrentRow(0);
    QAbstractButton *down = button(window.get(), "Move Down");
    down->setFocus();
    QCOMPARE(QApplication::focusWidget(), down);
    QSignalSpy clicks(down, &QAbstractButton::clicked);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(listEntries(window.get()), (QStringList{b, a}));
    QCOMPARE(readFile("profiles/Work.txt"),
             b.toUtf8() + kProfileLineEnd + a.toUtf8() + kProfileLineEnd);
    QCOMPARE(QApplication::focusWidget(), down);

    // With Ctrl or Alt held it is another key, which the window leaves alone.
    QTest::keyClick(down, Qt::Key(key), Qt::KeyboardModifiers(modifiers) | Qt::ControlModifier);
    QTest::keyClick(down, Qt::Key(key), Qt::KeyboardModifiers(modifiers) | Qt::AltModifier);
    QCOMPARE(clicks.count(), 1);
    // On a control that is not a button, Enter presses no button.
    launchList(window.get())->setFocus();
    QTest::keyClick(launchList(window.get()), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(listEntries(window.get()), (QStringList{b, a}));
}

void DesktopTest::longProfileNameKeepsTheWindowNarrow_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("in the folder at start") << true;
    QTest::newRow("made through New Profile") << false;
}

void DesktopTest::longProfileNameKeepsTheWindowNarrow()
{
    QFETCH(bool, atStart);
    const QString name = longProfileName();
    QCOMPARE(name.size(), 223);
    touch("profiles/Work.txt");
    if (atStart)
        touch("profiles/" + name + ".txt");
    auto window = makeShownWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    if (!atStart) {
        driver_.expectInput("New Profile", "Enter profile name:", name);
        DRIVE(driver_, button(window.get(), "New Profile")->click());
        QCOMPARE(combo->currentText(), name);
    }
    QVERIFY(comboItems(window.get()).contains(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QCOMPARE(window->width(), 450);
    const int needed = window->minimumSizeHint().width();
    QVERIFY2(needed <= 450, qPrintable(QString("the layout needs %1 px").arg(needed)));
    QVERIFY2(window->minimumWidth() <= needed,
             qPrintable(
                 QString("the window cannot be narrower than %1 px").arg(window->minimumWidth())));
    // And it can be narrowed to what its layout needs.
    window->resize(needed, window->height());
    QCOMPARE(window->width(), needed);

    // The selector's list opens wider than the selector, to show the name.
    combo->showPopup();
    QWidget *popup = combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY2(popup->width() > combo->width(),
             qPrintable(QString("the list is %1 px wide, the selector %2 px")
                            .arg(popup->width())
                            .arg(combo->width())));
    combo->hidePopup();
}

void DesktopTest::selectorElidesLongNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::newRow("a short name, whole") << "Work" << false;
    QTest::newRow("a long name, its end elided") << "A profile with comically many words" << true;
    QTest::newRow("a name that looks like markup") << "<b>bold and a good many more words" << true;
}

void DesktopTest::selectorElidesLongNames()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    touch("profiles/" + name + ".txt");
    auto window = makeShownWindow();
    QVERIFY(window);
    QComboBox *combo = profileCombo(window.get());
    QCOMPARE(combo->currentText(), name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // What the selector paints: the name, or as much of its beginning as fits, then "…".
    const QStringList painted = paintedBy(combo).texts;
    const QString shown = painted.join(QString());
    if (!elided) {
        QCOMPARE(shown, name);
    } else {
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 1 &&
                     name.startsWith(shown.chopped(1)),
                 qPrintable("the selector shows \"" + shown + "\""));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        QVERIFY2(combo->fontMetrics().horizontalAdvance(shown) <= field.width(),
                 qPrintable(QString("\"%1\" is wider than the selector's %2 px")
                                .arg(shown)
                                .arg(field.width())));
    }
    // Its tool tip tells the whole name, as plain text.
    QString tip = combo->toolTip();
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        tip = document.toPlainText();
    }
    QCOMPARE(tip, name);
    // The name itself stays whole.
    QCOMPARE(comboItems(window.get()), QStringList{name});
}

void DesktopTest::windowOpensInsideTheScreen()
{
    auto window = makeShownWindow();
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    // The offscreen screen is 800 x 600 pixels; a run with QT_SCALE_FACTOR sees it smaller.
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    QVERIFY2(qAbs(available.width() - 800 / factor) <= 1 &&
                 qAbs(available.height() - 600 / factor) <= 1,
             qPrintable(QString("the screen is %1 x %2 at a scale of %3")
                            .arg(available.width())
                            .arg(available.height())
                            .arg(factor)));
    const auto shown = [&]() {
        const QRect g = window->frameGeometry();
        return QString("the window is at (%1, %2), %3 x %4, on a screen of %5 x %6")
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(available.width())
            .arg(available.height());
    };
    QTRY_VERIFY2(available.contains(window->frameGeometry()), qPrintable(shown()));
    // Where it was asked to be, unless its frame crossed the screen's edge there: then moved
    // just to that edge, and shrunk only where the screen has no room for the whole of it. At
    // a fractional scale the screen and the frame are rounded to whole pixels, so that the
    // window keeps off the edge by a pixel or two there.
    const int rounding = factor == std::floor(factor) ? 0 : 2;
    const auto near = [rounding](int actual, int expected) {
        return actual <= expected && actual >= expected - rounding;
    };
    const QRect asked(200, 200, 450, 400);
    const QMargins frame = window->windowHandle()->frameMargins();
    const QRect framed = window->frameGeometry();
    const QSize room = available.marginsRemoved(frame).size();
    QVERIFY2(near(window->width(), std::min(asked.width(), room.width())), qPrintable(shown()));
    QVERIFY2(near(window->height(), std::min(asked.height(), room.height())), qPrintable(shown()));
    if (asked.marginsAdded(frame).right() <= available.right())
        QCOMPARE(window->geometry().x(), asked.x());
    else
        QVERIFY2(near(framed.right(), available.right()), qPrintable(shown()));
    if (asked.marginsAdded(frame).bottom() <= available.bottom())
        QCOMPARE(window->geometry().y(), asked.y());
    else
        QVERIFY2(near(framed.bottom(), available.bottom()), qPrintable(shown()));
}

void DesktopTest::listShowsPathsWhole_data()
{
    QTest::addColumn<QString>("relative");
    QString longPath;
    for (int i = 0; longPath.size() < 330; ++i)
        longPath += QString("a folder with a rather long name %1/").arg(i);
    longPath += "the program.exe";
    longPath = longPath.right(346);
    QTest::newRow("346 characters") << longPath;
    QTest::newRow("right-to-left folder and file")
        << QString::fromUtf16(u"intl/\u05E2\u05D1\u05E8\u05D9\u05EA/"
                              u"\u05EA\u05D5\u05DB\u05E0\u05D9\u05EA.sh");
#ifndef _WIN32
    QTest::newRow("looks like markup") << "<b>bold</b>/<img src=x>.exe";
#endif
}

void DesktopTest::listShowsPathsWhole()
{
    QFETCH(QString, relative);
    const QString first = touch(scratch_->filePath("a.exe"));
    const QString path = touch(scratch_->filePath(relative));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const QByteArray content = first.toUtf8() + kProfileLineEnd + path.toUtf8() + kProfileLineEnd;
    QVERIFY(writeFile("profiles/Work.txt", content));
    auto window = makeShownWindow();
    QVERIFY(window);
    QListWidget *list = launchList(window.get());
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    QListWidgetItem *item = list->item(1);
    QVERIFY(item);
    QCOMPARE(item->text(), path);

    // Hovering shows the whole path, as it is shown in the list, in plain text.
    const QPoint centre = list->visualItemRect(item).center();
    QHelpEvent help(QEvent::ToolTip, centre, list->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(list->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QString tip = QToolTip::text();
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        tip = document.toPlainText();
    }
    QCOMPARE(tip, path_for_display(path));
    QCOMPARE(tip.remove(QChar(0x200E)), path);
    QToolTip::hideText();

    // The list paints what path_for_display gives, with the system's icon for the file: the
    // same as a list holding that text and icon.
    QListWidget reference(window.get());
    reference.setUniformItemSizes(true);
    reference.setTextElideMode(Qt::ElideMiddle);
    const QFileIconProvider icons;
    for (const QString &shown : {first, path})
        reference.addItem(
            new QListWidgetItem(icons.icon(QFileInfo(shown)), path_for_display(shown)));
    reference.setGeometry(list->geometry());
    reference.show();
    // (The icon is looked up outside painting, and shows once it is known.)
    QTRY_COMPARE(list->viewport()->grab().toImage(), reference.viewport()->grab().toImage());
    reference.hide();

    // Only the display differs: the profile keeps the path as it is.
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/Work.txt"), content);
}

void DesktopTest::desktopEntryShowsItsApplication_data()
{
    QTest::addColumn<QString>("file");    // in the scratch directory
    QTest::addColumn<QByteArray>("keys"); // of its [Desktop Entry], @ICON@: an icon's path
    QTest::addColumn<QString>("name");    // what the list shows before the path; empty: only it
    QTest::addColumn<bool>("icon");       // its own icon is painted (else the system's for a file)

    const QByteArray app = "[Desktop Entry]\nType=Application\nExec=true\n";
    QTest::newRow("an application with an icon file")
        << "notes.desktop" << app + "Name=Notes\nIcon=@ICON@\n"
        << "Notes" << true;
    QTest::newRow("an icon that the theme lacks")
        << "notes.desktop" << app + "Name=Notes\nIcon=no-such-icon-anywhere-at-all\n"
        << "Notes" << false;
    QTest::newRow("no icon at all") << "notes.desktop" << app + "Name=Notes\n"
                                    << "Notes" << false;
    QTest::newRow("a missing TryExec program: not in the menu")
        << "notes.desktop" << app + "Name=Notes\nTryExec=/no/such/program\n"
        << "" << false;
    QTest::newRow("not a key file") << "notes.desktop" << QByteArray("just text\n") << "" << false;
    QTest::newRow("a program that is no desktop entry")
        << "notes.sh" << app + "Name=Notes\nIcon=@ICON@\n"
        << "" << false;
}

void DesktopTest::desktopEntryShowsItsApplication()
{
#ifdef _WIN32
    QSKIP("no desktop entries on Windows");
#endif
    QFETCH(QString, file);
    QFETCH(QByteArray, keys);
    QFETCH(QString, name);
    QFETCH(bool, icon);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(scratch_->filePath("icon.png")));
    keys.replace("@ICON@", scratch_->filePath("icon.png").toUtf8());
    const QString path = scratch_->filePath(file);
    // Loaded under another name: the name is read once the list shows the entry, not as the
    // list loads.
    QVERIFY(writeFile(path, QByteArray(keys).replace("Name=", "Name=Old ")));
    const QByteArray content = path.toUtf8() + kProfileLineEnd;
    QVERIFY(writeFile("profiles/Work.txt", content));
    std::unique_ptr<MultiProfileLauncher> window;
    DRIVE(driver_, window = std::make_unique<MultiProfileLauncher>());
    QVERIFY(writeFile(path, keys));
    window->resize(780, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QListWidget *list = launchList(window.get());

    const QString shown = name.isEmpty() ? path : name + " " + QChar(0x2014) + " " + path;
    // Looked up outside painting, from the event loop: shown as soon as it is known.
    QTRY_COMPARE(paintedBy(list->viewport()).texts.join(QString()), shown);
    Painted painted = paintedBy(list->viewport());
    // Every entry has an icon; its own is the red one.
    QCOMPARE(painted.pictures.size(), 1);
    const QImage shot = list->viewport()->grab().toImage();
    const QColor middle = shot.pixelColor(painted.pictures.first().center().toPoint());
    QCOMPARE(middle == QColor(Qt::red), icon);
    // A screen reader hears the row as it shows: by the application's name for a desktop
    // entry, by its path otherwise.
    QAccessibleInterface *listAccess = QAccessible::queryAccessibleInterface(list);
    QVERIFY(listAccess);
    QAccessibleInterface *row = listAccess->child(0);
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), shown);
    // Read once: a later change of the entry does not show while the window is open.
    QVERIFY(writeFile(path, QByteArray(keys).replace("Name=", "Name=New ")));
    painted = paintedBy(list->viewport());
    QCOMPARE(painted.texts.join(QString()), shown);

    // The item is still the path, in the list and in the profile.
    QCOMPARE(listEntries(window.get()), QStringList{path});
    DRIVE(driver_, window->close());
    QCOMPARE(readFile("profiles/Work.txt"), content);
}

void DesktopTest::rightToLeftComponentsKeepTheirOrder_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Hebrew folder and file")
        << QString::fromUtf16(u"/home/user/intl/\u05E2\u05D1\u05E8\u05D9\u05EA/"
                              u"\u05EA\u05D5\u05DB\u05E0\u05D9\u05EA.sh");
    QTest::newRow("Arabic folders, file without extension")
        << QString::fromUtf16(u"/opt/\u0628\u0631\u0627\u0645\u062C/\u0623\u062F\u0648\u0627\u062A/"
                              u"\u062A\u0634\u063A\u064A\u0644");
    QTest::newRow("numbers between right-to-left folders")
        << QString::fromUtf16(u"/data/\u05D0\u05D1/2024/\u05D2\u05D3/12/\u05D4.exe");
    QTest::newRow("Windows separators")
        << QString::fromUtf16(u"C:\\Programs\\\u05E2\u05D1\u05E8\u05D9\u05EA\\\u05EA\u05D5.exe");
    QTest::newRow("relative, right-to-left first")
        << QString::fromUtf16(u"\u05D0\u05D1/\u05D2\u05D3");
    QTest::newRow("left-to-right only") << "/usr/local/bin/editor";
}

void DesktopTest::rightToLeftComponentsKeepTheirOrder()
{
    QFETCH(QString, path);
    const QString shown = path_for_display(path);
    QCOMPARE(QString(shown).remove(QChar(0x200E)), path);
    if (!path.contains(QRegularExpression("[\\x{0590}-\\x{08FF}]")))
        QCOMPARE(shown, path);

    const QList<QPair<qreal, qreal>> extents = componentExtents(shown, QApplication::font());
    QVERIFY(extents.size() >= 2);
    for (int i = 1; i < extents.size(); ++i) {
        QVERIFY2(extents[i - 1].second <= extents[i].first + 0.5,
                 qPrintable(QString("component %1 ends at x %2, after component %3 begins at %4")
                                .arg(i - 1)
                                .arg(extents[i - 1].second)
                                .arg(i)
                                .arg(extents[i].first)));
    }
}

void DesktopTest::pathsReadLeftToRightInARightToLeftLayout_data()
{
    rightToLeftComponentsKeepTheirOrder_data();
}

void DesktopTest::pathsReadLeftToRightInARightToLeftLayout()
{
    QFETCH(QString, path);
    QCOMPARE(path_as_shown(path), QDir::toNativeSeparators(path_for_display(path)));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QString shown = path_as_shown(path);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(shown,
             QChar(0x2066) + QDir::toNativeSeparators(path_for_display(path)) + QChar(0x2069));

    // Laid out in a right-to-left paragraph, as the mirrored list draws it: the components in
    // their order from the left, and a leading slash at the left end, not the right.
    const QFont font = QApplication::font();
    const QList<QPair<qreal, qreal>> extents = componentExtents(shown, font, Qt::RightToLeft);
    QVERIFY(extents.size() >= 2);
    for (int i = 1; i < extents.size(); ++i)
        QVERIFY2(extents[i - 1].second <= extents[i].first + 0.5,
                 qPrintable(QString("component %1 ends at x %2, after component %3 begins at %4")
                                .arg(i - 1)
                                .arg(extents[i - 1].second)
                                .arg(i)
                                .arg(extents[i].first)));
    if (path.startsWith('/')) {
        QTextLayout layout(shown, font);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        QRectF slash;
        for (const QGlyphRun &run : layout.glyphRuns(1, 1))
            slash |= run.boundingRect();
        QVERIFY2(slash.right() <= extents.first().first + 0.5,
                 qPrintable(QString("the leading slash is at x %1, the first component at %2")
                                .arg(slash.left())
                                .arg(extents.first().first)));
    }
}

void DesktopTest::boxesQuoteNamesAsOneUnitInARightToLeftLayout()
{
    touch("profiles/Work.txt");
    auto window = makeShownWindow();
    QVERIFY(window);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    driver_.expectMessage(QMessageBox::Question, "Delete Profile",
                          "Move profile '" + QString(QChar(0x2066)) + "Work" + QChar(0x2069) +
                              "' to " + trashName() + "?",
                          QMessageBox::No);
    const bool ok = driver_.run([&]() { button(window.get(), "Delete Profile")->click(); });
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY2(ok, qPrintable(driver_.report()));
    // The same box in a left-to-right layout quotes the name as it is.
    driver_.expectMessage(QMessageBox::Question, "Delete Profile",
                          "Move profile 'Work' to " + trashName() + "?", QMessageBox::No);
    DRIVE(driver_, button(window.get(), "Delete Profile")->click());
    QVERIFY(QFileInfo::exists("profiles/Work.txt"));
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
