#!/usr/bin/env bash
# Smoke test of the real program: under its own Xvfb it shows the window
# "Zindle!!" with an icon, and Esc closes it and ends the program.
#   smoke.sh <path to the built zindle>
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/session.sh"

start_xvfb
start_zindle "$program"

title=$(xdotool getwindowname "$window")
[ "$title" = "Zindle!!" ] || fail "window title is '$title'"
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ "$icon" == *"Icon ("* ]] || fail "the window has no icon"

close_zindle
echo "PASS: window shown, closed by Esc"
