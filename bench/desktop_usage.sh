#!/usr/bin/env bash
# The game's memory and processor use in a real window, in the last mine of a late game: resident size after it has
# settled, and the share of one core that it takes while shown and while hidden. Under an X server (xvfb-run) with
# software GL; without a window manager, hiding is unmapping the window.
#
#   bench/desktop_usage.sh GAME PLAYTEST [SECONDS]    say, build/bin/vosk-mines build/bin/playtest 10
set -euo pipefail
game=$1
playtest=$2
seconds=${3-10}
scenarios=$(dirname "$(readlink -f "$0")")/../tests/scenarios
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER-x11} SDL_AUDIODRIVER=${SDL_AUDIODRIVER-absent}

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

printf '%s\n' "include $scenarios/_late.play" start "wait 1" "stop clean" |
    "$playtest" --profile "$work/profile" --clock "$(date +%FT%T)" >/dev/null 2>&1
"$game" --profile "$work/profile" 2>"$work/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)

megabytes() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The share of one core, in per cent, taken over the next `seconds`.
core_share() {
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * used / hz / s }'
}

sleep 20
echo "shown: resident $(megabytes VmRSS) MB (peak $(megabytes VmHWM) MB), $(core_share) % of a core"
xdotool windowunmap --sync "$window"
sleep 2
echo "hidden: $(core_share) % of a core, resident $(megabytes VmRSS) MB"
xdotool windowmap --sync "$window"
sleep 2
echo "shown again: $(core_share) % of a core"
kill -TERM "$pid"
wait "$pid"
