#!/usr/bin/env bash
# Saving and loading in a real terminal: a new return with wages, saved with F2 under a
# name and a description, left to the menu, listed and loaded with choice 2, and shown with
# the totals line it was saved with.
set -u
source "$(dirname "$0")/lib.bash"

totals_line() { screen_dump | sed -n 24p | cut -c1-53; }

start_program "$1" "$2"
wait_for "MAIN MENU" 30

type_text "1"
send_keys Enter
wait_for "Your first name"
send_keys PageDown
type_text "20000"
send_keys F4
wait_for "TAX ="
saved_totals="$(totals_line)"
# A single filer with wages of 20000 owes 2858 under the 1985 rate schedule, nothing withheld.
[[ "$saved_totals" =~ TAX\ =\ +2858\ +BALANCE\ DUE\ =\ +2858 ]] ||
    fail "wrong tax on wages of 20000: $saved_totals"

send_keys F2
wait_for "SAVE TAX RETURN"
type_text "WAGES"
send_keys Tab
type_text "TWENTY THOUSAND"
send_keys F2
wait_gone "SAVE TAX RETURN"
[ -f "$Q85_DIR/WAGES.R85" ] || fail "WAGES.R85 was not written"

# Saved, so the editor leaves without the quit question.
send_keys F10
wait_for "MAIN MENU"

type_text "2"
send_keys Enter
wait_for "LOAD A SAVED TAX RETURN"
wait_for "TWENTY THOUSAND"
type_text "Y"
send_keys F2
wait_for "TAX ="
loaded_totals="$(totals_line)"
[ "$loaded_totals" = "$saved_totals" ] ||
    fail "totals after loading differ: '$loaded_totals' instead of '$saved_totals'"

send_keys F10
case "$(wait_for_any 10 "MAIN MENU" "OK to quit")" in
    "OK to quit"*)
        send_keys F9
        wait_for "MAIN MENU"
        ;;
esac
type_text "q"
send_keys Enter
status="$(wait_exit 30)"
[ "$status" = 0 ] || fail "the program ended with status $status"
[ ! -e "$Q85_DIR/TEMP!.S85" ] || fail "the work file was left behind"
echo "save and load: ok"
