// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// An X server of a test's own, for the wait for a program's window: Xvfb on a display number
// it chooses itself, optionally with a window manager that puts each window in a frame of its
// own (openbox), as a desktop's does. While it lives, DISPLAY names it and WAYLAND_DISPLAY is
// unset, in this process and so in what it starts. And the small program that shows a window
// when told (window_child.cpp), and the end of the programs it left running.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace test_support {

class XServer {
  public:
    enum WindowManager { NoWindowManager, ReparentingWindowManager };
    explicit XServer(WindowManager manager = NoWindowManager);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Whether the server (and the window manager asked for) runs; whyNot() says why not, for
    // the test to skip.
    bool isRunning() const { return running_; }
    QString whyNot() const { return why_not_; }
    QString display() const { return display_; }

  private:
    bool start_server();
    bool start_window_manager();

    QProcess server_;
    QProcess manager_;
    bool running_ = false;
    QString why_not_;
    QString display_;
    QByteArray old_display_;
    QByteArray old_wayland_;
    bool had_display_ = false;
    bool had_wayland_ = false;
};

// The arguments of window_child for a window of kind ("normal", "override", "none"), mapped
// after map_after_ms (-1: never), its time written to stamp; extra arguments after them.
QStringList windowChildArguments(const QString &stamp, int map_after_ms,
                                 const QString &kind = "normal",
                                 const QStringList &extra = QStringList());

// The realtime moment window_child noted in stamp once its window was mapped, in seconds since
// the epoch; waits up to timeout_ms for it. 0 when none came.
double mappedAt(const QString &stamp, int timeout_ms = 10000);

// Ends every program this process started and left running, with whatever they started: each
// is the leader of a process group of its own (a session's).
void endStartedPrograms();

} // namespace test_support
