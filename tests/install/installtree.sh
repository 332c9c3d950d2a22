#!/usr/bin/env bash
# The installed tree: `cmake --install` of the build into a scratch prefix
# gives every program with its manual page, a menu entry and AppStream data
# that the freedesktop validators accept, and the icon in every place the
# hicolor theme looks.
#   installtree.sh <build folder>
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
id=app.zindle.Zindle

[ -x "$prefix/bin/zindle" ] || fail "bin/zindle is missing"
[ -x "$prefix/bin/zindle-style" ] || fail "bin/zindle-style is missing"
# The installed command-line program styles a text, with no display at hand.
printf 'Installed\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$prefix/bin/zindle-style" -f "DejaVu Sans" -o "$work/styled.html" ||
    fail "the installed zindle-style failed"
grep -q "font-family:'DejaVu Sans'" "$work/styled.html" ||
    fail "the installed zindle-style wrote no styled text: $(cat "$work/styled.html")"

desktop="$prefix/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "the menu entry is missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "the menu entry starts '$exec_program', not an installed program"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "the AppStream data is missing"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream data does not launch $id.desktop"
grep -q '<release version="1.1.0.0" date="[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}"' "$metainfo" ||
    fail "the AppStream data has no dated release 1.1.0.0"

icons="$prefix/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    png="$icons/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no icon of $size pixels"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
svg="$icons/scalable/apps/$id.svg"
file -b "$svg" | grep -q "SVG" || fail "no scalable icon"

for program in "$prefix"/bin/*; do
    name=$(basename "$program")
    page="$prefix/share/man/man1/$name.1.gz"
    [ -f "$page" ] || fail "$name has no manual page"
    MANWIDTH=80 man -P cat --warnings -l "$page" >"$work/$name.txt" 2>"$work/$name.err" ||
        fail "man -l $page failed: $(cat "$work/$name.err")"
    [ ! -s "$work/$name.err" ] || fail "man -l $page warns: $(cat "$work/$name.err")"
    grep -q "^NAME" "$work/$name.txt" || fail "the manual page of $name has no NAME section"
    grep -q "^ *$name - " "$work/$name.txt" || fail "the manual page does not name $name"
done
for section in SYNOPSIS OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -q "^$section" "$work/zindle-style.txt" || fail "the manual page of zindle-style has no $section"
done
echo "PASS: installed tree of $(find "$prefix" -type f | wc -l) files"
