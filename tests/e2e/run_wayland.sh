#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# End-to-end test of the real program on Wayland, natively (QT_QPA_PLATFORM=wayland): a private
# sway on its headless backend, with a 640 x 360 output at the left and a focused 1280 x 800
# output beside it, windows floating as on a desktop, and keys typed through its virtual
# keyboard (wtype). The window opens on the large output at 450 x 400 with the app id of its
# desktop entry; a run of three programs starts them in order, and the box of a fourth that
# cannot start opens and closes with Return; closed by the compositor, the window ends the
# program with status 0, having written nothing. Then `--run`, as from a systemd user unit, with WAYLAND_DISPLAY alone:
# its box shows on the compositor and the status is the run's (2 for a missing profile, 1 for a
# failed start), and with a WAYLAND_DISPLAY where nothing listens there is no box and no abort.
# Last, the window itself with WAYLAND_DISPLAY alone: it opens on the compositor, and the program
# it starts is handed no platform of its own choosing.
#   run_wayland.sh PROGRAM
# sway refuses to run as root: as root it runs as nobody. Exits 77 (a skip for CTest) when a
# tool it needs is missing; every wait is bounded.
set -euo pipefail
program=$(realpath "$1")

missing=()
for tool in sway swaymsg wtype python3 setpriv timeout; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
plugins=$(qtpaths --plugin-dir 2>/dev/null || true)
if [ -n "$plugins" ] && ! ls "$plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    missing+=(qtwayland5)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: missing ${missing[*]} (scripts/deps.sh test installs them)"
    exit 77
fi

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# Its waits fail here, with what sway said; what the test starts is ended on exit.
x_session_fail() {
    echo "FAIL: $*" >&2
    [ -f "${X_SESSION_DIR:-}/sway.log" ] && tail -n 20 "$X_SESSION_DIR/sway.log" >&2
    exit 1
}
fail() { x_session_fail "$@"; }
step() { echo "-- $*"; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
trap x_session_stop EXIT

# The compositor's folder belongs to the user it runs as; the program's own, to us.
session=$(mktemp -d)
X_SESSION_DIR=$session
chmod 711 "$session"
compositor_runtime=$session/compositor
mkdir -m 700 "$compositor_runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$compositor_runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cat >"$session/sway.config" <<'EOF'
xwayland disable
output HEADLESS-1 mode 640x360 position 0 0
output HEADLESS-2 mode 1280x800 position 640 0
focus output HEADLESS-2
for_window [app_id=".*"] floating enable
EOF
chmod 644 "$session/sway.config"
env -i PATH="$PATH" HOME="$compositor_runtime" XDG_RUNTIME_DIR="$compositor_runtime" \
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$session/sway.config" >"$session/sway.log" 2>&1 &
X_SESSION_PIDS+=($!)
sway_ready() {
    ls "$compositor_runtime"/sway-ipc.*.sock && ls "$compositor_runtime" | grep -qx 'wayland-[0-9]*'
}
wait_until 30 "sway to start" sway_ready
SWAYSOCK=$(ls "$compositor_runtime"/sway-ipc.*.sock | head -n 1)
export SWAYSOCK
# An absolute path: the program's XDG_RUNTIME_DIR is its own, as Qt wants it owned by its user.
wayland_display=$compositor_runtime/$(ls "$compositor_runtime" | grep -x 'wayland-[0-9]*' | head -n 1)
# Both outputs at their places and sizes, the large one focused, before a client comes.
outputs_ready() {
    swaymsg -t get_outputs | python3 -c '
import json, sys
outputs = {o["name"]: o for o in json.load(sys.stdin) if o.get("active")}
want = {"HEADLESS-1": (0, 640, 360), "HEADLESS-2": (640, 1280, 800)}
for name, (x, width, height) in want.items():
    rect = outputs.get(name, {}).get("rect", {})
    if (rect.get("x"), rect.get("width"), rect.get("height")) != (x, width, height):
        sys.exit(1)
sys.exit(0 if outputs["HEADLESS-2"].get("focused") else 1)'
}
wait_until 30 "sway to have its two outputs ($(swaymsg -t get_outputs 2>&1 | tr -s ' \n' ' '))" outputs_ready

runtime=$session/runtime
mkdir -m 700 "$runtime"
mkdir -p "$session/home"
# Nothing of the environment that runs the test: no X display, no session type.
base_env=(env -i PATH="$PATH" HOME="$session/home" XDG_RUNTIME_DIR="$runtime"
          XDG_CONFIG_HOME="$session/home/.config" LANG=C.UTF-8 QT_QPA_PLATFORMTHEME=
          QT_ACCESSIBILITY=0 WAYLAND_DISPLAY="$wayland_display")
# The sanitizers' settings, when the sanitizer build runs this (scripts/test.sh).
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && base_env+=("$name=${!name}")
done
native_env=("${base_env[@]}" QT_QPA_PLATFORM=wayland)
# A virtual keyboard for the whole session: the seat has no keyboard otherwise, and a program
# learns of one that wtype brings only after wtype has typed on it and gone.
"${base_env[@]}" wtype -s 3600000 &
X_SESSION_PIDS+=($!)

# The window titled $1 as "app_id output width height" (its own size, without sway's border).
window_titled() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, output):
    if node.get("type") == "output":
        output = node["name"]
    if node.get("name") == sys.argv[1] and node.get("pid"):
        g = node["geometry"]
        print(node.get("app_id"), output, g["width"], g["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, output)
walk(json.load(sys.stdin), None)
sys.exit(1)' "$1"
}
focused_title_is() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        sys.exit(0 if node.get("name") == sys.argv[1] else 1)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1"
}
no_window_titled() { ! window_titled "$1"; }
# Closes the windows of process $1 as their close button would, and waits for it to end. On a
# loaded machine the request can come while the program is still busy mapping its window and be
# lost, so it is made again, up to three times, while the program runs on.
close_windows_of() {
    local try
    for try in 1 2 3; do
        swaymsg "[pid=$1] kill" >/dev/null 2>&1 || true
        wait_until_or 7 is_gone "$1" && return 0
    done
    fail "$2"
}
keys() { "${base_env[@]}" wtype -d 40 "$@"; }

