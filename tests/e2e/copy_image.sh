#!/usr/bin/env bash
# End-to-end test of "Copy as Image": the real program under its own Xvfb.
# The editor's text is selected and Ctrl+Shift+C pressed; the clipboard must
# then offer image/png and nothing else beside X11's own bookkeeping targets,
# and the PNG must decode to a picture of text on white.
#   copy_image.sh <path to the built zindle> <path to zindle-e2e-imagecheck>
set -euo pipefail

program=$(realpath "$1")
checker=$(realpath "$2")
source "$(dirname "$0")/session.sh"

start_xvfb
start_zindle "$program"
xdotool windowfocus --sync "$window"

# Something else is on the clipboard first, so that the picture replaces it.
echo "before" | xclip -selection clipboard -i
wait_for 10 bash -c "xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx UTF8_STRING" ||
    fail "the clipboard did not take the text put there first"

click_editor
xdotool key ctrl+a ctrl+shift+c

offers_png() { xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx 'image/png'; }
wait_for 30 offers_png || fail "the clipboard never offered image/png"

# X11 answers TARGETS, TIMESTAMP, MULTIPLE and SAVE_TARGETS itself; every
# other target is content, and the only content is the picture.
targets=$(xclip -selection clipboard -o -t TARGETS)
echo "targets: $(tr "\n" " " <<<"$targets")"
content=$(grep -vx -e TARGETS -e TIMESTAMP -e MULTIPLE -e SAVE_TARGETS <<<"$targets" || true)
[ "$content" = "image/png" ] || fail "the clipboard offers more than image/png: $targets"

xclip -selection clipboard -o -t image/png >"$work/copied.png"
"$checker" "$work/copied.png" || fail "the copied picture is no PNG of text on white"

close_zindle
echo "PASS: Copy as Image offers image/png only, a picture of text on white"
