# Shared helpers of the real-window tests: a private Xvfb display, screenshots and pixel reads.
# Sourced by the *_test.sh scripts.

# The program under test gets no sound device and a home of its own (it keeps its profiles in
# the documents folder), removed with the X server when the test ends.
private_session() {
    export SDL_AUDIODRIVER=dummy
    export HOME=$(mktemp -d)
    export XDG_CONFIG_HOME=$HOME/.config
    trap 'stop_xvfb; rm -rf "$HOME"' EXIT
}

start_xvfb() {  # start_xvfb WIDTHxHEIGHT
    local size=$1 display
    for attempt in $(seq 1 50); do
        display=$((200 + RANDOM % 700))
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
    done
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$display"
    for attempt in $(seq 1 200); do
        timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    return 1
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null || true
}

# Every call that talks to the X server has a time limit, so a busy machine makes a test
# fail with a message instead of hanging.
x() {
    timeout 20 "$@"
}

wait_for_window() {  # wait_for_window PID: until the program's window is mapped (30 s at most)
    local pid=$1
    for attempt in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || return 1
        x xdotool search --onlyvisible --name '^Tavlora$' >/dev/null 2>&1 && { sleep 0.5; return 0; }
        sleep 0.1
    done
    return 1
}

screenshot() {  # screenshot FILE
    x import -window root "$1"
}

pixel() {  # pixel FILE X Y -> RRGGBB
    x convert "$1" -format "%[hex:p{$2,$3}]" info:
}

expect_pixel() {  # expect_pixel FILE X Y RRGGBB WHAT
    local actual
    actual=$(pixel "$1" "$2" "$3")
    if [ "$actual" != "$4" ]; then
        echo "FAIL: $5: pixel ($2,$3) is $actual, expected $4 ($1)" >&2
        FAILURES=$((FAILURES + 1))
    else
        echo "ok: $5"
    fi
}

answer_message_box() {  # answer_message_box yes|no: clicks a button of the program's question
    local x y w h attempt
    for attempt in $(seq 1 100); do
        read -r x y w h < <(x xwininfo -root -tree |
            awk '/"Tavlora"/ && $0 !~ /"tavlora"/ {split($(NF-1), g, /[x+]/); print g[3], g[4], g[1], g[2]}' |
            head -n 1)
        [ -n "${x:-}" ] && break
        sleep 0.1
    done
    [ -n "${x:-}" ] || return 1
    # The question's two buttons stand side by side in the middle: "No" left, "Yes" right.
    if [ "$1" = yes ]; then
        x xdotool mousemove $((x + w / 2 + 45)) $((y + h * 73 / 100)) click 1
    else
        x xdotool mousemove $((x + w / 2 - 46)) $((y + h * 73 / 100)) click 1
    fi
    # Without a window manager the keyboard focus goes nowhere when the question closes.
    sleep 0.3
    x xdotool search --class tavlora windowfocus 2>/dev/null
    return 0
}

expect_picture() {  # expect_picture FILE X Y WHAT: the pixel belongs to the frame, not the black
    local actual
    actual=$(pixel "$1" "$2" "$3")
    if [ "$actual" = 000000 ]; then
        echo "FAIL: $4: pixel ($2,$3) is black ($1)" >&2
        FAILURES=$((FAILURES + 1))
    else
        echo "ok: $4"
    fi
}

expect_exit() {  # expect_exit PID CODE WHAT: the program ends by itself within 20 s
    local code=0
    for attempt in $(seq 1 200); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null && echo "the program did not end; killed" >&2
    wait "$1" || code=$?
    if [ "$code" != "$2" ]; then
        echo "FAIL: $3: exit code $code, expected $2" >&2
        FAILURES=$((FAILURES + 1))
    else
        echo "ok: $3"
    fi
}
