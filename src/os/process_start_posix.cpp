// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Starting a program on POSIX systems.
//
// The program is executed directly (execve semantics: no shell, no PATH search) in a session of
// its own, with default signal dispositions, an empty signal mask, only descriptors 0, 1 and 2,
// the launcher's environment, the entry's arguments (split by argument_split.h, as a desktop
// entry's Exec line is) and the launcher's working directory or the entry's folder.
//
// The usual way is one posix_spawn call: glibc runs the child on the caller's memory until it
// has exec'd (so the cost does not grow with the launcher's size) and hands back the exec's
// errno and the program's pid. The child stays the launcher's child, so it is reaped when it exits:
// a pidfd watched by the calling thread's event loop, never a SIGCHLD handler (Qt keeps its own).
// Where that is not possible (an older C library or kernel, or a thread without an event loop) the
// program is started through a double fork instead: it becomes a child of init, which reaps it, and
// a close-on-exec pipe carries back the program's pid and the exec's errno.
//
// A desktop entry (a path ending in ".desktop") is started through GIO instead
// (desktop_entry_start_gio.cpp); both share the child set-up and the reaping of
// child_setup_posix.cpp.

#include "os/argument_split.h"
#include "os/child_setup_posix.h"
#include "os/desktop_entry_start.h"
#include "os/process_start.h"
#include "os/spawn_features_posix.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

StartResult failure(int code)
{
    return start_failure(code);
}

StartResult success(pid_t pid)
{
    StartResult result;
    result.ok = true;
    result.process_id = pid;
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

// What the children of a double fork tell the launcher through their pipe: the program's pid
// (from the middle child), or the errno of a failed step. One write each, atomic on a pipe.
struct Report {
    enum Kind : int { pid, error } kind;
    int value;
};

void send(int fd, Report report)
{
    while (write(fd, &report, sizeof report) < 0 && errno == EINTR) {
    }
}

// Writes the errno of a failed step to the launcher, then ends the child. Async-signal-safe.
[[noreturn]] void report_and_exit(int fd, int code)
{
    send(fd, {Report::error, code});
    _exit(127);
}

StartResult start_by_double_fork(const char *path, char *const argv[], const char *folder)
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
            if (folder && chdir(folder) != 0)
                report_and_exit(status_pipe[1], errno);
            execve(path, argv, environ);
            report_and_exit(status_pipe[1], errno);
        }
        if (program < 0)
            report_and_exit(status_pipe[1], errno);
        send(status_pipe[1], {Report::pid, program});
        _exit(0);
    }
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &caller_mask, nullptr);
    close(status_pipe[1]);
    if (child < 0) {
        close(status_pipe[0]);
        return failure(fork_error);
    }

    // End of file once the program has exec'd (or died) and the middle child has exited; the
    // two reports may come in either order.
    int code = 0;
    pid_t program = 0;
    for (;;) {
        Report report{};
        const ssize_t got = read(status_pipe[0], &report, sizeof report);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != ssize_t(sizeof report))
            break;
        if (report.kind == Report::pid)
            program = report.value;
        else
            code = report.value;
    }
    close(status_pipe[0]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (code != 0)
        return failure(code);
    return success(program);
}

#ifdef DOVRANT_SPAWN_AND_PIDFD

StartResult start_by_spawn(const char *path, char *const argv[], const char *folder)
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
    if (error == 0 && folder)
        error = posix_spawn_file_actions_addchdir_np(&actions, folder);
    pid_t pid = -1;
    if (error == 0)
        error = posix_spawn(&pid, path, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return failure(error);

    reap_child_when_it_exits(pid);
    return success(pid);
}

#endif // DOVRANT_SPAWN_AND_PIDFD

// Whether the caller belongs to group, as the kernel's permission checks count it.
bool in_group(gid_t group)
{
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[static_cast<size_t>(i)] == group)
            return true;
    }
    return false;
}

// Whether an exec of path refused with EACCES was refused only for want of the file's execute
// bit, which chmod +x mends: path is a regular file (so every folder on the way can be searched),
// its file system lets programs run (no noexec mount), and the execute bit that applies to the
// caller is clear (for root, every one of them, since root may run a file with any).
bool lacks_execute_bit(const char *path)
{
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    struct statvfs file_system;
    if (statvfs(path, &file_system) == 0 && (file_system.f_flag & ST_NOEXEC) != 0)
        return false;
    mode_t bits = S_IXOTH;
    if (geteuid() == 0)
        bits = S_IXUSR | S_IXGRP | S_IXOTH;
    else if (status.st_uid == geteuid())
        bits = S_IXUSR;
    else if (in_group(status.st_gid))
        bits = S_IXGRP;
    return (status.st_mode & bits) == 0;
}

StartResult start_program(const char *path, char *const argv[], const char *folder)
{
#ifdef DOVRANT_SPAWN_AND_PIDFD
    if (can_reap_children())
        return start_by_spawn(path, argv, folder);
#endif
    return start_by_double_fork(path, argv, folder);
}

// Why the program cannot start in folder, as an errno; 0 when it can: the folder is there, is
// a folder, and may be entered. Asked before the start, so that a failure names the folder,
// not the program (the start itself would fail with the same errno, but say nothing of which).
int folder_error(const char *folder)
{
    struct stat status;
    if (stat(folder, &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    if (access(folder, X_OK) != 0)
        return errno;
    return 0;
}

// The path a child that changes its folder executes: a relative one taken against the
// launcher's working directory, where the caller meant it; empty when that cannot be found.
std::string against_working_directory(const std::string &path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data()) + '/' + path;
}

} // namespace

bool keeps_its_own_start_choices(const std::string &utf8_path)
{
    return is_desktop_entry_path(utf8_path);
}

StartResult start_detached(const std::string &utf8_path, const StartChoices &choices)
{
    // No file has a name with a NUL in it; passing the path on would start the prefix instead.
    if (utf8_path.find('\0') != std::string::npos)
        return failure(ENOENT);
    if (is_desktop_entry_path(utf8_path))
        return start_desktop_entry(utf8_path);

    // The arguments as the desktop splits an Exec line; text that cannot be split starts
    // nothing rather than something the user did not write.
    const ArgumentSplit split = split_arguments(choices.arguments);
    if (!split.ok || choices.arguments.find('\0') != std::string::npos) {
        StartResult result = failure(EINVAL);
        if (!split.error.empty())
            result.message = split.error;
        result.remedy = StartRemedy::correct_arguments;
        return result;
    }
    const char *folder = nullptr;
    std::string program = utf8_path;
    if (!choices.folder.empty()) {
        folder = choices.folder.c_str();
        const int error =
            choices.folder.find('\0') != std::string::npos ? ENOENT : folder_error(folder);
        if (error != 0) {
            StartResult result = start_failure(error, choices.folder);
            result.remedy = StartRemedy::change_start_folder;
            return result;
        }
        program = against_working_directory(utf8_path);
        if (program.empty())
            return failure(errno);
    }

    const char *path = program.c_str();
    std::vector<char *> argv = {const_cast<char *>(path)};
    for (const std::string &argument : split.arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    StartResult result = start_program(path, argv.data(), folder);
    if (!result.ok && result.error_code == EACCES && lacks_execute_bit(path))
        result.remedy = StartRemedy::mark_as_program;
    return result;
}

bool can_start_as_administrator()
{
    // The desktop's own ways (pkexec, sudo) are for system tasks, not for programs of a
    // profile: not offered.
    return false;
}

StartResult start_as_administrator(const std::string &, const StartChoices &)
{
    return failure(ENOSYS);
}
