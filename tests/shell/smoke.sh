#!/usr/bin/env bash
# Starts the real tamsu on the X server in DISPLAY, waits until the launcher's window "tamsu"
# is mapped, checks its size, then ends the program.
set -u
tamsu=$1
"$tamsu" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
for _ in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then
        echo "tamsu ended before showing its launcher"
        exit 1
    fi
    info=$(xwininfo -root -tree 2>/dev/null | grep '"tamsu"' | head -n 1)
    if [ -n "$info" ]; then
        id=$(echo "$info" | awk '{print $1}')
        state=$(xwininfo -id "$id" | awk -F': *' '/Map State/ {print $2}')
        if [ "$state" = "IsViewable" ]; then
            xwininfo -id "$id" | grep -E 'Width|Height'
            echo "launcher mapped: $info"
            exit 0
        fi
    fi
    sleep 0.1
done
echo "the launcher window never showed"
exit 1
