# shellcheck shell=bash
# Shared by the end-to-end tests (sourced): a scratch folder, an Xvfb of the
# test's own, and the real program started from a copy in that folder, so
# whatever it writes beside itself (its settings file) never lands in the
# source or build tree.
#   start_xvfb; start_zindle <path to the built zindle>; ... ; close_zindle
# Controls are clicked where their forms put them (form_point, click_at).

work=$(mktemp -d)
forms=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../src" && pwd)
zindle_form=$forms/ui/zindle.ui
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

# form_rect <form.ui> <widget> <x|y|width|height>: prints one value of the
# widget's geometry in its form, relative to the widget holding it.
form_rect() {
    xmllint --xpath "string(//widget[@name='$2']/property[@name='geometry']/rect/$3)" "$1"
}

# form_point <form.ui> <widget> [<per cent across> <per cent down>]: prints
# "x y", a point of the widget (its centre unless told) in the coordinates of
# its window, whose geometry is the form's own: the geometries of the widget
# and of every widget holding it, up to the form, add up. Where the program
# moves a widget at run time, the caller adds the difference.
form_point() {
    local form=$1 name=$2 across=${3:-50} down=${4:-50} rects x y width height
    rects="//widget[@name='$name']/ancestor-or-self::widget[ancestor::widget]"
    rects+="/property[@name='geometry']/rect"
    width=$(form_rect "$form" "$name" width)
    height=$(form_rect "$form" "$name" height)
    if [ -z "$width" ] || [ -z "$height" ]; then
        echo "$form has no widget $name with a geometry" >&2
        return 1
    fi
    x=$(xmllint --xpath "sum($rects/x)" "$form")
    y=$(xmllint --xpath "sum($rects/y)" "$form")
    echo "$((x + width * across / 100)) $((y + height * down / 100))"
}

# click_at <window> <"x y" in the window> [<button>]: moves the pointer there
# and clicks (the left button unless told).
click_at() {
    local x y
    read -r x y <<<"$2"
    xdotool mousemove --sync --window "$1" "$x" "$y" click "${3:-1}"
}

# Clicks the main window's editor, in its upper left quarter: while a run is
# under way the progress group stands in the editor's place, and shows
# nothing there that a click would press.
click_editor() { click_at "$window" "$(form_point "$zindle_form" rteText 25 25)"; }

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
