#!/usr/bin/env bash
# Printing in a real terminal: a return typed into the editor and saved, printed by main menu
# choice 3 to the default printer file, PRN.TXT, and then to a PDF named by Q85_PRINTER.
set -u
source "$(dirname "$0")/lib.bash"

start_program "$1" "$2"
wait_for "MAIN MENU" 30

type_text "1"
send_keys Enter
wait_for "Your first name"
type_text "JOHN"
send_keys Tab Tab  # past the spouse's first name to the last name
type_text "SMITH"
send_keys Tab
send_keys F2
wait_for "SAVE TAX RETURN"
type_text "SMITH"
send_keys Tab
type_text "PRINT TEST"
send_keys F2
wait_gone "SAVE TAX RETURN"
[ -f "$Q85_DIR/SMITH.R85" ] || fail "the return was not saved"
send_keys F10
wait_for "MAIN MENU"

type_text "3"
send_keys Enter
wait_for "PRINT SAVED TAX RETURNS"
wait_for "PRINT TEST"
type_text "Y"  # the only return
send_keys F2
wait_for "PRINT OPTIONS"
type_text "1"
send_keys F2
wait_for "PREPARE THE PRINTER"
send_keys Space
wait_for "MAIN MENU"

out="$Q85_DIR/PRN.TXT"
[ -s "$out" ] || fail "nothing was printed to PRN.TXT"
line() { sed -n "${1}p" "$out" | tr -d '\r'; }
[ "$(line 1)" = "Form 1040          U.S. Individual Income Tax Return    1985   OMB No. 1545-0074" ] ||
    fail "first line: $(line 1)"
[[ "$(line 4)" == "  JOHN SMITH "* ]] || fail "names line: $(line 4)"
grep -q '^Filing Status       \[x\] 1  Single' "$out" || fail "the filing status box is not ticked"
# Every line is 80 columns of text and ends with a line feed alone.
awk '{ if (length($0) != 80 || index($0, "\r")) { print "line " NR ": " length($0); exit 1 } }' \
    <(tr '\f' '\n' < "$out" | grep -v '^$') || fail "a printed line is not 80 columns ending with LF"

type_text "q"
send_keys Enter
[ "$(wait_exit 30)" = 0 ] || fail "the program did not end normally"

# print_until_ready: choice 3 on the saved return, the Form 1040, the printer readied.
print_until_ready() {
    type_text "3"
    send_keys Enter
    wait_for "PRINT TEST"
    type_text "Y"
    send_keys F2
    wait_for "PRINT OPTIONS"
    type_text "2"
    send_keys F2
    wait_for "PREPARE THE PRINTER"
    send_keys Space
}

# The same return printed to a PDF: the printer target names a file ending in .pdf.
saved="$(mktemp "${TMPDIR:-/tmp}/q85-saved-XXXXXX")"
trap 'rm -f "$saved"; stop_program' EXIT
cp "$Q85_DIR/SMITH.R85" "$saved"
stop_program
start_program "$1" "$2" Q85_PRINTER=RETURN.PDF
cp "$saved" "$Q85_DIR/SMITH.R85"
wait_for "MAIN MENU" 30
print_until_ready
wait_for "MAIN MENU"
pdf="$Q85_DIR/RETURN.PDF"
[ -s "$pdf" ] || fail "no PDF was written"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "RETURN.PDF is not a PDF"
if command -v pdftotext >/dev/null; then
    pdftotext -layout "$pdf" - | grep -q "U.S. Individual Income Tax Return" ||
        fail "the PDF does not hold the Form 1040"
else
    echo "pdftotext is not installed: the PDF's text is not checked"
fi
type_text "q"
send_keys Enter
[ "$(wait_exit 30)" = 0 ] || fail "the program did not end normally"

# A printer command that reads nothing: Esc ends the run and the command at once, and the
# second Esc, typed while printing, is not replayed into the main menu (it would quit).
stop_program
start_program "$1" "$2" "Q85_PRINTER=|sleep 127; echo ran > late.txt"
cp "$saved" "$Q85_DIR/SMITH.R85"
wait_for "MAIN MENU" 30
print_until_ready
wait_for "Printing tax return"
send_keys Escape Escape
wait_for "MAIN MENU" 20
case "$(screen_dump)" in *"Printer not ready"*) fail "a run stopped with Esc is no printer fault" ;; esac
type_text "4"
send_keys Enter
wait_for "Program and screen files" 20  # the settings: the menu took these keys alone
send_keys Escape
wait_for "MAIN MENU"
for _ in $(seq 50); do pgrep -f '^sleep 127$' >/dev/null || break; sleep 0.2; done
pgrep -f '^sleep 127$' >/dev/null && fail "the printer command was left running"
[ ! -e "$Q85_DIR/late.txt" ] || fail "the printer command went on"
type_text "q"
send_keys Enter
[ "$(wait_exit 30)" = 0 ] || fail "the program did not end normally"

# A PDF target that is a pipe nobody reads: "Printer not ready" at once, not a hang.
stop_program
start_program "$1" "$2" Q85_PRINTER=FIFO.PDF
cp "$saved" "$Q85_DIR/SMITH.R85"
mkfifo "$Q85_DIR/FIFO.PDF"
wait_for "MAIN MENU" 30
print_until_ready
wait_for "Printer not ready" 20
send_keys Space
wait_for "MAIN MENU"
type_text "q"
send_keys Enter
[ "$(wait_exit 30)" = 0 ] || fail "the program did not end normally"
# The command line as well.
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
(cd "$Q85_DIR" && Q85_PRINTER=FIFO.PDF timeout 30 "$program" print SMITH.R85 2>err.txt)
status=$?
[ "$status" = 1 ] || fail "print to a pipe without a reader ended with status $status"
grep -q "Printer not ready" "$Q85_DIR/err.txt" || fail "the command line did not say Printer not ready"
echo "print: ok"
