#!/usr/bin/env bash
# The copy as other programs read it. Under an Xvfb of its own, a styled text
# is copied from the editor to the real clipboard; the test takes each form
# with xclip, converts the RTF and the HTML with LibreOffice and loads the
# HTML in headless Chromium, and checks every character's font and size
# against what the editor styled. The same check must reject a wrongly styled
# expectation. Every program the test starts is ended.
#   copyforms.sh <zindle-interop-copy> <checkfonts.py> <probe.js>
set -euo pipefail

owner=$(realpath "$1")
checker=$(realpath "$2")
probe=$(realpath "$3")
source "$(dirname "$0")/../e2e/session.sh"

# Each helper program runs in a process group of its own, ended as a whole:
# LibreOffice and Chromium leave children behind otherwise.
groups=()
end_groups() {
    local g
    for g in "${groups[@]}"; do
        kill -- "-$g" 2>/dev/null || true
    done
    groups=()
    cleanup
}
trap end_groups EXIT

# Runs a command in its own process group with a time limit, then ends the
# group's leftovers.
run_group() {
    local seconds=$1
    shift
    setsid timeout --kill-after=10 "$seconds" "$@" &
    local pid=$!
    groups+=("$pid")
    local status=0
    wait "$pid" || status=$?
    kill -- "-$pid" 2>/dev/null || true
    return "$status"
}

start_xvfb

setsid "$owner" "$work/expected.json" "$work/ready" >"$work/owner.log" 2>&1 &
groups+=("$!")
wait_for 60 test -s "$work/ready" || fail "the copy never reached the clipboard: $(cat "$work/owner.log")"
echo "styled with $(grep -m1 "^seed" "$work/owner.log")"

targets=$(xclip -selection clipboard -o -t TARGETS)
for form in text/rtf text/html text/plain; do
    grep -qx "$form" <<<"$targets" || fail "the copy does not offer $form: $targets"
done
for form in text/markdown application/vnd.oasis.opendocument.text application/x-qrichtext; do
    ! grep -qx "$form" <<<"$targets" || fail "the copy offers $form"
done
xclip -selection clipboard -o -t text/rtf >"$work/copied.rtf"
xclip -selection clipboard -o -t text/html >"$work/copied.html"

# Every font name in either form is one that fontconfig matches to itself.
names=$( (grep -o '\\fnil [^;]*;' "$work/copied.rtf" | sed 's/^\\fnil //; s/;$//'
    grep -o "font-family:'[^']*'" "$work/copied.html" | sed "s/^font-family:'//; s/'$//") | sort -u)
[ -n "$names" ] || fail "no font names in the copied forms"
echo "font names: $(paste -sd, <<<"$names")"
while IFS= read -r name; do
    fc-match -f '%{family}' "$name" | tr ',' '\n' | grep -qxF "$name" ||
        fail "fontconfig does not match the copied font name '$name' to itself"
done <<<"$names"

# LibreOffice with a profile of its own; HTML is read into Writer, not into
# its web view.
convert() {
    local input=$1 outdir=$2
    shift 2
    run_group 120 soffice "-env:UserInstallation=file://$work/profile" --headless --norestore \
        "$@" --convert-to odt --outdir "$outdir" "$input" >>"$work/soffice.log" 2>&1 ||
        fail "LibreOffice could not convert $input: $(cat "$work/soffice.log")"
}
convert "$work/copied.rtf" "$work/rtf"
convert "$work/copied.html" "$work/html" "--infilter=HTML (StarWriter)"

cat "$work/copied.html" - >"$work/page.html" <<PAGE
<script>
$(cat "$probe")
</script>
PAGE
run_group 120 chromium --headless --no-sandbox --disable-gpu --no-first-run \
    "--user-data-dir=$work/chromium" --dump-dom "file://$work/page.html" \
    >"$work/dom.html" 2>"$work/chromium.log" ||
    fail "Chromium could not load the HTML: $(tail -n 5 "$work/chromium.log")"

# Word processors paste the RTF; LibreOffice's HTML import is known to give
# a span of only spaces or an emoji the paragraph's font, so through it the
# HTML is held to every letter. Each check must also reject a fixture whose
# expectation is wrong in one character.
status=0
checks=("odt $work/rtf/copied.odt" "odt $work/html/copied.odt --strong-only" "dom $work/dom.html")
for check in "${checks[@]}"; do
    read -r mode file option <<<"$check"
    options=()
    [ -z "$option" ] || options=("$option")
    echo "== $mode ${file#"$work/"} $option"
    "$checker" "$mode" "$work/expected.json" "$file" "${options[@]}" >"$work/check.log" 2>&1 &&
        result=0 || result=$?
    cat "$work/check.log"
    [ "$result" -eq 0 ] || status=1
    wrongs=("é")
    [ -n "$option" ] || wrongs+=("😀" " ")
    for wrong in "${wrongs[@]}"; do
        "$checker" "$mode" "$work/expected.json" "$file" "${options[@]}" --mutate "$wrong" >/dev/null 2>&1 &&
            result=0 || result=$?
        [ "$result" -eq 1 ] || fail "the check of $file accepted a wrongly styled '$wrong' ($result)"
    done
done
[ "$status" -eq 0 ] || fail "a form lost a character's font or size"
echo "PASS: every character of every rich form keeps its font and size"
