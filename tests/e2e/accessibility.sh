#!/usr/bin/env bash
# A screen reader's view of the real program: under its own Xvfb, session bus
# and accessibility bus, the window's tree is read through AT-SPI and every
# control must say what it is. The program, showing the fonts installed
# here, prints nothing meanwhile.
#   accessibility.sh <path to the built zindle>
set -euo pipefail
program=$(realpath "$1")
checker="$(dirname "$(realpath "$0")")/accessibletree.py"
source "$(dirname "$0")/session.sh"

for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (at-spi2-core)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

bus_pid=
launcher_pid=

# Every process the buses started (the accessibility bus and its registry)
# descends from the two started here; each is ended by its id.
descendants() {
    local pid child
    for pid in "$@"; do
        for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
            descendants "$child"
            echo "$child"
        done
    done
}

end_own_processes() {
    local own
    own=$(descendants $launcher_pid $bus_pid)
    for pid in $launcher_pid $own $bus_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $launcher_pid $own $bus_pid; do
        wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null || true
    done
}

start_xvfb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A session bus of the test's own; it prints its address once it listens.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
bus_pid=$!
wait_for 20 test -s "$work/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, which registers itself on the session bus and the
# X display; its registry comes up on demand.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/atspi.log" &
launcher_pid=$!
wait_for 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"

# Qt serves AT-SPI without asking the desktop whether a reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_zindle "$program"

/usr/bin/python3 "$checker" "$app_pid" >"$work/tree.log" 2>&1 || fail "the accessible tree is wrong"
cat "$work/tree.log"

close_zindle
# Finding out which characters each face draws is quiet: with the fonts of a
# desktop the program prints nothing at all.
[ ! -s "$work/zindle.log" ] || fail "the program printed: $(cat "$work/zindle.log")"
echo "PASS: every control of the window has its accessible name; nothing printed"
