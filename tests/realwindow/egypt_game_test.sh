#!/usr/bin/env bash
# Egypt in the real program under Xvfb: one trial, the glyphs found in the answer row above the
# wall and clicked where the game laid them out (its "objects:" line of the answer); the extra
# glyph at the end of the series is left alone.
set -u
PROGRAM=$1
artifacts=$2/egypt${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

answer_objects() {
    click_objects "$log" "$(echo "$1" | sed 's/,[0-9]*)$/)/')"
}

start_game 7 "$log" ${3:+"$3"} || exit 1
play_one_trial "$log" "$artifacts" answer_objects
kill -TERM "$GAME_PID"
expect_exit "$GAME_PID" 0 "the program ends with 0"
[ "$FAILURES" -eq 0 ]
