#!/usr/bin/env bash
# The reward game in the real program under Xvfb, started with "window debug" and sent from the
# splash straight to it: the pad follows the pointer moved with xdotool, a click launches the
# ball, the debug key F1 adds a spare ball, Escape asks (answered no, the game goes on), F2
# shows the high-score table, a click leads to the day menu and the profile file counts the
# reward game as played today.
set -u
program=$1
artifacts=$2/breakout
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
# The 1:1 frame on a 1280x1024 screen starts at (240, 212).
ox=240
oy=212
fail() {
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}
move_frame() {
    x xdotool mousemove $((ox + $1)) $((oy + $2))
    sleep 0.4
}
# The pad (at y 520, 16 high) is drawn over the frame's pixel at x, y 528.
pad_at() {  # pad_at FILE X -> the pixel's colour
    pixel "$1" $((ox + $2)) $((oy + 528))
}

start_xvfb 1280x1024 || exit 1
TAVLORA_START_SCREEN=10 "$program" window debug &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
sleep 1.5
screenshot "$artifacts/ball-on-pad.png"
expect_picture "$artifacts/ball-on-pad.png" $((ox + 400)) $((oy + 300)) "the level's background"
middle=$(pad_at "$artifacts/ball-on-pad.png" 400)

move_frame 150 300
screenshot "$artifacts/pad-left.png"
[ "$(pad_at "$artifacts/pad-left.png" 150)" = "$middle" ] &&
    [ "$(pad_at "$artifacts/pad-left.png" 400)" != "$middle" ] &&
    echo "ok: the pad followed the pointer to the left" ||
    fail "the pad did not move to x 150 ($(pad_at "$artifacts/pad-left.png" 150))"
move_frame 650 300
screenshot "$artifacts/pad-right.png"
[ "$(pad_at "$artifacts/pad-right.png" 650)" = "$middle" ] &&
    echo "ok: and to the right" || fail "the pad did not move to x 650"

x xdotool click 1
sleep 0.6
screenshot "$artifacts/playing.png"
# The ball rested on the pad (its bottom at y 520); in flight it has left the pad.
[ "$(pixel "$artifacts/playing.png" $((ox + 650)) $((oy + 512)))" != \
  "$(pixel "$artifacts/pad-right.png" $((ox + 650)) $((oy + 512)))" ] &&
    echo "ok: the click launched the ball" || fail "the ball is still on the pad"

# A second life is drawn as a spare ball in the middle of the low border.
spare_before=$(pixel "$artifacts/playing.png" $((ox + 390)) $((oy + 575)))
x xdotool key F1
sleep 0.3
screenshot "$artifacts/spare-ball.png"
[ "$(pixel "$artifacts/spare-ball.png" $((ox + 390)) $((oy + 575)))" != "$spare_before" ] &&
    echo "ok: F1 added a spare ball" || fail "no spare ball after F1"

x xdotool key Escape
answer_question no "$artifacts/question.png" || fail "no question on Escape"
sleep 0.3
kill -0 "$pid" 2>/dev/null && echo "ok: answered no, the game goes on" || fail "the program ended"

x xdotool key F2
sleep 0.5
screenshot "$artifacts/high-scores.png"
expect_picture "$artifacts/high-scores.png" $((ox + 400)) $((oy + 300)) "the high-score table"
x xdotool click 1
sleep 1
screenshot "$artifacts/menu.png"
pro="$HOME/Documents/Tavlora/Guest.pro"
[ "$(sed -n 7p "$pro" | tr -d '\r')" != "-" ] && echo "ok: the reward game is played today" ||
    fail "no reward date in $pro: $(sed -n 7p "$pro")"

x xdotool key Escape    # the day menu: nothing played, the day ends without a question
sleep 0.5
x xdotool key Escape    # the login screen: the program ends
expect_exit "$pid" 0 "the menu, then the program ended"

[ "$FAILURES" -eq 0 ]
