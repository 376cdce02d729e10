// The desktop entries of profiles with hostile names, as desktops see them: each file passes
// desktop-file-validate, GLib's launcher (GDesktopAppInfo) reads it back to exactly the command
// line [program, --run, name, --delay, seconds], and launching the menu entry through GLib, as
// a menu does, starts that profile's programs. The program is the real simple-dovrant.

// GIO first: its headers use "signals" as a name, which Qt's headers make a keyword.
#include <gio/gdesktopappinfo.h>

#include "os/desktop_entry.h"
#include "os/desktop_shortcut.h"
#include "probe_script.h"
#include "test_files.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/wait.h>

using namespace test_support;

Q_DECLARE_METATYPE(ShortcutPlace)

namespace {

const char kProgram[] = DOVRANT_EXECUTABLE;

struct AppInfoUnref {
    void operator()(GDesktopAppInfo *info) const { g_object_unref(info); }
};

// The Exec line as GDesktopAppInfo turns it into a command: its field codes expanded (here
// only %%, since the entry has no other) and then split by g_shell_parse_argv.
QStringList commandOf(GDesktopAppInfo *info, QString *error)
{
    const char *exec = g_app_info_get_commandline(G_APP_INFO(info));
    QByteArray expanded;
    for (const char *p = exec; p && *p; ++p) {
        if (p[0] == '%' && p[1] != '\0') {
            ++p;
            if (*p != '%') {
                *error = QString("field code %%1 in the Exec line").arg(QChar(*p));
                return {};
            }
        }
        expanded += *p;
    }
    gint argc = 0;
    gchar **argv = nullptr;
    GError *parse_error = nullptr;
    QStringList arguments;
    if (!g_shell_parse_argv(expanded.constData(), &argc, &argv, &parse_error)) {
        *error = QString::fromUtf8(parse_error->message);
        g_error_free(parse_error);
        return {};
    }
    for (gint i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    g_strfreev(argv);
    return arguments;
}

void rememberPid(GDesktopAppInfo *, GPid pid, gpointer data)
{
    *static_cast<GPid *>(data) = pid;
}

// Waits up to timeout_ms for the child pid to exit; its exit status, or -1 when it had not
// exited by then (it is killed) or did not exit normally.
int waitForExit(pid_t pid, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (timer.elapsed() > timeout_ms) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        QTest::qWait(20);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void hostileNames_data();
    void hostileNames();
    void everyNameHasAFileOfItsOwn();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();

  private:
    std::unique_ptr<ScratchDir> scratch_;
};

void DesktopEntryTest::init()
{
    scratch_ = std::make_unique<ScratchDir>();
    QVERIFY(scratch_->isValid());
    // Nothing is written into the real home folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch_->filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch_->filePath("config")));
}

void DesktopEntryTest::cleanup()
{
    scratch_.reset();
}

void DesktopEntryTest::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    // Whether the command line runs a profile of that name: not one New Profile refuses (the
    // window makes no entry for those; the entry is still checked as written).
    QTest::addColumn<bool>("runs");
    QTest::newRow("space") << "Work and play" << true;
    QTest::newRow("double quote") << "say \"hi\"" << true;
    QTest::newRow("single quote") << "it's" << true;
    QTest::newRow("backslash") << "back\\slash" << false;
    QTest::newRow("backslash before a quote") << "end\\\" here\\" << false;
    QTest::newRow("dollar") << "$HOME ${PATH} $(id)" << true;
    QTest::newRow("backtick") << "`id`" << true;
    QTest::newRow("percent") << "100% %f %u %% %" << true;
    QTest::newRow("semicolon") << "a;b;" << true;
    QTest::newRow("equals") << "a=b" << true;
    QTest::newRow("hash") << "#not a comment" << true;
    QTest::newRow("brackets") << "[Desktop Entry]" << true;
    QTest::newRow("closing bracket") << "]" << true;
    QTest::newRow("shell specials") << "~ * ? | & < > ( )" << true;
    QTest::newRow("leading dash") << "-x" << true;
    QTest::newRow("an option's name") << "--delay" << true;
    QTest::newRow("non-ASCII") << QString::fromUtf16(u"Gr\u00FC\u00DFe \u65E5\u672C\u8A9E") << true;
    QTest::newRow("non-BMP") << QString::fromUtf16(u"\U0001F3AE Games \U0001D11E") << true;
    QTest::newRow("200 bytes") << QString(200, 'L') << true;
}

void DesktopEntryTest::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, runs);
    const QString log = scratch_->filePath("started.log");
    const QString probePath = scratch_->filePath("apps/probe.sh");
    QVERIFY(QDir().mkpath("apps"));
    QVERIFY(probe::write(probePath, log));
    QVERIFY(writeFile("profiles/" + name + ".txt", probePath.toUtf8() + "\n"));

    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    shortcut.executable = kProgram;
    shortcut.delay_seconds = 0;
    shortcut.working_directory = scratch_->path().toStdString();
    const QStringList expected = {kProgram, "--run", name, "--delay", "0"};

    for (const ShortcutPlace place : {ShortcutPlace::Login, ShortcutPlace::ApplicationsMenu}) {
        const ShortcutResult result = add_shortcut(place, shortcut);
        QVERIFY2(result.ok, result.message.c_str());
        const QString path = QString::fromStdString(shortcut_path(place, name.toStdString()));
        QVERIFY(QFile::exists(path));

        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start("desktop-file-validate", {path});
        QVERIFY2(validate.waitForFinished(30000), "desktop-file-validate did not finish");
        const QByteArray said = validate.readAll();
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0 &&
                     said.isEmpty(),
                 said.constData());

        const std::unique_ptr<GDesktopAppInfo, AppInfoUnref> info(
            g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData()));
        QVERIFY2(info, "GLib does not take it for a desktop entry it can launch");
        QCOMPARE(QString::fromUtf8(g_app_info_get_name(G_APP_INFO(info.get()))), name);
        QString error;
        QCOMPARE(commandOf(info.get(), &error), expected);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        gchar *workingDirectory = g_desktop_app_info_get_string(info.get(), "Path");
        QCOMPARE(QString::fromUtf8(workingDirectory), scratch_->path());
        g_free(workingDirectory);
        QCOMPARE(bool(g_desktop_app_info_has_key(info.get(), "Categories")),
                 place == ShortcutPlace::ApplicationsMenu);
        if (place == ShortcutPlace::Login)
            continue;

        // Launched as a menu launches it, from a working directory of its own (the entry's
        // Path must lead the program to the profiles).
        const QString elsewhere = scratch_->filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir::setCurrent(elsewhere));
        GPid pid = 0;
        GError *launch_error = nullptr;
        const gboolean launched = g_desktop_app_info_launch_uris_as_manager(
            info.get(), nullptr, nullptr,
            GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
            rememberPid, &pid, &launch_error);
        QVERIFY(QDir::setCurrent(scratch_->path()));
        QVERIFY2(launched, launch_error ? launch_error->message : "");
        QVERIFY(pid > 0);
        if (!runs) {
            // The name reached the command line whole, which takes it for no profile.
            QCOMPARE(waitForExit(pid, 20000), 2);
            QCOMPARE(probe::runs(log).size(), 0);
            continue;
        }
        const QList<probe::Run> started = probe::waitForRuns(log, 1, 20000);
        // A program that started nothing in that time is not waited for.
        const int status = waitForExit(pid, started.isEmpty() ? 0 : 20000);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().arg0, probePath);
        QCOMPARE(started.first().cwd, scratch_->path());
        QCOMPARE(status, 0);
    }
}

