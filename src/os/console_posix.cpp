// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The console on POSIX systems. A stop request is a signal: its handler only writes the
// signal's number into a pipe (the self-pipe trick; write() is async-signal-safe), and the
// pipe's other end is watched by the event loop, which calls the program back.

#include "os/console.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

// The pipe's write end, for the handler; -1 while no StopRequests lives.
volatile sig_atomic_t pipe_in = -1;

void note_signal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (pipe_in >= 0) {
        // A full pipe already holds a request; nothing is lost by dropping this one.
        [[maybe_unused]] const ssize_t written = write(pipe_in, &number, 1);
    }
    errno = saved;
}

} // namespace

bool standard_streams_reach_a_reader()
{
    return isatty(STDERR_FILENO) == 1;
}

bool standard_streams_take_utf8()
{
    return false;
}

void attach_to_parent_console() {}

bool write_standard(StandardStream stream, const char *bytes, std::size_t size)
{
    std::FILE *file = stream == StandardStream::Output ? stdout : stderr;
    const size_t written = std::fwrite(bytes, 1, size, file);
    return std::fflush(file) == 0 && written == size;
}

struct StopRequests::Watch {
    int pipe[2] = {-1, -1};
    struct sigaction previous[sizeof kStopSignals / sizeof kStopSignals[0]] = {};
    bool caught[sizeof kStopSignals / sizeof kStopSignals[0]] = {};
    std::unique_ptr<QSocketNotifier> notifier;
};

StopRequests::StopRequests(std::function<void(int signal)> on_stop)
{
    auto watch = std::make_unique<Watch>();
    if (pipe2(watch->pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    pipe_in = watch->pipe[1];
    const int out = watch->pipe[0];
    watch->notifier = std::make_unique<QSocketNotifier>(out, QSocketNotifier::Read);
    QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, [out, on_stop]() {
        unsigned char number = 0;
        ssize_t got;
        while ((got = read(out, &number, 1)) < 0 && errno == EINTR) {
        }
        if (got == 1)
            on_stop(number);
    });
    for (size_t i = 0; i < sizeof kStopSignals / sizeof kStopSignals[0]; ++i) {
        struct sigaction current = {};
        sigaction(kStopSignals[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = note_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        watch->caught[i] = sigaction(kStopSignals[i], &action, &watch->previous[i]) == 0;
    }
    watch_ = std::move(watch);
}

StopRequests::~StopRequests()
{
    if (!watch_)
        return;
    for (size_t i = 0; i < sizeof kStopSignals / sizeof kStopSignals[0]; ++i) {
        if (watch_->caught[i])
            sigaction(kStopSignals[i], &watch_->previous[i], nullptr);
    }
    pipe_in = -1;
    watch_->notifier.reset();
    close(watch_->pipe[0]);
    close(watch_->pipe[1]);
}

bool StopRequests::is_active() const
{
    return watch_ != nullptr;
}
