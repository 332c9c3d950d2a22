#!/usr/bin/env bash
# The Windows installer in a scratch Wine prefix: a silent install (/S) puts
# the programs under Program Files with a Start-menu entry and an Uninstall
# key; the installed program, with nothing but what the installer brought
# (no WINEPATH), starts and shows its window, and on Esc keeps its settings
# in the user's AppData (Program Files is no place for them); a silent
# uninstall leaves no file, no entry and no key behind, and the user's
# settings where they were.
#   windows_installer.sh <zindle-<version>-x64-setup.exe>
set -euo pipefail

setup=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/session.sh"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
unset WINEPATH
end_own_processes() { wineserver --kill 2>/dev/null || true; }

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zindle'
installed=$WINEPREFIX/drive_c/Program\ Files/Zindle
link=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Zindle.lnk

start_xvfb
wineboot --init >/dev/null 2>&1
wineserver --wait

wine "$setup" /S >"$work/install.log" 2>&1 || fail "the silent install failed"
wineserver --wait
[ -e "$installed/zindle.exe" ] || fail "zindle.exe is not under Program Files"
[ -e "$installed/zindle-style.exe" ] || fail "zindle-style.exe is not under Program Files"
[ -e "$link" ] || fail "no Start-menu entry"
wine reg query "$key" /v UninstallString >"$work/key.log" 2>&1 || fail "no Uninstall key"

(cd "$installed" && exec wine ./zindle.exe >"$work/zindle.log" 2>&1) &
app_pid=$!
window=$(find_window 180 '^Zindle!!$') ||
    fail "the installed program showed no window"
xdotool windowfocus --sync "$window" key Escape
wait_for 60 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the installed program did not end after Esc"
app_pid=
settings=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Zindle/ZoroDad.ini' | head -n1)
[ -n "$settings" ] || fail "Esc wrote no ZoroDad.ini under AppData\\Roaming\\Zindle"
[ ! -e "$installed/ZoroDad.ini" ] || fail "the settings were written under Program Files"

wine "$installed/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself; wait for it.
wineserver --wait
[ ! -e "$installed" ] || fail "files are left: $(find "$installed" | head -5)"
[ ! -e "$link" ] || fail "the Start-menu entry is left"
if wine reg query "$key" >/dev/null 2>&1; then fail "the Uninstall key is left"; fi
[ -e "$settings" ] || fail "the uninstall took the user's settings"
echo "PASS: silent install, the installed program's window and settings, silent uninstall without leftovers"
