// What the window offers beyond its commands: keyboard use in the order of the controls, a
// name for every control that assistive technology reads out, and the window icon.

#include "launcher_window.h"
#include "startup.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace test_support;

namespace {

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

  private:
    std::unique_ptr<MultiProfileLauncher> makeShownWindow();

    std::unique_ptr<ScratchDir> scratch_;
    ModalDriver driver_;
};

void DesktopTest::initTestCase()
{
    Q_INIT_RESOURCE(resources);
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

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
