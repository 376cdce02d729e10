// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// `simple-dovrant --run P --delay 0` as a whole process, from its start to its exit, on a
// profile of ten programs that exit at once, against what a user writes instead (a bash loop of
// `setsid -f`) and against the floor (bench_spawn_floor: a Qt Core program that posix_spawns
// the same ten), their repetitions interleaved. Each run reports its wall time, peak resident
// memory (peak_rss_MB) and CPU time (cpu_ms). And the pause of --run: three starts one second
// apart, each a program that notes the moment it began; the error is how far start i falls
// from i·d after the first start, and after_spawn how long after i·d from the launcher's
// spawn it came (negative: early).
//
//   bench_command_line [--workdir=DIR] [--delay=1] [Google Benchmark options]

#include "child_process.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPrograms = 10;
constexpr int kPauseStarts = 3;

struct Setup {
    std::vector<std::string> programs; // absolute paths of the ten
    std::vector<std::string> stamped;  // the pause's three
    std::vector<std::string> environment;
    int delay = 1;
};

Setup setup;

std::string shell_quoted(const std::string &text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool copy_program(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    fs::permissions(to, fs::perms::owner_all, error);
    return !error;
}

bool write_profile(const std::string &name, const std::vector<std::string> &paths)
{
    std::ofstream profile("profiles/" + name + ".txt");
    for (const std::string &path : paths)
        profile << path << '\n';
    return bool(profile.flush());
}

// A working directory like a user's: profile P of ten programs, profile pause of three.
bool prepare(const std::string &requested)
{
    std::error_code error;
    const fs::path dir = requested.empty()
                             ? fs::temp_directory_path(error) / "dovrant-bench-command-line"
                             : fs::path(requested);
    fs::remove_all(dir, error);
    fs::create_directories(dir / "profiles", error);
    fs::create_directories(dir / "programs", error);
    fs::current_path(dir, error);
    if (error)
        return false;
    for (int i = 0; i < kPrograms; ++i) {
        const fs::path program = fs::absolute("programs") / ("program-" + std::to_string(i));
        if (!copy_program(DOVRANT_NOOP, program))
            return false;
        setup.programs.push_back(program.string());
    }
    for (int i = 0; i < kPauseStarts; ++i) {
        const fs::path program = fs::absolute("programs") / ("stamped-" + std::to_string(i));
        if (!copy_program(DOVRANT_STAMP, program))
            return false;
        setup.stamped.push_back(program.string());
    }
    setup.environment = bench::current_environment();
    return write_profile("P", setup.programs) && write_profile("pause", setup.stamped);
}

void measure(benchmark::State &state, const std::vector<std::string> &argv, const std::string &log)
{
    for (auto _ : state) {
        const bench::ProcessOutcome outcome = bench::run_process(argv, setup.environment, log);
        if (!outcome.ok) {
            state.SkipWithError(outcome.failure.c_str());
            break;
        }
        state.SetIterationTime(outcome.seconds);
        state.counters["peak_rss_MB"] = outcome.peak_rss_mb;
        state.counters["cpu_ms"] = outcome.cpu_ms;
        // The ten end at once; they are collected before the next run begins.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool read_stamp(const std::string &path, double *seconds)
{
    std::ifstream file(path + ".started");
    long long nanoseconds = 0;
    if (!(file >> nanoseconds))
        return false;
    *seconds = double(nanoseconds) * 1e-9;
    return true;
}

void pause_error(benchmark::State &state)
{
    const std::vector<std::string> argv = {DOVRANT_LAUNCHER, "--run", "pause", "--delay",
                                           std::to_string(setup.delay)};
    for (auto _ : state) {
        std::error_code error;
        for (const std::string &path : setup.stamped)
            fs::remove(path + ".started", error);
        const bench::ProcessOutcome outcome =
            bench::run_process(argv, setup.environment, "pause.log");
        if (!outcome.ok) {
            state.SkipWithError(outcome.failure.c_str());
            return;
        }
        std::vector<double> started(setup.stamped.size());
        for (size_t i = 0; i < setup.stamped.size(); ++i) {
            for (int wait = 0; wait < 5000 && !read_stamp(setup.stamped[i], &started[i]); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (started[i] == 0) {
                state.SkipWithError("a started program left no time");
                return;
            }
        }
        for (size_t i = 0; i < started.size(); ++i) {
            // The sequence begins after the process was spawned: no start may come before
            // i·d after that.
            state.counters["after_spawn_" + std::to_string(i) + "_ms"] =
                (started[i] - outcome.spawned - double(i) * setup.delay) * 1e3;
            if (i > 0)
                state.counters["error_" + std::to_string(i) + "_ms"] =
                    std::fabs(started[i] - started[0] - double(i) * setup.delay) * 1e3;
        }
        state.SetIterationTime(outcome.seconds);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    setup.delay = std::stoi(bench::option(&argc, argv, "delay", "1"));
    if (!prepare(bench::option(&argc, argv, "workdir"))) {
        std::fprintf(stderr, "cannot prepare the work directory\n");
        return 1;
    }
    std::string loop = "for p in";
    for (const std::string &program : setup.programs)
        loop += ' ' + shell_quoted(program);
    loop += "; do setsid -f \"$p\"; done";

    struct Variant {
        const char *name;
        std::vector<std::string> argv;
    };
    const std::vector<Variant> variants = {
        {"cli/run", {DOVRANT_LAUNCHER, "--run", "P", "--delay", "0"}},
        {"cli/bash_loop", {"/bin/bash", "-c", loop}},
        {"cli/floor", {DOVRANT_SPAWN_FLOOR, "P"}},
    };
    for (const Variant &variant : variants) {
        const std::string log = std::string(std::strchr(variant.name, '/') + 1) + ".log";
        // Once untimed, so that the first measured run does not also pay for a cold cache.
        bench::run_process(variant.argv, setup.environment, log);
        benchmark::RegisterBenchmark(variant.name, measure, variant.argv, log)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("cli/pause/" + std::to_string(setup.delay) + "s").c_str(),
                                 pause_error)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
