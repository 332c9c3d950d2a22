#!/usr/bin/env bash
# End-to-end test of the Update command: the real program under its own Xvfb,
# with a settings file beside it selecting the three DejaVu families in cycle
# order at one size. A text with spaces is typed, "Update" pressed, and once
# the window is idle again the whole text is selected and copied; the
# clipboard's text/html must give every character the font of the cycle rule
# and the size. Esc then closes the program.
#   update.sh <path to the built zindle> <path to zindle-e2e-htmlcheck>
set -euo pipefail

program=$(realpath "$1")
checker=$(realpath "$2")
source "$(dirname "$0")/session.sh"

fonts=("DejaVu Sans" "DejaVu Sans Mono" "DejaVu Serif")
points=17
text="Every letter takes the next face in turn"

start_xvfb

# The program runs from a copy in a scratch folder and finds its settings
# file beside itself there.
cat >"$work/ZoroDad.ini" <<INI
[SelectedFonts]
numfonts=3
fntName0=${fonts[0]}
fntName1=${fonts[1]}
fntName2=${fonts[2]}

[ZoroDad]
FontSize=$points
MinFontSize=$points
SizeType=0
CaseType=3
CycleType=0
INI
start_zindle "$program"
xdotool windowfocus --sync "$window"

click_update() { click_at "$window" "$(form_point "$zindle_form" cmdRedo)"; }

# Replace the editor's greeting with the text, then press Update.
click_editor
xdotool key ctrl+a
xdotool type --delay 15 "$text"
click_update

# The copy can only come from the editor, which is hidden until the run has
# ended: text/html appears on the clipboard once the window is idle again.
# (A font list with the focus copies plain text only.)
copied_html() {
    click_editor
    xdotool key ctrl+a ctrl+c
    xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx 'text/html'
}
wait_for 60 copied_html || fail "the styled text never reached the clipboard"
xclip -selection clipboard -o -t text/html >"$work/copied.html"

"$checker" "$work/copied.html" "$text" "$points" "${fonts[@]}" ||
    fail "the copied text does not carry the cycle's fonts at $points points"

# The check itself must catch a wrong font: the same HTML against the fonts
# in another order has to fail.
status=0
"$checker" "$work/copied.html" "$text" "$points" "${fonts[1]}" "${fonts[2]}" "${fonts[0]}" \
    >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "the check did not reject the fonts in the wrong order (status $status)"

close_zindle
echo "PASS: every character of the copied text carries its cycle font at $points points"
