#!/usr/bin/env bash
# Kills the game at random instants, in the middle of writing its store too, and checks that each restart reads the
# last save that was committed before the kill (or the one being written), and that this save is at most ten seconds of
# play old.
#
#   kills.sh PLAYTEST SCENARIOS COUNT [SEED]
#
# The runner's play log tells, flushed line by line, each frame it reaches and each read and write of the store, with
# a digest of the saved game written. Play is counted in frames of 1/60 s on one line through all the runs: a run
# starts from the play of the save that it read, and the play of its kill is the last frame that it logged.
set -euo pipefail
playtest=$1
scenarios=$2
count=$3
RANDOM=${4:-1}
readonly fps=60 oldest=$((10 * 60)) # the longest a save may lag, in frames

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
profile=$work/profile
log=$work/play.log
iso() { date -u -d "@$1" +%FT%T; }
seconds() { printf '%d.%02d' $(($1 / fps)) $(($1 % fps * 100 / fps)); }

# One line for a run's log: what the store opened with, the last frame, the last save committed and when, and whether
# it ended inside a write, with the save that write held and when.
summarise() {
    awk '
        { match($0, /"frame":[0-9]+/); frame = substr($0, RSTART + 8, RLENGTH - 8) + 0
          save = match($0, /"save":"[0-9a-f]+"/) ? substr($0, RSTART + 8, RLENGTH - 9) : "-" }
        /"store":"read"/ { read = save == "-" ? "empty" : save }
        /"store":"writing"/ { writing = 1; pending = save; pendingAt = frame; writes++ }
        /"store":"written"/ { writing = 0; if (save != "-") { saved = save; savedAt = frame } }
        { last = frame }
        END { print (read ? read : "none"), last + 0, (saved ? saved : "-"), savedAt + 0, writing + 0,
                    (writing && pending ? pending : "-"), pendingAt + 0, writes + 0 }' "$log"
}

clock=$(date -u -d 2026-03-04T12:00:00 +%s)
: >"$log"
printf 'include %s/_middle.play\nstart\nwait 2\nstop clean\n' "$scenarios" |
    "$playtest" --profile "$profile" --clock "$(iso "$clock")" --play-log "$log" >/dev/null 2>&1
read -r _ _ saved _ _ _ _ _ < <(summarise)
[[ $saved != - ]] || { echo "the mine was never saved"; exit 1; }
savedAt=0 pending=- pendingAt=0 killedAt=0

started=$SECONDS
kills=0 reads=0 inWrite=0 finished=0 unread=0 worst=0 writes=0
for ((run = 0; run <= count; run++)); do
    clock=$((clock + 100000))
    : >"$log"
    if ((run < count)); then
        { echo start; yes "wait 1"; } |
            "$playtest" --profile "$profile" --clock "$(iso "$clock")" --play-log "$log" >/dev/null 2>"$work/err" &
        sleep "$((RANDOM % 2)).$(printf %03d $((RANDOM % 1000)))"
        kill -KILL $! 2>/dev/null || true
        wait $! 2>/dev/null || true
        kills=$((kills + 1))
    else
        # The last kill's restart, which runs its course.
        echo start | "$playtest" --profile "$profile" --clock "$(iso "$clock")" --play-log "$log" >/dev/null 2>"$work/err"
    fi
    if grep -E 'is damaged|cannot be read|using the copy' "$work/err"; then
        echo "run $run: the store did not read back"
        exit 1
    fi
    read -r read last runSaved runSavedAt writing runPending runPendingAt runWrites < <(summarise)
    writes=$((writes + runWrites))
    if [[ $read == none ]]; then
        # Killed before the store was opened: nothing was played or written, and the next run checks the last kill.
        ((runWrites == 0)) || { echo "run $run: it wrote before it had read"; exit 1; }
        unread=$((unread + 1))
        continue
    fi

    if [[ $read == "$saved" ]]; then
        base=$savedAt
    elif [[ $read == "$pending" ]]; then
        base=$pendingAt
        finished=$((finished + 1))
    else
        echo "run $run: it read a save ($read) that is not the last one committed ($saved) nor the one being written ($pending)"
        exit 1
    fi
    if ((run > 0)); then
        reads=$((reads + 1))
        age=$((killedAt - base))
        ((age > worst)) && worst=$age
        ((age <= oldest)) || { echo "run $run: the save it read is $(seconds "$age") s of play old"; exit 1; }
    fi

    [[ $runSaved == - ]] || { saved=$runSaved savedAt=$((base + runSavedAt)); }
    pending=$runPending pendingAt=$((base + runPendingAt))
    killedAt=$((base + last))
    ((writing)) && inWrite=$((inWrite + 1))
done
echo "$kills kills; restarts that read their save: $reads, and runs killed again before they opened the store: $unread;" \
    "kills inside a write of the store: $inWrite, of which the write had committed: $finished; writes: $writes;" \
    "the oldest save: $(seconds "$worst") s of play; $((SECONDS - started)) s"
