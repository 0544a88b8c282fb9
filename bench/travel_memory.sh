#!/usr/bin/env bash
# Whether travelling between mines leaks: the playtest runner travels back and forth between the last two mines of a
# late game with real taps, drawing each arrival on GL, and the resident size is read after the 10th and the last trip.
#
#   bench/travel_memory.sh PLAYTEST [TRAVELS]    say, build/bin/playtest 100
set -euo pipefail
playtest=$1
travels=${2-100}
scenarios=$(dirname "$(readlink -f "$0")")/../tests/scenarios

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

coproc runner { exec "$playtest" 2>/dev/null; }
pid=$runner_PID
play() {
    local reply
    echo "$1" >&"${runner[1]}"
    IFS= read -r reply <&"${runner[0]}"
    [[ $reply == '{"ok":true'* ]] || { echo "$1: $reply" >&2; exit 1; }
}
kilobytes() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$pid/status"; }

play "include $scenarios/_late.play"
play start
play "wait 3"
for ((travel = 1; travel <= travels; ++travel)); do
    mine=$((travel % 2 ? 13 : 14))
    play "tap ButtonWorldmap"
    play "wait 2"
    play "tap Area$mine/Common/button"
    play "wait 0.5"
    play "tap Area$mine/Common/buttonEnter"
    play "until 10 expect ButtonWorldmap"
    play "wait 2"
    # What may greet the player on arrival.
    for dialog in DialogRate DialogDailyReward DialogIdleCash; do play "tap-if $dialog/ButtonClose"; done
    play "wait 1"
    play "shot $work/arrival.png"
    ((travel == 10)) && at10=$(kilobytes VmRSS)
done
last=$(kilobytes VmRSS)
peak=$(kilobytes VmHWM)
play quit
wait "$pid"
awk -v a="$at10" -v b="$last" -v n="$travels" -v peak="$peak" 'BEGIN {
    printf "resident after travel 10: %.1f MB, after travel %d: %.1f MB (%+.2f %%), peak %.1f MB\n",
        a / 1024, n, b / 1024, 100 * (b - a) / a, peak / 1024 }'
