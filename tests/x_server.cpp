// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "x_server.h"

#include "probe_script.h"
#include "test_files.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace test_support {

// The environment is saved here, before start_server() overwrites it. The had_ flags are kept
// apart from the values because qgetenv() returns an empty array both for an unset variable and
// for one set to nothing.
XServer::XServer(WindowManager manager)
    : old_display_(qgetenv("DISPLAY")), old_wayland_(qgetenv("WAYLAND_DISPLAY")),
      had_display_(qEnvironmentVariableIsSet("DISPLAY")),
      had_wayland_(qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
{
    // The order matters: the window manager inherits the DISPLAY that start_server() sets, and is
    // not tried when the server failed.
    running_ = start_server() && (manager == NoWindowManager || start_window_manager());
}

XServer::~XServer()
{
    // The window manager goes first, as it is a client of the server. Each gets 5 seconds to end
    // before it is killed.
    for (QProcess *process : {&manager_, &server_}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
    if (had_display_)
        qputenv("DISPLAY", old_display_);
    else
        qunsetenv("DISPLAY");
    // No else branch is needed: start_server() only ever unsets this variable.
    if (had_wayland_)
        qputenv("WAYLAND_DISPLAY", old_wayland_);
}

bool XServer::start_server()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
        why_not_ = "Xvfb (Debian package xvfb) is not installed";
        return false;
    }
    // It writes the display number it chose to descriptor 1 once it takes connections.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start(
        xvfb, {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    // The number may arrive in pieces, so only the newline shows that it is complete. The loop
    // also ends after 20 seconds or when the server exits.
    while (!number.contains('\n') && waited.elapsed() < 20000 &&
           server_.state() != QProcess::NotRunning) {
        server_.waitForReadyRead(100);
        number += server_.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        why_not_ = "Xvfb did not start: " + QString::fromLocal8Bit(server_.readAllStandardError());
        return false;
    }
    // Output of "99\n" becomes ":99".
    display_ = ":" + QString::fromLatin1(number.trimmed());
    qputenv("DISPLAY", display_.toLatin1());
    qunsetenv("WAYLAND_DISPLAY");
    return true;
}

bool XServer::start_window_manager()
{
    const QString openbox = QStandardPaths::findExecutable("openbox");
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (openbox.isEmpty() || xprop.isEmpty()) {
        why_not_ = "openbox and xprop (Debian packages openbox, x11-utils) are not installed";
        return false;
    }
    manager_.start(openbox, {"--sm-disable", "--config-file", "/dev/null"});
    // Running once it names itself on the root window.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && manager_.state() != QProcess::NotRunning) {
        QProcess ask;
        ask.start(xprop, {"-root", "_NET_SUPPORTING_WM_CHECK"});
        ask.waitForFinished(5000);
        // xprop prints a window id only once the property is set; until then the loop asks again.
        if (ask.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(50);
    }
    why_not_ = "openbox did not start";
    return false;
}

QStringList windowChildArguments(const QString &stamp, int map_after_ms, const QString &kind,
                                 const QStringList &extra)
{
    // For stamp "s", 200 and "normal" this gives "stamp=s", "map_after_ms=200", "window=normal",
    // then extra.
    return QStringList{"stamp=" + stamp, QString("map_after_ms=%1").arg(map_after_ms),
                       "window=" + kind} +
           extra;
}

double mappedAt(const QString &stamp, int timeout_ms)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Read before the clock is checked, so even a timeout of 0 looks once. An absent file and
        // an empty one both mean waiting on.
        const QByteArray text = readFile(stamp);
        if (!text.isEmpty())
            return text.split(' ').value(0).toDouble();
        if (waited.elapsed() > timeout_ms)
            return 0;
        QThread::msleep(5);
    }
}

void endStartedPrograms()
{
    // A negative pid signals the whole process group with that id, which reaches the grandchildren
    // too. It does not wait for them to end.
    for (const qint64 pid : probe::children())
        ::kill(-pid_t(pid), SIGTERM);
}

} // namespace test_support
