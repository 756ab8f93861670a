#!/bin/bash
# Counts the system calls of one save of the 100-copy return and of one print run of it, under
# strace over the benchmarks: writes and flushes of the file being saved, opens of the print
# layouts and of the data folder, and writes to the printer file. Usage: bench/syscall-count.sh [build]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
log=$(mktemp)
trap 'rm -f "$log" "$log".json' EXIT
# The benchmarks are built only when asked for (make bench).
cmake --build "$build" --target q85_bench >/dev/null

# run FILTER: the benchmark under strace; prints its iterations.
run() {
    strace -f -y -e trace=openat,write,fsync,fdatasync,getdents64 -o "$log" \
        "$build/q85_bench" --benchmark_filter="$1" --benchmark_min_time=0 \
        --benchmark_format=json --benchmark_out="$log.json" >/dev/null 2>&1
    grep -o '"iterations": [0-9]*' "$log.json" | head -1 | grep -o '[0-9]*'
}
per() { awk -v n="$1" -v d="$2" 'BEGIN { printf "%.1f", n / d }'; }

n=$(run '^BM_SaveReturn100Copies$')
writes=$(grep -c 'write([0-9]*<[^>]*\.\$\$\$>' "$log" || true)
syncs=$(grep -cE '(fsync|fdatasync)\([0-9]*<[^>]*\.\$\$\$>' "$log" || true)
echo "save of 100 copies: $(per "$writes" "$n") writes and $(per "$syncs" "$n") flushes of the new file a save ($n saves)"

n=$(run '^BM_PrintReturnOf100Copies$')
layouts=$(grep -cE 'openat\(.*\.P85"' "$log" || true)
# Directory reads from the first opening of the printer on: the print runs, not the set-up.
scans=$(awk '/PRN.TXT/ { on = 1 } on && /getdents64/ { n++ } END { print n + 0 }' "$log")
printer=$(grep -c 'write([0-9]*<[^>]*PRN.TXT>' "$log" || true)
echo "print of 100 copies: $(per "$layouts" "$n") layout opens, $(per "$scans" "$n") directory reads, $(per "$printer" "$n") printer writes a run ($n runs)"
