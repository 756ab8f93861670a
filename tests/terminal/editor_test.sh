#!/usr/bin/env bash
# The form editor in a real terminal: a new return, a name (with accented letters) and wages typed, Supp into a W-2
# worksheet and back, the forms list and back, then F10 and the quit question, and Esc typed
# at once with the answer.
set -u
source "$(dirname "$0")/lib.bash"

start_program "$1" "$2"
wait_for "MAIN MENU" 30

type_text "1"
send_keys Enter
wait_for "FORM 1040"
wait_for "PAGE  1 of  7"

# A letter of the PC's character set is stored as typed; one it lacks (the euro sign) is
# refused with a beep, and the next letter still lands.
type_text "JOHN É€Ñ"
send_keys Tab
type_text "SMITH"
send_keys Tab
wait_for "JOHN ÉÑ"
wait_for "SMITH"

# Page 2 starts at line 7a, the taxpayer's wages.
send_keys PageDown
wait_for "PAGE  2 of  7"
send_keys F6
wait_for "W-2 INCOME"
wait_for "Whose W-2"
type_text "1"
type_text "ACME TOOLS"
send_keys Tab
type_text "20000"
send_keys Tab
wait_for "20000.00"

send_keys F10
wait_for "FORM 1040"
wait_for "PAGE  2 of  7"
wait_for "Wages, salaries, tips: yours"
# The supported line carries the worksheet's wages and its marker.
wait_for "*      20000.00"

send_keys F8
wait_for "FORMS IN THIS TAX RETURN"
wait_for "W-2 INCOME"
wait_for "ACME TOOLS"
send_keys F10
wait_for "FORM 1040"
wait_for "PAGE  2 of  7"

send_keys F10
wait_for "OK to quit w/o saving return (Y/N)? ==>"
type_text "N"
send_keys Enter
wait_gone "OK to quit w/o saving return" 20
wait_for "PAGE  2 of  7"

send_keys F10
wait_for "OK to quit w/o saving return (Y/N)? ==>"
type_text "Y"
wait_for "MAIN MENU"

# Esc and a key typed at once (or pasted) are two keys: Esc asks the question, y answers it.
type_text "1"
send_keys Enter
wait_for "PAGE  1 of  7"
type_text $'\033y'
first="$(wait_for_any 30 "OK to quit w/o saving return" "MAIN MENU")"
[ "$first" = "MAIN MENU" ] || send_keys Enter
wait_for "MAIN MENU"

type_text "q"
send_keys Enter
status="$(wait_exit 30)"
[ "$status" = 0 ] || fail "the program ended with status $status"
[ ! -e "$Q85_DIR/TEMP!.S85" ] || fail "the work file was left behind"
echo "form editor: ok"
