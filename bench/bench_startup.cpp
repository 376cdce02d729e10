// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Start-up to first paint: the launcher as a whole process, from posix_spawn until its window
// has painted (the moment the process writes when DOVRANT_QUIT_AFTER_FIRST_PAINT is set),
// against a bare Qt program with the same controls, run in turn. What the process does after
// its first paint, on its way out, is not start-up: closing its watch on the profiles folder
// alone waits for the kernel (0 to 15 ms) in the launcher and not in the floor. Each run also
// reports the process's peak resident memory (peak_rss_MB) and the CPU time it used to its end
// (cpu_ms), which a busy machine disturbs less than the wall time.
// The offscreen platform is always measured; X11 (xcb) when DISPLAY is set, e.g. under
// xvfb-run. Every program runs in English (LANG=en_US.UTF-8), the floor as the launcher, so
// that both load the same system locale; the launcher runs in German as well, to weigh its
// translations.
//
//   bench_startup [--workdir=DIR] [--launcher=PROGRAM] [Google Benchmark options]
//
// --launcher measures another build of the launcher, to compare a change against this one.

#include "child_process.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr auto kTimeout = std::chrono::seconds(30);

struct Variant {
    std::string name;
    std::string program;
    std::string platform;
    // QT_XCB_GL_INTEGRATION as the user's environment holds it; empty: not set at all.
    std::string gl_integration;
    // LANG, with LANGUAGE, LC_ALL and LC_MESSAGES unset.
    std::string language = "en_US.UTF-8";
};

// The caller's environment with the variant's platform and the quit hook, and
// QT_XCB_GL_INTEGRATION exactly as the variant asks.
std::vector<std::string> child_environment(const Variant &variant)
{
    std::map<std::string, std::string> values;
    for (const std::string &text : bench::current_environment()) {
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            values[text.substr(0, equals)] = text.substr(equals + 1);
    }
    values["QT_QPA_PLATFORM"] = variant.platform;
    values["DOVRANT_QUIT_AFTER_FIRST_PAINT"] = "1";
    values.erase("QT_XCB_GL_INTEGRATION");
    if (!variant.gl_integration.empty())
        values["QT_XCB_GL_INTEGRATION"] = variant.gl_integration;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        values.erase(name);
    values["LANG"] = variant.language;
    std::vector<std::string> result;
    for (const auto &[name, value] : values)
        result.push_back(name + '=' + value);
    return result;
}

// The moment of the first paint that the process wrote to log, in seconds on the monotonic
// clock; a negative number when it wrote none.
double first_paint(const std::string &log)
{
    std::ifstream in(log);
    const std::string mark = "first paint at ";
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(mark);
        if (at != std::string::npos)
            return double(std::stoll(line.substr(at + mark.size()))) * 1e-9;
    }
    return -1;
}

// Runs the variant's program once in the working directory, its output to log, and waits for
// it; kills it after kTimeout. Its time is from posix_spawn to its first paint.
bench::ProcessOutcome run_once(const Variant &variant, const std::string &log)
{
    bench::ProcessOutcome outcome =
        bench::run_process({variant.program}, child_environment(variant), log, kTimeout);
    if (!outcome.ok) {
        outcome.failure = variant.name + (outcome.killed ? " did not quit after its first paint"
                                                         : " failed; see " + log);
        return outcome;
    }
    const double painted = first_paint(log);
    if (painted < outcome.spawned) {
        outcome.ok = false;
        outcome.failure = variant.name + " did not report its first paint; see " + log;
        return outcome;
    }
    outcome.seconds = painted - outcome.spawned;
    return outcome;
}

void start_up(benchmark::State &state, const Variant &variant, const std::string &log)
{
    for (auto _ : state) {
        const bench::ProcessOutcome outcome = run_once(variant, log);
        if (!outcome.ok) {
            state.SkipWithError(outcome.failure.c_str());
            break;
        }
        state.SetIterationTime(outcome.seconds);
        state.counters["peak_rss_MB"] = outcome.peak_rss_mb;
        state.counters["cpu_ms"] = outcome.cpu_ms;
    }
}

// A working directory like a user's: one profile of ten programs, loaded at start-up.
bool prepare(const std::string &requested)
{
    std::error_code error;
    fs::path dir = requested.empty() ? fs::temp_directory_path(error) / "dovrant-bench-startup"
                                     : fs::path(requested);
    fs::remove_all(dir / "profiles", error);
    fs::create_directories(dir / "profiles", error);
    fs::create_directories(dir / "programs", error);
    fs::current_path(dir, error);
    if (error)
        return false;
    std::ofstream profile("profiles/Programs.txt");
    for (int i = 0; i < 10; ++i) {
        const fs::path program = fs::absolute("programs") / ("program-" + std::to_string(i));
        std::ofstream(program).put('\n');
        profile << program.string() << '\n';
    }
    return bool(profile.flush());
}

} // namespace

int main(int argc, char *argv[])
{
    std::string launcher = bench::option(&argc, argv, "launcher");
    if (launcher.empty())
        launcher = DOVRANT_LAUNCHER;
    if (!prepare(bench::option(&argc, argv, "workdir"))) {
        std::fprintf(stderr, "cannot prepare the work directory\n");
        return 1;
    }
    // Every program in English; the launcher in German too, its translation and Qt's loaded at
    // start-up.
    std::vector<Variant> variants = {
        {"startup/offscreen/floor", DOVRANT_FLOOR_WINDOW, "offscreen", ""},
        {"startup/offscreen/launcher", launcher, "offscreen", ""},
        {"startup/offscreen/launcher_de", launcher, "offscreen", "", "de_DE.UTF-8"},
    };
    if (std::getenv("DISPLAY")) {
        variants.push_back({"startup/xcb/floor", DOVRANT_FLOOR_WINDOW, "xcb", ""});
        variants.push_back({"startup/xcb/launcher", launcher, "xcb", ""});
        variants.push_back({"startup/xcb/launcher_de", launcher, "xcb", "", "de_DE.UTF-8"});
        // Like for like: the floor without the OpenGL integration the launcher skips.
        variants.push_back({"startup/xcb/floor_gl_none", DOVRANT_FLOOR_WINDOW, "xcb", "none"});
        // The launcher for a user who has chosen GLX: it loads the integration as Qt would.
        variants.push_back({"startup/xcb/launcher_gl_glx", launcher, "xcb", "xcb_glx"});
    }
    for (const Variant &variant : variants) {
        std::string log = variant.name.substr(variant.name.find('/') + 1) + ".log";
        for (char &c : log)
            c = c == '/' ? '-' : c;
        // Once untimed, so that the first measured run does not also pay for a cold cache.
        const bench::ProcessOutcome warm = run_once(variant, log);
        if (!warm.ok)
            std::fprintf(stderr, "warning: %s\n", warm.failure.c_str());
        benchmark::RegisterBenchmark(variant.name.c_str(), start_up, variant, log)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
