# Helpers for tests that drive the real program in a terminal: tmux runs it at exactly 80x25
# in a fresh folder holding the delivered data files; the screen is read with capture-pane.
#
#   source "$(dirname "$0")/lib.bash"
#   start_program "$1" "$2"            # program, data folder (its *.S85 and *.P85 are copied)
#   wait_for "MAIN MENU" 30            # polls every 0.2 s; fails with a screen dump
#   send_keys F10  /  type_text "JONES"  /  screen_dump  /  wait_exit
# The session and the folder are removed when the script ends, however it ends.

Q85_SOCKET="q85-test-$$"
Q85_SESSION="q85"
Q85_DIR=""
Q85_STATUS=""
Q85_LAST_SCREEN=""

q85_tmux() { tmux -L "$Q85_SOCKET" -f /dev/null "$@"; }

stop_program() {
    q85_tmux kill-server >/dev/null 2>&1 || true
    if [ -n "$Q85_DIR" ] && [ -d "$Q85_DIR" ]; then rm -rf "$Q85_DIR"; fi
    if [ -n "$Q85_STATUS" ]; then rm -f "$Q85_STATUS"; fi
    Q85_DIR=""
    Q85_STATUS=""
}
trap stop_program EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_program PROGRAM DATA_DIR [NAME=VALUE ...]: extra words are set in the program's
# environment (e.g. Q85_PRINTER=|cat > out.txt).
start_program() {
    local program data
    program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
    data="$2"
    shift 2
    [ -x "$program" ] || fail "no program at $program"
    command -v tmux >/dev/null || fail "tmux is not installed"
    Q85_DIR="$(mktemp -d "${TMPDIR:-/tmp}/q85-run-XXXXXX")"
    # The exit status goes to a file of its own: tmux is not always quick to see a pane end.
    Q85_STATUS="$(mktemp "${TMPDIR:-/tmp}/q85-status-XXXXXX")"
    rm -f "$Q85_STATUS"
    cp "$data"/*.S85 "$data"/*.P85 "$Q85_DIR"/ 2>/dev/null || true
    launch_program "$program" "$@"
}

# start_again PROGRAM [NAME=VALUE ...]: the program once more in the same folder, after the
# last one ended (killed or not); its files stay as they were.
start_again() {
    local program
    program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
    shift
    q85_tmux kill-session -t "$Q85_SESSION" >/dev/null 2>&1 || true
    rm -f "$Q85_STATUS"
    launch_program "$program" "$@"
}

launch_program() {
    local program="$1"
    shift
    local assignments="TERM=xterm-256color LANG=C.UTF-8 LC_ALL= LC_CTYPE=C.UTF-8"
    local word
    for word in "$@"; do assignments+=" $(printf '%q' "$word")"; done
    q85_tmux new-session -d -s "$Q85_SESSION" -x 80 -y 25 \
        "cd $(printf '%q' "$Q85_DIR") && env $assignments $(printf '%q' "$program"); echo \$? > $(printf '%q' "$Q85_STATUS.tmp") && mv $(printf '%q' "$Q85_STATUS.tmp") $(printf '%q' "$Q85_STATUS")" ||
        fail "tmux could not start the program"
    q85_tmux set-option -t "$Q85_SESSION" remain-on-exit on >/dev/null
    q85_tmux set-option -t "$Q85_SESSION" status off >/dev/null
    q85_tmux resize-window -t "$Q85_SESSION" -x 80 -y 25 >/dev/null 2>&1 || true
}

# The screen as 25 text lines.
screen_dump() { q85_tmux capture-pane -p -t "$Q85_SESSION" 2>/dev/null; }

# send_keys KEY...: tmux key names (Enter, Escape, Tab, BTab, F1, PageDown, C-Right, M-1 ...).
send_keys() { q85_tmux send-keys -t "$Q85_SESSION" "$@"; }

# type_text TEXT: the characters as typed, without naming keys.
type_text() { q85_tmux send-keys -t "$Q85_SESSION" -l -- "$1"; }

# wait_for TEXT [SECONDS=60]: until TEXT is on the screen; otherwise fails with the screen.
wait_for() {
    local text="$1" limit="${2:-60}" tries
    tries=$(awk "BEGIN { print int($limit * 5) }")
    for ((i = 0; i <= tries; i++)); do
        Q85_LAST_SCREEN="$(screen_dump)"
        if [[ "$Q85_LAST_SCREEN" == *"$text"* ]]; then return 0; fi
        sleep 0.2
    done
    echo "---- screen while waiting for: $text" >&2
    echo "$Q85_LAST_SCREEN" >&2
    fail "\"$text\" did not show within ${limit}s"
}

# wait_for_any SECONDS TEXT...: prints the first TEXT that shows; fails when none does.
wait_for_any() {
    local limit="$1" tries text
    shift
    tries=$(awk "BEGIN { print int($limit * 5) }")
    for ((i = 0; i <= tries; i++)); do
        Q85_LAST_SCREEN="$(screen_dump)"
        for text in "$@"; do
            if [[ "$Q85_LAST_SCREEN" == *"$text"* ]]; then
                echo "$text"
                return 0
            fi
        done
        sleep 0.2
    done
    echo "---- screen while waiting for one of: $*" >&2
    echo "$Q85_LAST_SCREEN" >&2
    fail "none of the texts showed within ${limit}s"
}

# wait_gone TEXT [SECONDS=60]: until TEXT is no longer on the screen.
wait_gone() {
    local text="$1" limit="${2:-60}" tries
    tries=$(awk "BEGIN { print int($limit * 5) }")
    for ((i = 0; i <= tries; i++)); do
        Q85_LAST_SCREEN="$(screen_dump)"
        if [[ "$Q85_LAST_SCREEN" != *"$text"* ]]; then return 0; fi
        sleep 0.2
    done
    echo "$Q85_LAST_SCREEN" >&2
    fail "\"$text\" was still on the screen after ${limit}s"
}

# wait_exit [SECONDS=60]: until the program has ended; prints its exit status (128 + N
# when signal N ended it).
wait_exit() {
    local limit="${1:-60}" tries
    tries=$(awk "BEGIN { print int($limit * 10) }")
    for ((i = 0; i <= tries; i++)); do
        if [ -s "$Q85_STATUS" ]; then
            cat "$Q85_STATUS"
            return 0
        fi
        sleep 0.1
    done
    screen_dump >&2
    fail "the program did not end within ${limit}s"
}

# resize_terminal COLUMNS ROWS
resize_terminal() { q85_tmux resize-window -t "$Q85_SESSION" -x "$1" -y "$2"; }

# program_pid: the process id of the program (a child of the pane's shell).
program_pid() {
    local shell_pid
    shell_pid="$(q85_tmux display-message -p -t "$Q85_SESSION" '#{pane_pid}')"
    pgrep -P "$shell_pid" | head -1
}

# A second program in the same folder, in a tmux session of its own named "second":
# start_second PROGRAM, second_screen, second_waits_for TEXT, second_keys KEY...,
# second_type TEXT, second_exit (fails unless it ends with status 0).
Q85_SECOND_STATUS=""
start_second() {
    Q85_SECOND_STATUS="$(mktemp "${TMPDIR:-/tmp}/q85-second-XXXXXX")"
    rm -f "$Q85_SECOND_STATUS"
    q85_tmux new-session -d -s second -x 80 -y 25 \
        "cd $(printf '%q' "$Q85_DIR") && env TERM=xterm-256color LANG=C.UTF-8 LC_CTYPE=C.UTF-8 $(printf '%q' "$1"); echo \$? > $Q85_SECOND_STATUS; sleep 600"
    q85_tmux set-option -t second status off >/dev/null
}
second_screen() { q85_tmux capture-pane -p -t second 2>/dev/null; }
second_waits_for() {
    for _ in $(seq 150); do [[ "$(second_screen)" == *"$1"* ]] && return 0; sleep 0.2; done
    second_screen >&2
    fail "the second program did not show \"$1\""
}
second_keys() { q85_tmux send-keys -t second "$@"; }
second_type() { q85_tmux send-keys -t second -l -- "$1"; }
second_exit() {
    q85_tmux send-keys -t second F10
    for _ in $(seq 150); do [ -s "$Q85_SECOND_STATUS" ] && break; sleep 0.2; done
    [ "$(cat "$Q85_SECOND_STATUS" 2>/dev/null)" = 0 ] || fail "the second program did not leave cleanly"
    rm -f "$Q85_SECOND_STATUS"
}
