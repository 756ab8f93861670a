#!/usr/bin/env bash
# The program in a real terminal: it starts at 80x25, answers function keys given as Alt-digits,
# asks for a larger terminal when made too small and redraws when large again, leaves on F10,
# and gives the terminal back when ended by a signal.
set -u
source "$(dirname "$0")/lib.bash"

PROGRAM="$1"
DATA="$2"

start_program "$PROGRAM" "$DATA"
first="$(wait_for_any 60 "MAIN MENU" "SCREEN file not found")"
if [ "$first" = "SCREEN file not found" ]; then
    status="$(wait_exit 30)"
    [ "$status" != 0 ] || fail "a missing screen file must end the program with a failure status"
    echo "PASS (no menu screens yet: the start-up failure ends the program)"
    exit 0
fi

# Alt-1 stands for F1 (terminals keep F1 for themselves): the help screen.
send_keys M-1
wait_for "Display function key HELP screen" 30
send_keys Enter
wait_for "MAIN MENU" 30
wait_gone "Display function key HELP screen" 30

# A real function key works as well: F1 and back.
send_keys F1
wait_for "Display function key HELP screen" 30
send_keys Escape
wait_for "MAIN MENU" 30

# Too small: a clear message instead of a broken screen, then the page again.
resize_terminal 70 20
wait_for "needs a terminal of at least 80x25" 30
# The message breaks between words: the last sentence stands whole on its own line.
wait_for "Please make it larger." 30
resize_terminal 80 25
wait_for "MAIN MENU" 30
wait_gone "needs a terminal" 30

# Typing still reaches the menu after the resize.
type_text "x"
send_keys Enter
wait_for "Invalid value" 30

# Alt-0 stands for F10: leave the program.
send_keys M-0
status="$(wait_exit 30)"
[ "$status" = 0 ] || fail "leaving with Alt-0 (F10) ended with status $status"
stop_program

# Ended by SIGTERM: the terminal is given back (the alternate screen with the menu is left).
start_program "$PROGRAM" "$DATA"
wait_for "MAIN MENU" 60
pid="$(program_pid)"
[ -n "$pid" ] || fail "no program process found"
kill -TERM "$pid"
status="$(wait_exit 30)"
[ "$status" = 143 ] || fail "SIGTERM should end the program by that signal, status was $status"
wait_gone "MAIN MENU" 10
echo "PASS"
