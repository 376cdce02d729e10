#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Installs a build into a scratch root, as `cmake --install` does for a user, and checks that
# exactly the program and its desktop files land in their standard places, that the desktop
# entry and the AppStream metadata validate, and that they name each other, the executable and
# the icon correctly, and that the manual page is well formed and covers every option.
#   check_install.sh BUILD_DIR
# Exits 77 (a skip for CTest) when a validator is missing.
set -euo pipefail
build=$1
id=org.dovrant.SimpleDovrant

for tool in desktop-file-validate appstreamcli groff; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh test installs it)"
        exit 77
    fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"
root=$scratch/root

expected="usr/bin/simple-dovrant
usr/lib/simple-dovrant/simple-dovrant-window.so
usr/share/applications/$id.desktop
usr/share/doc/simple-dovrant/copyright
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man1/simple-dovrant.1.gz
usr/share/metainfo/$id.metainfo.xml"
installed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ: got
$installed
expected
$expected"

[ -x "$root/usr/bin/simple-dovrant" ] || fail "usr/bin/simple-dovrant is not executable"
# The installed program finds the window's module where it was installed, and the command line
# runs without it.
(cd "$scratch" && env QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= \
    DOVRANT_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$root/usr/bin/simple-dovrant") \
    >"$scratch/window.log" 2>&1 || fail "the installed window did not open: $(cat "$scratch/window.log")"
mv "$root/usr/lib/simple-dovrant/simple-dovrant-window.so" "$scratch/window.so"
version=$("$root/usr/bin/simple-dovrant" --version) || fail "--version failed without the module"
[ "$(head -n 1 <<<"$version")" = "simple-dovrant 1.0.0" ] || fail "--version printed '$version'"
mv "$scratch/window.so" "$root/usr/lib/simple-dovrant/simple-dovrant-window.so"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = simple-dovrant ] || fail "Exec is '$(key Exec)', not the installed simple-dovrant"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)', not the installed $id.svg"
[ "$(key Type)" = Application ] || fail "Type is '$(key Type)'"
# Profiles live under the working directory: the entry must leave the session's one alone.
[ -z "$(key Path)" ] || fail "the desktop entry sets a working directory: $(key Path)"

svg=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$id.svg is not an SVG image"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -q "<binary>simple-dovrant</binary>" "$metainfo" ||
    fail "the metadata does not provide the binary simple-dovrant"

# The manual page: groff reads it without a warning, and it names the program and every option.
man_page=$root/usr/share/man/man1/simple-dovrant.1.gz
gzip -t "$man_page" || fail "simple-dovrant.1.gz is not a gzip file"
warnings=$(zcat "$man_page" | groff -man -z -ww 2>&1) || fail "groff fails on the manual page"
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
page=$(zcat "$man_page" | groff -man -Tascii -P-cbou 2>/dev/null)
[[ "$page" == *"simple-dovrant - start a profile"* ]] || fail "the manual page has no NAME line"
for option in --run --delay --no-dialog --list --help --version; do
    grep -q -- "$option" <<<"$page" || fail "the manual page does not describe $option"
done
for section in SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
    grep -q "^$section" <<<"$page" || fail "the manual page lacks the section $section"
done

echo "PASS: the installed tree holds the program, its desktop entry, icon, metadata and manual page"
