#!/usr/bin/env bash
# Smoke test of the real program: under its own Xvfb it shows the window
# "Zindle!!" with an icon, and Esc closes it and ends the program.
#   smoke.sh <path to the built zindle>
# The program runs from a copy in a scratch folder, so whatever it writes
# beside itself (its settings file) lands there, never in the source tree.
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until the command succeeds, at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Xvfb picks a free display itself and writes its number to the given fd.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

cp "$program" "$work/zindle"
cd "$work"
QT_QPA_PLATFORM=xcb ./zindle >"$work/zindle.log" 2>&1 &
app_pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zindle!!$' | head -n1) ||
    fail "no window titled Zindle!! appeared; program output: $(cat "$work/zindle.log")"
title=$(xdotool getwindowname "$window")
[ "$title" = "Zindle!!" ] || fail "window title is '$title'"
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ "$icon" == *"Icon ("* ]] || fail "the window has no icon"

xdotool windowfocus --sync "$window"
xdotool key Escape

if ! wait_for 30 bash -c "! kill -0 $app_pid 2>/dev/null"; then
    fail "the program did not end after Esc"
fi
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status; output: $(cat "$work/zindle.log")"
echo "PASS: window shown, closed by Esc"
