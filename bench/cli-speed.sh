#!/bin/bash
# The cost of the command line: the instructions of a whole `quillon85 totals` process on a
# one-copy return (callgrind); per return of a long `totals` call, its instructions beside those
# of cksum reading and touching every byte of the same files, and its system calls (strace);
# the time of one `totals` call over 1,000 saved returns.
#   bench/cli-speed.sh [PROGRAM]      (default build/quillon85; valgrind and strace for the figures)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/quillon85}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$here"/data/*.S85 "$here"/data/*.P85 "$work"/
cp "$here"/tests/shell/returns/ONE.R85 "$work"/
# 1,000 saved returns, the fixtures in turn: one copy, a dozen copies, and the damaged one left out.
mkdir "$work/many"
sources=("$here"/tests/shell/returns/ONE.R85 "$here"/tests/shell/returns/RICH.R85)
for i in $(seq 1 1000); do cp "${sources[i % ${#sources[@]}]}" "$work/many/R$i.R85"; done
cd "$work"

if command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" totals ONE.R85 2> callgrind.txt >/dev/null
  instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' callgrind.txt)
  printf 'totals of a one-copy return: %d instructions (goal 450000)\n' "$instructions"
  # Per return: what 200 more returns add to one call, against cksum reading every byte of them.
  counted() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  for fixture in ONE RICH; do
    mkdir -p "per-$fixture"
    for i in $(seq 0 200); do cp "$here/tests/shell/returns/$fixture.R85" "per-$fixture/R$i.R85"; done
    more=("per-$fixture"/R[1-9]*.R85)
    program_each=$(( ($(counted "$program" totals "per-$fixture"/R*.R85) - $(counted "$program" totals "per-$fixture/R0.R85")) / ${#more[@]} ))
    read_each=$(( ($(counted cksum "per-$fixture"/R*.R85) - $(counted cksum "per-$fixture/R0.R85")) / ${#more[@]} ))
    printf 'totals per %s return: %d instructions, cksum reading it %d: %.1fx (goal 2.5x)\n' "$fixture" \
      "$program_each" "$read_each" "$(echo "$program_each / $read_each" | bc -l)"
    if command -v strace >/dev/null; then
      calls() { strace -f -c -o calls.txt "$@" >/dev/null; awk '$NF == "total" {print $(NF-2)}' calls.txt; }
      per=$(( ($(calls "$program" totals "per-$fixture"/R*.R85) - $(calls "$program" totals "per-$fixture/R0.R85")) / ${#more[@]} ))
      printf 'totals per %s return: %d system calls\n' "$fixture" "$per"
    fi
  done
else
  echo "totals of a one-copy return: valgrind is not installed"
fi

best=""
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$program" totals many/*.R85 > totals.txt
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
done
[ "$(wc -l < totals.txt)" = 1000 ] || { echo "totals printed $(wc -l < totals.txt) lines" >&2; exit 1; }
printf 'totals of 1,000 saved returns in one call: %d ms, best of 5 (goal 1,000 ms)\n' "$best"
