#!/bin/bash
# The resident set of the program: the peak of a `quillon85 totals` call on a one-copy return
# (GNU time) and of the full-screen program at its main menu (VmHWM, in an 80x25 tmux session).
#   bench/memory.sh [PROGRAM]      (default build/quillon85; the menu figure needs tmux)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/quillon85}")
work=$(mktemp -d)
session="q85-memory-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$here"/data/*.S85 "$here"/data/*.P85 "$here"/tests/shell/returns/ONE.R85 "$work"/
cd "$work"

best() { sort -n | head -1; }
for run in 1 2 3; do
    /usr/bin/time -f %M -o peak.txt "$program" totals ONE.R85 >/dev/null
    cat peak.txt
done | best | xargs printf 'totals of a one-copy return: %d KB, the least of 3 runs (goal 3072 KB)\n'

if command -v tmux >/dev/null; then
    for run in 1 2 3; do
        tmux new-session -d -s "$session" -c "$work" -x 80 -y 25 "TERM=xterm-256color exec '$program'"
        for i in $(seq 1 200); do  # up to 10 s for the menu
            tmux capture-pane -p -t "$session" | grep -q "Choice ==>" && break
            sleep 0.05
        done
        pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
        awk '/^VmHWM:/ {print $2}' "/proc/$pid/status"
        tmux kill-session -t "$session"
    done | best | xargs printf 'the program at its main menu: %d KB, the least of 3 runs (goal 3072 KB)\n'
fi
