#!/usr/bin/env bash
# The settings screen in a real terminal: change the returns directory and the clock colour,
# page between the two pages, leave with Esc, quit, and find the new values in DEV85.OPT.
set -u
source "$(dirname "$0")/lib.bash"

start_program "$1" "$2"
wait_for "MAIN MENU" 30

type_text "4"
send_keys Enter
wait_for "Page 1 of 2: where the files are"
wait_for "Saved tax returns          Drive C"

# Program drive, program directory, returns drive, returns directory.
send_keys Tab Tab Tab
type_text '\RETURNS'
send_keys Tab
wait_for 'Directory  \RETURNS'

send_keys PageDown
wait_for "Page 2 of 2: colours"
send_keys Tab
type_text "3"
send_keys Tab
wait_for "Clock colour .................................  3"

send_keys PageUp
wait_for "Page 1 of 2"
wait_for 'Directory  \RETURNS'
send_keys PageDown
wait_for "Clock colour .................................  3"

send_keys Escape
wait_for "MAIN MENU"
wait_for "4   Change program settings"

type_text "q"
send_keys Enter
# The exit phase writes DEV85.OPT and the program ends.
options="$Q85_DIR/DEV85.OPT"
for ((i = 0; i < 300; i++)); do
    [ -f "$options" ] && [ "$(q85_tmux display-message -p -t "$Q85_SESSION" '#{pane_dead}')" = 1 ] && break
    sleep 0.1
done
[ -f "$options" ] || fail "DEV85.OPT was not written"
[ "$(q85_tmux display-message -p -t "$Q85_SESSION" '#{pane_dead}')" = 1 ] || fail "the program did not end"
grep -qx 'BC:\\RETURNS' "$options" || fail "the returns location is not in DEV85.OPT: $(cat -v "$options")"
grep -qx 'AC:' "$options" || fail "the program location changed: $(cat -v "$options")"
[ "$(grep '^F' "$options" | od -An -tx1 | tr -d ' \n')" = "46030a" ] ||
    fail "the clock colour is not 3 in DEV85.OPT: $(cat -v "$options")"
echo "settings screen: ok"
