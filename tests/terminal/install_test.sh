#!/usr/bin/env bash
# The program installed into a temporary prefix, stripped, as make install does, and started from
# an empty folder: the main menu appears, a command finds the installed screen files, the manual
# page renders cleanly, the bash completion knows the commands and form codes, a PDF is made, and make
# uninstall takes it all away again.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

program="$1"
build="$(cd "$(dirname "$program")" && pwd)"
returns="$(cd "$(dirname "$0")/../shell/returns" && pwd)"
source_tree="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/q85-prefix-XXXXXX")"
empty="$(mktemp -d "${TMPDIR:-/tmp}/q85-empty-XXXXXX")"
cleanup() { stop_program; rm -rf "$prefix" "$empty"; }
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" --strip >/dev/null || fail "cmake --install failed"
for file in bin/quillon85 share/quillon85/SCREENS.S85 share/quillon85/1040.S85 share/quillon85/1040.P85 \
            share/man/man1/quillon85.1 share/bash-completion/completions/quillon85; do
    [ -e "$prefix/$file" ] || fail "$file was not installed"
done
if command -v readelf >/dev/null; then
    ! readelf -S "$prefix/bin/quillon85" | grep -q '\.symtab' || fail "the installed program is not stripped"
fi

# The completion offers the commands, a command's options and every form code of the data.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quillon85
    echo "${COMPREPLY[*]}"
}
source "$prefix/share/bash-completion/completions/quillon85"
[ "$(complete_words quillon85 sh)" = "show" ] || fail "completion of a command: $(complete_words quillon85 sh)"
[ "$(complete_words quillon85 print --en)" = "--encoding" ] || fail "completion of an option"
forms="$(complete_words quillon85 show X.R85 --form "" | tr ' ' '\n' | sort | tr '\n' ' ')"
codes="$(cd "$source_tree/data" && ls *.S85 | sed 's/[.]S85$//' | grep -v '^SCREENS$' | sort | tr '\n' ' ')"
[ "$forms" = "$codes" ] || fail "the completion's form codes ($forms) are not those of the data ($codes)"

# From an empty folder the full-screen program finds its screens in the installed data folder.
start_program "$prefix/bin/quillon85" "$empty"
wait_for "MAIN MENU" 30
send_keys F10
[ "$(wait_exit 10)" = 0 ] || fail "the installed program did not end cleanly"

# A command from an empty folder, on a return that lies elsewhere.
work="$(mktemp -d "${TMPDIR:-/tmp}/q85-work-XXXXXX")"
trap 'cleanup; rm -rf "$work"' EXIT
cp "$returns/ONE.R85" "$work/"
totals="$(cd "$work" && "$prefix/bin/quillon85" totals ONE.R85)" || fail "totals failed"
[ "$totals" = "ONE.R85  ONE COPY  TAX = 4158  BALANCE DUE = 1158" ] || fail "totals printed: $totals"
[ ! -e "$work/DEV85.OPT" ] || fail "a command wrote the settings file"

# The installed program makes a PDF, through its installed helper where it has one; without
# the helper it says the printer is not ready and writes nothing.
(cd "$work" && "$prefix/bin/quillon85" print ONE.R85 --to one.pdf --select 2) || fail "print to a PDF failed"
[ "$(head -c 5 "$work/one.pdf")" = "%PDF-" ] || fail "one.pdf is not a PDF"
helper="$prefix/libexec/quillon85/quillon85-pdf"
if [ -e "$helper" ]; then
    mv "$helper" "$work/"
    status=0
    message="$(cd "$work" && "$prefix/bin/quillon85" print ONE.R85 --to two.pdf --select 2 2>&1)" || status=$?
    [ "$status" = 1 ] || fail "print without the helper ended with $status"
    [[ "$message" == *"two.pdf: Printer not ready"* ]] || fail "print without the helper said: $message"
    [ ! -e "$work/two.pdf" ] || fail "print without the helper wrote two.pdf"
    mv "$work/quillon85-pdf" "$helper"
fi

warnings="$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/quillon85.1" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"

make -s -C "$source_tree" uninstall PREFIX="$prefix" >/dev/null || fail "make uninstall failed"
left="$(find "$prefix" -type f)"
[ -z "$left" ] || fail "make uninstall left: $left"
echo "PASS"
