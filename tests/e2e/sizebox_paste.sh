#!/usr/bin/env bash
# A size box takes no text by mouse: under the real X server a middle click
# on it would paste the primary selection past the key filter.
#   sizebox_paste.sh <path to the built zindle>
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/session.sh"

start_xvfb
start_zindle "$program"

# The primary selection, as a word selected in some program would leave it.
printf 'Put' | xclip -selection primary
primary_holds_put() { [ "$(xclip -o -selection primary 2>/dev/null)" = Put ]; }
wait_for 10 primary_holds_put ||
    fail "the primary selection could not be set"

# The middle of the size box "txtFontSize" in same-size mode: its group at
# (8, 256), its row at (10, 75), the box at (183, 4), 45 by 21 pixels.
xdotool mousemove --window "$window" 223 345 click 2
# Closing saves the box; a box holding "Put" would stop the close with a
# conversion error.
close_zindle
grep -qx 'FontSize=10' "$work/ZoroDad.ini" || fail "the size box did not keep 10: $(cat "$work/ZoroDad.ini")"
echo "PASS: a middle click pastes nothing into a size box"
