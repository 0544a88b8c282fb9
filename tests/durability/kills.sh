#!/usr/bin/env bash
# Kills the game at random instants, in the middle of saving too, and checks that each restart finds a save that
# reads, and that is at most ten seconds of play old.
#
#   kills.sh PLAYTEST SCENARIOS COUNT [SEED]
#
# The mine is managed, so every delivery stamps the save with the time of play it was made at; a save that is never
# written would fall further and further behind.
set -euo pipefail
playtest=$1
scenarios=$2
count=$3
RANDOM=${4:-1}
readonly autosave=10 delivery=4 # seconds: the save's period, and the longest wait between two deliveries

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
profile=$work/profile
iso() { date -u -d "@$1" +%FT%T; }
unix_ticks=621355968000000000 # ticks of 1970-01-01

clock=$(date -u -d 2026-03-04T12:00:00 +%s)
printf 'include %s/_middle.play\nstart\nwait 2\nstop clean\n' "$scenarios" |
    "$playtest" --profile "$profile" --clock "$(iso "$clock")" >/dev/null 2>&1

# Play is measured on one line: a run that starts at clock c, from a save of p seconds of play, maps clock t to
# p + t - c.
starts=()
before=()
played=0
worst=0
for ((i = 0; i < count; i++)); do
    clock=$((clock + 100000))
    starts+=("$clock")
    before+=("$played")
    # Emptied here, since a kill may come before the shell that starts the game has opened the file.
    : >"$work/out"
    { echo start; yes "wait 1"; } |
        "$playtest" --profile "$profile" --clock "$(iso "$clock")" >"$work/out" 2>/dev/null &
    sleep "$((RANDOM % 2)).$((RANDOM % 1000))"
    kill -KILL $! 2>/dev/null || true
    wait $! 2>/dev/null || true
    answered=$(grep -c '"ok":true' "$work/out" || true)
    # The boot shows the loading screen for a second of play before the first wait.
    played=$((played + (answered > 0 ? answered : 1)))

    reply=$(printf 'start Load\nstate\n' | "$playtest" --profile "$profile" --clock "$(iso $((clock + 50000)))" 2>/dev/null |
        grep '"save"' || true)
    [[ -n $reply ]] || { echo "kill $i: the game did not start again"; exit 1; }
    [[ $reply =~ \"CurrentMine\":([0-9]+) ]] || { echo "kill $i: no open mine in $reply"; exit 1; }
    visit=$(grep -o '"MineLastTimeVisit":[0-9]*' <<<"$reply" | sed -n "$((BASH_REMATCH[1] + 1))s/.*://p")
    [[ -n $visit ]] || { echo "kill $i: the open mine has no stamp: $reply"; exit 1; }
    stamp=$(((visit - unix_ticks) / 10000000))

    for ((j = ${#starts[@]} - 1; j >= 0; j--)); do
        ((stamp >= starts[j])) && break
    done
    ((j >= 0)) || { echo "kill $i: the save is older than the first run"; exit 1; }
    age=$((played - before[j] - (stamp - starts[j])))
    ((age > worst)) && worst=$age
    if ((age > autosave + delivery)); then
        echo "kill $i: the save is $age s of play old"
        exit 1
    fi
    # The next run goes on from what was saved; the play lost here is lost once.
    played=$((played - age))
done
echo "$count kills; the oldest save was $worst s of play old"
