#!/usr/bin/env python3
# The lines and functions of the program run by the tests, per folder and in all, from the
# per-file summary that gcovr writes (gcovr --json-summary). Usage: coverage-summary.py FILE
import json
import sys

FOLDERS = ["platform", "screens", "input", "model", "calc", "files", "print", "entry", "shell"]


def percent(covered, total):
    return f"{100.0 * covered / total:5.1f}%" if total else "    -"


def main():
    with open(sys.argv[1]) as f:
        summary = json.load(f)
    sums = {folder: [0, 0, 0, 0] for folder in FOLDERS}
    for entry in summary["files"]:
        folder = entry["filename"].split("/")[0]
        if folder not in sums:
            continue
        s = sums[folder]
        s[0] += entry["line_covered"]
        s[1] += entry["line_total"]
        s[2] += entry["function_covered"]
        s[3] += entry["function_total"]
    print(f"{'folder':<10} {'lines':>15} {'':>6}  {'functions':>11} {'':>6}")
    total = [0, 0, 0, 0]
    for folder in FOLDERS:
        s = sums[folder]
        total = [a + b for a, b in zip(total, s)]
        print(f"{folder + '/':<10} {s[0]:>7}/{s[1]:<7} {percent(s[0], s[1])}  {s[2]:>5}/{s[3]:<5} {percent(s[2], s[3])}")
    print(f"{'all':<10} {total[0]:>7}/{total[1]:<7} {percent(total[0], total[1])}  "
          f"{total[2]:>5}/{total[3]:<5} {percent(total[2], total[3])}")


if __name__ == "__main__":
    main()
