// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The start-up helpers of main(): skipping Qt's OpenGL integration without a trace in the
// environment that started programs inherit, what waits for the first paint (the benchmarks'
// quit hook, the window icon), and reading the window icon.

#include "test_support.h"
#include "window/gui_application.h"
#include "window/message_box.h"
#include "window/startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <iterator>
#include <optional>

namespace {

constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
constexpr char kQuitHook[] = "DOVRANT_QUIT_AFTER_FIRST_PAINT";

// The environment as a started program would inherit it: every entry, in order.
QStringList environmentEntries()
{
    return QProcessEnvironment::systemEnvironment().toStringList();
}

// Sets name to value, or removes it when value is std::nullopt.
void setVariable(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

Q_DECLARE_METATYPE(std::optional<QByteArray>)

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void glIntegrationIsSkippedOnlyWhenUnchosen_data();
    void glIntegrationIsSkippedOnlyWhenUnchosen();
    void quitHookQuitsRightAfterTheFirstPaintOnlyWhenAsked_data();
    void quitHookQuitsRightAfterTheFirstPaintOnlyWhenAsked();
    void afterFirstPaintRunsOnceAfterIt();
    void afterFirstPaintRunsNothingForAWindowGoneFirst();
    void applicationIconComesAfterTheFirstPaint();
    void boxBeforeTheFirstPaintHasTheIcon();
    void pngIconReadsPngFilesOnly_data();
    void pngIconReadsPngFilesOnly();
};

void StartupTest::initTestCase()
{
    Q_INIT_RESOURCE(resources);
}

void StartupTest::cleanup()
{
    qunsetenv(kGlIntegration);
    qunsetenv(kQuitHook);
    QApplication::setWindowIcon(QIcon());
}

void StartupTest::glIntegrationIsSkippedOnlyWhenUnchosen_data()
{
    QTest::addColumn<std::optional<QByteArray>>("users");
    QTest::addColumn<bool>("skipped");

    QTest::newRow("not set") << std::optional<QByteArray>() << true;
    QTest::newRow("GLX chosen") << std::optional<QByteArray>("xcb_glx") << false;
    QTest::newRow("EGL chosen") << std::optional<QByteArray>("xcb_egl") << false;
    QTest::newRow("none chosen") << std::optional<QByteArray>("none") << false;
    QTest::newRow("set, empty") << std::optional<QByteArray>("") << false;
}

void StartupTest::glIntegrationIsSkippedOnlyWhenUnchosen()
{
    QFETCH(std::optional<QByteArray>, users);
    QFETCH(bool, skipped);
#ifdef _WIN32
    if (users && users->isEmpty())
        QSKIP("Windows keeps no variable with an empty value: setting one removes it");
#endif
    setVariable(kGlIntegration, users);
    const QStringList before = environmentEntries();

    const bool did_skip = skip_unused_gl_integration();
    QCOMPARE(did_skip, skipped);
    // What Qt reads when it creates the first window.
    QCOMPARE(qEnvironmentVariableIsSet(kGlIntegration), true);
    QCOMPARE(qgetenv(kGlIntegration), skipped ? QByteArray("none") : *users);

    restore_gl_integration(did_skip);
    // What a started program inherits: the environment exactly as it was, order included.
    QCOMPARE(environmentEntries(), before);
    QCOMPARE(qEnvironmentVariableIsSet(kGlIntegration), bool(users));
}

void StartupTest::quitHookQuitsRightAfterTheFirstPaintOnlyWhenAsked_data()
{
    QTest::addColumn<std::optional<QByteArray>>("hook");
    QTest::addColumn<bool>("quits");

    QTest::newRow("asked") << std::optional<QByteArray>("1") << true;
    QTest::newRow("asked, empty") << std::optional<QByteArray>("") << true;
    QTest::newRow("not asked") << std::optional<QByteArray>() << false;
}

void StartupTest::quitHookQuitsRightAfterTheFirstPaintOnlyWhenAsked()
{
    QFETCH(std::optional<QByteArray>, hook);
    QFETCH(bool, quits);
#ifdef _WIN32
    if (hook && hook->isEmpty())
        QSKIP("Windows keeps no variable with an empty value: setting one removes it");
#endif
    setVariable(kQuitHook, hook);

    PaintCounter window;
    window.resize(200, 100);
    quit_after_first_paint_if_asked(&window);

    // A loop still running well after the first paint was not quit by the hook. The watchdog
    // ends the loop when no paint ever comes.
    bool outlived_paint = false;
    bool timed_out = false;
    QTimer after_paint;
    after_paint.setSingleShot(true);
    connect(&after_paint, &QTimer::timeout, [&]() {
        outlived_paint = true;
        QCoreApplication::quit();
    });
    QTimer paint_watch;
    connect(&paint_watch, &QTimer::timeout, [&]() {
        if (window.paints > 0 && !after_paint.isActive() && !outlived_paint)
            after_paint.start(500);
    });
    paint_watch.start(5);
    QTimer::singleShot(30000, [&]() {
        timed_out = true;
        QCoreApplication::quit();
    });

    window.show();
    QCoreApplication::exec();

    QVERIFY2(!timed_out, "the window was never painted");
    QVERIFY(window.paints >= 1);
    QCOMPARE(outlived_paint, !quits);
}

void StartupTest::pngIconReadsPngFilesOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes"); // written to path first unless empty
    QTest::addColumn<QSize>("size");       // empty: a null icon

