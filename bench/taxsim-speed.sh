#!/usr/bin/env bash
# Records a second of `quillon85 taxsim` over generated households (wages, interest, dividends,
# gains, benefits, itemized deductions, child care, joint returns), on one thread and on
# worker threads, with the peak memory of each run: the same at 10^5 as at 10^6 records.
#   bash bench/taxsim-speed.sh [BUILD] [RECORDS] [JOBS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
records=${2:-200000}
jobs=${3:-4}
program=$build/quillon85
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/data/*.S85 "$work"/

awk -v n="$records" 'BEGIN {
    print "taxsimid,year,mstat,page,sage,depx,dep13,pwages,swages,dividends,intrec,ltcg,gssi,proptax,mortgage,childcare,idtl"
    for (i = 1; i <= n; i++) {
        joint = i % 3 == 0
        printf "%d,1985,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,2\n", i, joint ? 2 : 1, i % 7 ? 40 : 67,
            joint ? 41 : 0, i % 4, i % 2, 1000 + (i * 7919) % 90000, joint ? (i * 104729) % 40000 : 0,
            (i * 31) % 900, (i * 17) % 1200, i % 13 ? 0 : 5000, i % 17 ? 0 : 9000, (i * 13) % 4000,
            (i * 29) % 9000, i % 2 ? 1500 : 0
    }
}' >"$work/in.csv"

run() {
    local label=$1; shift
    local start end rss
    start=$(date +%s.%N)
    /usr/bin/time -f %M -o "$work/rss.txt" "$program" taxsim "$@" "$work/in.csv" >"$work/out.csv" 2>"$work/err.txt" ||
        { head -3 "$work/err.txt" >&2; exit 1; }
    rss=$(tail -1 "$work/rss.txt")
    end=$(date +%s.%N)
    awk -v n="$records" -v s="$start" -v e="$end" -v l="$label" -v r="$rss" \
        'BEGIN { printf "%-14s %9d records  %6.2f s  %9.0f records/s  peak memory %6d KB\n", l, n, e - s, n / (e - s), r }'
}
cd "$work"
run "one thread"
run "--jobs $jobs" --jobs "$jobs"
