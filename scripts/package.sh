#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Builds the Debian package of the program with CPack: build-package/simple-dovrant_*.deb,
# installable with `sudo apt-get install ./build-package/simple-dovrant_*.deb`.
# DOVRANT_PACKAGE_DIR chooses the build directory (default: build-package).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DOVRANT_PACKAGE_DIR:-$root/build-package}
"$root/scripts/deps.sh" package
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDOVRANT_BUILD_TESTS=OFF \
    -DDOVRANT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/simple-dovrant_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/simple-dovrant_*.deb
