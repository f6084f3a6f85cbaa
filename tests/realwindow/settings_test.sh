#!/usr/bin/env bash
# The settings in the real program under Xvfb: opened with F1 from the day menu, the score
# stone switched off and its off mark seen, then the game selection: a game switched off with
# its question answered yes and seen faded. Back in the settings and the menu, the choice is in
# the profile's options file.
set -u
program=$1
artifacts=$2/settings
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
sleep 1.5
x xdotool key F1
sleep 1.5
screenshot "$artifacts/settings.png"
# The score stone's button (the eleventh: second row, first place), before and after.
before=$(pixel "$artifacts/settings.png" $((ox + 10 + 30)) $((oy + 90 + 30)))
click_frame $((10 + 30)) $((90 + 30))
x xdotool mousemove $((ox + 400)) $((oy + 500))    # the pointer away from the button
sleep 0.5
screenshot "$artifacts/score-off.png"
after=$(pixel "$artifacts/score-off.png" $((ox + 10 + 30)) $((oy + 90 + 30)))
[ "$after" != "$before" ] && echo "ok: the score stone's off mark shows ($before -> $after)" ||
    fail "the score stone's button looks as before ($after)"

click_frame $((10 + 80 + 30)) $((90 + 30))        # the game selection
sleep 1
screenshot "$artifacts/select.png"
china=$(pixel "$artifacts/select.png" $((ox + 150 + 68)) $((oy + 80 + 66)))
click_frame $((150 + 68)) $((80 + 66))            # China off, asked first
answer_question yes "$artifacts/select-question.png" || fail "no question before a game goes off"
x xdotool mousemove $((ox + 700)) $((oy + 550))
sleep 0.5
screenshot "$artifacts/select-off.png"
off=$(pixel "$artifacts/select-off.png" $((ox + 150 + 68)) $((oy + 80 + 66)))
[ "$off" != "$china" ] && echo "ok: China shows switched off ($china -> $off)" ||
    fail "China looks as before ($off)"
x xdotool key Escape    # back to the settings
sleep 1
x xdotool key Escape    # and to the day menu: the options are written
sleep 1.5
opt="$HOME/Documents/Tavlora/Guest.opt"
[ "$(sed -n 8p "$opt" | tr -d '\r\357\273\277')" = 0 ] && echo "ok: the score stone is off in $opt" ||
    fail "showScore in $opt: $(sed -n 8p "$opt")"
[ "$(sed -n 10p "$opt" | tr -d '\r')" = 0 ] && echo "ok: China is off in $opt" ||
    fail "China in $opt: $(sed -n 10p "$opt")"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

[ "$FAILURES" -eq 0 ]
