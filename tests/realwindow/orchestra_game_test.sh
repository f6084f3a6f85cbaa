#!/usr/bin/env bash
# Orchestra in the real program under Xvfb (the guest profile, level 2: seven musicians seated
# at random on the stage): one trial, the musicians clicked where the game seated them (its
# "objects:" line of the answer).
set -u
PROGRAM=$1
artifacts=$2/orchestra${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

answer_objects() {
    click_objects "$log" "$1"
}

start_game 4 "$log" ${3:+"$3"} || exit 1
play_one_trial "$log" "$artifacts" answer_objects
kill -TERM "$GAME_PID"
expect_exit "$GAME_PID" 0 "the program ends with 0"
[ "$FAILURES" -eq 0 ]
