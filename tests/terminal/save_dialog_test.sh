#!/usr/bin/env bash
# Typing past the end of the Save dialog's description in a real terminal: the description
# keeps its first 25 characters, nothing is saved and nothing reaches the Form 1040 until
# Enter is pressed, and the file then holds the dialog's text and no more.
set -u
source "$(dirname "$0")/lib.bash"

status_line() { screen_dump | sed -n 24p; }
# Ins shows "INS" on the status line once every key typed before it has been taken.
keys_taken() {
    send_keys IC
    for _ in $(seq 150); do [[ "$(status_line)" == *INS* ]] && break; sleep 0.2; done
    [[ "$(status_line)" == *INS* ]] || fail "the program did not take the keys: $(status_line)"
    send_keys IC
    for _ in $(seq 150); do [[ "$(status_line)" != *INS* ]] && return 0; sleep 0.2; done
    fail "insert mode did not go off"
}

start_program "$1" "$2"
wait_for "MAIN MENU" 30
type_text "1"
send_keys Enter
wait_for "Your first name"

send_keys F2
wait_for "SAVE TAX RETURN"
type_text "SMITH85"
send_keys Tab
type_text "A DESCRIPTION WELL OVER TWENTY-FIVE LETTERS"
keys_taken
wait_for "A DESCRIPTION WELL OVER T"
[ -e "$Q85_DIR/SMITH85.R85" ] && fail "the return was saved before Enter"
[[ "$(screen_dump)" == *"SAVE TAX RETURN"* ]] || fail "the dialog closed by itself"
[[ "$(screen_dump)" == *LETTERS* ]] && fail "the typing went past the description"

send_keys Enter
wait_gone "SAVE TAX RETURN"
for _ in $(seq 150); do [ -s "$Q85_DIR/SMITH85.R85" ] && break; sleep 0.2; done
[ -s "$Q85_DIR/SMITH85.R85" ] || fail "Enter did not save the return"
wait_for "Your first name"
screen="$(screen_dump)"
[[ "$screen" == *WENTY* || "$screen" == *LETTERS* ]] && fail "the description's tail reached the Form 1040: $screen"
grep -q "A DESCRIPTION WELL OVER T" "$Q85_DIR/SMITH85.R85" || fail "the file lacks the description"
grep -q "WENTY\|LETTERS" "$Q85_DIR/SMITH85.R85" && fail "the file holds the description's tail"

send_keys F10
wait_for "MAIN MENU"
type_text "q"
send_keys Enter
[ "$(wait_exit 30)" = 0 ] || fail "the program did not end normally"
echo "save dialog: ok"
