#!/usr/bin/env bash
# The login screens in the real program under Xvfb: a new profile made by clicking and typing
# its name and password, listed on the login screen, started, and its password given: the
# day menu opens.
set -u
program=$1
artifacts=$2/profiles
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
data=$(dirname "$program")/share/tavlora
# The 1:1 frame on a 1280x1024 screen starts at (240, 212); the panels are centred on it.
ox=240
oy=212
click_frame() {
    x xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
    sleep 0.6   # the login screen takes one click per 0.4 s
}
panel_origin() {  # panel_origin PICTURE -> "x y" of the centred panel in the frame
    local size w h
    size=$(x identify -format '%w %h' "$data/$1")
    w=${size% *}
    h=${size#* }
    echo "$((400 - w / 2)) $((300 - h / 2))"
}
fail() {
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}
same_picture() {  # same_picture A B: the two screenshots are alike (the screen did not change)
    [ "$(x compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

start_xvfb 1280x1024 || exit 1
"$program" window debug &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
sleep 1.5
screenshot "$artifacts/login.png"
read -r wx wy < <(panel_origin gfx/login/window.png)

click_frame $((wx + 309 + 27)) $((wy + 20 + 69 + 27))   # new profile
sleep 0.5
screenshot "$artifacts/new-profile-empty.png"
read -r bx by < <(panel_origin gfx/newprofile/background.png)
x xdotool type --delay 80 "Kim"
click_frame $((bx + 150 + 60)) $((by + 40 + 12))        # the password field
x xdotool type --delay 80 "pw12"
click_frame $((bx + 145 + 30)) $((by + 165 + 30))       # level 3
sleep 0.3
screenshot "$artifacts/new-profile.png"
click_frame $((bx + 330 + 27)) $((by + 230 + 27))       # OK
sleep 0.5
screenshot "$artifacts/login-with-kim.png"
pro="$HOME/Documents/Tavlora/Kim.pro"
[ -f "$pro" ] && echo "ok: Kim.pro was written" || fail "no $pro"
[ "$(sed -n 3p "$pro" 2>/dev/null | tr -d '\r')" = 3 ] && echo "ok: level 3 stored" ||
    fail "level in $pro: $(sed -n 3p "$pro" 2>/dev/null)"
grep -q '^\$argon2id\$' <(sed -n 2p "$pro" 2>/dev/null) && echo "ok: the password is a verifier" ||
    fail "line 2 of $pro is not a password verifier"

# Guest, Guide, Kim: Kim is the third row.
click_frame $((wx + 35 + 100)) $((wy + 35 + 2 * 60 + 25))
click_frame $((wx + 309 + 27)) $((wy + 20 + 27))        # start
sleep 0.5
screenshot "$artifacts/password.png"
same_picture "$artifacts/password.png" "$artifacts/login-with-kim.png" &&
    fail "starting Kim did not open the password screen"
x xdotool type --delay 80 "pw1"
x xdotool key Return    # wrong: nothing happens
sleep 0.5
kill -0 "$pid" 2>/dev/null && echo "ok: a wrong password keeps the screen" || fail "wrong password accepted"
x xdotool type --delay 80 "2"
x xdotool key Return
sleep 1
screenshot "$artifacts/menu.png"
same_picture "$artifacts/menu.png" "$artifacts/password.png" &&
    fail "the right password did not lead on to the day menu"
x xdotool key Escape    # nothing played today: the day ends at once, back to the login
sleep 0.8
screenshot "$artifacts/login-again.png"
x xdotool key Escape
expect_exit "$pid" 0 "the day menu left for the login, and the login ends the program"

[ "$FAILURES" -eq 0 ]
