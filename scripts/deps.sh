#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Installs the Debian packages a task needs, only those that are missing.
#   scripts/deps.sh build   what building and running the program needs
#   scripts/deps.sh test    that, plus what the whole test suite needs
#   scripts/deps.sh package what building the Debian package needs (scripts/package.sh)
#   scripts/deps.sh bench   what building and running the program needs, plus scripts/bench.sh
#   scripts/deps.sh windows what building the Windows program and its downloads needs
#                           (scripts/windows.sh; Qt for Windows comes from scripts/windows-qt.sh)
#   scripts/deps.sh windows-qt  what building Qt for Windows needs (scripts/windows-qt.sh)
set -euo pipefail

build_packages=(cmake make g++ qtbase5-dev qtbase5-dev-tools pkg-config libglib2.0-dev
                libxcb1-dev                        # the wait for a program's window (headers)
                qttools5-dev-tools qttools5-dev)   # lupdate and lrelease, for CMake
test_packages=(
    xvfb xauth xdotool imagemagick fonts-dejavu-core   # the end-to-end test of the real window
    fonts-wqy-microhei                                 # Chinese, Japanese and Korean glyphs,
                                                       # measured in the texts' fit
    qttranslations5-l10n                               # Qt's own texts, translated
    fonts-wqy-microhei        # Chinese, Japanese and Korean glyphs: their texts must fit too
    locales-all                                        # LANG=de_DE.UTF-8 for wine, and others
    openbox x11-utils                                  # (a window manager, and xprop)
    sway wtype qtwayland5                              # the window on a Wayland compositor
    clang-14 libclang-rt-14-dev                        # the fuzzer
    g++-mingw-w64-x86-64 wine64 procps                 # the Windows process start, under wine
    libbenchmark-dev                                   # the benchmarks' smoke run
    desktop-file-utils appstream dpkg-dev file         # install rules and the Debian package
    librsvg2-bin                                       # ImageMagick's SVG reader (render-icon.sh)
    groff-base                                         # the manual page's check
    at-spi2-core python3-pyatspi dbus-daemon           # the window through AT-SPI
    nsis zip icoutils xz-utils python3                 # the Windows downloads, their checks
)
# systemd's converter of login entries, which the desktop entries' test runs; only when it is
# missing, since the package is often there already.
if [ ! -x /usr/lib/systemd/user-generators/systemd-xdg-autostart-generator ]; then
    test_packages+=(systemd)
fi

bench_packages=(libbenchmark-dev xvfb xauth fonts-dejavu-core
                dbus-daemon                        # a desktop's session bus at start-up
                time openbox)                      # bench/windows_startup.sh

package_packages=(dpkg-dev file)

windows_packages=(
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64     # the compilers, posix thread model
    nsis zip                                           # the installer and the zip
    wine64 procps icoutils python3                     # the Windows tests (pgrep: wine-run.sh)
    xclip unzip                                        # the Windows window's end-to-end test
    qttranslations5-l10n                               # Qt's own texts, shipped with it
)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then
    wanted+=("${test_packages[@]}")
elif [ "${1:-build}" = package ]; then
    wanted+=("${package_packages[@]}")
elif [ "${1:-build}" = bench ]; then
    wanted+=("${bench_packages[@]}")
elif [ "${1:-build}" = windows ]; then
    wanted+=("${windows_packages[@]}")
elif [ "${1:-build}" = windows-qt ]; then
    # Qt's host tools (qmake, moc, rcc, uic) are built with the system's compiler; the source
    # package is unpacked with dpkg-source.
    wanted+=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++ make perl python3 dpkg-dev)
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
