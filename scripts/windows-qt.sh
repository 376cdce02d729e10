#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Builds Qt 5.15 for 64-bit Windows, which the package archive does not have, from Debian's own
# source package of qtbase (qtbase-opensource-src), with Debian's MinGW-w64 compilers of the
# posix thread model: shared, release, stripped. It takes about an hour on a 2-core machine.
#   scripts/windows-qt.sh [PREFIX]    installs into PREFIX, by default
#                                     $HOME/.cache/simple-dovrant/qt5-mingw-w64
# scripts/windows.sh then finds it there (or in DOVRANT_WINDOWS_QT). The source and the build
# are kept in $HOME/.cache/simple-dovrant/qt5-build (DOVRANT_QT_BUILD_DIR) until it succeeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$HOME/.cache/simple-dovrant/qt5-mingw-w64}
work=${DOVRANT_QT_BUILD_DIR:-$HOME/.cache/simple-dovrant/qt5-build}
jobs=$(nproc)
"$root/scripts/deps.sh" windows-qt

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# The source package needs the deb-src lines of the system's sources: enabled beside the deb
# lines when they are not there yet.
if ! apt-get source --print-uris qtbase-opensource-src >/dev/null 2>&1; then
    echo "Enabling the deb-src lines of the package sources"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && "${sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$file"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/simple-dovrant-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
fi

mkdir -p "$work"
cd "$work"
source_dir=$(find . -maxdepth 1 -type d -name 'qtbase-opensource-src-5.15*' | head -n 1)
if [ -z "$source_dir" ]; then
    apt-get source qtbase-opensource-src
    source_dir=$(find . -maxdepth 1 -type d -name 'qtbase-opensource-src-5.15*' | head -n 1)
fi
[ -n "$source_dir" ] || { echo "windows-qt.sh: no qtbase 5.15 source in $work" >&2; exit 1; }
source_dir=$(cd "$source_dir" && pwd)

# Debian's source leaves out src/3rdparty/wintab, the pen-tablet header that the windows
# platform plugin includes when tablet events are on: the plugin is built without tablet
# support there (pen tablets then act as a mouse).
windows=$source_dir/src/plugins/platforms/windows
if [ ! -f "$source_dir/src/3rdparty/wintab/wintab.h" ] && ! grep -q QT_WINDOWS_NO_WINTAB "$windows/windows.pri"; then
    perl -0pi -e 's/qtConfig\(tabletevent\) \{/qtConfig(tabletevent):exists(\$\$QT_SOURCE_TREE\/src\/3rdparty\/wintab\/wintab.h) {/' \
        "$windows/windows.pri"
    printf '\n!exists($$QT_SOURCE_TREE/src/3rdparty/wintab/wintab.h): DEFINES += QT_WINDOWS_NO_WINTAB\n' \
        >>"$windows/windows.pri"
    for file in qwindowscontext.cpp qwindowspointerhandler.cpp; do
        perl -pi -e 's/^#\s*if QT_CONFIG\(tabletevent\)\s*$/#if QT_CONFIG(tabletevent) \&\& !defined(QT_WINDOWS_NO_WINTAB)\n/' \
            "$windows/$file"
    done
    grep -q 'wintab/wintab.h) {' "$windows/windows.pri" &&
        grep -q 'QT_WINDOWS_NO_WINTAB' "$windows/qwindowscontext.cpp" &&
        grep -q 'QT_WINDOWS_NO_WINTAB' "$windows/qwindowspointerhandler.cpp" ||
        { echo "windows-qt.sh: the tablet support could not be switched off in $windows" >&2; exit 1; }
fi

# Qt's win32-g++ makespec calls the tools by their plain names; those are the win32 thread
# model's, so links by those names point at the posix ones.
tools=$work/tools
mkdir -p "$tools"
for tool in gcc g++; do
    ln -sf "$(command -v x86_64-w64-mingw32-$tool-posix)" "$tools/x86_64-w64-mingw32-$tool"
done
for tool in ar ranlib strip windres objcopy nm ld; do
    ln -sf "$(command -v x86_64-w64-mingw32-$tool)" "$tools/x86_64-w64-mingw32-$tool"
done

build=$work/build
rm -rf "$build"
mkdir -p "$build"
cd "$build"
"$source_dir/configure" -xplatform win32-g++ -device-option CROSS_COMPILE="$tools/x86_64-w64-mingw32-" \
    -prefix "$prefix" -opensource -confirm-license -release -shared -strip \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-openssl \
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
    -no-sql-sqlite -no-sql-odbc
make -j"$jobs"
make install
echo "Qt for Windows is in $prefix; scripts/windows.sh finds it there" \
    "(or set DOVRANT_WINDOWS_QT=$prefix)."
