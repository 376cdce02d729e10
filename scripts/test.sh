#!/usr/bin/env bash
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
