#!/usr/bin/env bash
# Runs a Windows program of the Windows build under Wine; CTest runs every
# Windows test through it (CMAKE_CROSSCOMPILING_EMULATOR).
#
#   wine-run.sh [--desktop] <program.exe> [argument...]
#   wine-run.sh [--desktop] --prepare      make the Wine prefix only
#   wine-run.sh [--desktop] --start        make it and keep its Wine server running
#   wine-run.sh [--desktop] --stop         end the prefix's Wine processes
#
# Two Wine prefixes live in the toolchain's cache folder, made on first use:
# "offscreen", whose environment runs Qt programs on the offscreen platform
# with the DejaVu fonts (the unit and widget tests), and "desktop" (--desktop),
# where Qt programs show real windows on $DISPLAY (the end-to-end tests).
# Wine passes no host variable whose name starts with QT_ to a Windows
# program, so these settings live in the prefix's own environment
# (HKCU\Environment). Tahoma comes from fonts-wine; Arial, Times New Roman
# and Courier New are the Liberation faces. Qt's libraries, libpng and the
# compiler's run-time libraries are found through WINEPATH.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$("$here/toolchain.sh" --print-root)

kind=offscreen
if [ "${1:-}" = --desktop ]; then
    kind=desktop
    shift
fi

export WINEPREFIX=${ZINDLE_WINEPREFIX:-$root/wine-$kind}
export WINEDEBUG=${WINEDEBUG:--all}
# No downloads of Mono or Gecko (there is no network), no menu entries on the host; a MAPI32.DLL
# beside the program (the tests' stand-in) comes before Wine's own.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=;mshtml=;winemenubuilder.exe=;mapi32=n,b}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$(windows_path "$root/prefix/bin");$(windows_path "$mingw_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH

prepare_prefix() {
    [ -e "$WINEPREFIX/.zindle-ready" ] && return
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Two tests may start at once; one makes the prefix, the other waits.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$WINEPREFIX/.zindle-ready" ]; then
        wineboot --init </dev/null >/dev/null 2>&1 9>&- || true
        wineserver --wait
        cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        local pair
        for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null 2>&1
        done
        if [ "$kind" = offscreen ]; then
            wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >/dev/null 2>&1
            wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ \
                /d "$(windows_path /usr/share/fonts/truetype/dejavu)" /f >/dev/null 2>&1
        fi
        wineserver --wait
        touch "$WINEPREFIX/.zindle-ready"
    fi
    flock -u 9
}

case ${1:-} in
    --prepare) prepare_prefix ;;
    --start)
        prepare_prefix
        # The server outlives this script: it must not hold the caller's output
        # (CTest waits for it to close) nor the prefix's lock.
        wineserver --persistent </dev/null >/dev/null 2>&1 9>&-
        # The first Wine program starts the prefix's services (services.exe,
        # winedevice.exe, explorer.exe), which then live as long as the server
        # and keep the output they were given: start them here, on nothing, so
        # that no test's program hands them CTest's output.
        wine cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&-
        ;;
    --stop) wineserver --kill 2>/dev/null || true ;;
    "") echo "usage: wine-run.sh [--desktop] <program.exe> [argument...] | --prepare | --stop" >&2; exit 2 ;;
    *)
        prepare_prefix
        exec wine "$@"
        ;;
esac
