#!/bin/bash
# Compares what this build computes, saves and prints for a set of rich returns with what an
# earlier build wrote: `bench/compare-results.sh save DIR` records, `... check DIR` compares.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${Q85_RESULTS:-$here/build/q85_results}
case "${1:-}" in
  save)
    rm -rf "$2"
    "$program" "$2"
    echo "recorded $(ls "$2" | wc -l) files in $2";;
  check)
    now=$(mktemp -d)
    trap 'rm -rf "$now"' EXIT
    "$program" "$now"
    if diff -r "$2" "$now" >/dev/null; then
      echo "identical: $(ls "$now" | wc -l) files, $(cat "$now"/* | wc -c) bytes"
    else
      diff -rq "$2" "$now" || true
      exit 1
    fi;;
  *) echo "usage: $0 save|check DIR" >&2; exit 2;;
esac
