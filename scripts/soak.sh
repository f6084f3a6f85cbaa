#!/usr/bin/env bash
# The soak run: the real program, built with AddressSanitizer (which finds leaks at exit),
# under Xvfb, driven through whole trainings for DURATION seconds as a child would go through
# them: a new profile made on its screen, then day after day all nine games from the day menu
# (each round counted right with the debug key, so a day takes about a minute), the results
# and the reward game on the first day of each child (the reward comes once a calendar day),
# and the next training day (the menu's debug key); after the last day the next child's
# profile. The program's RSS is sampled every minute. At the end the program is
# closed and the leaks it reports are counted.
#
#   scripts/soak.sh PROGRAM DURATION [ARTIFACTS]
#
# Exits non-zero on a leak, a crash or a hang (no new step of a game for 60 s).
set -u
program=$1
duration=$2
artifacts=${3:-$(dirname "$program")/soak-artifacts}
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/realwindow/xvfb_session.sh"
mkdir -p "$artifacts"
# The program works in its data folder: every path it is given is absolute.
artifacts=$(cd "$artifacts" && pwd)
FAILURES=0
private_session
log=$artifacts/program.log
data=$(dirname "$program")/share/tavlora
[ -d "$data" ] || data=$TAVLORA_DATA
export TAVLORA_DATA=$data
# A small quarantine, so that the RSS shows what the program holds, not what ASan keeps back.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=8:log_path=$artifacts/asan
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0
rm -f "$artifacts"/asan.*

