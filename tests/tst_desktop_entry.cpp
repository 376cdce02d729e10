// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The desktop entries of profiles with hostile names, as desktops see them: each file passes
// desktop-file-validate, GLib's launcher (GDesktopAppInfo) reads it back to exactly the command
// line [program, --run, name], and launching the menu entry through GLib, as a menu does, starts
// that profile's programs. Login entries also go through systemd's own converter of them
// (systemd-xdg-autostart-generator), whose unit must start the same command line, or are
// refused where it cannot. An entry launched through GLib runs the profile with the delay its
// file holds then, not the one of when the entry was made; one of an earlier version, which
// passes --delay, with that delay. The program is the real simple-dovrant.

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

const char kAutostartGenerator[] =
    "/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator";

// One backslash escape of a systemd unit file's word at text[*i] (just after the backslash), as
// systemd's cunescape reads it; an escape it does not know is kept whole, backslash and all, as
// systemd keeps it (warning "Ignoring unknown escape sequences").
QString systemdEscape(const QString &text, int *i)
{
    const QChar c = text.at(*i);
    const struct {
        char letter;
        const char *value;
    } simple[] = {{'a', "\a"}, {'b', "\b"},  {'f', "\f"}, {'n', "\n"}, {'r', "\r"}, {'t', "\t"},
                  {'v', "\v"}, {'\\', "\\"}, {'"', "\""}, {'\'', "'"}, {'s', " "}};
    for (const auto &escape : simple) {
        if (c == QChar(escape.letter)) {
            ++*i;
            return QString::fromLatin1(escape.value);
        }
    }
    const auto number = [&](int digits, int base) -> QString {
        bool ok = false;
        const uint value = text.mid(*i + 1, digits).toUInt(&ok, base);
        if (!ok || text.mid(*i + 1, digits).size() != digits || value == 0)
            return QString();
        *i += digits + 1;
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(&value), 1);
    };
    QString value;
    if (c == 'x')
        value = number(2, 16);
    else if (c == 'u')
        value = number(4, 16);
    else if (c == 'U')
        value = number(8, 16);
    else if (c >= '0' && c <= '7')
        value = (--*i, number(3, 8));
    if (!value.isNull())
        return value;
    ++*i;
    return QString("\\") + c;
}

// The command line of a unit's ExecStart= value as systemd reads it: its prefixes taken off
// (":" among them, which turns off $VARIABLE substitution: the generator writes it, and
// without it the line is refused here), split into words at white space outside quotes, quotes
// and backslash escapes undone, and of the specifiers only %% (one %) allowed. Empty, with
// error set, for what would not start exactly one command.
QStringList systemdCommand(const QString &value, QString *error)
{
    int i = 0;
    bool substitutes = true;
    while (i < value.size() && QString("@-:+!|").contains(value.at(i))) {
        if (value.at(i) == ':')
            substitutes = false;
        ++i;
    }
    if (substitutes) {
        *error = "ExecStart= without the ':' prefix: $ would be substituted";
        return {};
    }
    QStringList words;
    while (true) {
        while (i < value.size() && value.at(i).isSpace())
            ++i;
        if (i >= value.size())
            break;
        QString word;
        QChar quote;
        bool quoted = false;
        while (i < value.size() && (!quote.isNull() || !value.at(i).isSpace())) {
            const QChar c = value.at(i);
            if (c == '\\' && i + 1 < value.size()) {
                ++i;
                word += systemdEscape(value, &i);
            } else if (!quote.isNull() && c == quote) {
                quote = QChar();
                ++i;
            } else if (quote.isNull() && (c == '"' || c == '\'')) {
                quote = c;
                quoted = true;
                ++i;
            } else {
                word += c;
                ++i;
            }
        }
        if (!quote.isNull()) {
            *error = "unbalanced quotes in ExecStart=";
            return {};
        }
        if (!quoted && word == ";") {
            *error = "a second command in ExecStart=";
            return {};
        }
        QString expanded;
        for (int k = 0; k < word.size(); ++k) {
            if (word.at(k) != '%') {
                expanded += word.at(k);
            } else if (k + 1 < word.size() && word.at(k + 1) == '%') {
                expanded += '%';
                ++k;
            } else {
                *error = "specifier %" + word.mid(k + 1, 1) + " in ExecStart=";
                return {};
            }
        }
        words.append(expanded);
    }
    return words;
}

// The first value of key in the unit file's text ("" when there is none).
QString unitValue(const QByteArray &unit, const QString &key)
{
    for (const QByteArray &line : unit.split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(key + "="))
            return text.mid(key.size() + 1);
    }
    return QString();
}

