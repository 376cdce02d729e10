// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "probe_script.h"

#include "test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

#include <chrono>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace probe {

namespace {

// Inside single quotes the shell takes every character as it is, except the quote itself, which
// has to close the string, stand escaped and open it again: it's becomes 'it'\''s'. write() passes
// the log's path through this, so that spaces or a $ in it stay part of the name.
QByteArray shellQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

// The pid, state and parent pid of a /proc/<pid>/stat line; the command name in parentheses may
// hold anything, so the fields are taken after its last ')'.
bool parseStat(const QByteArray &stat, char *state, qint64 *ppid)
{
    const int close = stat.lastIndexOf(')');
    // A process that ended before its stat file was read gives empty bytes, which hold no ')'; the
    // caller then leaves it out.
    if (close < 0)
        return false;
    // Skips the parenthesis and the space after it: of "7 (a) b) S 1 7" this leaves "S 1 7", so
    // the state comes first and the parent pid second.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 2 || fields[0].isEmpty())
        return false;
    *state = fields[0][0];
    // The state is already stored when the parent pid fails to parse, so both results count only
    // when this returns true.
    bool ok = false;
    *ppid = fields[1].toLongLong(&ok);
    return ok;
}

} // namespace

// The record is one line of tab-separated fields, each a key, a space and a value. runs() looks
// the values up by these keys, so a key changed here must change there too. In the script,
// everything up to the last ") " of the stat line is cut off, which makes fields[1] the parent pid
// and fields[3] the session. The raw string is interrupted twice, to insert kEnvName and the
// quoted log path.
bool write(const QString &path, const QString &log)
{
    // Builtins, but for grep and ls: their signal state and descriptors are the script's (ls
    // adds the one it reads /proc/self/fd through).
    const QByteArray script = R"sh(#!/bin/bash
# Written by a launch test: appends to a log how this program was started.
now=${EPOCHREALTIME/,/.}
read -r stat < /proc/$$/stat
fields=(${stat##*) })
blocked=none
ignored=none
# bash ignores SIGQUIT while it runs; a command it starts shows the signal state it inherited.
while read -r key value; do
    case $key in
    SigBlk:) blocked=$value ;;
    SigIgn:) ignored=$value ;;
    esac
done <<< "$(grep -E '^Sig(Blk|Ign):' /proc/self/status)"
fds=$(ls /proc/self/fd)
printf -v args '%s\x1f' "$@"
# One line, written by one write(): probes started together do not mix their records.
t=$'\t'
record="time $now${t}arg0 $0${t}argc $#${t}cwd $(pwd -P)${t}env ${)sh" +
                              QByteArray(kEnvName) + R"sh(-unset}"
record+="${t}fds ${fds//$'\n'/ }${t}pid $$${t}ppid ${fields[1]}${t}sid ${fields[3]}"
record+="${t}blocked $blocked${t}ignored $ignored${t}args ${args%$'\x1f'}"
record+="${t}dfile ${GIO_LAUNCHED_DESKTOP_FILE-unset}${t}dpid ${GIO_LAUNCHED_DESKTOP_FILE_PID-unset}"
record+="${t}end"
printf '%s\n' "$record" >> )sh" +
                              shellQuoted(log) + "\n";
    return test_support::writeScript(path, script);
}