rss() { ps -o rss= -p "$1" 2>/dev/null | tr -d ' '; }
alive() { kill -0 "$pid" 2>/dev/null; }
click_at() { x xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1; sleep "${3:-0.6}"; }
# Waits until the log has more lines of the state than before; fails after 60 s (a hang).
wait_for_new() {  # wait_for_new STATE COUNT_BEFORE
    for attempt in $(seq 1 600); do
        alive || return 2
        [ "$(grep -c "^tavlora debug: $1:" "$log")" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
panel_origin() {
    local size
    size=$(x identify -format '%w %h' "$data/$1")
    echo "$((400 - ${size% *} / 2)) $((300 - ${size#* } / 2))"
}

start_xvfb 1280x1024 || exit 1
"$program" window debug 2>"$log" &
pid=$!
wait_for_window "$pid" || { echo "FAIL: no window" >&2; exit 1; }
sleep 2
read -r wx wy < <(panel_origin gfx/login/window.png)
read -r bx by < <(panel_origin gfx/newprofile/background.png)
start_rss=$(rss "$pid")
echo "RSS at the start: $start_rss KB"
started=$(date +%s)
next_sample=$((started + 60))
children=0 days=0 hang=""

new_child() {
    children=$((children + 1))
    click_at $((wx + 309 + 27)) $((wy + 20 + 69 + 27))   # new profile
    x xdotool type --delay 40 "Soak$children"
    click_at $((bx + 330 + 27)) $((by + 230 + 27)) 1     # OK: back on the login, selected
    click_at $((wx + 309 + 27)) $((wy + 20 + 27)) 1.5    # start
}
play_game() {  # play_game K: the k-th game button (0..8), every round counted right
    local before started_before rounds attempt
    before=$(grep -c "^tavlora debug: GameOver:" "$log")
    started_before=$(grep -c "^tavlora debug: Idle: .*Omgång: 1 /" "$log")
    # The menu comes back once the end music of the last game is over: the button is pressed
    # until the game has started (its overlay, switched on with I, says round 1).
    for attempt in $(seq 1 20); do
        click_at $((90 + (210 * ($1 % 3)) + 85)) $((30 + (175 * ($1 / 3)) + 82)) 1
        x xdotool key i
        sleep 0.4
        [ "$(grep -c "^tavlora debug: Idle: .*Omgång: 1 /" "$log")" -gt "$started_before" ] && break
        x xdotool key i    # that was the menu: its overlay off again
        alive || return 1
    done
    [ "$attempt" -lt 20 ] || { hang="game $1 of day $days did not start"; return 1; }
    rounds=$(grep "^tavlora debug: Idle:" "$log" | tail -n 1 | sed 's/.*Omgång: [0-9]* \/ \([0-9]*\).*/\1/')
    for r in $(seq 1 "${rounds:-10}"); do
        x xdotool key KP_Add
        sleep 0.15
    done
    wait_for_new GameOver "$before" || { hang="game $1 of day $days"; return 1; }
}
# Waits until the day menu is back (its overlay, switched on and off with I, has no rounds).
wait_for_menu() {
    local before attempt
    for attempt in $(seq 1 40); do
        before=$(grep -c "^tavlora debug: Idle: .*Omgång: 0 / 0" "$log")
        x xdotool key i
        sleep 0.4
        x xdotool key i
        [ "$(grep -c "^tavlora debug: Idle: .*Omgång: 0 / 0" "$log")" -gt "$before" ] && return 0
        alive || return 1
        sleep 0.3
    done
    return 1
}
reward() {
    wait_for_menu || { hang="the menu did not come back on day $days"; return 1; }
    click_at 740 550 1.5   # the reward box: the results
    if [ "$days" = 0 ]; then screenshot "$artifacts/results.png"; fi
    click_at 754 554 2     # the reward game
    if [ "$days" = 0 ]; then screenshot "$artifacts/reward.png"; fi
    x xdotool mousemove "$(screen_x 400)" "$(screen_y 300)" click 1
    sleep 2
    x xdotool key Escape   # the child leaves the reward game, asked and answering yes
    answer_question yes "$artifacts/question.png" || echo "no question over the reward game" >&2
    sleep 1.5
    if [ "$days" = 0 ]; then screenshot "$artifacts/after-reward.png"; fi
    return 0
}

new_child
while alive && [ $(($(date +%s) - started)) -lt "$duration" ]; do
    for k in 0 1 2 3 4 5 6 7 8; do
        play_game "$k" || break 2
        [ $(($(date +%s) - started)) -lt "$duration" ] || break 2
    done
    # The reward is offered once a calendar day: on the first day of each child's training
    # (the later days of the run are moved on with the debug key within the same date).
    if [ $((days % 25)) -eq 0 ]; then
        reward || break
    else
        wait_for_menu || { hang="the menu did not come back on day $days"; break; }
    fi
    days=$((days + 1))
    if [ $((days % 25)) -eq 0 ]; then
        x xdotool key Escape    # the training is over: back to the login for the next child
        sleep 1
        new_child
    else
        x xdotool mousemove "$(screen_x 780)" "$(screen_y 300)"
        x xdotool key KP_Add    # the next training day
        sleep 0.5
    fi
    if [ "$(date +%s)" -ge "$next_sample" ]; then
        echo "RSS after $(( ($(date +%s) - started) / 60 )) min: $(rss "$pid") KB ($days days)"
        next_sample=$((next_sample + 60))
    fi
done

end_rss=$(rss "$pid")
echo "RSS at the end: ${end_rss:-gone} KB after $days days, $children profiles, $(( $(date +%s) - started )) s"
screenshot "$artifacts/end.png"
if [ -n "$hang" ]; then
    fail "no progress for 60 s ($hang)"
fi
if ! alive; then
    fail "the program ended by itself (a crash?): $(tail -n 5 "$log")"
fi
kill -TERM "$pid" 2>/dev/null
code=0
for attempt in $(seq 1 300); do alive || break; sleep 0.1; done
alive && { kill -KILL "$pid"; fail "the program did not end when asked (a hang)"; }
wait "$pid" || code=$?
[ "$code" = 0 ] || fail "exit code $code"
leaks=$(cat "$artifacts"/asan.* 2>/dev/null | grep -c "^Direct leak\|^Indirect leak")
errors=$(cat "$artifacts"/asan.* 2>/dev/null | grep -c "ERROR: AddressSanitizer")
echo "leaks found: $leaks, memory errors: $errors"
[ "$leaks" = 0 ] || { fail "leaks"; cat "$artifacts"/asan.* | head -n 60 >&2; }
[ "$errors" = 0 ] || { fail "memory errors"; cat "$artifacts"/asan.* | head -n 60 >&2; }
[ "$FAILURES" -eq 0 ]
