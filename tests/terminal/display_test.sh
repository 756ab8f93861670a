#!/usr/bin/env bash
# What the terminal shows after keys that change a few cells at a time (fields left and entered,
# digits typed, pages changed) is what a redraw of the whole screen shows: every character and
# every colour, so no cell and no attribute change is lost on the way to the terminal.
set -u
source "$(dirname "$0")/lib.bash"

PROGRAM="$1"
DATA="$2"

# The screen with its colours, one cell a line as its colours and character, without the title
# row whose clock may turn meanwhile. A blank shows its background alone, and the terminal's
# default colours count as the white on black they stand for (a cell blanked by a clear to the
# end of its line keeps the default foreground, which shows nothing on a blank; the terminal
# keeps trailing blanks or not as it wrote them).
coloured_screen() {
    q85_tmux capture-pane -N -e -p -t "$Q85_SESSION" 2>/dev/null | tail -n +2 | awk '
        BEGIN { esc = sprintf("%c", 27) }
        {
            fg = 37; bg = 40; bold = 0; line = $0; cells = 0
            while (length(line) > 0) {
                if (substr(line, 1, 2) == esc "[") {
                    end = index(line, "m")
                    n = split(substr(line, 3, end - 3), p, ";")
                    if (n == 0) { fg = 37; bg = 40; bold = 0 }
                    for (i = 1; i <= n; i++) {
                        v = p[i] + 0
                        if (v == 0) { fg = 37; bg = 40; bold = 0 }
                        else if (v == 1) bold = 1
                        else if (v == 22) bold = 0
                        else if (v == 39) fg = 37
                        else if (v == 49) bg = 40
                        else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) fg = v
                        else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107)) bg = v
                    }
                    line = substr(line, end + 1)
                    continue
                }
                c = substr(line, 1, 1)
                cell[++cells] = c == " " ? bg : fg "/" bg "/" bold " " c
                line = substr(line, 2)
            }
            # Blanks on black at the end of a row show as the row without them.
            while (cells > 0 && cell[cells] == "40") cells--
            for (i = 1; i <= cells; i++) print NR ": " cell[i]
        }'
}

start_program "$PROGRAM" "$DATA"
wait_for "MAIN MENU" 60
type_text "1"
send_keys Enter
wait_for "FORM 1040" 30
type_text "JOHN"
send_keys Tab
type_text "MARY"
send_keys Tab Tab
type_text "123-45-6789"
send_keys PageDown
wait_for "Wages, salaries, tips" 30
type_text "1200"
send_keys Tab
type_text "3"
send_keys BTab PageUp
wait_for "Your first name" 30
send_keys Tab Tab
type_text "SMITH"
wait_for "SMITH" 30
# Nothing more arrives: two captures a moment apart agree.
before="$(coloured_screen)"
for ((i = 0; i < 50; i++)); do
    sleep 0.2
    now="$(coloured_screen)"
    [ "$now" = "$before" ] && break
    before="$now"
done

# Too small and large again: the program draws every cell afresh.
resize_terminal 70 20
wait_for "needs a terminal of at least 80x25" 30
resize_terminal 80 25
wait_for "SMITH" 30
after=""
for ((i = 0; i < 50; i++)); do
    after="$(coloured_screen)"
    [ "$after" = "$before" ] && break
    sleep 0.2
done
if [ "$after" != "$before" ]; then
    diff <(echo "$before") <(echo "$after") >&2
    fail "the screen drawn key by key differs from the screen drawn whole"
fi
echo "display: ok"
