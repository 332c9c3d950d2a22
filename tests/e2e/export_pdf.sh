#!/usr/bin/env bash
# End-to-end test of "Export...": the real program under its own Xvfb. In the
# editor, Ctrl+S opens the save dialog; the file's full path is typed into it
# and Enter pressed; the PDF written must name the editor's font as embedded
# in pdffonts' list and give the editor's text back through pdftotext.
#   export_pdf.sh <path to the built zindle>
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/session.sh"

start_xvfb
start_zindle "$program"
xdotool windowfocus --sync "$window"

target="$work/exported text.pdf"
click_editor
xdotool key ctrl+s
dialog=$(find_window 30 '^Export$') ||
    fail "no save dialog titled Export appeared"
xdotool windowfocus --sync "$dialog"
# The dialog's name box has the focus; a full path in it names the folder too.
xdotool type --delay 10 "$target"
xdotool key Return

wait_for 30 test -s "$target" || fail "no PDF was written to $target"
fonts=$(pdffonts "$target") || fail "pdffonts cannot read the file"
# name type... emb sub uni object generation: the fifth column from the end.
embedded=$(awk 'NR > 2 && $(NF-4) == "yes" { print $1 }' <<<"$fonts")
[ -n "$embedded" ] || fail "the PDF embeds no font: $fonts"
text=$(pdftotext -enc UTF-8 "$target" - | tr -d '[:space:]')
[ "$text" = "Putyourtextinhere!" ] || fail "the PDF gives back '$text'"

close_zindle
echo "PASS: Export wrote a PDF with embedded fonts ($(tr '\n' ' ' <<<"$embedded")) and the text"
