#!/usr/bin/env bash
# click.sh SHOWCASE [FOLDER]: works every widget of the showcase with the X server's own mouse and keyboard.
set -euo pipefail
folder=${2:-$(mktemp -d)}
mkdir -p "$folder"
"$1" "$folder" 2>"$folder/log" &
game=$!
keep=${2:-}
trap 'kill $game 2>/dev/null || true; cat "$folder/log"; [ -n "$keep" ] || rm -rf "$folder"' EXIT

expect() {
    for _ in $(seq 600); do
        grep -qx "info: $1" "$folder/log" && return
        kill -0 $game || break
        sleep 0.1
    done
    echo "Never logged: $1"
    exit 1
}
click() { xdotool mousemove "$1" "$2" click 1 sleep 0.5; }

expect opened
click 300 135 && expect clicked
click 300 210 && expect "toggled True"
click 300 285 && xdotool type lamp && xdotool key Return && expect "typed lamp"
click 300 360 && click 300 480 && expect "chose 1"
xdotool mousemove 300 520 click --repeat 10 5 sleep 0.5
click 300 590 && expect "row 12"

kill -TERM $game
wait $game
! grep -q "^error" "$folder/log"
