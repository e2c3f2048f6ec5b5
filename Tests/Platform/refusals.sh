#!/usr/bin/env bash
# refusals.sh GAME: whatever keeps the game from starting is one sentence and a non-zero exit.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$folder
status=0

refuses() {
    local wanted=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1) || [[ $said != *"$wanted"* || $said == *$'\n'* ]]; then
        echo "Expected one line with '$wanted' from: $*"$'\n'"Got: $said"
        status=1
    fi
}

refuses "--frobnicate" "$1" --frobnicate
refuses "not a size" "$1" --window wide
refuses "cannot be written" "$1" --data /proc/lanternfold
refuses "no display" "$1" --data "$folder"
refuses "shows nothing" env SDL_VIDEODRIVER=dummy "$1" --data "$folder"
refuses "Another game" flock "$folder/lock" "$1" --data "$folder"
exit $status