work=$session/work
mkdir -p "$work/apps" "$work/profiles"
record=$work/started.log
for name in first second third; do
    printf '#!/bin/sh\nprintf "%%s %%s\\n" %s "$(date +%%s.%%N)" >>"%s"\n' "$name" "$record" \
        >"$work/apps/$name"
    chmod +x "$work/apps/$name"
done
# Present but not executable: its start fails, and a box tells it.
printf 'not a program\n' >"$work/apps/broken"
printf 'apps/first\napps/second\napps/third\napps/broken\n' >"$work/profiles/Work.txt"

step "the window opens on the focused 1280 x 800 output at 450 x 400, with its app id"
(cd "$work" && exec "${native_env[@]}" "$program") >"$work/app.log" 2>&1 &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 60 "the window \"Simple Dovrant\" ($(cat "$work/app.log"))" window_titled "Simple Dovrant"
read -r app_id output width height < <(window_titled "Simple Dovrant")
[ "$app_id" = org.dovrant.SimpleDovrant ] || fail "the window's app id is $app_id"
[ "$output $width $height" = "HEADLESS-2 450 400" ] ||
    fail "the window is ${width}x${height} on $output, not 450x400 on HEADLESS-2"
wait_until 20 "the window to have the keyboard focus" focused_title_is "Simple Dovrant"
# Qt gives the window's first control the focus once it has handled its activation.
sleep 0.5

step "a run of three programs starts them in order; the box of the fourth opens and closes"
# From the selector to the delay, set to 1, and on to Run EXEs with Delay.
keys -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -M ctrl -k a -m ctrl 1 -k Tab -k space
wait_until 30 "the box \"Error\" ($(cat "$record" 2>/dev/null))" window_titled Error
[ "$(cut -d' ' -f1 "$record" | tr '\n' ' ')" = "first second third " ] ||
    fail "started in this order: $(cut -d' ' -f1 "$record" | tr '\n' ' ')"