    QTest::newRow("the window icon")
        << ":/icons/simple-dovrant-48.png" << QByteArray() << QSize(48, 48);
    QTest::newRow("missing file") << "missing.png" << QByteArray() << QSize();
    QTest::newRow("not an image") << "text.png" << QByteArray("not a picture\n") << QSize();
    QTest::newRow("truncated PNG")
        << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QSize();
}

void StartupTest::pngIconReadsPngFilesOnly()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    test_support::ScratchDir scratch;
    QVERIFY(scratch.isValid());
    if (!bytes.isEmpty())
        QVERIFY(test_support::writeFile(path, bytes));

    const QIcon icon = png_icon(QStringList{path});
    QCOMPARE(icon.isNull(), size.isEmpty());
    if (size.isEmpty())
        return;
    QCOMPARE(icon.availableSizes(), QList<QSize>{size});
    const QImage image = icon.pixmap(size).toImage();
    // The tile's rounded corner is see-through, its middle solid.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
}

void StartupTest::afterFirstPaintRunsOnceAfterIt()
{
    PaintCounter window;
    window.resize(200, 100);
    int runs = 0;
    int paints_before = -1;
    after_first_paint(&window, [&]() {
        ++runs;
        paints_before = window.paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);

    window.show();
    QTRY_COMPARE(runs, 1);
    QVERIFY(paints_before >= 1);

    // Later paints run nothing more.
    const int paints = window.paints;
    window.update();
    QTRY_VERIFY(window.paints > paints);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void StartupTest::afterFirstPaintRunsNothingForAWindowGoneFirst()
{
    int runs = 0;
    // Never painted, and painted with the action still queued: neither runs it once the window
    // is gone.
    for (const bool painted : {false, true}) {
        auto *window = new PaintCounter;
        after_first_paint(window, [&runs]() { ++runs; });
        if (painted) {
            QPaintEvent paint(QRect(0, 0, 10, 10));
            QCoreApplication::sendEvent(window, &paint);
            QCOMPARE(window->paints, 1);
        }
        delete window;
        QCoreApplication::processEvents();
    }
    QCOMPARE(runs, 0);
}

// The window shows first, without the icon; the icon, every size of it, comes after the first
// paint, to the window shown as to the application.
void StartupTest::applicationIconComesAfterTheFirstPaint()
{
    identify_application();
    PaintCounter window;
    window.resize(200, 100);
    bool icon_before = true;
    int paints_before = -1;
    after_first_paint(&window, [&]() {
        icon_before = !window.windowIcon().isNull();
        paints_before = window.paints;
        set_application_icon();
    });
    window.show();
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!icon_before);
    QVERIFY(paints_before >= 1);
    QCOMPARE(window.windowIcon().availableSizes().size(), int(std::size(kWindowIconSizes)));
    QCOMPARE(window.windowIcon().availableSizes(), window_icon().availableSizes());
}

// A box shown before the main window's first paint (a profiles folder that cannot be made, a
// profile that cannot be read) has the icon too.
void StartupTest::boxBeforeTheFirstPaintHasTheIcon()
{
    identify_application();
    QVERIFY(QApplication::windowIcon().isNull());
    QIcon box_icon;
    test_support::ModalDriver driver;
    driver.expect("the warning", [&box_icon](QWidget *dialog, QStringList *) {
        box_icon = dialog->windowIcon();
        dialog->close();
    });
    QVERIFY2(driver.run([]() { message_box::warning(nullptr, "Title", "Text"); }),
             qPrintable(driver.report()));
    QCOMPARE(box_icon.availableSizes(), window_icon().availableSizes());
    QVERIFY(!box_icon.isNull());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
