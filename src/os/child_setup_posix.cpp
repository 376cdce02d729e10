// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// What every way of starting something on POSIX systems shares: the child's set-up between its
// fork and its exec, the text of a failed start, and the reaping of started children.

#include "os/child_setup_posix.h"
#include "os/spawn_features_posix.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// strerror_r comes in a GNU flavour (returns the text) and an XSI one (fills the buffer).
[[maybe_unused]] const char *error_text(int result, const char *buffer)
{
    return result == 0 ? buffer : "Unknown error";
}
[[maybe_unused]] const char *error_text(const char *text, const char *)
{
    return text;
}

#ifdef DOVRANT_SPAWN_AND_PIDFD

// Collects one started program when it exits, so that it does not stay a zombie. Watches its
// pidfd from the event loop of the thread that started it; without a pidfd (the launcher ran out
// of descriptors) it asks every quarter of a second instead. Deletes itself once done.
class ChildReaper : public QObject {
  public:
    ChildReaper(pid_t pid, int pidfd, QObject *parent) : QObject(parent), pid_(pid), pidfd_(pidfd)
    {
        if (pidfd_ >= 0) {
            auto *notifier = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, &ChildReaper::reap);
        } else {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, &ChildReaper::reap);
            timer->start(250);
        }
    }

    ~ChildReaper() override
    {
        // The event loop is going away. A program that has exited is collected now; one that
        // still runs is reparented to init when the launcher exits.
        reap();
        if (pidfd_ >= 0)
            close(pidfd_);
    }

  private:
    void reap()
    {
        if (done_)
            return;
        siginfo_t info;
        std::memset(&info, 0, sizeof info);
        int result = -1;
        if (pidfd_ >= 0)
            result = waitid(P_PIDFD, id_t(pidfd_), &info, WEXITED | WNOHANG);
        if (pidfd_ < 0 || (result < 0 && errno == EINVAL)) // kernels before 5.4: no P_PIDFD
            result = waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG);
        if (result == 0 && info.si_pid == 0)
            return; // not finished yet
        // Reaped, or already gone (ECHILD): nothing is left to collect.
        done_ = true;
        if (auto *notifier = findChild<QSocketNotifier *>())
            notifier->setEnabled(false);
        if (auto *timer = findChild<QTimer *>())
            timer->stop();
        deleteLater();
    }

    pid_t pid_;
    int pidfd_;
    bool done_ = false;
};

// Whether this kernel has pidfd_open (Linux 5.3); asked once.
bool kernel_has_pidfd()
{
    static const bool has = [] {
        const int fd = int(syscall(SYS_pidfd_open, getpid(), 0));
        if (fd < 0)
            return errno != ENOSYS;
        close(fd);
        return true;
    }();
    return has;
}

// Whether the calling thread runs an event loop that can watch for its children's exits.
bool thread_can_reap()
{
    return QAbstractEventDispatcher::instance() != nullptr;
}

#endif // DOVRANT_SPAWN_AND_PIDFD

} // namespace

StartResult start_failure(int code, const std::string &detail)
{
    char buffer[256] = {};
    const char *text = error_text(strerror_r(code, buffer, sizeof buffer), buffer);
    StartResult result;
    result.error_code = code;
    result.message = QString::fromLocal8Bit(text).toStdString();
    if (!detail.empty())
        result.message += ": " + detail;
    return result;
}

void reset_child_before_exec()
{
    setsid();
    struct sigaction default_action;
    std::memset(&default_action, 0, sizeof default_action);
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig)
        sigaction(sig, &default_action, nullptr);
    sigset_t no_signals;
    sigemptyset(&no_signals);
    sigprocmask(SIG_SETMASK, &no_signals, nullptr);
}

bool can_reap_children()
{
#ifdef DOVRANT_SPAWN_AND_PIDFD
    return kernel_has_pidfd() && thread_can_reap();
#else
    return false;
#endif
}

void reap_child_when_it_exits(int pid)
{
#ifdef DOVRANT_SPAWN_AND_PIDFD
    // The child cannot be reaped before this, so its pid still names it.
    const int pidfd = int(syscall(SYS_pidfd_open, pid_t(pid), 0));
    QObject *owner = QCoreApplication::instance();
    if (owner && owner->thread() != QThread::currentThread())
        owner = nullptr;
    new ChildReaper(pid_t(pid), pidfd, owner);
#else
    (void)pid; // can_reap_children() is false: no child is started for this.
#endif
}

void leave_started_programs_to_the_system()
{
    // The kernel collects every child that ends from now on; those that ended before are
    // collected here, after the change, so that none slips between the two.
    struct sigaction ignore;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    ignore.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGCHLD, &ignore, nullptr);
    int status = 0;
    while (waitpid(-1, &status, WNOHANG) > 0) {
    }
}
