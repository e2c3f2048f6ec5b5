#!/usr/bin/env bash
# lost-window.sh GAME: the shipped program whose window another program destroys, as soon as it appears, while the game
# starts and once it has saved. Each time it ends as a normal quit does, and once it has a player it saves on its way
# out.
set -euo pipefail
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL $game 2>/dev/null || true; rm -rf "$folder"' EXIT

saved() { grep -a -m1 -o '<LastTime>[^<]*' "$data/settings" 2>/dev/null || true; }

# close_after GAME SECONDS [saved]: counted from the window's first appearance, or from the first save. Each time a new
# player.
close_after() {
    data=$(mktemp -d -p "$folder")
    LC_ALL=C "$1" --window 1280x720 --data "$data" 2>"$data/log" &
    game=$!
    local window= _
    for _ in $(seq 400); do
        window=$(xdotool search --name '^Lanternfold$' 2>/dev/null | head -1) || true
        [ -z "$window" ] || [ -z "${3:-}" ] || [ -n "$(saved)" ] || window=
        [ -z "$window" ] || break
        sleep 0.05
    done
    sleep "$2"
    local before status=0
    before=$(saved)
    # While it starts, the game may make its window anew, and the one found may be gone already.
    for _ in $(seq 20); do
        ! xdotool windowclose "$window" 2>/dev/null || break
        sleep 0.05
        window=$(xdotool search --name '^Lanternfold$' 2>/dev/null | head -1) || true
    done
    wait $game || status=$?
    game=
    [ $status = 0 ] || { echo "Closed $2 s in, the game ended with status $status:"; cat "$data/log"; exit 1; }
    ! grep -E '^error|X Error' "$data/log" || exit 1
    [ -z "${3:-}" ] || [ "$(saved)" != "$before" ] || { echo "Closed $2 s in, nothing was saved on the way out."; exit 1; }
}

close_after "$1" 0
close_after "$1" 0.5
close_after "$1" 1 saved
