#!/usr/bin/env bash
# The real window takes a click, also after it was resized, hidden and shown, and saves when it is told to quit.
# The runner prepares the saved game, says where the button is, and judges what was saved.
# Usage, under an X server: click_test.sh GAME PLAYTEST
set -euo pipefail
game=$1
playtest=$2
here=$(dirname "$0")
button=ButtonNewShaft

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=absent
play() { "$playtest" --clock "$(date +%FT%T)" "$@"; }

# The button's middle in a window of 360x640.
screen=$(printf '%s\n' "include $here/before.play" start "wait 2" screen | play --size 360x640 | tail -n 1)
[[ $screen =~ /$button\",\"rect\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\] ]] || { echo "No $button in $screen"; exit 1; }
x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2))
y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))

# Nothing tells from outside when the game is ready, so a slow machine gets further and longer tries.
for seconds in 4 15 60; do
    profile=$work/$seconds
    play --profile "$profile" "$here/before.play" >/dev/null
    "$game" --profile "$profile" --size 270x480 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $! | head -n 1)
    sleep "$seconds"

    # 200 pixels too wide, which puts a bar of 100 on either side.
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 560 640
    xdotool windowunmap --sync "$window" sleep 0.5 windowmap --sync "$window" sleep 1
    xdotool mousemove --window "$window" $((x + 100)) "$y" sleep 0.2 click 1 sleep $((seconds / 4))
    kill -TERM $!
    wait $!
    play --profile "$profile" "$here/after.play" && exit 0
done
exit 1
