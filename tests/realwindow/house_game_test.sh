#!/usr/bin/env bash
# House in the real program under Xvfb, started with "window debug" and sent from the splash
# straight to the game: the debug overlay names the sequence (the program writes the same
# line to standard error), the test clicks those windows, then skips to the last round with
# the debug key, plays it, and the game run ends in the profile file and in the day menu.
# With a third argument (a picture set option, "gfx2") only the first trial is played.
set -u
PROGRAM=$1
artifacts=$2/house${3:+-$3}
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log

# Clicks the windows of the sequence in the Answering line, 0.5 s apart (the program ignores a
# click within 0.4 s of the previous one).
answer() {
    local id column row
    for id in $(sequence_of "$1"); do
        column=$(((id - 1) % 3))
        row=$(((id - 1) / 3))
        click_frame $((337 + 86 * column + 37)) $((170 + 90 * row + 40))
        sleep 0.5
    done
}

start_game 2 "$log" ${3:+"$3"} || exit 1
pid=$GAME_PID
play_one_trial "$log" "$artifacts" answer
# With another picture set one trial is enough: the rounds are the same.
if [ -n "${3:-}" ]; then
    kill -TERM "$pid"
    expect_exit "$pid" 0 "the program ends with 0"
    [ "$FAILURES" -eq 0 ]
    exit
fi

# Back in Idle in round 2, the debug key Right moves on to the last round.
for attempt in $(seq 1 300); do
    grep -q "^tavlora debug: Idle: .*Omgång: 2 /" "$log" && break
    sleep 0.1
done
rounds=$(grep "^tavlora debug: Idle:" "$log" | tail -n 1 | sed 's/.*Omgång: 2 \/ \([0-9]*\).*/\1/')
for i in $(seq 3 "$rounds"); do
    x xdotool key Right
    sleep 0.1
done
sleep 0.3
click_frame 46 547
sleep 1
for attempt in $(seq 1 300); do
    last=$(grep "^tavlora debug: Answering: .*Omgång: $rounds /" "$log" | tail -n 1)
    [ -n "$last" ] && break
    sleep 0.1
done
[ -n "$last" ] || fail "the last round did not reach its answer phase"
sleep 1.5
answer "$last"
screenshot "$artifacts/last-round.png"
# The end music, then the day menu.
for attempt in $(seq 1 300); do
    grep -q "^tavlora debug: GameOver:" "$log" && break
    sleep 0.1
done
grep -q "^tavlora debug: GameOver:" "$log" && echo "ok: game over after the last round" ||
    fail "no game over"
sleep 8
screenshot "$artifacts/menu.png"
kill -TERM "$pid"
expect_exit "$pid" 0 "the program ends with 0 from the day menu"

pro="$HOME/Documents/Tavlora/Guest.pro"
plays=$(sed -n 65p "$pro" 2>/dev/null | tr -d '\r')
[ "$plays" = 1 ] && echo "ok: the game run is counted in $pro" || fail "House plays in $pro: '$plays'"
points=$(sed -n 89p "$pro" | tr -d '\r')
[ "${points:-0}" -ge 6 ] && echo "ok: $points reward points saved" || fail "reward points '$points'"

[ "$FAILURES" -eq 0 ]
