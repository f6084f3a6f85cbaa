#!/usr/bin/env bash
# Piano in the real program under Xvfb: one melody played back through the debug line, each
# key clicked below its note name, where the hit area holds the key's index.
set -u
PROGRAM=$1
artifacts=$2/piano${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

# The centres of the fourteen white keys.
label_x=(128 173 220 267 313 360 407 453 500 546 593 640 688 732)

# A right key lights for half a second: the first one is caught lit.
answer_keys() {
    local k first=1
    for k in $(sequence_of "$1"); do
        click_frame "${label_x[k]}" 398
        if [ "$first" = 1 ]; then
            sleep 0.1
            screenshot "$artifacts/lit.png"
            first=0
        fi
        sleep 0.5
    done
}

start_game 6 "$log" ${3:+"$3"} || exit 1
play_one_trial "$log" "$artifacts" answer_keys
kill -TERM "$GAME_PID"
expect_exit "$GAME_PID" 0 "the program ends with 0"
[ "$FAILURES" -eq 0 ]