QList<Run> runs(const QString &log)
{
    QList<Run> result;
    // A missing log reads as empty bytes, whose single empty line is skipped below for having
    // fewer than two fields.
    const QByteArray bytes = test_support::readFile(log);
    for (const QByteArray &line : bytes.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // A record is complete when it ends with "end".
        if (fields.size() < 2 || fields.last() != "end")
            continue;
        Run run;
        for (const QByteArray &field : fields) {
            // Only the first space separates, since values may hold more: "cwd /tmp/a b" gives the
            // key cwd and the value "/tmp/a b". The closing "end" has no space and matches none of
            // the keys.
            const int space = field.indexOf(' ');
            const QByteArray key = field.left(space);
            const QString value = space < 0 ? QString() : QString::fromUtf8(field.mid(space + 1));
            if (key == "time")
                run.time = value.toDouble();
            else if (key == "arg0")
                run.arg0 = value;
            else if (key == "argc")
                run.argc = value.toInt();
            else if (key == "cwd")
                run.cwd = value;
            else if (key == "env")
                run.env = value;
            else if (key == "fds") {
                for (const QString &fd : value.split(' ', Qt::SkipEmptyParts))
                    run.fds.append(fd.toInt());
            } else if (key == "pid")
                run.pid = value.toLongLong();
            else if (key == "ppid")
                run.ppid = value.toLongLong();
            else if (key == "sid")
                run.sid = value.toLongLong();
            else if (key == "blocked")
                run.blocked = value;
            else if (key == "ignored")
                run.ignored = value;
            else if (key == "args")
                run.args = value.split(QChar(0x1f));
            else if (key == "dfile")
                run.desktopFile = value;
            else if (key == "dpid")
                run.desktopFilePid = value;
        }
        // printf writes one (empty) argument when there are none.
        if (run.argc == 0)
            run.args.clear();
        // An empty args value with argc 1 stays a list of one empty string: the program did get an
        // empty argument.
        result.append(run);
    }
    return result;
}

// Running out of time is not reported: the list is then shorter than count, and it can also be
// longer, so the caller has to check its size.
QList<Run> waitForRuns(const QString &log, int count, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    QList<Run> found = runs(log);
    while (found.size() < count && clock.elapsed() < timeout_ms) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() returns early when nothing is pending; the sleep keeps the loop from
        // spinning on the log.
        QThread::msleep(10);
        found = runs(log);
    }
    return found;
}

double now()
{
    using namespace std::chrono;
    // The wall clock, not a steady one, so that the result can be compared with Run::time.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {

// The pids of this process's children, only those that have exited and wait to be reaped when
// zombiesOnly.
QList<qint64> childrenOfThisProcess(bool zombiesOnly)
{
    QList<qint64> found;
    const qint64 self = getpid();
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // /proc also holds names such as "sys" and "self", which are not processes.
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        char state = 0;
        qint64 ppid = 0;
        if (parseStat(test_support::readFile("/proc/" + entry + "/stat"), &state, &ppid) &&
            ppid == self && (state == 'Z' || !zombiesOnly))
            found.append(pid);
    }
    return found;
}

} // namespace

QList<qint64> zombieChildren()
{
    return childrenOfThisProcess(true);
}

QList<qint64> children()
{
    return childrenOfThisProcess(false);
}

QList<qint64> zombieChildrenLeft(int timeout_ms)
{
    QElapsedTimer waited;
    waited.start();
    QList<qint64> zombies = zombieChildren();
    while (!zombies.isEmpty() && waited.elapsed() < timeout_ms) {
        // Runs the event loop between readings, so that code which reaps children from there gets
        // its turn.
        QTest::qWait(20);
        zombies = zombieChildren();
    }
    return zombies;
}

bool processExists(qint64 pid)
{
    return QFile::exists("/proc/" + QString::number(pid));
}

QStringList cleanStartProblems(const Run &run, const QString &arg0, const QString &cwd,
                               const QString &env, const QList<int> &leaked)
{
    QStringList problems;
    auto check = [&](bool good, const QString &what) {
        if (!good)
            problems.append(what);
    };
    check(run.arg0 == arg0, "executed as '" + run.arg0 + "', not '" + arg0 + "'");
    check(run.argc == 0, QString("got %1 arguments").arg(run.argc));
    // The probe records pwd -P, so cwd must be given with its symbolic links resolved, or the same
    // directory would be reported as wrong.
    check(run.cwd == cwd, "worked in '" + run.cwd + "', not '" + cwd + "'");
    return problems + contractProblems(run, env, leaked);
}

