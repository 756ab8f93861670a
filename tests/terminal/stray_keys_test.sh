#!/usr/bin/env bash
# Escape sequences of keys and reports the program has no use for (keypad 5, F13-F24, the Menu
# key, focus and mouse reports, paste brackets) neither leave the main menu nor bring up the
# quit question in the form editor; a lone Esc still leaves.
set -u
source "$(dirname "$0")/lib.bash"

PROGRAM="$1"
DATA="$2"

# Each sequence as the terminal sends it, in hexadecimal.
STRAYS=(
    "1b 5b 45"                      # keypad 5: ESC [ E
    "1b 4f 45"                      # keypad 5 in application mode: ESC O E
    "1b 5b 47"                      # keypad 5 on the Linux console: ESC [ G
    "1b 5b 32 39 7e"                # the Menu key: ESC [ 29 ~
    "1b 5b 32 35 7e"                # F13 on rxvt and the console: ESC [ 25 ~
    "1b 5b 31 3b 32 50"             # F13 on xterm: ESC [ 1 ; 2 P
    "1b 5b 49"                      # focus in: ESC [ I
    "1b 5b 4f"                      # focus out: ESC [ O
    "1b 5b 4d 20 21 21"             # an X10 mouse report: ESC [ M and three bytes
    "1b 5b 3c 30 3b 31 30 3b 35 4d" # an SGR mouse press: ESC [ < 0 ; 10 ; 5 M
    "1b 5b 32 30 30 7e"             # bracketed paste begins: ESC [ 200 ~
    "1b 5b 32 30 31 7e"             # and ends: ESC [ 201 ~
)

send_strays() {
    local stray
    for stray in "${STRAYS[@]}"; do
        # shellcheck disable=SC2086
        send_keys -H $stray
    done
}

start_program "$PROGRAM" "$DATA"
wait_for "MAIN MENU" 60

# At the main menu: the sequences, then a choice that shows the menu is still reading keys.
send_strays
type_text "7"
send_keys Enter
wait_for "Invalid value" 30
[ -z "$(q85_tmux list-panes -t "$Q85_SESSION" -F '#{pane_dead}' | grep 1)" ] || fail "the program ended at the menu"

# In the form editor of a new return with something typed: no quit question, and the typing
# goes on where it was.
type_text "1"
send_keys Enter
wait_for "PAGE  1 of  7" 30
type_text "JOHN"
send_strays
type_text "Q"
wait_for "JOHNQ" 30
screen_dump | grep -q "OK to quit" && fail "a stray sequence brought up the quit question"

# A lone Esc is Esc: the quit question.
send_keys Escape
wait_for "OK to quit" 30
echo "PASS"
