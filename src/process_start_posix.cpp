// Starting a program on POSIX systems.
//
// The program is executed directly (execve semantics: no shell, no PATH search) in a session of
// its own, with default signal dispositions, an empty signal mask, only descriptors 0, 1 and 2,
// and the launcher's environment and working directory.
//
// The usual way is one posix_spawn call: glibc runs the child on the caller's memory until it
// has exec'd (so the cost does not grow with the launcher's size) and hands back the exec's
// errno. The child stays the launcher's child, so it is reaped when it exits: a pidfd watched by
// the calling thread's event loop, never a SIGCHLD handler (Qt keeps its own). Where that is not
// possible (an older C library or kernel, or a thread without an event loop) the program is
// started through a double fork instead: it becomes a child of init, which reaps it, and a
// close-on-exec pipe carries back the exec's errno.
//
// A desktop entry (a path ending in ".desktop") is started through GIO instead
// (desktop_entry_start_gio.cpp), with the child set-up and the reaping of this file.

#include "process_start_posix.h"
#include "desktop_entry_start.h"
#include "process_start.h"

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

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

#if defined(__linux__) && defined(__GLIBC__) && defined(POSIX_SPAWN_SETSID)
#if __GLIBC_PREREQ(2, 34) && defined(SYS_pidfd_open)
#define DOVRANT_SPAWN_AND_PIDFD 1
#endif
#endif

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

StartResult failure(int code)
{
    return start_failure(code);
}

StartResult success()
{
    StartResult result;
    result.ok = true;
    return result;
}

// ---- Double fork, for systems without the calls below ----

// Closes every descriptor from 3 up, but leaves keep open until the exec (it is close-on-exec).
// Async-signal-safe; max_fd was found before the fork.
void close_inherited_fds(int keep, int max_fd)
{
#if defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    if (syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    for (int fd = 3; fd < max_fd; ++fd) {
        if (fd != keep)
            close(fd);
    }
}

// Writes the errno of a failed step to the launcher, then ends the child. Async-signal-safe.
[[noreturn]] void report_and_exit(int fd, int code)
{
    while (write(fd, &code, sizeof code) < 0 && errno == EINTR) {
    }
    _exit(127);
}

StartResult start_by_double_fork(const char *path, char *const argv[])
{
    // Everything the children use is prepared here: between fork and exec only
    // async-signal-safe calls are made, since another thread may hold a lock of malloc or stdio.
    struct rlimit limit = {};
    int max_fd = 1024;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        max_fd = limit.rlim_cur > 1 << 20 ? 1 << 20 : int(limit.rlim_cur);
    sigset_t all_signals;
    sigfillset(&all_signals);

    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0)
        return failure(errno);

    // No handler of the launcher may run in a child before the dispositions are reset.
    sigset_t caller_mask;
    pthread_sigmask(SIG_SETMASK, &all_signals, &caller_mask);
    const pid_t child = fork();
    if (child == 0) {
        const pid_t program = fork();
        if (program == 0) {
            reset_child_before_exec();
            close_inherited_fds(status_pipe[1], max_fd);
            execve(path, argv, environ);
            report_and_exit(status_pipe[1], errno);
        }
        if (program < 0)
            report_and_exit(status_pipe[1], errno);
        _exit(0);
    }
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &caller_mask, nullptr);
    close(status_pipe[1]);
    if (child < 0) {
        close(status_pipe[0]);
        return failure(fork_error);
    }

    // End of file once the program has exec'd (or died) and the middle child has exited.
    int code = 0;
    ssize_t got;
    while ((got = read(status_pipe[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    close(status_pipe[0]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (got == ssize_t(sizeof code) && code != 0)
        return failure(code);
    return success();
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

StartResult start_by_spawn(const char *path, char *const argv[])
{
    posix_spawnattr_t attributes;
    int error = posix_spawnattr_init(&attributes);
    if (error != 0)
        return failure(error);
    posix_spawn_file_actions_t actions;
    error = posix_spawn_file_actions_init(&actions);
    if (error != 0) {
        posix_spawnattr_destroy(&attributes);
        return failure(error);
    }

    // Every signal, glibc's two internal ones (32 and 33) included: sigfillset leaves them out,
    // and posix_spawn then sets them to SIG_IGN in the child, which survives the exec.
    sigset_t all_signals;
    std::memset(&all_signals, 0xff, sizeof all_signals);
    sigset_t no_signals;
    sigemptyset(&no_signals);
    error = posix_spawnattr_setsigdefault(&attributes, &all_signals);
    if (error == 0)
        error = posix_spawnattr_setsigmask(&attributes, &no_signals);
    if (error == 0)
        error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF |
                                                          POSIX_SPAWN_SETSIGMASK);
    if (error == 0)
        error = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = -1;
    if (error == 0)
        error = posix_spawn(&pid, path, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return failure(error);

    reap_child_when_it_exits(pid);
    return success();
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

StartResult start_detached(const std::string &utf8_path)
{
    // No file has a name with a NUL in it; passing the path on would start the prefix instead.
    if (utf8_path.find('\0') != std::string::npos)
        return failure(ENOENT);
    if (is_desktop_entry_path(utf8_path))
        return start_desktop_entry(utf8_path);
    const char *path = utf8_path.c_str();
    char *const argv[] = {const_cast<char *>(path), nullptr};
#ifdef DOVRANT_SPAWN_AND_PIDFD
    if (can_reap_children())
        return start_by_spawn(path, argv);
#endif
    return start_by_double_fork(path, argv);
}
