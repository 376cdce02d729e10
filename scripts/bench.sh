#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Builds the launcher and its benchmarks, runs every benchmark with its floor in one run, and
# rewrites docs/benchmarks.md (the text from its "## Notes" line on is kept).
#   scripts/bench.sh [repetitions]      default 15; the build goes to build-bench/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DOVRANT_BENCH_BUILD_DIR:-$root/build-bench}
repetitions=${1:-15}
"$root/scripts/deps.sh" bench

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVRANT_BUILD_TESTS=OFF \
    -DDOVRANT_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target benchmarks -j"$(nproc)"

work=$build/bench-work
rm -rf "$work"
mkdir -p "$work/results"
# Figures and floors in random interleaved order, so that a busy moment hits both alike.
common=(--benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true
        --benchmark_out_format=json)
export QT_QPA_PLATFORMTHEME= QT_ACCESSIBILITY=0
unset QT_XCB_GL_INTEGRATION

echo "== Start-up (offscreen, and X11 under Xvfb)"
# A start-up is a tenth of a second whose wall time spreads by half between runs: sixteen times
# the repetitions (240 of each at 15), so that the median of a figure moves by about a hundredth
# from run to run, not by a tenth (five minutes).
# Inside a session bus, as on a desktop: without one, every Qt program with a window forks
# and runs dbus-launch through the PATH at start-up (for its accessibility bridge), and that
# costs each start about 10 ms more and spreads it, the launcher and its floor alike.
# And with an X server that stays as it is between programs, as a desktop's does: left to
# itself, Xvfb resets whenever its last client leaves, and the next program to connect waited
# for that reset (about 40 ms of the server's CPU), or did not when an offscreen run came
# between, which split every figure's times into two groups.
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    "$build/bench/bench_startup" --workdir="$work/startup" "${common[@]}" \
    --benchmark_repetitions=$((repetitions * 16)) \
    --benchmark_out="$work/results/startup.json"
echo "== Loading, saving and editing profiles"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_profiles" --workdir="$work/profiles" \
    "${common[@]}" --benchmark_min_time=0.2 --benchmark_out="$work/results/profiles.json"
echo "== Starting programs"
# With an X server of their own, for the wait for a window (its window is mapped there); the
# launcher itself stays offscreen.
QT_QPA_PLATFORM=offscreen xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    "$build/bench/bench_launch" --workdir="$work/launch" --delay=1 \
    "${common[@]}" --benchmark_min_time=0.2 --benchmark_out="$work/results/launch.json"

echo "== The command line, against a bash loop and a Qt Core floor"
"$build/bench/bench_command_line" --workdir="$work/command_line" --delay=1 "${common[@]}" \
    --benchmark_out="$work/results/command_line.json"

"$build/bench/bench_report" --build=RelWithDebInfo --out="$root/docs/benchmarks.md" \
    "$work/results/startup.json" "$work/results/profiles.json" "$work/results/launch.json" \
    "$work/results/command_line.json"
echo "Wrote $root/docs/benchmarks.md"
