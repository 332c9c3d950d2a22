#!/usr/bin/env bash
# The Debian package end to end, on this machine (it must run as root on a
# machine that may get the package installed for a while): built with
# scripts/package.sh in a release build of its own, inspected with dpkg-deb
# and lintian, installed, started under Xvfb from the menu entry's command
# as found on the PATH, closed, its settings file found in the XDG folder
# and nowhere in the system, and removed with nothing left.
#   debpackage.sh <source folder> <build folder for the package>
set -euo pipefail
source_dir=$(realpath "$1")
package_build=$2

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' zindle 2>/dev/null | grep -q "ok installed"; then
    echo "FAIL: a zindle package is installed already; this test would replace it" >&2
    exit 1
fi

source "$source_dir/tests/e2e/session.sh"
installed=
cleanup_package() {
    cleanup
    if [ -n "$installed" ]; then
        dpkg --purge zindle >/dev/null 2>&1 || true
    fi
}
trap cleanup_package EXIT

"$source_dir/scripts/package.sh" "$package_build" -DZINDLE_BUILD_BENCH=OFF >"$work/package.log" 2>&1 ||
    { cat "$work/package.log" >&2; fail "scripts/package.sh failed"; }
arch=$(dpkg --print-architecture)
deb=$(ls "$package_build"/zindle_*_"$arch".deb)
[ "$(basename "$deb")" = "zindle_1.1.0.0_$arch.deb" ] || fail "the package is named $(basename "$deb")"

# Its contents, and run-time dependencies that dpkg-shlibdeps found.
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for path in ./usr/bin/zindle ./usr/bin/zindle-style \
    ./usr/share/applications/app.zindle.Zindle.desktop \
    ./usr/share/metainfo/app.zindle.Zindle.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/app.zindle.Zindle.png \
    ./usr/share/icons/hicolor/scalable/apps/app.zindle.Zindle.svg \
    ./usr/share/man/man1/zindle.1.gz ./usr/share/man/man1/zindle-style.1.gz \
    ./usr/share/doc/zindle/copyright; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libelf1 libc6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian.txt" ||
    fail "lintian found errors"

# As the README says; the dependencies are in place after the set-up, so
# apt-get has nothing to fetch.
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$deb")" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt-get install failed"; }
[ "$(command -v zindle)" = /usr/bin/zindle ] || fail "zindle is not on the PATH"
[ "$(command -v zindle-style)" = /usr/bin/zindle-style ] || fail "zindle-style is not on the PATH"
# The command-line program from its installed path, with no display at hand.
printf 'From the package\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    zindle-style -f "DejaVu Serif" --size 20 -o "$work/packaged.pdf" ||
    fail "the installed zindle-style failed"
pdftotext "$work/packaged.pdf" - | grep -qx "from the package" ||
    fail "the installed zindle-style's PDF does not hold the text"
[ "$(zindle-style --version)" = "zindle-style 1.01.00.00" ] ||
    fail "zindle-style --version says: $(zindle-style --version)"

# The menu entry's command, run as a desktop would, by a user whose
# configuration folder is a scratch one.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/app.zindle.Zindle.desktop)
start_xvfb
(cd "$HOME" && QT_QPA_PLATFORM=xcb exec $command >"$work/zindle.log" 2>&1) &
app_pid=$!
window=$(find_window 60 '^Zindle!!$' "$app_pid") ||
    fail "no window titled Zindle!! appeared"
[ "$(readlink "/proc/$app_pid/exe")" = /usr/bin/zindle ] || fail "the started program is not /usr/bin/zindle"
wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/app.zindle.Zindle.desktop)
[[ "$wm_class" == *"\"$startup_class\""* ]] || fail "the window's $wm_class does not match StartupWMClass=$startup_class"
close_zindle

[ -f "$XDG_CONFIG_HOME/zindle/ZoroDad.ini" ] || fail "no settings file in $XDG_CONFIG_HOME/zindle"
dpkg-query -L zindle | sed 's|/[^/]*$||' | sort -u >"$work/folders"
while read -r folder; do
    [ ! -e "$folder/ZoroDad.ini" ] || fail "a settings file was written into $folder"
done <"$work/folders"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zindle >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log" >&2; fail "apt-get remove zindle failed"; }
installed=
status=$(dpkg-query -W -f='${Status}' zindle 2>/dev/null || true)
[[ -z "$status" || "$status" == *not-installed ]] || fail "zindle is still known to dpkg: $status"
while read -r path; do
    file="${path#.}"
    [ -d "$file" ] || [ ! -e "$file" ] || fail "$file is left behind"
done <"$work/contents"
[ ! -d /usr/share/doc/zindle ] || fail "/usr/share/doc/zindle is left behind"
echo "PASS: the package installs, starts, keeps its settings in the XDG folder and goes away"
