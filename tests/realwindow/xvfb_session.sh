# Shared helpers of the real-window tests: a private Xvfb display, screenshots and pixel reads.
# Sourced by the *_test.sh scripts.

# Every command these tests use, with the Debian package that brings it
# (scripts/install-packages.sh installs them all).
for need in Xvfb:xvfb xdotool:xdotool import:imagemagick convert:imagemagick \
    identify:imagemagick compare:imagemagick timeout:coreutils; do
    if ! command -v "${need%%:*}" >/dev/null 2>&1; then
        echo "FAIL: the command ${need%%:*} is missing: install the package ${need#*:}" >&2
        exit 1
    fi
done

# The program under test gets no sound device and a home of its own (it keeps its profiles in
# the documents folder), removed with the X server when the test ends.
private_session() {
    export SDL_AUDIODRIVER=dummy
    # Only the test's X server: without it SDL would fall back to another video driver and the
    # program would run on, windowless, after the test gave up on it.
    export SDL_VIDEODRIVER=x11
    export HOME=$(mktemp -d)
    export XDG_CONFIG_HOME=$HOME/.config
    # A program still running when the test ends goes with it.
    trap 'kill $(jobs -p) 2>/dev/null; stop_xvfb; rm -rf "$HOME"' EXIT
}

start_xvfb() {  # start_xvfb WIDTHxHEIGHT
    local size=$1 display server
    for server in 1 2 3 4 5; do
        for attempt in $(seq 1 50); do
            display=$((200 + RANDOM % 700))
            [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
        done
        # Only the server's built-in fonts: nothing of the program may need the X core fonts,
        # which a fresh machine does not have.
        Xvfb ":$display" -screen 0 "${size}x24" -fp built-ins -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$display"
        for attempt in $(seq 1 200); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            # The display answers, and it is this test's server (another test may have taken
            # the same number a moment earlier).
            if timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 &&
                [ "$(tr -d ' ' <"/tmp/.X$display-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
                return 0
            fi
            sleep 0.1
        done
        stop_xvfb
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

# Where the 800x600 frame is on the screen: its top left and its scale in thousandths. The
# tests set these; the default is the 1:1 frame on a 1280x1024 screen.
FRAME_X=240
FRAME_Y=212
FRAME_SCALE=1000
screen_x() { echo $((FRAME_X + $1 * FRAME_SCALE / 1000)); }
screen_y() { echo $((FRAME_Y + $1 * FRAME_SCALE / 1000)); }

# Questions and notices are drawn in the frame: a panel in the middle (x 160 to 640, y 170 to
# 430) with the message on a cream sheet and the buttons along the bottom, "Yes" left of "No".
# The sheet is far brighter than any screen dimmed under the panel, so a light pixel at its
# right end, where no text reaches, tells that the panel is up.
question_shown() {  # question_shown FILE
    local rgb
    rgb=$(pixel "$1" "$(screen_x 608)" "$(screen_y 290)")
    [ $((16#${rgb:0:2})) -ge 232 ] && [ $((16#${rgb:2:2})) -ge 232 ] && [ $((16#${rgb:4:2})) -ge 220 ]
}

wait_for_question() {  # wait_for_question FILE: takes screenshots until the panel is up (10 s)
    for attempt in $(seq 1 40); do
        screenshot "$1"
        question_shown "$1" && return 0
        sleep 0.25
    done
    return 1
}

answer_question() {  # answer_question yes|no|ok FILE: clicks the button once the panel is up
    local fx
    wait_for_question "$2" || return 1
    case $1 in
        yes) fx=324 ;;
        no) fx=476 ;;
        *) fx=400 ;;
    esac
    x xdotool mousemove "$(screen_x $fx)" "$(screen_y 379)" click 1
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

fail() {  # fail WHAT
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}

# The training games under test: started from the splash straight into the game with
# "window debug" (the 1:1 frame on a 1280x1024 screen), the overlay's line written to standard
# error whenever it changes. Each line starts with the trial's state.
start_game() {  # start_game SCREEN_ID LOG [OPTION...]: sets GAME_PID
    local id=$1 log=$2 attempt
    shift 2
    # A display that answered the test can still refuse the program's first connection on a
    # loaded machine; the program then ends at once, and a fresh server is tried once more.
    for attempt in 1 2; do
        start_xvfb 1280x1024 || return 1
        TAVLORA_START_SCREEN=$id "$PROGRAM" window debug "$@" 2>"$log" &
        GAME_PID=$!
        if wait_for_window "$GAME_PID"; then
            sleep 1
            x xdotool key i
            return 0
        fi
        echo "no window (attempt $attempt): $(head -c 300 "$log")" >&2
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        stop_xvfb
    done
    echo "FAIL: no window" >&2
    return 1
}

wait_for_state() {  # wait_for_state LOG STATE: the last line for the state (30 s at most)
    local line
    for attempt in $(seq 1 300); do
        line=$(grep "^tavlora debug: $2:" "$1" | tail -n 1)
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
    done
    return 1
}

click_frame() {  # click_frame X Y: a click at a point of the 800x600 frame
    x xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}

sequence_of() {  # sequence_of LINE: the ids between the parentheses at the end, one a line
    echo "$1" | sed 's/.*(\(.*\))$/\1/' | tr ',' '\n'
}

# One trial through the debug line, with screenshots in ARTIFACTS: idle, presenting, answering
# (once the answer phase has opened), correct. ANSWER is a function that gets the Answering
# line and clicks the answer.
play_one_trial() {  # play_one_trial LOG ARTIFACTS ANSWER
    local log=$1 artifacts=$2 answer=$3 line
    wait_for_state "$log" Idle >/dev/null || { fail "the game did not open (no Idle line)"; return 1; }
    sleep 0.3
    screenshot "$artifacts/idle.png"
    expect_picture "$artifacts/idle.png" "$(screen_x 400)" "$(screen_y 450)" "the game's picture fills the frame"
    click_frame 46 547  # the start button
    wait_for_state "$log" Presenting >/dev/null || { fail "no presentation"; return 1; }
    sleep 2
    screenshot "$artifacts/presenting.png"
    line=$(wait_for_state "$log" Answering) || { fail "no answer phase"; return 1; }
    echo "answer phase: $line"
    sleep 1
    screenshot "$artifacts/answering.png"
    "$answer" "$line"
    if wait_for_state "$log" Correct >/dev/null; then
        echo "ok: the trial was answered right"
    else
        fail "the trial was not judged correct"
    fi
    screenshot "$artifacts/correct.png"
}

click_objects() {  # click_objects LOG LINE: clicks the ids of the line's sequence where the
    # game put them (its "objects:" line of the answer phase), 0.5 s apart
    local objects id place
    objects=$(grep "^tavlora debug: objects:" "$1" | tail -n 1)
    for id in $(sequence_of "$2"); do
        place=$(echo "$objects" | tr ' ' '\n' | grep "^$id@" | head -n 1)
        place=${place#*@}
        [ -n "$place" ] || { fail "object $id has no place in '$objects'"; return 1; }
        click_frame "${place%,*}" "${place#*,}"
        sleep 0.5
    done
}
