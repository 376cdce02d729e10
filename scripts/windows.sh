#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Builds the Windows program from Linux into build-windows/, and its two downloads:
#   build-windows/simple-dovrant-<version>-windows-x64.zip   the folder "Simple Dovrant", which
#                                                            runs as unpacked
#   build-windows/simple-dovrant-<version>-setup.exe         its installer (NSIS)
# Needs Qt 5.15 for Windows: the prefix in DOVRANT_WINDOWS_QT, by default where
# scripts/windows-qt.sh installs it ($HOME/.cache/simple-dovrant/qt5-mingw-w64).
# DOVRANT_WINDOWS_TESTS=OFF leaves the Windows tests out of the build; DOVRANT_WINDOWS_TARGETS
# names the CMake targets to build (all of them by default; "windows_downloads" is what the
# downloads need, "windows_checks" the programs of `ctest -L windows`); DOVRANT_WINDOWS_BENCH=ON
# also builds the floor of bench/windows_startup.sh (bench_floor_window).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/deps.sh" windows

qt=${DOVRANT_WINDOWS_QT:-$HOME/.cache/simple-dovrant/qt5-mingw-w64}
if [ ! -f "$qt/lib/cmake/Qt5Widgets/Qt5WidgetsConfig.cmake" ]; then
    echo "windows.sh: no Qt for Windows in $qt; build it with scripts/windows-qt.sh (about an" \
        "hour), or name its prefix in DOVRANT_WINDOWS_QT" >&2
    exit 2
fi
build=$root/build-windows
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_BINDIR=. \
    -DDOVRANT_BUILD_BENCH="${DOVRANT_WINDOWS_BENCH:-OFF}" \
    -DDOVRANT_BUILD_TESTS="${DOVRANT_WINDOWS_TESTS:-ON}" >/dev/null
read -r -a targets <<<"${DOVRANT_WINDOWS_TARGETS:-all}"
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
product="Simple Dovrant"
stage=$build/stage
folder=$stage/$product
rm -rf "$stage"
cmake --install "$build" --prefix "$folder" --strip >/dev/null
"$root/tests/windows/check_imports.sh" "$folder"

# The zip: the same bytes from the same files, whenever it is made. Its files, and those the
# installer puts in place, carry the date of the commit they are built from (SOURCE_DATE_EPOCH
# when it is set); outside a git checkout, that of the newest source file.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(find "$root/CMakeLists.txt" "$root/src" "$root/packaging" -type f \
            -printf '%T@\n' | sort -n | tail -n 1 | cut -d. -f1)
fi
export SOURCE_DATE_EPOCH
zip=$build/simple-dovrant-$version-windows-x64.zip
rm -f "$zip"
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$stage" && find "$product" | LC_ALL=C sort | TZ=UTC zip -X -q -9 "$zip" -@)
echo "Wrote $zip"

# The installer's lists of files, from the same folder: what to install, and what to remove,
# the deepest first.
lists=$build/nsis
mkdir -p "$lists"
(
    cd "$folder"
    echo "; Written by scripts/windows.sh: the files of the installed folder."
    previous=
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
        dir=$(dirname "$file")
        if [ "$dir" != "$previous" ]; then
            if [ "$dir" = . ]; then echo 'SetOutPath "$INSTDIR"'; else
                echo "SetOutPath \"\$INSTDIR\\${dir//\//\\}\""; fi
            previous=$dir
        fi
        echo "File \"$folder/$file\""
    done
) >"$lists/install.nsh"
(
    cd "$folder"
    echo "; Written by scripts/windows.sh: the files of the installed folder, and its folders."
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
        echo "Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while read -r dir; do
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
) >"$lists/uninstall.nsh"
# uninstall.exe, which the installer installs to start its uninstaller.
makensis -V2 -NOCD -DVERSION="$version" -DOUTFILE="$lists/uninstall.exe" \
    -DICON="$root/packaging/windows/simple-dovrant.ico" \
    "$root/packaging/windows/uninstall-start.nsi"
touch -d "@$SOURCE_DATE_EPOCH" "$lists/uninstall.exe"
setup=$build/simple-dovrant-$version-setup.exe
size_kb=$(du -sk "$folder" | cut -f1)
makensis -V2 -NOCD -DVERSION="$version" -DOUTFILE="$setup" \
    -DICON="$root/packaging/windows/simple-dovrant.ico" -DESTIMATED_SIZE="$size_kb" \
    -DINSTALL_FILES="$lists/install.nsh" -DUNINSTALL_FILES="$lists/uninstall.nsh" \
    -DUNINSTALL_START="$lists/uninstall.exe" -DLICENSE="$folder/licenses/LICENSE.txt" \
    "$root/packaging/windows/simple-dovrant.nsi"
echo "Wrote $setup"
kib() { echo "$(((${1} + 512) / 1024)) KiB"; }
echo "Sizes: zip $(kib "$(stat -c %s "$zip")"), installer $(kib "$(stat -c %s "$setup")")," \
    "unpacked folder $(kib "$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')")" \
    "in $(find "$folder" -type f | wc -l) files"
