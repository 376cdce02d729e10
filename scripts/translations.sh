#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Updates the translations (translations/simple-dovrant_<language>.ts) from the sources: every
# text in tr() or QCoreApplication::translate() under src/ is added to each of them, unfinished,
# and a text no longer in the sources is dropped. Then translate the unfinished ones, with
# Qt Linguist (linguist) or in the file itself.
#   scripts/translations.sh            update every language
#   scripts/translations.sh xx [yy]    also start the languages xx, yy (pt_BR: language_TERRITORY)
# LUPDATE names the lupdate to run (by default Qt 5's, from qttools5-dev-tools).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" build
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
cd "$root"
mkdir -p translations
files=()
for language in "$@"; do
    files+=("translations/simple-dovrant_$language.ts")
done
for file in translations/simple-dovrant_*.ts; do
    [ -e "$file" ] || continue
    case " ${files[*]-} " in *" $file "*) ;; *) files+=("$file") ;; esac
done
if [ ${#files[@]} -eq 0 ]; then
    echo "translations.sh: no translation yet; name a language to start one" >&2
    exit 2
fi
"$lupdate" -silent -no-obsolete -locations none -source-language en src -ts "${files[@]}"
