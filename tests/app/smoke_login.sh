#!/bin/sh
# Starts the program on a virtual X server and waits until the window list shows the login window.
set -u
exe="$1"
exec xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    "$1" &
    pid=$!
    found=0
    for _ in $(seq 1 100); do
        if xwininfo -root -tree | grep -q "Torvale - Accesso al programma"; then
            found=1
            break
        fi
        sleep 0.2
    done
    kill "$pid"
    wait "$pid" 2>/dev/null
    [ "$found" = 1 ] || { echo "login window not found"; xwininfo -root -tree; exit 1; }
' smoke "$exe"
