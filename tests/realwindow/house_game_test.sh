#!/usr/bin/env bash
# House in the real program under Xvfb, started with "window debug" and sent from the splash
# straight to the game: the debug overlay names the sequence (the program writes the same
# line to standard error), the test clicks those windows, then skips to the last round with
# the debug key, plays it, and the game run ends in the profile file and in the day menu.
set -u
program=$1
artifacts=$2/house
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
log=$artifacts/debug.log
# The 1:1 frame on a 1280x1024 screen starts at (240, 212).
ox=240
oy=212

# Waits (30 s at most) until the debug log has a line for the state; prints that line.
wait_for_state() {
    local line
    for attempt in $(seq 1 300); do
        line=$(grep "^tavlora debug: $1:" "$log" | tail -n 1)
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
    done
    return 1
}
# Clicks the frame position.
click_frame() {
    x xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
}
# Clicks the windows of the sequence in the last Answering line, 0.5 s apart (the program
# ignores a click within 0.4 s of the previous one).
answer() {
    local line=$1 id column row
    for id in $(echo "$line" | sed 's/.*(\(.*\))$/\1/' | tr ',' ' '); do
        column=$(((id - 1) % 3))
        row=$(((id - 1) / 3))
        click_frame $((337 + 86 * column + 37)) $((170 + 90 * row + 40))
        sleep 0.5
    done
}
fail() {
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}

start_xvfb 1280x1024 || exit 1
TAVLORA_START_SCREEN=2 "$program" window debug 2>"$log" &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
sleep 1
x xdotool key i
wait_for_state Idle >/dev/null || { fail "House did not open (no Idle line)"; exit 1; }
sleep 0.3
screenshot "$artifacts/idle.png"
# The house picture, not the splash, fills the frame under the interface.
[ "$(pixel "$artifacts/idle.png" $((ox + 460)) $((oy + 300)))" != 000000 ] || fail "the frame is black"

click_frame 46 547   # the start button
wait_for_state Presenting >/dev/null || fail "no presentation"
sleep 2
screenshot "$artifacts/presenting.png"
line=$(wait_for_state Answering) || { fail "no answer phase"; exit 1; }
echo "answer phase: $line"
sleep 1.5   # the windows open
screenshot "$artifacts/answering.png"
answer "$line"
wait_for_state Correct >/dev/null && echo "ok: the first trial was answered right" ||
    fail "the first trial was not judged correct"
screenshot "$artifacts/correct.png"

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
