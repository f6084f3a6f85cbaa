#!/usr/bin/env bash
# China in the real program under Xvfb (the guest profile, level 2): one trial, the lamps
# clicked where the game hung them.
set -u
PROGRAM=$1
artifacts=$2/china${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

answer_lamps() {
    click_objects "$log" "$1"
}

start_game 1 "$log" ${3:+"$3"} || exit 1
play_one_trial "$log" "$artifacts" answer_lamps
kill -TERM "$GAME_PID"
expect_exit "$GAME_PID" 0 "the program ends with 0"
[ "$FAILURES" -eq 0 ]
