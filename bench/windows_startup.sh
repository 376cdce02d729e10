#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Start-up to first paint of the Windows program under wine, against its floor: the bare Qt
# window of bench/floor_window.cpp, cross-built the same way (the same Qt, compiler, build type
# and strip). Wine is not Windows: only the ratio of the two means anything.
#   bench/windows_startup.sh [repetitions]      default 21
# Builds with scripts/windows.sh (DOVRANT_WINDOWS_BENCH=ON; its Qt from DOVRANT_WINDOWS_QT), so
# it needs the Qt for Windows that script needs; the Windows tests are left out of that build
# unless DOVRANT_WINDOWS_TESTS=ON. Both programs run from one copy of the unpacked folder
# "Simple Dovrant" (the floor beside simple-dovrant.exe, with the same Qt DLLs, plugins and
# qt.conf), in one working directory with one profile of ten programs, under one Xvfb with a
# window manager (without one, wine waits 2 s for every window it hides to be withdrawn, which
# no one does) and one wine prefix of this script's own whose wineserver is kept running
# (wineserver -p), so that wine's own start-up costs both alike and warm. Each is started once
# untimed, then `repetitions` times each, in random order within each round; a run is the
# whole wine process, from its start until it exits after the first paint
# (DOVRANT_QUIT_AFTER_FIRST_PAINT). Prints a Markdown table of medians, min – max and ratios;
# the raw figures are in build-windows/bench-work/windows_startup.tsv.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
repetitions=${1:-21}
"$root/scripts/deps.sh" bench

DOVRANT_WINDOWS_BENCH=ON DOVRANT_WINDOWS_TESTS="${DOVRANT_WINDOWS_TESTS:-OFF}" \
    DOVRANT_WINDOWS_TARGETS="windows_downloads bench_floor_window" \
    "$root/scripts/windows.sh" >/dev/null

build=$root/build-windows
work=$build/bench-work
folder="$work/Simple Dovrant"
rm -rf "$folder" "$work/run"
mkdir -p "$work/run/profiles" "$work/run/programs"
cp -a "$build/stage/Simple Dovrant" "$folder"
x86_64-w64-mingw32-strip -o "$folder/bench_floor_window.exe" "$build/bench/bench_floor_window.exe"

# The working directory: one profile of ten programs (CR LF, Windows paths), as a user's.
for i in $(seq 0 9); do
    : >"$work/run/programs/program-$i.exe"
    printf 'Z:%s\r\n' "$(printf '%s' "$work/run/programs/program-$i.exe" | tr / '\\')"
done >"$work/run/profiles/Programs.txt"

# A prefix of its own: a kept wineserver would hold up whoever waits for a shared one to end.
export WINEPREFIX=$work/wine-prefix
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
for name in $(env | sed -n 's/^\(\(WINE\)\{0,1\}QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    unset "$name"
done

display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
window_manager=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "$window_manager" ] || kill "$window_manager" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
display=$(head -n 1 "$display_file")
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
window_manager=$!
# The prefix is made on first use (cmake/wine-run.sh); once that server has ended, one is
# started that stays.
"$root/cmake/wine-run.sh" -- cmd /c exit >/dev/null 2>&1
"$wineserver" -w
"$wineserver" -p

export DOVRANT_QUIT_AFTER_FIRST_PAINT=1
results=$work/windows_startup.tsv
printf 'program\twall_us\tpeak_rss_kb\tcpu_ms\n' >"$results"
# One run, timed whole: wall time in µs resolution from the shell, peak resident set and CPU
# time (user and system) of the wine process that runs the program from GNU time.
run() {
    local program=$1 record=$2 start end status=0
    start=$(date +%s%N)
    (cd "$work/run" && timeout 60 /usr/bin/time -f '%M %U %S' -o "$work/time.txt" \
        "$wine" "$folder/$program.exe" >"$work/$program.log" 2>&1) || status=$?
    end=$(date +%s%N)
    if [ $status -ne 0 ]; then
        echo "windows_startup.sh: $program.exe failed with status $status; see $work/$program.log" >&2
        exit 1
    fi
    [ "$record" = yes ] || return 0
    read -r rss user system <"$work/time.txt"
    printf '%s\t%s\t%s\t%s\n' "$program" "$(((end - start) / 1000))" "$rss" \
        "$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%d", (u + s) * 1000 }')" >>"$results"
}

started=$(date -u +%Y-%m-%dT%H:%M:%SZ)
load=$(cut -d ' ' -f 1-3 /proc/loadavg)
run simple-dovrant no
run bench_floor_window no
for _ in $(seq "$repetitions"); do
    for program in $(printf '%s\n' simple-dovrant bench_floor_window | shuf); do
        run "$program" yes
    done
done

# Median (the mean of the middle two for an even count), min and max of one column.
stats() {
    awk -F '\t' -v p="$1" -v c="$2" '$1 == p { print $c }' "$results" | sort -n |
        awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                  print m, v[1], v[NR] }'
}
row() {
    local label=$1 column=$2 scale=$3 unit=$4 target=$5
    read -r lm lmin lmax < <(stats simple-dovrant "$column")
    read -r fm fmin fmax < <(stats bench_floor_window "$column")
    awk -v l="$label" -v s="$scale" -v u="$unit" -v t="$target" -v lm="$lm" -v lmin="$lmin" \
        -v lmax="$lmax" -v fm="$fm" -v fmin="$fmin" -v fmax="$fmax" 'BEGIN {
        r = lm / fm
        met = t == "" ? "–" : (r <= t ? "yes" : "**no**")
        printf "| %s | %.1f %s | %.1f – %.1f %s | %.1f %s | %.1f – %.1f %s | %.2f | %s | %s |\n",
               l, lm / s, u, lmin / s, lmax / s, u, fm / s, u, fmin / s, fmax / s, u, r,
               t == "" ? "–" : "≤ " t, met
    }'
}
echo
echo "Wine $("$wine" --version 2>/dev/null | sed 's/^wine-//'), $repetitions runs of each," \
    "from $started, load average at the start $load"
echo
echo "| Figure | Median | Min – max | Floor median | Floor min – max | Ratio | Target | Met |"
echo "|---|---|---|---|---|---|---|---|"
row "time, wine, Xvfb and openbox" 2 1000 ms 1.15
row "CPU time (user + system)" 4 1 ms ""
row "peak memory (resident)" 3 1024 MB ""
