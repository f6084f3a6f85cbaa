#!/usr/bin/env bash
# Questions drawn in the frame, in the real program under Xvfb with only the server's built-in
# fonts: House's stop button asks inside the frame, Escape closes the question and House goes
# on, Tab then Enter answers yes and leaves House for the day menu; in the menu the question
# of ending the day is open when the desktop closes the program, which then ends with 0. Once
# with the 1:1 frame ("window") and once scaled to the full screen.
set -u
program=$1
artifacts=$2/question
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session
fail() {
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}
click_frame() {
    x xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}

run_mode() {  # run_mode NAME [window]
    local name=$1 shots=$artifacts/$1 log pid pro
    shift
    mkdir -p "$shots"
    rm -rf "$HOME/Documents"
    log=$shots/debug.log
    TAVLORA_START_SCREEN=2 "$program" "$@" debug 2>"$log" &
    pid=$!
    wait_for_window "$pid" || { fail "$name: no window"; return; }
    sleep 1
    x xdotool key i
    for attempt in $(seq 1 300); do
        grep -q "^tavlora debug: Idle:" "$log" && break
        sleep 0.1
    done
    sleep 0.3
    screenshot "$shots/house.png"
    question_shown "$shots/house.png" && fail "$name: a question before anything was asked"

    click_frame 40 40   # stop
    if wait_for_question "$shots/question.png"; then
        echo "ok: $name: the stop button asks inside the frame"
    else
        fail "$name: no question in the frame after the stop button"
    fi
    x xdotool key Escape
    sleep 0.6
    screenshot "$shots/answered-no.png"
    question_shown "$shots/answered-no.png" && fail "$name: Escape did not close the question"
    kill -0 "$pid" 2>/dev/null && echo "ok: $name: Escape answered no, House goes on" ||
        fail "$name: the program ended"

    click_frame 40 40   # House still takes clicks: the question comes again
    wait_for_question "$shots/question-again.png" || fail "$name: no question the second time"
    x xdotool key Tab
    sleep 0.3
    x xdotool key Return
    sleep 1.5
    screenshot "$shots/menu.png"
    question_shown "$shots/menu.png" && fail "$name: the question stayed after Tab and Enter"
    pro="$HOME/Documents/Tavlora/Guest.pro"
    [ "$(sed -n 65p "$pro" 2>/dev/null | tr -d '\r')" = 1 ] &&
        echo "ok: $name: Tab then Enter answered yes and left House" ||
        fail "$name: House was not left (its plays in $pro: $(sed -n 65p "$pro" 2>/dev/null))"

    # The day is not done: Escape asks, and the desktop closes the program meanwhile.
    x xdotool key Escape
    wait_for_question "$shots/end-day.png" || fail "$name: no question on ending the day"
    kill -TERM "$pid"
    expect_exit "$pid" 0 "$name: closed while a question was open, the program ends with 0"
}

start_xvfb 1280x1024 || exit 1
# The 1:1 frame stands at (240, 212).
FRAME_X=240 FRAME_Y=212 FRAME_SCALE=1000
run_mode window window
# Scaled by 1.6 to 1280x960, with black bands of 32 pixels above and below.
FRAME_X=0 FRAME_Y=32 FRAME_SCALE=1600
run_mode scaled

[ "$FAILURES" -eq 0 ]