// No check ends the function early, so one run reports everything that is wrong with a start.
QStringList contractProblems(const Run &run, const QString &env, const QList<int> &leaked)
{
    QStringList problems;
    auto check = [&](bool good, const QString &what) {
        if (!good)
            problems.append(what);
    };
    check(run.env == env, "saw " + QString(kEnvName) + "='" + run.env + "', not '" + env + "'");
    // ls reads /proc/self/fd through one descriptor of its own, the lowest one free: 3 when the
    // program got only the standard streams.
    QStringList fds;
    for (int fd : run.fds)
        fds.append(QString::number(fd));
    // Each descriptor above 3 adds the same text listing all of them: 0 1 2 3 7 1000 adds it
    // twice, and removeDuplicates() below keeps one.
    for (int fd : run.fds)
        check(fd <= 3, "has descriptors " + fds.join(' '));
    for (int fd : leaked)
        check(!run.fds.contains(fd), QString("inherited descriptor %1").arg(fd));
    // A process that called setsid() leads its session, and the session's id is then its own pid.
    check(run.sid == run.pid, QString("is in session %1, not its own").arg(run.sid));
    // getsid(0) asks for the calling process's session, so this check has to run in the launcher
    // itself.
    check(run.sid != getsid(0), "is in the launcher's session");
    // The mask is in hex with one bit for each signal, the lowest for signal 1: where SIGUSR1 is
    // 10, it would show as 0000000000000200 if blocked.
    check(run.blocked == "0000000000000000", "has blocked signals " + run.blocked);
    check(run.ignored == "0000000000000000", "has ignored signals " + run.ignored);
    problems.removeDuplicates();
    return problems;
}

QByteArray desktopEntry(const QByteArray &keys)
{
    return "[Desktop Entry]\nType=Application\nName=Probe\nName[de]=Sonde\n" + keys;
}

// The old value is read before the change below, and whether it was set is kept apart, since an
// empty variable and an unset one both read as empty. Overrides of the same name must end in
// reverse order to restore the first value.
EnvironmentOverride::EnvironmentOverride(const char *name, const QByteArray &value)
    : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

EnvironmentOverride::~EnvironmentOverride()
{
    if (had_)
        qputenv(name_.constData(), old_);
    else
        qunsetenv(name_.constData());
}

UntidyLauncher::UntidyLauncher()
{
    // Opened without O_CLOEXEC, so that it stays open across exec unless the launch closes it.
    const int fd = ::open("/dev/null", O_RDONLY);
    if (fd >= 0) {
        leaked_.append(fd);
        // And one far up, where a loop up to a small limit would not reach.
        struct rlimit limit = {};
        // Descriptors are numbered below the limit, so 1000 is available only when the limit is
        // above 1000.
        if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > 1000) {
            const int high = fcntl(fd, F_DUPFD, 1000);
            if (high >= 0)
                leaked_.append(high);
        }
    }
    // An ignored signal stays ignored across exec, while a handler would be reset; this is what a
    // launched program would inherit.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old_pipe_);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    // The mask belongs to the calling thread, so the object must be destroyed on the thread that
    // made it.
    pthread_sigmask(SIG_BLOCK, &usr1, &old_mask_);
    had_env_ = qEnvironmentVariableIsSet(kEnvName);
    old_env_ = qgetenv(kEnvName);
    qputenv(kEnvName, envValue().toUtf8());
}

UntidyLauncher::~UntidyLauncher()
{
    for (int fd : leaked_)
        ::close(fd);
    sigaction(SIGPIPE, &old_pipe_, nullptr);
    // Puts the whole former mask back instead of unblocking SIGUSR1, which may have been blocked
    // before.
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
    if (had_env_)
        qputenv(kEnvName, old_env_);
    else
        qunsetenv(kEnvName);
}

QString UntidyLauncher::envValue() const
{
    // Holds no tab or line break, which would split the probe's record.
    return QString::fromUtf8("seen by the program: spaces, 'quotes' and caf\xC3\xA9");
}

} // namespace probe
