#!/usr/bin/env bash
# Blocks in the real program under Xvfb (the guest profile plays at level 2, with nine blocks
# per pile): one trial answered through the debug line, first the letters, then the numbers.
set -u
PROGRAM=$1
artifacts=$2/blocks${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

# The label boxes (45 x 25) of the two piles.
letter_x=(230 295 364 211 284 354 201 270 337)
letter_y=(175 157 152 223 217 207 283 283 273)
number_x=(509 573 638 521 591 656 539 596 656)
number_y=(151 158 172 207 217 225 255 283 288)

# The answer is the letters in the said order, then the numbers: of a span n the first
# (n + 1) / 2 entries are letters.
answer_blocks() {
    local ids k=0 letters
    mapfile -t ids < <(sequence_of "$1")
    letters=$(((${#ids[@]} + 1) / 2))
    for id in "${ids[@]}"; do
        if [ "$k" -lt "$letters" ]; then
            click_frame $((letter_x[id] + 22)) $((letter_y[id] + 12))
        else
            click_frame $((number_x[id] + 22)) $((number_y[id] + 12))
        fi
        k=$((k + 1))
        sleep 0.5
    done
}

start_game 3 "$log" ${3:+"$3"} || exit 1
play_one_trial "$log" "$artifacts" answer_blocks
kill -TERM "$GAME_PID"
expect_exit "$GAME_PID" 0 "the program ends with 0"
[ "$FAILURES" -eq 0 ]
