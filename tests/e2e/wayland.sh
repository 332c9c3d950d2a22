#!/usr/bin/env bash
# Zindle as a native Wayland client. Under a headless Weston of its own the
# real program starts on Qt's Wayland platform with its application id,
# title and fixed size and without a warning. The headless backend has no
# seat, and Wayland has no clipboard without one, so the widget test binary
# (styles, copies, reads the clipboard back with wl-paste) runs under a
# second Weston whose seat comes from an Xvfb of its own.
#   wayland.sh <path to the built zindle> <path to the Wayland widget test>
set -euo pipefail
program=$(realpath "$1")
client_test=$(realpath "$2")

for tool in weston wl-paste Xvfb; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/session.sh"

weston_pid=
end_own_processes() {
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# start_weston <socket name> <backend options...>
start_weston() {
    local socket=$1
    shift
    weston --socket="$socket" --idle-time=0 --no-config --width=1280 --height=800 "$@" \
        >"$work/weston-$socket.log" 2>&1 &
    weston_pid=$!
    wait_for 30 test -S "$XDG_RUNTIME_DIR/$socket" || fail "Weston did not start"
    export WAYLAND_DISPLAY=$socket
}

stop_weston() {
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=
}

unset DISPLAY
start_weston headless --backend=headless-backend.so
export QT_QPA_PLATFORM=wayland
export XDG_CONFIG_HOME="$work/config"

# The real program, from a copy so its settings file stays in the scratch
# folder; the protocol log shows what it asks of the compositor.
cp "$program" "$work/zindle"
(cd "$work" && WAYLAND_DEBUG=client exec ./zindle 2>"$work/zindle.log") &
app_pid=$!
shown() { grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/zindle.log"; }
wait_for 60 shown || fail "the window never drew on the compositor"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("app.zindle.Zindle")' "$work/zindle.log" ||
    fail "the window does not carry the application id"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Zindle!!")' "$work/zindle.log" ||
    fail "the window is not titled Zindle!!"
min=$(grep -o 'xdg_toplevel@[0-9]*\.set_min_size([0-9]*, [0-9]*)' "$work/zindle.log" | tail -n1 | grep -o '([^)]*)')
max=$(grep -o 'xdg_toplevel@[0-9]*\.set_max_size([0-9]*, [0-9]*)' "$work/zindle.log" | tail -n1 | grep -o '([^)]*)')
if [ -z "$min" ] || [ "$min" != "$max" ] || [ "$min" = "(0, 0)" ]; then
    fail "the window is not of a fixed size (min $min, max $max)"
fi
# Anything but the protocol log is a warning the program printed.
warnings=$(grep -v '^\[ *[0-9.]*\] ' "$work/zindle.log" || true)
[ -z "$warnings" ] || fail "the program printed: $warnings"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

stop_weston

start_xvfb
start_weston seated --backend=x11-backend.so --use-pixman
"$client_test" || fail "the widget test on Wayland failed"
echo "PASS: Zindle runs as a Wayland client"
