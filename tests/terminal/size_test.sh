#!/usr/bin/env bash
# The terminal's size is the one the terminal reports: LINES and COLUMNS left in the
# environment (here 24 rows) do not make an 80x25 terminal "too small".
set -u
source "$(dirname "$0")/lib.bash"

start_program "$1" "$2" LINES=24 COLUMNS=80
first="$(wait_for_any 60 "MAIN MENU" "needs a terminal")"
[ "$first" = "MAIN MENU" ] || fail "an 80x25 terminal was taken for the size LINES and COLUMNS give"
type_text "x"
send_keys Enter
wait_for "Invalid value" 30
echo "PASS"
