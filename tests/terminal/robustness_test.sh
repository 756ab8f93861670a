#!/usr/bin/env bash
# The program in a real terminal under rough handling: made too small and large again inside
# a return, a second copy started in the same folder while the first holds the work file,
# ended by a hang-up and by SIGTERM. Each time the terminal's modes come back as they were,
# and an orderly exit removes the work file, but only the program holding it does.
set -u
source "$(dirname "$0")/lib.bash"

PROGRAM="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
DATA="$2"
MODES=""

# Like start_program, and the pane's terminal modes are noted before and after the run.
start_noting_modes() {
    start_program "$PROGRAM" "$DATA"
    q85_tmux kill-server >/dev/null 2>&1 || true
    MODES="$(mktemp -d "${TMPDIR:-/tmp}/q85-modes-XXXXXX")"
    q85_tmux new-session -d -s "$Q85_SESSION" -x 80 -y 25 \
        "cd $(printf '%q' "$Q85_DIR") && stty -g > $MODES/before; env TERM=xterm-256color LANG=C.UTF-8 LC_CTYPE=C.UTF-8 $(printf '%q' "$PROGRAM"); echo \$? > $MODES/status; stty -g > $MODES/after; mv $MODES/status $(printf '%q' "$Q85_STATUS"); sleep 600" ||
        fail "tmux could not start the program"
    q85_tmux set-option -t "$Q85_SESSION" status off >/dev/null
}

modes_restored() {
    for _ in $(seq 50); do [ -s "$MODES/after" ] && break; sleep 0.1; done
    [ -s "$MODES/after" ] || fail "the terminal modes after the run were not noted"
    [ "$(cat "$MODES/before")" = "$(cat "$MODES/after")" ] ||
        fail "the terminal was not given back: modes $(cat "$MODES/after") instead of $(cat "$MODES/before")"
    rm -rf "$MODES"
}

open_new_return() {
    wait_for "MAIN MENU" 60
    type_text "1"
    send_keys Enter
    wait_for "Your first name" 30
}

# ---- Too small inside a return, and large again: the page comes back and takes keys. ----
start_noting_modes
open_new_return
resize_terminal 60 20
wait_for "needs a terminal of at least 80x25" 30
resize_terminal 79 25
wait_for "needs a terminal of at least 80x25" 30
resize_terminal 80 25
wait_for "Your first name" 30
wait_gone "needs a terminal" 30
type_text "JOHN"
wait_for "JOHN" 30

# ---- A second program in the same folder while the first holds the work file. ----
[ -f "$Q85_DIR/TEMP!.S85" ] || fail "the first program has no work file"
held="$(md5sum < "$Q85_DIR/TEMP!.S85")"
start_second "$PROGRAM"
second_waits_for "MAIN MENU"
second_type "1"
second_keys Enter
second_waits_for "Unable to allocate work file"
[[ "$(second_screen)" == *"Your first name"* ]] && fail "the second program opened a return on the work file in use"
[ "$(md5sum < "$Q85_DIR/TEMP!.S85")" = "$held" ] || fail "the second program changed the first one's work file"
second_exit
[ -f "$Q85_DIR/TEMP!.S85" ] || fail "the second program's exit deleted the first one's work file"
[ "$(md5sum < "$Q85_DIR/TEMP!.S85")" = "$held" ] || fail "the second program's exit changed the first one's work file"

# The first goes on as before and, leaving in order, removes its work file.
send_keys F10
if [ "$(wait_for_any 30 "OK to quit" "MAIN MENU")" = "OK to quit" ]; then
    type_text "Y"
fi
wait_for "MAIN MENU" 30
send_keys F10
status="$(wait_exit 30)"
[ "$status" = 0 ] || fail "leaving with F10 ended with status $status"
[ ! -e "$Q85_DIR/TEMP!.S85" ] || fail "an orderly exit left the work file behind"
modes_restored
stop_program

# ---- Hang-up and SIGTERM inside a return: ended by the signal, the terminal given back. ----
for signal in HUP TERM; do
    start_noting_modes
    open_new_return
    pid="$(program_pid)"
    [ -n "$pid" ] || fail "no program process found"
    kill "-$signal" "$pid"
    status="$(wait_exit 30)"
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" = "$expected" ] || fail "SIG$signal should end the program by that signal, status was $status"
    modes_restored
    stop_program
done
echo "robustness: ok"
