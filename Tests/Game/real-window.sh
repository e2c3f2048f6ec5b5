#!/usr/bin/env bash
# real-window.sh GAME DRIVER: the shipped program, clicked by the X server's own mouse from the opening video to the first
# find, then closed. The driver only tells where things are.
set -euo pipefail
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL $game 2>/dev/null || true; rm -rf "$folder"' EXIT

pot=$(printf 'play 1 6\nwait 2\nclick Start\nwait 3\ntap 640 360\nwait 3\nscreen\n' | "$2" 2>/dev/null |
    sed -nE 's/.*"id":"coffee_pot","x":([0-9]+)[.0-9]*,"y":([0-9]+).*/\1 \2/p')
skip="1150 44"
next="640 640"

LC_ALL=C "$1" --window 1280x720 --data "$folder" 2>"$folder/log" &
game=$!

# The tutorial reports each step as it begins; its fourth follows the first find.
found() { grep -s tutorial_step "$folder/analytics.jsonl" | grep -q '"index":"3"'; }
for _ in $(seq 400); do
    if found || ! kill -0 $game; then break; fi
    for point in "$skip" "$next" "$pot"; do
        # shellcheck disable=SC2086
        xdotool mousemove $point click 1 sleep 0.2
    done
done

kill -TERM $game
wait $game
game=
! grep '^error' "$folder/log" || exit 1
grep -q '<Tutorial>3</Tutorial>' "$folder/settings" || { echo "The first find was not made, or not saved."; exit 1; }
