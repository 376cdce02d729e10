#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Renders the window icon compiled into the program (src/window/icons/simple-dovrant-<size>.png) from
# the hand-written SVG in data/, at the sizes a title bar and a task bar show it at. Menus and
# docks take the SVG itself, which the desktop entry names. Run it after changing the SVG, and
# commit all of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
rm -f "$root"/src/window/icons/simple-dovrant*.png
# Drawn large, then scaled down to each size; -strip leaves out the time stamps, so the same
# SVG gives the same bytes. Stored without compression or filtering: the program decodes them
# at every start, and a few kilobytes more in the binary cost less than inflating them.
for size in 16 24 32 48; do
    convert -background none -density 384 "$root/data/org.dovrant.SimpleDovrant.svg" \
        -resize "${size}x${size}" -depth 8 -strip -define png:compression-level=0 \
        -define png:compression-filter=0 -define png:compression-strategy=0 \
        "PNG32:$root/src/window/icons/simple-dovrant-$size.png"
    echo "Wrote src/window/icons/simple-dovrant-$size.png"
done

# The Windows program's icon (packaging/windows/simple-dovrant.ico): every size Explorer, the
# Start menu and the task bar ask for at 100 % to 200 % scaling, each drawn from the SVG at its
# own size; the largest is kept as PNG inside the file, as Windows expects.
ico_dir=$(mktemp -d)
trap 'rm -rf "$ico_dir"' EXIT
ico_sizes=(16 20 24 32 40 48 64 256)
for size in "${ico_sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" -f png -o "$ico_dir/$size.png" \
        "$root/data/org.dovrant.SimpleDovrant.svg"
done
small=()
for size in "${ico_sizes[@]}"; do
    [ "$size" -lt 256 ] && small+=("$ico_dir/$size.png")
done
icotool -c -o "$root/packaging/windows/simple-dovrant.ico" "${small[@]}" -r "$ico_dir/256.png"
echo "Wrote packaging/windows/simple-dovrant.ico"
