#!/usr/bin/env bash
# Sea in the real program under Xvfb (the guest profile, level 2, six fish): one trial answered
# with the keys, as a child without a mouse would: Space moves the pointer onto the next fish
# (in fish order, following it as it swims), Enter clicks it.
set -u
PROGRAM=$1
artifacts=$2/sea${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

answer_fish() {
    local fish current=-1 steps
    fish=$(echo "$1" | sed 's/.*Synliga: \([0-9]*\).*/\1/')
    for id in $(sequence_of "$1"); do
        steps=$(((id - current + fish) % fish))
        [ "$current" -lt 0 ] && steps=$((id + 1))
        for i in $(seq 1 "$steps"); do x xdotool key space; done
        current=$id
        x xdotool key Return
        sleep 0.5
    done
}

start_game 5 "$log" ${3:+"$3"} || exit 1
play_one_trial "$log" "$artifacts" answer_fish
kill -TERM "$GAME_PID"
expect_exit "$GAME_PID" 0 "the program ends with 0"
[ "$FAILURES" -eq 0 ]
