#!/usr/bin/env bash
# A new player's first minutes in the real window, by mouse clicks only: from an empty profile through the story, the
# first shaft dug by hand to the first cash, the tutorial's level-up, and the first manager hired.
# The runner finds where each control is, and judges what was saved.
# Usage, under an X server: first_manager_test.sh GAME PLAYTEST
set -euo pipefail
game=$1
playtest=$2
here=$(dirname "$0")

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=absent
play() { "$playtest" --clock "$(date +%FT%T)" "$@"; }

# Each screen of the runner's walk through the same minutes, in a window of 360x640.
mapfile -t screens < <(play --size 360x640 "$here/first_manager.play" | grep '"nodes"')
((${#screens[@]} == 9)) || { echo "Expected 9 screens, got ${#screens[@]}"; exit 1; }

# middle SCREEN NAME: the middle of the first visible node whose path ends in NAME, on that screen.
middle() {
    [[ ${screens[$1]} =~ /$2\",\"rect\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\] ]] ||
        { echo "No $2 on screen $1" >&2; exit 1; }
    echo "$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2)) $((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))"
}
story=$(middle 0 bkgImage)
new_shaft=$(middle 1 ButtonNewShaft)
miner=$(middle 2 CorridorWorker)
elevator=$(middle 3 ElevatorWorkerController)
transporter=$(middle 4 GroundWorker)
level_sign=$(middle 5 LevelTextController)
level_up=$(middle 6 ButtonLevelUp)
close_upgrade=$(middle 6 ButtonClose)
seat=$(middle 7 CorridorManagerController)
hire=$(middle 8 ButtonHireManager)
close_managers=$(middle 8 ButtonClose)

# click X Y [SECONDS]: a click, then a rest.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep "${3:-1}"; }
# by_hand SECONDS: taps the three stations in turn for that long; a busy one, or one the tutorial hides, ignores it.
by_hand() {
    local end=$((SECONDS + $1))
    while ((SECONDS < end)); do
        click $miner && click $elevator && click $transporter
    done
}

# Nothing tells from outside when the game is ready, so a slow machine gets a longer start.
for seconds in 4 15 60; do
    profile=$work/$seconds
    mkdir -p "$profile"
    "$game" --profile "$profile" --size 360x640 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $! | head -n 1)
    sleep "$seconds"

    # The story's pages, and the tap that begins the game once all are out.
    click $story 1.5 && click $story 1.5 && click $story 1.5 && click $story 2
    click $new_shaft 1.5
    by_hand 25
    click $level_sign && click $level_up 0.5 && click $close_upgrade 1.5
    by_hand 70
    click $seat && click $hire && click $close_managers 1
    kill -TERM $!
    wait $! || true
    play --profile "$profile" "$here/first_manager_after.play" && exit 0
done
exit 1