void rememberPid(GDesktopAppInfo *, GPid pid, gpointer data)
{
    *static_cast<GPid *>(data) = pid;
}

// Launches the entry as a menu launches it, from the working directory elsewhere (the entry's
// Path must lead the program to the profiles); the program's pid, 0 with error set when it
// could not be launched.
GPid launchFrom(const QString &elsewhere, GDesktopAppInfo *info, QString *error)
{
    const QString before = QDir::currentPath();
    if (!QDir().mkpath(elsewhere) || !QDir::setCurrent(elsewhere)) {
        *error = "no folder " + elsewhere;
        return 0;
    }
    GPid pid = 0;
    GError *launch_error = nullptr;
    const gboolean launched = g_desktop_app_info_launch_uris_as_manager(
        info, nullptr, nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
        nullptr, nullptr, rememberPid, &pid, &launch_error);
    QDir::setCurrent(before);
    if (!launched) {
        *error = launch_error ? QString::fromUtf8(launch_error->message) : "not launched";
        if (launch_error)
            g_error_free(launch_error);
        return 0;
    }
    return pid;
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
    void loginEntriesThroughSystemd_data();
    void loginEntriesThroughSystemd();
    void entryRunsWithTheProfilesDelayOfTheMoment_data();
    void entryRunsWithTheProfilesDelayOfTheMoment();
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
    // Whether systemd's converter of login entries hands the name on unchanged: where it does
    // not, no form of the Exec key reads alike in GLib and in systemd, and a login entry is
    // refused.
    QTest::addColumn<bool>("atLogin");
    QTest::newRow("space") << "Work and play" << true << true;
    QTest::newRow("double quote") << "say \"hi\"" << true << true;
    QTest::newRow("single quote") << "it's" << true << true;
    QTest::newRow("backslash") << "back\\slash" << false << false;
    QTest::newRow("backslash before a quote") << "end\\\" here\\" << false << false;
    QTest::newRow("dollar") << "$HOME ${PATH} $(id)" << true << false;
    QTest::newRow("quotes, percent and dollar")
        << "My \"quoted\" 'apps' 50% $HOME" << true << false;
    QTest::newRow("backtick") << "`id`" << true << false;
    QTest::newRow("percent") << "100% %f %u %% %" << true << true;
    QTest::newRow("semicolon") << "a;b;" << true << true;
    QTest::newRow("a lone semicolon") << ";" << true << true;
    QTest::newRow("equals") << "a=b" << true << true;
    QTest::newRow("hash") << "#not a comment" << true << true;
    QTest::newRow("brackets") << "[Desktop Entry]" << true << true;
    QTest::newRow("closing bracket") << "]" << true << true;
    QTest::newRow("shell specials") << "~ * ? | & < > ( )" << true << true;
    QTest::newRow("tilde") << "~" << true << false;
    QTest::newRow("leading dash") << "-x" << true << true;
    QTest::newRow("an option's name") << "--delay" << true << true;
    QTest::newRow("non-ASCII") << QString::fromUtf16(u"Gr\u00FC\u00DFe \u65E5\u672C\u8A9E") << true
                               << true;
    QTest::newRow("non-BMP") << QString::fromUtf16(u"\U0001F3AE Games \U0001D11E") << true << true;
    QTest::newRow("200 bytes") << QString(200, 'L') << true << true;
    // As long as a profile's file name can be: the entry's file name is shortened.
    QTest::newRow("251 bytes") << QString(251, 'L') << true << true;
    QTest::newRow("250 bytes, none of them a letter")
        << QString(125, QChar(0x00E9)) << true << true;
}

