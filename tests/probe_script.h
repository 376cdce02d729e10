// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Probe programs for the launch tests (POSIX): bash scripts, written by a test into its scratch
// directory, that append what they see of their own start to a log file. And a launcher made
// as untidy as real ones are, to show that none of it reaches the programs it starts.

#include <QList>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

namespace probe {

// One start of a probe, as the probe recorded it.
struct Run {
    double time = 0; // seconds since the epoch, when the probe began ($EPOCHREALTIME)
    QString arg0;    // $0: the path the script was executed by
    int argc = -1;   // $#: the arguments it got beyond argv[0]
    QString cwd;     // its working directory, symbolic links resolved
    QString env;     // the value of kEnvName, or "unset"
    QList<int> fds;  // the open descriptors of a command it ran (ls /proc/self/fd)
    qint64 pid = 0;
    qint64 ppid = 0;
    qint64 sid = 0;  // its session
    QString blocked; // SigBlk of /proc/<pid>/status: the blocked signals, hex
    QString ignored; // SigIgn: the ignored signals, hex
    // The arguments beyond argv[0] (none may hold a tab, a line break or U+001F), and the
    // values of GIO_LAUNCHED_DESKTOP_FILE and GIO_LAUNCHED_DESKTOP_FILE_PID, or "unset".
    QStringList args;
    QString desktopFile;
    QString desktopFilePid;
};

// The environment variable a probe reports.
inline constexpr char kEnvName[] = "DOVRANT_PROBE";

// Writes an executable probe script at path that appends one record to log on every start.
bool write(const QString &path, const QString &log);

// Every record in log, in the order they were appended; empty when there is no log.
QList<Run> runs(const QString &log);

// Waits up to timeout_ms, running the event loop, until log holds count records; returns them.
QList<Run> waitForRuns(const QString &log, int count, int timeout_ms = 10000);

// The clock the probes use ($EPOCHREALTIME): seconds since the epoch.
double now();

// The pids of this process's children that have exited and not been reaped.
QList<qint64> zombieChildren();
// The same after waiting up to timeout_ms, running the event loop, for there to be none. The
// answer is one reading of the process table: reading it again after a first empty one (as
// QTRY_VERIFY does) could catch a program that exited in between, before it could be reaped.
QList<qint64> zombieChildrenLeft(int timeout_ms);

// The pids of all of this process's children: running, or exited and not yet reaped.
QList<qint64> children();

// Whether a process with this pid exists (a zombie counts).
bool processExists(qint64 pid);

// What is wrong with run for a clean start of arg0 in cwd with the environment value env: the
// empty list when nothing is. leaked are descriptors that must not have reached it.
QStringList cleanStartProblems(const Run &run, const QString &arg0, const QString &cwd,
                               const QString &env, const QList<int> &leaked);

// The part of cleanStartProblems that holds for whatever way a program is started, arguments
// and working directory aside: the environment value env, only the standard streams (none of
// leaked), its own session, and no blocked or ignored signal.
QStringList contractProblems(const Run &run, const QString &env, const QList<int> &leaked);

// The text of a desktop entry of an application: its [Desktop Entry] group with Type,
// Name=Probe and Name[de]=Sonde, then keys (lines, each ending in a line break).
QByteArray desktopEntry(const QByteArray &keys);

// While it lives, the environment variable name has value (or is unset, for a null value);
// then it is as it was.
class EnvironmentOverride {
  public:
    EnvironmentOverride(const char *name, const QByteArray &value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

  private:
    QByteArray name_;
    QByteArray old_;
    bool had_ = false;
};

// While it lives, the launcher is as untidy as a real one: descriptors open without
// close-on-exec (leaked()), SIGPIPE ignored, SIGUSR1 blocked, and kEnvName set to envValue().
class UntidyLauncher {
  public:
    UntidyLauncher();
    ~UntidyLauncher();
    UntidyLauncher(const UntidyLauncher &) = delete;
    UntidyLauncher &operator=(const UntidyLauncher &) = delete;

    QList<int> leaked() const { return leaked_; }
    QString envValue() const;

  private:
    QList<int> leaked_;
    struct sigaction old_pipe_ = {};
    sigset_t old_mask_ = {};
    QByteArray old_env_;
    bool had_env_ = false;
};

} // namespace probe
