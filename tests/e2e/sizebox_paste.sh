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

# The middle of the size box "txtFontSize" in same-size mode, the mode of a
# first start. The window moves the box's row to the top that the size layout
# gives the mode, which is not where the form puts it.
row_top=$(sed -n '/TSizeMode::SameSize)/{n;s/^.*return *{ *\([0-9]*\),.*/\1/p}' "$forms/ui/sizelayout.cpp")
[ -n "$row_top" ] || fail "no row top for same-size mode in src/ui/sizelayout.cpp"
box=$(form_point "$zindle_form" txtFontSize)
read -r x y <<<"$box"
click_at "$window" "$x $((y + row_top - $(form_rect "$zindle_form" pnlFont y)))" 2
# Closing saves the box; a box holding "Put" would stop the close with a
# conversion error.
close_zindle
grep -qx 'FontSize=10' "$work/ZoroDad.ini" || fail "the size box did not keep 10: $(cat "$work/ZoroDad.ini")"
echo "PASS: a middle click pastes nothing into a size box"