# Measured from the first helper's own record, which a loaded machine may delay: a start
# without its pause, or held up by a whole second one, still falls outside.
times=($(cut -d' ' -f2 "$record"))
for i in 1 2; do
    gap=$(awk -v a="${times[0]}" -v b="${times[$i]}" 'BEGIN { printf "%.3f", b - a }')
    awk -v g="$gap" -v i="$i" 'BEGIN { exit !(g >= i - 0.3 && g < i + 0.9) }' ||
        fail "start $((i + 1)) came ${gap}s after the first, not $i s"
    echo "   start $((i + 1)) came ${gap}s after the first"
done
wait_until 20 "the box to have the keyboard focus" focused_title_is Error
keys -k Return
wait_until 20 "the box to close" no_window_titled Error
close_windows_of "$app_pid" "the program did not end once its window was closed"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/app.log")"
# Nothing but Qt's own notice, when the closed box hands the focus back to the window on a slow
# machine, that the compositor chooses the active window.
written=$(grep -vx 'qt.qpa.wayland: Wayland does not support QWindow::requestActivate()' \
    "$work/app.log" || true)
[ -z "$written" ] || fail "the program wrote: $written"

step "--run with WAYLAND_DISPLAY alone shows its box on the compositor, and ends as the run earned"
# Neither QT_QPA_PLATFORM nor XDG_SESSION_TYPE nor DISPLAY: Qt alone would try X11 and abort.
# Each row: the profile, the status.
for row in "Nope 2" "Work 1"; do
    read -r profile expected <<<"$row"
    : >"$record"
    (cd "$work" && exec "${base_env[@]}" "$program" --run "$profile" --delay 0) \
        >"$work/run.log" 2>&1 &
    run_pid=$!
    X_SESSION_PIDS+=("$run_pid")
    wait_until 60 "the box of --run $profile ($(cat "$work/run.log"))" window_titled Error
    read -r app_id output width height < <(window_titled Error)
    [ "$app_id" = org.dovrant.SimpleDovrant ] || fail "the box's app id is $app_id"
    close_windows_of "$run_pid" "--run $profile did not end once its box was closed"
    status=0
    wait "$run_pid" || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "--run $profile ended with status $status, not $expected: $(cat "$work/run.log")"
    echo "   --run $profile: a box on $output, status $status"
done
[ "$(wc -l <"$record")" -eq 3 ] || fail "--run Work started $(wc -l <"$record") programs, not 3"

step "--run with a WAYLAND_DISPLAY where nothing listens: no box, no abort"
status=0
(cd "$work" && exec "${base_env[@]}" WAYLAND_DISPLAY=wayland-nobody "$program" --run Nope) \
    >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "--run Nope ended with status $status, not 2: $(cat "$work/run.log")"
[ "$(cat "$work/run.log")" = "simple-dovrant: No profile 'Nope' in $(cd "$work" && pwd -P)/profiles" ] ||
    fail "--run Nope wrote: $(cat "$work/run.log")"
step "the window with WAYLAND_DISPLAY alone opens on the compositor; what it starts chooses its own platform"
# Qt alone would try X11 there and abort. The program it starts records the platform it was
# handed, which must be none.
printf '#!/bin/sh\nprintf "%%s\\n" "${QT_QPA_PLATFORM-none}" >"%s"\n' "$work/platform.log" \
    >"$work/apps/platform"
chmod +x "$work/apps/platform"
printf 'apps/platform\n' >"$work/profiles/Work.txt"
(cd "$work" && exec "${base_env[@]}" "$program") >"$work/app.log" 2>&1 &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 60 "the window \"Simple Dovrant\" ($(cat "$work/app.log"))" window_titled "Simple Dovrant"
wait_until 20 "the window to have the keyboard focus" focused_title_is "Simple Dovrant"
sleep 0.5
keys -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -M ctrl -k a -m ctrl 0 -k Tab -k space
platform_recorded() { [ -s "$work/platform.log" ]; }
wait_until 30 "the program to start ($(cat "$work/app.log"))" platform_recorded
[ "$(cat "$work/platform.log")" = none ] ||
    fail "the started program was handed QT_QPA_PLATFORM=$(cat "$work/platform.log")"
close_windows_of "$app_pid" "the program did not end once its window was closed"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/app.log")"
echo "PASS"
