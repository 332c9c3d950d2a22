#!/usr/bin/env bash
# End to end under Wine and Xvfb: the Windows program, deployed with exactly
# the libraries it loads (scripts/windows/deploy.sh) and the project's
# stand-in MAPI32.DLL beside it. Two DejaVu families are chosen from the
# system list by typing their names and ">>", a text is typed, "Update"
# pressed and the result copied: Wine hands what the program offered to the
# X11 clipboard, where xclip reads the HTML (each character's face and size
# checked by the Windows build of the HTML checker), the RTF and the plain
# text. The About dialog's e-mail link must reach MAPISendMail with the
# request's records, and Esc must write ZoroDad.ini beside the program.
#   windows_session.sh <Windows build folder> <zindle-e2e-htmlcheck.exe>
set -euo pipefail

build=$(realpath "$1")
checker=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
wine_run=$repo/scripts/windows/wine-run.sh
source "$here/session.sh"

end_own_processes() { "$wine_run" --desktop --stop; "$wine_run" --stop; }

fonts=("DejaVu Sans" "DejaVu Serif")
points=17
text="Each letter takes the next face"

start_xvfb
app=$work/app
"$repo/scripts/windows/deploy.sh" "$build" "$app" >"$work/deployed.log"
cp "$build/bin/MAPI32.DLL" "$app/"
# One size, cycle order, case left alone, no font chosen yet.
printf '[SelectedFonts]\r\nnumfonts=0\r\n\r\n[ZoroDad]\r\nFontSize=%s\r\nMinFontSize=%s\r\nSizeType=0\r\nCaseType=3\r\nCycleType=0\r\n' \
    "$points" "$points" >"$app/ZoroDad.ini"
"$wine_run" --desktop --prepare

started=$(date +%s%N)
(cd "$app" && exec "$wine_run" --desktop ./zindle.exe >"$work/zindle.log" 2>&1) &
app_pid=$!
window=$(find_window 180 '^Zindle!!$') ||
    fail "no window titled Zindle!! appeared"
echo "start-up under Wine: $((($(date +%s%N) - started) / 1000000)) ms"
xdotool windowfocus --sync "$window"

# The controls, clicked where the form puts them (click_editor comes with
# session.sh).
click() { click_at "$window" "$(form_point "$zindle_form" "$1")"; }
click_all_fonts() { click lstAllFonts; }
click_move_right() { click spdRight; }
click_update() { click cmdRedo; }
click_about() { click cmdAbout; }

# The system list finds a family by its typed name; ">>" moves it over.
for font in "${fonts[@]}"; do
    click_all_fonts
    sleep 1 # the list's type-ahead starts anew after a pause
    xdotool type --delay 20 "$font"
    click_move_right
done

click_editor
xdotool key ctrl+a
xdotool type --delay 15 "$text"
click_update

copied_html() {
    click_editor
    xdotool key ctrl+a ctrl+c
    xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx 'text/html'
}
wait_for 120 copied_html || fail "the styled text never reached the clipboard"
xclip -selection clipboard -o -t TARGETS >"$work/targets.log"
xclip -selection clipboard -o -t text/html >"$work/copied.html"
grep -qx 'text/rtf' "$work/targets.log" || fail "no RTF on the clipboard"
xclip -selection clipboard -o -t text/rtf >"$work/copied.rtf"
plain=$(xclip -selection clipboard -o -t UTF8_STRING)
[ "$plain" = "$text" ] || fail "the plain text is '$plain'"

html_windows_path="Z:${work//\//\\}\\copied.html"
"$wine_run" "$checker" "$html_windows_path" "$text" "$points" "${fonts[@]}" >"$work/check.log" 2>&1 ||
    fail "the copied HTML does not carry the cycle's fonts at $points points"
for font in "${fonts[@]}"; do
    grep -q "$font" "$work/copied.rtf" || fail "the RTF names no $font"
done
grep -q "\\\\fs$((points * 2))" "$work/copied.rtf" || fail "the RTF has no ${points}-point text"

# About, then its e-mail link: the wait window, and the request reaches the stub.
click_about
about=$(find_window 60 '^About$') ||
    fail "the About dialog did not appear"
# The link near its left end: the label shrinks to its text at run time.
click_at "$about" "$(form_point "$forms/about/aboutdia.ui" lblEmail 10 50)"
wait_for 60 test -s "$app/mapi-stub.log" || fail "MAPISendMail was not called"
for field in "flFlags=9" "lhSession=0" "ulUIParam=(set)" "message.lpszSubject=Zindle" \
    "message.nRecipCount=1" "recips[0].ulRecipClass=1" "recips[0].lpszAddress=hello@zindle.app" \
    "recips[0].lpszName=hello@zindle.app" "message.lpOriginator=(null)" "message.nFileCount=0"; do
    grep -qxF "$field" "$app/mapi-stub.log" || fail "the mail request lacks $field"
done
xdotool windowfocus --sync "$about" key Escape
wait_for 30 bash -c "! xdotool search --onlyvisible --name '^About$' >/dev/null" ||
    fail "the About dialog did not close"

# Esc closes the program, which writes its settings beside itself. Under load
# Wine may still be handing the focus back from the About dialog and drop the
# key, so it is pressed again while the program lives, for at most a minute.
esc_ends_program() {
    xdotool windowfocus --sync "$window" key Escape 2>/dev/null || true
    wait_for 5 bash -c "! kill -0 $app_pid 2>/dev/null"
}
wait_for 60 esc_ends_program || fail "the program did not end after Esc"
app_pid=
tr -d '\r' <"$app/ZoroDad.ini" >"$work/settings.log"
grep -qx "fntName0=${fonts[0]}" "$work/settings.log" || fail "ZoroDad.ini lacks ${fonts[0]}"
grep -qx "fntName1=${fonts[1]}" "$work/settings.log" || fail "ZoroDad.ini lacks ${fonts[1]}"
echo "PASS: fonts chosen, text styled and copied (HTML, RTF, plain), mail request and settings written"
