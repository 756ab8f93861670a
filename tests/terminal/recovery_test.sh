#!/usr/bin/env bash
# The recovery copy in a real terminal: a new return typed, kept after the spacing and the
# program killed with SIGKILL, then offered at the next start and saved; a hang-up in the
# middle of typing, with a second program started while the question is asked.
set -u
source "$(dirname "$0")/lib.bash"

PROGRAM="$1"
COPY=""

# wait_file PATH [SECONDS=30]: until the file is there.
wait_file() {
    local limit="${2:-30}"
    for ((i = 0; i <= limit * 5; i++)); do
        [ -e "$1" ] && return 0
        sleep 0.2
    done
    fail "$1 did not appear within ${limit}s"
}

open_new_return() {
    wait_for "MAIN MENU" 30
    type_text "1"
    send_keys Enter
    wait_for "Your first name"
}

# ---- Killed outright after the spacing: the question at the next start, Y, and a save. ----
start_program "$1" "$2"
COPY="$Q85_DIR/TEMP!.RCV"
open_new_return
type_text "JOHN"
send_keys Tab
send_keys PageDown
wait_for "PAGE  2 of  7"
type_text "20000"
send_keys Tab
wait_for "20000.00"
wait_file "$COPY"
kill -9 "$(program_pid)"
[ "$(wait_exit 30)" = 137 ] || fail "the program was not killed"

start_again "$PROGRAM"
wait_for "Recover the return that was not saved (Y/N)?" 30
wait_for "new return"
type_text "Y"
wait_for "JOHN"
send_keys PageDown
wait_for "20000.00"
[[ "$(screen_dump | sed -n 24p)" =~ TAX\ =\ +2858\ +BALANCE\ DUE\ =\ +2858 ]] ||
    fail "the recovered return shows other totals: $(screen_dump | sed -n 24p)"
send_keys F2
wait_for "SAVE TAX RETURN"
type_text "WAGES"
send_keys F2
wait_gone "SAVE TAX RETURN"
[ -f "$Q85_DIR/WAGES.R85" ] || fail "the recovered return was not saved"
[ ! -e "$COPY" ] || fail "the recovery copy stayed after the save"
send_keys F10
wait_for "MAIN MENU"
send_keys F10
[ "$(wait_exit 30)" = 0 ] || fail "the program did not leave cleanly"
[ ! -e "$COPY" ] || fail "an orderly quit left a recovery copy"

# ---- A hang-up while a value is still being typed: it comes back. ----
start_again "$PROGRAM"
open_new_return
type_text "MARY"
send_keys Tab
send_keys PageDown
wait_for "PAGE  2 of  7"
type_text "30000"
wait_for "30000"
kill -HUP "$(program_pid)"
[ "$(wait_exit 30)" = 129 ] || fail "the hang-up did not end the program by its signal"
[ -f "$COPY" ] || fail "the hang-up wrote no recovery copy"
kept="$(md5sum < "$COPY")"

start_again "$PROGRAM"
wait_for "Recover the return that was not saved (Y/N)?" 30

# A second program while the first asks: no question there, the copy untouched.
start_second "$PROGRAM"
second_waits_for "MAIN MENU"
[[ "$(second_screen)" == *"Recover the return"* ]] && fail "the second program asked about the first one's copy"
second_type "1"
second_keys Enter
second_waits_for "Unable to allocate work file"
second_exit
[ "$(md5sum < "$COPY")" = "$kept" ] || fail "the second program changed the recovery copy"

wait_for "Recover the return that was not saved (Y/N)?"
type_text "Y"
wait_for "MARY"
send_keys PageDown
wait_for "30000.00"
echo "recovery copy: ok"
