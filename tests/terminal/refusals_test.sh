#!/usr/bin/env bash
# Where the program cannot run it says why and ends with status 1: a terminal it does not know,
# one that cannot move the cursor (TERM=dumb), no terminal at all, and no terminal with both
# outputs going to pipes whose readers have gone.
set -u
source "$(dirname "$0")/lib.bash"

PROGRAM="$1"
DATA="$2"

# A terminal of its own for each (script gives one), so that only the TERM named is tried.
for term in dumb no-such-terminal-q85; do
    # (A program that took the terminal would wait for keys: the time limit ends it.)
    output="$(TERM=$term timeout 20 script -qec "$(printf '%q' "$PROGRAM")" /dev/null </dev/null)"
    status=$?
    [[ "$output" == *"Quillon 85 cannot use this terminal (TERM=$term)."* ]] || fail "TERM=$term: $output"
    [ "$status" = 1 ] || fail "TERM=$term ended with status $status"
done

# The refused terminal keeps the modes it had.
modes="$(TERM=dumb timeout 20 script -qec "stty -g; $(printf '%q' "$PROGRAM") 2>/dev/null; stty -g" /dev/null </dev/null | tr -d '\r')"
before="$(printf '%s\n' "$modes" | head -n 1)"
after="$(printf '%s\n' "$modes" | tail -n 1)"
[ -n "$before" ] && [ "$before" = "$after" ] || fail "TERM=dumb left the terminal's modes changed: $modes"

message="$("$PROGRAM" </dev/null 2>&1)"
status=$?
[ "$status" = 1 ] || fail "without a terminal the status was $status"
[ "$message" = "Quillon 85 needs a terminal to run in." ] || fail "without a terminal it said: $message"

# Both outputs into a pipe nobody reads any more: the message cannot go out, the status still does.
exec {closed}> >(true)
wait $!
"$PROGRAM" </dev/null >&$closed 2>&$closed
status=$?
exec {closed}>&-
[ "$status" = 1 ] || fail "with closed pipes the status was $status (141 is death by SIGPIPE)"
echo "PASS"