void DesktopEntryTest::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, runs);
    QFETCH(bool, atLogin);
    const QString log = scratch_->filePath("started.log");
    const QString probePath = scratch_->filePath("apps/probe.sh");
    QVERIFY(QDir().mkpath("apps"));
    QVERIFY(probe::write(probePath, log));
    QVERIFY(writeFile("profiles/" + name + ".txt", probePath.toUtf8() + "\n"));

    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    shortcut.executable = kProgram;
    shortcut.working_directory = scratch_->path().toStdString();
    const QStringList expected = {kProgram, "--run", name};

    for (const ShortcutPlace place : {ShortcutPlace::Login, ShortcutPlace::ApplicationsMenu}) {
        const ShortcutResult result = add_shortcut(place, shortcut);
        const QString path = QString::fromStdString(shortcut_path(place, name.toStdString()));
        QVERIFY(QFileInfo(path).fileName().toUtf8().size() <= 255);
        if (place == ShortcutPlace::Login && !atLogin) {
            QVERIFY(!result.ok);
            QCOMPARE(QString::fromStdString(result.message),
                     QString("at login, systemd would change a profile name that holds $, ` or "
                             "\\ or is ~; rename the profile first"));
            QVERIFY(!QFileInfo::exists(path));
            continue;
        }
        QVERIFY2(result.ok, result.message.c_str());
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

        const GPid pid = launchFrom(scratch_->filePath("elsewhere"), info.get(), &error);
        QVERIFY2(pid > 0, qPrintable(error));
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

void DesktopEntryTest::loginEntriesThroughSystemd_data()
{
    hostileNames_data();
}

void DesktopEntryTest::loginEntriesThroughSystemd()
{
    QFETCH(QString, name);
    QFETCH(bool, runs);
    QFETCH(bool, atLogin);
    QVERIFY2(QFileInfo(kAutostartGenerator).isExecutable(),
             "systemd's converter of login entries is missing: run scripts/deps.sh test");
    const QString log = scratch_->filePath("started.log");
    const QString probePath = scratch_->filePath("apps/probe.sh");
    QVERIFY(QDir().mkpath("apps"));
    QVERIFY(probe::write(probePath, log));
    QVERIFY(writeFile("profiles/" + name + ".txt", probePath.toUtf8() + "\n"));
    ProfileShortcut shortcut;
    shortcut.profile_name = name.toStdString();
    shortcut.executable = kProgram;
    shortcut.working_directory = scratch_->path().toStdString();
    const QStringList expected = {kProgram, "--run", name};

    // The entry is refused exactly where systemd would start something else: the entry GLib
    // reads right is then written by hand, to see what systemd makes of it.
    const ShortcutResult result = add_shortcut(ShortcutPlace::Login, shortcut);
    QCOMPARE(result.ok, atLogin);
    const QString entry =
        QString::fromStdString(shortcut_path(ShortcutPlace::Login, name.toStdString()));
    if (!atLogin)
        QVERIFY(writeFile(
            entry, QByteArray::fromStdString(desktop_entry_text(ShortcutPlace::Login, shortcut))));

    QVERIFY(QDir().mkpath("units/normal") && QDir().mkpath("units/early") &&
            QDir().mkpath("units/late") && QDir().mkpath("no config dirs"));
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_DIRS", scratch_->filePath("no config dirs"));
    environment.insert("HOME", scratch_->filePath("home"));
    generator.setProcessEnvironment(environment);
    generator.setProcessChannelMode(QProcess::MergedChannels);
    generator.start(kAutostartGenerator, {"units/normal", "units/early", "units/late"});
    QVERIFY2(generator.waitForFinished(30000), "the generator did not finish");
    const QByteArray said = generator.readAll();
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             said.constData());
    const QStringList units = QDir("units/late").entryList({"*.service"}, QDir::Files);
    QStringList command;
    QString error;
    QString folder;
    if (units.size() == 1) {
        const QByteArray unit = readFile("units/late/" + units.first());
        command = systemdCommand(unitValue(unit, "ExecStart"), &error);
        folder = unitValue(unit, "WorkingDirectory");
        if (folder.startsWith('-'))
            folder.remove(0, 1);
        folder.replace("%%", "%");
    } else {
        error = "the generator made " + QString::number(units.size()) + " units: " + said;
    }
    if (!atLogin) {
        // The proof that the refusal is needed.
        QVERIFY2(command != expected || folder != scratch_->path(),
                 qPrintable("systemd would start it right: " + command.join(' ')));
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(command, expected);
    QCOMPARE(folder, scratch_->path());

    // Started as systemd would start it: that command, in that folder.
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(command.first(), command.mid(1));
    QVERIFY2(program.waitForFinished(20000), "the program did not finish");
    QCOMPARE(program.exitCode(), runs ? 0 : 2);
    QCOMPARE(probe::waitForRuns(log, 1, runs ? 20000 : 300).size(), runs ? 1 : 0);
}

void DesktopEntryTest::entryRunsWithTheProfilesDelayOfTheMoment_data()
{
    QTest::addColumn<ShortcutPlace>("place");
    // What an earlier version added to the Exec line ("" for none: the entry as it is made).
    QTest::addColumn<QString>("oldOption");
    QTest::addColumn<int>("delayWhenMade");  // the profile's delay line when the entry was made
    QTest::addColumn<int>("delayWhenRun");   // and when it runs
    QTest::addColumn<double>("shortestGap"); // between the two starts, in seconds
    QTest::addColumn<double>("longestGap");
    // Made while the profile's delay was 0, then changed to 1: a delay written into the entry
    // would start the second program at once (0), one left out of the profile after 5 s.
    QTest::newRow("menu entry") << ShortcutPlace::ApplicationsMenu << QString() << 0 << 1 << 0.9
                                << 4.5;
    QTest::newRow("login entry") << ShortcutPlace::Login << QString() << 0 << 1 << 0.9 << 4.5;
    // An entry an earlier version made keeps its --delay over the profile's.
    QTest::newRow("menu entry with --delay")
        << ShortcutPlace::ApplicationsMenu << " --delay 2" << 1 << 0 << 1.9 << 30.0;
    QTest::newRow("login entry with --delay")
        << ShortcutPlace::Login << " --delay 2" << 1 << 0 << 1.9 << 30.0;
}

void DesktopEntryTest::entryRunsWithTheProfilesDelayOfTheMoment()
{
    QFETCH(ShortcutPlace, place);
    QFETCH(QString, oldOption);
    QFETCH(int, delayWhenMade);
    QFETCH(int, delayWhenRun);
    QFETCH(double, shortestGap);
    QFETCH(double, longestGap);
    const QString log = scratch_->filePath("started.log");
    const QStringList probes = {scratch_->filePath("apps/first.sh"),
                                scratch_->filePath("apps/second.sh")};
    QVERIFY(QDir().mkpath("apps"));
    for (const QString &probePath : probes)
        QVERIFY(probe::write(probePath, log));
    const auto profile = [&](int delay) {
        return "# dovrant: delay=" + QByteArray::number(delay) + "\n" + probes.join('\n').toUtf8() +
               "\n";
    };
    QVERIFY(writeFile("profiles/Work.txt", profile(delayWhenMade)));

    ProfileShortcut shortcut;
    shortcut.profile_name = "Work";
    shortcut.executable = kProgram;
    shortcut.working_directory = scratch_->path().toStdString();
    const ShortcutResult result = add_shortcut(place, shortcut);
    QVERIFY2(result.ok, result.message.c_str());
    const QString path = QString::fromStdString(shortcut_path(place, "Work"));
    // The Exec line as it is written, byte for byte; an earlier version's is written by hand.
    const QByteArray exec =
        "\nExec=" + QByteArray::fromStdString(desktop_exec_argument(kProgram)) + " --run Work\n";
    QByteArray text = readFile(path);
    QVERIFY2(text.contains(exec), text.constData());
    if (!oldOption.isEmpty()) {
        text.replace(exec, exec.chopped(1) + oldOption.toUtf8() + '\n');
        QVERIFY(writeFile(path, text));
    }
    QVERIFY(writeFile("profiles/Work.txt", profile(delayWhenRun)));

    const std::unique_ptr<GDesktopAppInfo, AppInfoUnref> info(
        g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData()));
    QVERIFY2(info, "GLib does not take it for a desktop entry it can launch");
    QString error;
    QCOMPARE(commandOf(info.get(), &error),
             QStringList({kProgram, "--run", "Work"}) + oldOption.split(' ', Qt::SkipEmptyParts));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const GPid pid = launchFrom(scratch_->filePath("elsewhere"), info.get(), &error);
    QVERIFY2(pid > 0, qPrintable(error));
    const QList<probe::Run> started = probe::waitForRuns(log, 2, 30000);
    const int status = waitForExit(pid, started.size() < 2 ? 0 : 20000);
    QCOMPARE(started.size(), 2);
    QCOMPARE(started[0].arg0, probes[0]);
    QCOMPARE(started[1].arg0, probes[1]);
    QCOMPARE(status, 0);
    const double gap = started[1].time - started[0].time;
    QVERIFY2(gap >= shortestGap && gap <= longestGap,
             qPrintable(QString("the second program started %1 s after the first").arg(gap)));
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
    QStringList all = names;
    // Long names that begin alike, and a whole name that looks like a shortened one: each is
    // shortened to a file name of at most 255 bytes that is still its own.
    all << QString(251, 'L') << QString(250, 'L') << QString(250, 'L') + "M"
        << QString(125, QChar(0x00E9)) << QString(124, QChar(0x00E9)) + "e"
        << QString(160, 'L') + "-0123456789ABCDEF0123456789ABCDEF";
    for (const QString &name : all) {
        const QString file = QString::fromStdString(desktop_entry_file_name(name.toStdString()));
        QVERIFY2(file.toUtf8().size() <= 255, qPrintable(file));
        QVERIFY2(id.match(file).hasMatch(), qPrintable(file));
        QVERIFY2(file.startsWith("org.dovrant.SimpleDovrant.Profile-"), qPrintable(file));
        files.insert(file);
    }
    QCOMPARE(files.size(), all.size());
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
