#!/usr/bin/env bash
# Seconds from starting the game to its first drawn picture of the loading screen, for a new player and for a late
# game, a few times each. Under an X server (xvfb-run), or with SDL_VIDEODRIVER=offscreen.
#
#   bench/launch_time.sh GAME PLAYTEST [RUNS]    say, build/bin/vosk-mines build/bin/playtest 5
set -euo pipefail
game=$1
playtest=$2
runs=${3-5}
scenarios=$(dirname "$(readlink -f "$0")")/../tests/scenarios
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-absent}

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

now() { date +%s%N; }

# Starts the game on a profile and prints the milliseconds until it logs the loading screen, then ends it.
launch() {
    local profile=$1 log=$work/log began line
    rm -f "$log" && mkfifo "$log"
    began=$(now)
    "$game" --profile "$profile" 2>"$log" >/dev/null &
    local pid=$!
    while IFS= read -r line; do
        if [[ $line == "Loading screen shown"* ]]; then
            echo $((($(now) - began) / 1000000))
            break
        fi
    done <"$log"
    kill -TERM "$pid"
    cat "$log" >/dev/null &
    wait "$pid" || true
}

for kind in new late; do
    times=()
    for ((run = 0; run < runs; ++run)); do
        profile=$work/$kind-$run
        if [[ $kind == late ]]; then
            printf '%s\n' "include $scenarios/_late.play" start "wait 1" "stop clean" |
                "$playtest" --profile "$profile" --clock "$(date +%FT%T)" >/dev/null 2>&1
        fi
        times+=("$(launch "$profile")")
    done
    echo "$kind player: loading screen after ${times[*]} ms"
done
