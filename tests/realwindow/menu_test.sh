#!/usr/bin/env bash
# The day menu in the real program under Xvfb: after the login the menu shows the nine games;
# House started from it, stopped with the stop button and its question answered no and then
# yes (the question drawn in the frame, answered by clicks); back in the menu House is played
# for today. Escape ends the day after its question.
set -u
program=$1
artifacts=$2/menu
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
ox=240
oy=212
click_frame() {
    x xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
    sleep 0.6
}
fail() {
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}
data=$(dirname "$program")/share/tavlora
read -r ww wh < <(x identify -format '%w %h' "$data/gfx/login/window.png")
wx=$((400 - ww / 2))
wy=$((300 - wh / 2))

start_xvfb 1280x1024 || exit 1
"$program" window debug &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
sleep 1.5
click_frame $((wx + 309 + 27)) $((wy + 20 + 27))   # start the selected (first) profile
sleep 0.5
screenshot "$artifacts/menu.png"
house=$(pixel "$artifacts/menu.png" $((ox + 300 + 85)) $((oy + 30 + 82)))

click_frame $((300 + 85)) $((30 + 82))            # House, the second game of the first row
sleep 1
screenshot "$artifacts/house.png"
[ "$(pixel "$artifacts/house.png" $((ox + 300 + 85)) $((oy + 30 + 82)))" != "$house" ] &&
    echo "ok: House opened from the menu" || fail "House did not open"

click_frame 40 40                                 # stop
answer_question no "$artifacts/question.png" || fail "no question"
sleep 0.5
kill -0 "$pid" 2>/dev/null && echo "ok: answered no, House goes on" || fail "the program ended"
click_frame 40 40
answer_question yes "$artifacts/question-again.png" || fail "no question the second time"
sleep 1
screenshot "$artifacts/menu-after.png"
after=$(pixel "$artifacts/menu-after.png" $((ox + 300 + 85)) $((oy + 30 + 82)))
[ "$after" != "$house" ] && echo "ok: back in the menu, House shows as played ($house -> $after)" ||
    fail "the House button looks as before ($after)"
pro="$HOME/Documents/Tavlora/Guest.pro"
[ "$(sed -n 65p "$pro" | tr -d '\r')" = 1 ] && echo "ok: the stopped run counts as played" ||
    fail "House plays in $pro: $(sed -n 65p "$pro")"
x xdotool key Escape    # House is ahead of the other games: the question, answered yes
answer_question yes "$artifacts/end-day.png" || fail "no question on ending the day"
sleep 0.5
x xdotool key Escape    # the login screen: the program ends
expect_exit "$pid" 0 "the day ended, then the program"
# Ending the day counted it for every game: China (line 62) and Safari (line 86) as well.
[ "$(sed -n 62p "$pro" | tr -d '\r')$(sed -n 86p "$pro" | tr -d '\r')" = 11 ] &&
    echo "ok: the ended day counts for every game" || fail "the day was not counted in $pro"

[ "$FAILURES" -eq 0 ]
