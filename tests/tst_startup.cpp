// The start-up helpers of main(): skipping Qt's OpenGL integration without a trace in the
// environment that started programs inherit, and the benchmarks' quit-after-first-paint hook.

#include "startup.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>
#include <QtTest>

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
    void cleanup();

    void glIntegrationIsSkippedOnlyWhenUnchosen_data();
    void glIntegrationIsSkippedOnlyWhenUnchosen();
    void quitHookQuitsRightAfterTheFirstPaintOnlyWhenAsked_data();
    void quitHookQuitsRightAfterTheFirstPaintOnlyWhenAsked();
};

void StartupTest::cleanup()
{
    qunsetenv(kGlIntegration);
    qunsetenv(kQuitHook);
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

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
