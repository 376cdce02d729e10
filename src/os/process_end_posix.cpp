// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "os/process_end.h"

#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Whether process has ended, from the process table: it is gone, or a zombie.
bool ended_in_table(std::int64_t process)
{
    if (kill(pid_t(process), 0) != 0 && errno == ESRCH)
        return true;
    const std::string path = "/proc/" + std::to_string(process) + "/stat";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    char buffer[1024];
    const ssize_t got = read(fd, buffer, sizeof buffer - 1);
    close(fd);
    if (got <= 0)
        return true;
    const std::string stat(buffer, size_t(got));
    // The state follows the command, which is in parentheses and may hold anything.
    const size_t close_parenthesis = stat.rfind(')');
    return close_parenthesis != std::string::npos && close_parenthesis + 2 < stat.size() &&
           (stat[close_parenthesis + 2] == 'Z' || stat[close_parenthesis + 2] == 'X');
}

} // namespace

ProcessEnd::ProcessEnd(std::int64_t process_id) : process_(process_id)
{
#ifdef SYS_pidfd_open
    // Opened before the event loop runs again: the launcher collects its children from there
    // only, so the pid still names the program, a zombie at worst.
    pidfd_ = int(syscall(SYS_pidfd_open, pid_t(process_id), 0));
    if (pidfd_ >= 0)
        fcntl(pidfd_, F_SETFD, FD_CLOEXEC);
    else
        gone_ = errno == ESRCH;
#endif
}

ProcessEnd::~ProcessEnd()
{
    if (pidfd_ >= 0)
        close(pidfd_);
}

bool ProcessEnd::has_ended() const
{
    if (gone_)
        return true;
    if (pidfd_ < 0)
        return ended_in_table(process_);
    pollfd readable = {pidfd_, POLLIN, 0};
    return poll(&readable, 1, 0) > 0;
}
