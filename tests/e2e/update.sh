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
    [ -f "$work/zindle.log" ] && sed 's/^/zindle: /' "$work/zindle.log" >&2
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

fonts=("DejaVu Sans" "DejaVu Sans Mono" "DejaVu Serif")
points=17
text="Every letter takes the next face in turn"

# Xvfb picks a free display itself and writes its number to the given fd.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# The program runs from a copy in a scratch folder and finds its settings
# file beside itself there.
cp "$program" "$work/zindle"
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
cd "$work"
QT_QPA_PLATFORM=xcb ./zindle >"$work/zindle.log" 2>&1 &
app_pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zindle!!$' | head -n1) ||
    fail "no window titled Zindle!! appeared"
xdotool windowfocus --sync "$window"

# Window coordinates of the controls: the editor's upper left part (where
# the progress group shows nothing while a run is under way) and "Update".
click_editor() { xdotool mousemove --sync --window "$window" 450 60 click 1; }
click_update() { xdotool mousemove --sync --window "$window" 747 271 click 1; }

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

xdotool windowfocus --sync "$window"
xdotool key Escape
if ! wait_for 30 bash -c "! kill -0 $app_pid 2>/dev/null"; then
    fail "the program did not end after Esc"
fi
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: every character of the copied text carries its cycle font at $points points"
