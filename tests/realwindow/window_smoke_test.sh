#!/usr/bin/env bash
# The real program under Xvfb: the window covers the screen, the frame is where it belongs
# (scaled to fit, or 1:1 with the option "window"), the splash screen shows, and the program
# ends with exit code 0 when its window is closed or on Escape from the login screen.
set -u
program=$1
artifacts=$2
here=$(dirname "$0")
. "$here/xvfb_session.sh"
mkdir -p "$artifacts"
FAILURES=0
private_session

# 1280x1024 holds the frame scaled by 1.6 (1280x960) with black bands of 32 pixels above and below.
start_xvfb 1280x1024 || exit 1
"$program" &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
geometry=$(x xdotool search --onlyvisible --name '^Tavlora$' getwindowgeometry --shell | tr '\n' ' ')
case "$geometry" in
    *"WIDTH=1280 HEIGHT=1024"*) echo "ok: the window covers the screen" ;;
    *) echo "FAIL: window geometry $geometry" >&2; FAILURES=$((FAILURES + 1)) ;;
esac
sleep 0.4
screenshot "$artifacts/scaled.png"
expect_pixel "$artifacts/scaled.png" 640 10 000000 "black band above the scaled frame"
expect_pixel "$artifacts/scaled.png" 640 1015 000000 "black band below the scaled frame"
expect_picture "$artifacts/scaled.png" 2 40 "the frame reaches the left edge"
expect_picture "$artifacts/scaled.png" 1277 985 "the frame reaches the bottom right"
kill -TERM "$pid"    # the desktop closing the window
expect_exit "$pid" 0 "closing the window exits with 0"
profiles=$(ls "$HOME/Documents/Tavlora/"*.pro 2>/dev/null | wc -l)
if [ "$profiles" -eq 2 ]; then
    echo "ok: the two built-in profiles were written to the documents folder"
else
    echo "FAIL: $profiles built-in profiles in $HOME/Documents/Tavlora" >&2
    FAILURES=$((FAILURES + 1))
fi

# With "window" the frame is shown 1:1 in the middle of the black screen, at (240, 212). The
# splash leads to the login screen after about six seconds; Escape there ends the program.
"$program" window &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
sleep 0.4
screenshot "$artifacts/windowed.png"
expect_pixel "$artifacts/windowed.png" 239 300 000000 "black left of the 1:1 frame"
expect_picture "$artifacts/windowed.png" 240 212 "the frame's top-left corner"
expect_picture "$artifacts/windowed.png" 1039 811 "the frame's bottom-right corner"
expect_pixel "$artifacts/windowed.png" 1040 811 000000 "black right of the 1:1 frame"
# The logo in the middle of the top: its letters are far from the sky's blue.
expect_picture "$artifacts/windowed.png" 640 300 "the splash picture"
sleep 6.5
screenshot "$artifacts/login.png"
x xdotool key Escape
expect_exit "$pid" 0 "Escape on the login screen ends the program with 0"

[ "$FAILURES" -eq 0 ]