void DesktopEntryTest::everyNameHasAFileOfItsOwn()
{
    // Names that a looser encoding would merge: each byte outside [A-Za-z0-9] is written as
    // _XX, and "_" itself is one of them.
    const QStringList names = {
        "a b",    "a_b", "a_20b", "a-b", "a.b", "A b", "ab", "a  b", QString::fromUtf16(u"\u00E9"),
        "_C3_A9", "",    "_"};
    const QRegularExpression id("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+\\.desktop$");
    QSet<QString> files;
    for (const QString &name : names) {
        const QString file = QString::fromStdString(desktop_entry_file_name(name.toStdString()));
        QVERIFY2(id.match(file).hasMatch(), qPrintable(file));
        QVERIFY2(file.startsWith("org.dovrant.SimpleDovrant.Profile-"), qPrintable(file));
        files.insert(file);
    }
    QCOMPARE(files.size(), names.size());
    QCOMPARE(QString::fromStdString(desktop_entry_file_name("Caf\xC3\xA9 1_2")),
             QString("org.dovrant.SimpleDovrant.Profile-Caf_C3_A9_201_5F2.desktop"));
}

void DesktopEntryTest::controlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("escape") << "a\x1B[31mb";
    QTest::newRow("delete") << "a\x7F";
}

void DesktopEntryTest::controlCharactersAreRefused()
{
    // No string value of a desktop entry may hold one, escaped or not: no file is written
    // rather than one that desktops may refuse.
    QFETCH(QString, name);
    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    shortcut.executable = kProgram;
    shortcut.working_directory = scratch_->path().toStdString();
    for (const ShortcutPlace place : {ShortcutPlace::Login, ShortcutPlace::ApplicationsMenu}) {
        const ShortcutResult result = add_shortcut(place, shortcut);
        QVERIFY(!result.ok);
        QCOMPARE(QString::fromStdString(result.message),
                 QString("desktop entries cannot hold control characters such as tabs"));
        QVERIFY(!shortcut_exists(place, name.toStdString()));
    }
}

QTEST_MAIN(DesktopEntryTest)
#include "tst_desktop_entry.moc"
