// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

// Runs a program to its end and measures it: run_process spawns it with its output in a log, a
// watchdog thread kills it if it outlasts the timeout, and wait4 yields exit status and resource
// use together. The two threads share a flag guarded by a mutex, and the watchdog is joined before
// the outcome is judged. Failures come back as text in the outcome, not as exceptions.
extern char **environ;

namespace bench {

std::vector<std::string> current_environment()
{
    std::vector<std::string> result;
    for (char **entry = environ; *entry; ++entry)
        result.emplace_back(*entry);
    return result;
}

ProcessOutcome run_process(const std::vector<std::string> &argv,
                           const std::vector<std::string> &environment, const std::string &log,
                           std::chrono::seconds timeout)
{
    ProcessOutcome outcome;
    // posix_spawn wants char pointers that are not const, so they point into local copies, which
    // must stay unchanged until the spawn.
    std::vector<std::string> arguments = argv;
    std::vector<char *> args;
    for (std::string &argument : arguments)
        args.push_back(argument.data());
    args.push_back(nullptr);
    std::vector<std::string> entries = environment;
    std::vector<char *> envp;
    for (std::string &entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order: descriptor 1 is already the log here, so both streams share one
    // file offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Kept as an absolute time so that a caller can subtract it from a moment the child itself
    // recorded on this clock.
    outcome.spawned = double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    const auto begun = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        outcome.failure = "cannot start " + argv[0] + ": " + std::strerror(error);
        return outcome;
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog([&]() {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers a child that ended before this wait began, as well as spurious
        // wake-ups.
        if (!ended.wait_for(lock, timeout, [&]() { return done; })) {
            outcome.killed = true;
            kill(pid, SIGKILL);
        }
    });
    int status = 0;
    rusage usage{};
    // Reports the usage of this child, where getrusage with RUSAGE_CHILDREN would mix in earlier
    // ones.
    const pid_t waited = wait4(pid, &status, 0, &usage);
    const auto finished = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_one();
    watchdog.join();

    outcome.seconds = std::chrono::duration<double>(finished - begun).count();
    outcome.peak_rss_mb = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    outcome.cpu_ms = (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3);
    // A child ended by a signal keeps status -1, so ok stays false.
    if (waited == pid && WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    outcome.ok = waited == pid && !outcome.killed && outcome.status == 0;
    if (!outcome.ok)
        outcome.failure = argv[0] + (outcome.killed ? " did not end" : " failed; see " + log);
    return outcome;
}

std::string option(int *argc, char **argv, const std::string &name, const std::string &fallback)
{
    const std::string prefix = "--" + name + '=';
    std::string value = fallback;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        // The prefix includes the equals sign, so a longer option name does not match. The last
        // occurrence wins, and --name= gives an empty value, not the fallback.
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = argv[i] + prefix.size();
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    argv[kept] = nullptr;
    return value;
}

} // namespace bench
