#!/usr/bin/env bash
# Renders the window icon compiled into the program (src/icons/simple-dovrant.png) from the
# hand-written SVG in data/. Run it after changing the SVG, and commit both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
# -strip leaves out the time stamps, so the same SVG gives the same bytes.
convert -background none -density 384 "$root/data/org.dovrant.SimpleDovrant.svg" \
    -resize 256x256 -depth 8 -strip "PNG32:$root/src/icons/simple-dovrant.png"
echo "Wrote src/icons/simple-dovrant.png"
