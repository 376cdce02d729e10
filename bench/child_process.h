// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Running a program as a whole process and measuring it, for the benchmarks that time what a
// user waits for from exec to exit. No Qt: the measuring side stays out of the way.

#include <chrono>
#include <string>
#include <vector>

namespace bench {

struct ProcessOutcome {
    bool ok = false;     // it exited by itself with status 0
    bool killed = false; // it was still running after the timeout, and killed
    int status = -1;     // its exit status, when it exited
    double seconds = 0;  // wall time from posix_spawn until wait4 returned
    double spawned = 0;  // CLOCK_MONOTONIC in seconds just before posix_spawn
    double peak_rss_mb = 0;
    double cpu_ms = 0; // user and system time
    std::string failure;
};

// The environment of this process, as NAME=value entries.
std::vector<std::string> current_environment();

// Runs argv (argv[0] the program's path) in the working directory with environment, standard
// input from /dev/null and standard output and error to log, and waits for it; kills it after
// timeout.
ProcessOutcome run_process(const std::vector<std::string> &argv,
                           const std::vector<std::string> &environment, const std::string &log,
                           std::chrono::seconds timeout = std::chrono::seconds(30));

// The value of the option --name=value, taken out of argc and argv (so that Google Benchmark
// does not see it); fallback when it is not given.
std::string option(int *argc, char **argv, const std::string &name,
                   const std::string &fallback = std::string());

} // namespace bench
