#!/bin/sh
# Starts the real program on a virtual X server of its own, waits until the login window shows, then
# clicks its "Esci" as a user would: the program must end by itself with status 0. Ending it by a
# signal would skip the exit checks of a sanitizer build (leaks are counted at a normal exit).
set -u
exe="$1"
scratch=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "$1"
    [ -n "${DISPLAY:-}" ] && xwininfo -root -tree
    exit 1
}

# -displayfd: the server picks a free display itself and writes its number once it accepts
# clients, so servers started at the same moment by other tests never collide. -noreset: without it
# the server resets whenever its last client leaves, and a program connecting just then is refused
# (each look for the window below is a client that leaves).
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; echo "virtual X server not started"; exit 1; }
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

"$exe" &
app=$!
window=""
for _ in $(seq 1 150); do
    window=$(xdotool search --name "Torvale - Accesso al programma" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.2
done
[ -n "$window" ] || fail "login window not found"

# "Esci" sits at (366, 164) and is 90x32 in the fixed-size login window.
xdotool mousemove --sync --window "$window" 411 180 click 1
for _ in $(seq 1 150); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$app" 2>/dev/null && fail "Esci did not end the program"
wait "$app"
status=$?
app=""
[ "$status" = 0 ] || { echo "the program ended with status $status"; exit 1; }
