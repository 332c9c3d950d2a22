# shellcheck shell=bash
# Shared by the end-to-end tests (sourced): a scratch folder, an Xvfb of the
# test's own, and the real program started from a copy in that folder, so
# whatever it writes beside itself (its settings file) never lands in the
# source or build tree.
#   start_xvfb; start_zindle <path to the built zindle>; ... ; close_zindle

work=$(mktemp -d)
xvfb_pid=
app_pid=
window=

# A script that starts processes of its own defines end_own_processes;
# they end before the program and the X server do.
cleanup() {
    if declare -F end_own_processes >/dev/null; then end_own_processes || true; fi
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Ends the test with every log of the scratch folder on standard error.
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -f "$log" ] && sed "s/^/$(basename "$log" .log): /" "$log" >&2
    done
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

# Waits at most $1 seconds for a visible window whose title matches $2 and
# prints its id; gives up early when the process $3, if given, has ended.
# xdotool's own --sync wait ends with an X error when a window it looks at
# goes away meanwhile, as Wine's and Qt's short-lived windows do while a
# program starts; each search here is tried again instead.
find_window() {
    local deadline=$((SECONDS + $1)) found
    while :; do
        found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        [ "$SECONDS" -lt "$deadline" ] || return 1
        [ -z "${3:-}" ] || kill -0 "$3" 2>/dev/null || return 1
        sleep 0.2
    done
}

# Xvfb picks a free display itself and writes its number to the given fd.
# Under parallel tests another X server can take or leave a display while
# this one claims it, so the display counts only once a client has spoken to
# it; a server that never answers is replaced. -noreset keeps the server from
# restarting (and refusing clients meanwhile) whenever its last client leaves.
start_xvfb() {
    local attempt
    for attempt in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp \
            3>"$work/display" 2>>"$work/xvfb.log" &
        xvfb_pid=$!
        if wait_for 20 test -s "$work/display"; then
            DISPLAY=":$(head -n1 "$work/display")"
            export DISPLAY
            wait_for 10 xdpyinfo >/dev/null 2>&1 && return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        echo "attempt $attempt: ${DISPLAY:-no display} did not answer" >>"$work/xvfb.log"
    done
    xvfb_pid=
    fail "Xvfb did not start"
}

# Starts the program from a copy in the scratch folder and waits for its
# main window; sets $window.
start_zindle() {
    cp "$1" "$work/zindle"
    (cd "$work" && QT_QPA_PLATFORM=xcb exec ./zindle >"$work/zindle.log" 2>&1) &
    app_pid=$!
    window=$(find_window 60 '^Zindle!!$' "$app_pid") ||
        fail "no window titled Zindle!! appeared"
}

# Presses Esc in the main window and checks that the program ends cleanly.
close_zindle() {
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    wait_for 30 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end after Esc"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
