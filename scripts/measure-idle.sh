#!/usr/bin/env bash
# What the real program costs while a child looks at a screen: it runs under Xvfb (1280x1024,
# no window manager) on the login screen, in House before a round starts and in the reward game
# with the ball in play, scaled to the screen and 1:1 ("window"), and prints for each its share
# of one processor core over 10 seconds, the X server's share, the resident memory and the
# time from starting the program to its first frame. The first row is the reference measured in
# the same run: bench/idle_floor, which only polls the window's events and sleeps 10 ms a pass
# as Tavlora's loop does, drawing nothing; idle figures are best read against it, because a
# shared machine moves them all. Processor time is read from each
# thread's scheduler statistics (nanoseconds on the processor): the tick counts of
# /proc/PID/stat charge a whole 10 ms tick to a program that wakes every 10 ms and happens to
# run at the tick, which here doubled the figures.
#
#     scripts/measure-idle.sh [build/tavlora] [seconds]
set -u
program=${1:-build/tavlora}
seconds=${2:-10}
floor=$(dirname "$program")/bench/tavlora_idle_floor
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/realwindow/xvfb_session.sh"
private_session
cpu_ns() {  # cpu_ns PID: nanoseconds on the processor, all threads
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%d", sum}'
}

measure() {  # measure NAME SCREEN MODE...
    local name=$1 screen=$2 log pid started first before xbefore after xafter rss
    shift 2
    log=$(mktemp)
    started=$(date +%s%3N)
    TAVLORA_START_SCREEN=$screen "$program" "$@" debug 2>"$log" &
    pid=$!
    wait_for_window "$pid" || { echo "$name: no window" >&2; return; }
    sleep 2
    if [ "$screen" = 10 ]; then
        x xdotool mousemove "$(screen_x 400)" "$(screen_y 300)" click 1
    fi
    sleep 1
    before=$(cpu_ns "$pid")
    xbefore=$(cpu_ns "$XVFB_PID")
    for second in $(seq 1 "$seconds"); do
        # In the reward game a spare ball (F1) and a click keep the ball in play.
        if [ "$screen" = 10 ]; then
            x xdotool key F1 click 1
        fi
        sleep 1
    done
    after=$(cpu_ns "$pid")
    xafter=$(cpu_ns "$XVFB_PID")
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    first=$(sed -n 's/^tavlora debug: first frame at \([0-9]*\) ms$/\1/p' "$log" | head -n 1)
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    rm -f "$log"
    awk -v n="$name" -v p="$((after - before))" -v xs="$((xafter - xbefore))" \
        -v s="$seconds" -v r="$rss" -v f="$((${first:-0} - started))" \
        'BEGIN { printf "| %-28s | %6.2f %% | %6.2f %% | %5.1f MB | %4d ms |\n",
                 n, 100 * p / 1e9 / s, 100 * xs / 1e9 / s, r / 1024, f }'
}

start_xvfb 1280x1024 || exit 1
echo "| screen | program CPU | X server CPU | RSS | first frame |"
echo "|---|---|---|---|---|"
if [ -x "$floor" ]; then
    "$floor" &
    pid=$!
    sleep 3
    before=$(cpu_ns "$pid")
    sleep "$seconds"
    after=$(cpu_ns "$pid")
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    awk -v p="$((after - before))" -v s="$seconds" -v r="$rss" \
        'BEGIN { printf "| %-28s | %6.2f %% |        | %5.1f MB |         |\n",
                 "reference: polling only", 100 * p / 1e9 / s, r / 1024 }'
fi
for mode in scaled window; do
    args=()
    [ "$mode" = window ] && args=(window)
    measure "login, $mode" 11 "${args[@]}"
    measure "House idle, $mode" 2 "${args[@]}"
    measure "reward game in play, $mode" 10 "${args[@]}"
done
