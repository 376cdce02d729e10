#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Builds the Debian package of a build with CPack, checks its fields, its dependencies (found
# by dpkg-shlibdeps), its contents, and that the program it holds starts.
#   check_deb.sh BUILD_DIR CPACK_COMMAND
# Exits 77 (a skip for CTest) when a packaging tool is missing.
set -euo pipefail
build=$1
cpack=$2
id=org.dovrant.SimpleDovrant

for tool in dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh test installs it)"
        exit 77
    fi
done

scratch=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && "$cpack" -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$(find "$scratch/out" -maxdepth 1 -name "simple-dovrant_*_$arch.deb")
[ -n "$deb" ] && [ "$(echo "$deb" | wc -l)" -eq 1 ] ||
    fail "expected one simple-dovrant_*_$arch.deb, found: $(ls "$scratch/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = simple-dovrant ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Version)" =~ ^[0-9]+\.[0-9]+\.[0-9]+-[0-9]+$ ]] || fail "Version is '$(field Version)'"
# Found by dpkg-shlibdeps from the libraries the executable links, each with a lowest version.
depends=$(field Depends)
has_versioned() {
    local IFS=, dependency
    for dependency in $depends; do
        [[ "${dependency# }" == "$1 (>= "* ]] && return 0
    done
    return 1
}
for package in libc6 libstdc++6 libqt5core5a libqt5gui5 libqt5widgets5; do
    has_versioned "$package" || fail "Depends lacks a versioned $package: $depends"
done
# Qt's own texts translated, which the program loads for its language, and xdg-open, with
# which folders open where GIO finds no file manager.
recommends=$(field Recommends)
for package in qttranslations5-l10n xdg-utils; do
    case ", $recommends," in
    *", $package,"*) ;;
    *) fail "Recommends lacks $package: '$recommends'" ;;
    esac
done

contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
expected="./usr/bin/simple-dovrant
./usr/lib/simple-dovrant/simple-dovrant-window.so
./usr/share/applications/$id.desktop
./usr/share/doc/simple-dovrant/copyright
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/simple-dovrant.1.gz
./usr/share/metainfo/$id.metainfo.xml"
[ "$contents" = "$expected" ] || fail "package contents differ: got
$contents
expected
$expected"

# The copyright file in Debian's machine-readable format: its Format line first, every file
# under the program's licence, and that licence's text in a paragraph of its own.
copyright=$scratch/copyright
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/simple-dovrant/copyright >"$copyright"
[ "$(head -n 1 "$copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in the machine-readable format: $(head -n 1 "$copyright")"
awk -v RS= '/^Files: \*\n/ && /\nLicense: GPL-3.0-or-later$/ {files = 1}
            /^License: GPL-3.0-or-later\n / {text = 1}
            END {exit !(files && text)}' "$copyright" ||
    fail "the copyright file does not put every file under GPL-3.0-or-later with its text"

# The packaged program starts: it runs until stopped and creates its profiles directory in its
# working directory.
dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/bin/simple-dovrant
if ldd "$program" | grep -q 'not found'; then
    fail "the packaged program lacks libraries: $(ldd "$program" | grep 'not found')"
fi
mkdir "$scratch/work"
(cd "$scratch/work" && exec env QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= "$program") \
    >"$scratch/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
    [ -d "$scratch/work/profiles" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the packaged program exited at once: $(cat "$scratch/app.log")"
[ -d "$scratch/work/profiles" ] || fail "the packaged program created no profiles directory"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

echo "PASS: $(basename "$deb") depends on: $depends"
