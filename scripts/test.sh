#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/deps.sh" test

step() { printf '\n==== %s ====\n' "$*"; }

step "Build and test"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$jobs"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

step "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
# Every test, with any finding fatal; tests/lsan.supp names the leaks of Qt and libdbus that
# are expected. The benchmarks are left out: their helper programs are linked statically, and
# AddressSanitizer cannot be.
cmake -S "$root" -B "$root/build-san" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVRANT_SANITIZE=ON \
    -DDOVRANT_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-san" -j"$jobs"
(cd "$root/build-san" &&
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j"$jobs")

step "Fuzz the profile reader for 60 seconds"
# Over a copy of the seed corpus, so that the inputs it finds stay out of the checkout; a
# finding stops the run and leaves the input that caused it in build-fuzz.
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DDOVRANT_FUZZ=ON -DDOVRANT_BUILD_TESTS=OFF \
    -DDOVRANT_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" --target fuzz_profile_reader fuzz_desktop_entry -j"$jobs"
rm -rf "$root/build-fuzz/corpus" && cp -r "$root/fuzz/corpus" "$root/build-fuzz/corpus"
"$root/build-fuzz/fuzz/fuzz_profile_reader" -max_total_time=60 -max_len=32768 \
    -artifact_prefix="$root/build-fuzz/" "$root/build-fuzz/corpus"

step "Fuzz the profiles' desktop entries for 60 seconds"
# Profile names written as desktop entries and read back by GLib, over a copy of their seeds.
rm -rf "$root/build-fuzz/corpus_desktop_entry" &&
    cp -r "$root/fuzz/corpus_desktop_entry" "$root/build-fuzz/corpus_desktop_entry"
"$root/build-fuzz/fuzz/fuzz_desktop_entry" -max_total_time=60 -max_len=1024 \
    -artifact_prefix="$root/build-fuzz/" "$root/build-fuzz/corpus_desktop_entry"

step "Build the Windows program and its downloads, and test them under wine"
# Against Qt for Windows: the one named by DOVRANT_WINDOWS_QT, else the prebuilt copy beside the
# checkout (unpacked into a temporary folder; CI always has it), else the one
# scripts/windows-qt.sh installs. In CI these tests must run; elsewhere, without any Qt for
# Windows, they are skipped with a note.
windows_qt=${DOVRANT_WINDOWS_QT:-}
prebuilt_qt=$root/../shared/windows-qt/qt5-mingw-w64.tar.xz
default_qt=$HOME/.cache/simple-dovrant/qt5-mingw-w64
if [ -z "$windows_qt" ] && [ -f "$prebuilt_qt" ]; then
    unpacked_qt=$(mktemp -d)
    trap 'rm -rf "$unpacked_qt"' EXIT
    tar -xJf "$prebuilt_qt" -C "$unpacked_qt"
    windows_qt=$unpacked_qt/qt5-mingw-w64
elif [ -z "$windows_qt" ] && [ -d "$default_qt" ]; then
    windows_qt=$default_qt
fi
if [ -z "$windows_qt" ]; then
    if [ "${CI:-}" = true ]; then
        echo "test.sh: no Qt for Windows (no $prebuilt_qt), which CI must test with" >&2
        exit 1
    fi
    echo "Skipped the Windows program's tests: no Qt for Windows; build it with" \
        "./scripts/windows-qt.sh (about an hour), or name one in DOVRANT_WINDOWS_QT."
else
    DOVRANT_WINDOWS_QT=$windows_qt DOVRANT_WINDOWS_TESTS=ON \
        DOVRANT_WINDOWS_TARGETS="windows_downloads windows_checks" "$root/scripts/windows.sh"
    # One X display for every program under wine, which needs one for windows and consoles.
    (cd "$root/build-windows" &&
        xvfb-run -a -s "-screen 0 1280x1024x24" ctest -L windows --output-on-failure -j"$jobs")
fi
