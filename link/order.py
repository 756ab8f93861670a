#!/usr/bin/python3
"""Writes link/hot-symbols.txt: the functions and data the program touches when it starts, reaches
its menu and quits, and when `totals` reads a small and a rich return, in the order first touched.

The static program is linked with this list as its symbol order, so what a run touches lies in a
few pages instead of being spread over all of the text: the kernel maps file pages around each
fault, so scattered code costs resident memory and page faults at every start.

    link/order.py [PROGRAM]     (default build/quillon85; needs valgrind)

Run it again when the paths of start-up or of `totals` change much; a stale list only costs pages.
"""
import bisect
import fcntl
import os
import pty
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "build/quillon85"))
RETURNS = os.path.join(HERE, "tests/shell/returns")
ACCESS = re.compile(rb"^ ?[ILSM] +([0-9a-f]+),")


def traced(folder, args, keys=None):
    """The addresses one run touches, in the order first touched (valgrind's lackey)."""
    log = os.path.join(folder, "trace.txt")
    command = ["valgrind", "--tool=lackey", "--trace-mem=yes", "--log-file=" + log, PROGRAM] + args
    if keys is None:
        subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL, check=True)
    else:
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.chdir(folder)
            os.environ["TERM"] = "xterm-256color"
            os.execvp(command[0], command)
        shown, sent = b"", False
        while True:
            ready, _, _ = select.select([fd], [], [], 120)
            try:
                chunk = os.read(fd, 65536) if ready else b""
            except OSError:
                chunk = b""
            if not chunk:
                break
            shown += chunk
            if not sent and b"Choice" in shown:
                os.write(fd, keys)
                sent = True
        os.waitpid(pid, 0)
    seen = {}
    with open(log, "rb") as f:
        for line in f:
            m = ACCESS.match(line)
            if m:
                seen.setdefault(int(m.group(1), 16), None)
    return list(seen)


def symbols():
    """(start, end, name) of every sized symbol of the program, by address."""
    out = subprocess.run(["nm", "-n", "-S", "--defined-only", PROGRAM], capture_output=True, text=True, check=True)
    table = []
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) == 4 and int(parts[1], 16) > 0:
            start = int(parts[0], 16)
            table.append((start, start + int(parts[1], 16), parts[3]))
    return table


def main():
    folder = tempfile.mkdtemp(prefix="q85-order-")
    try:
        for name in os.listdir(os.path.join(HERE, "data")):
            if name.upper().endswith((".S85", ".P85")):
                shutil.copy(os.path.join(HERE, "data", name), folder)
        for name in ("ONE.R85", "RICH.R85"):
            shutil.copy(os.path.join(RETURNS, name), folder)
        runs = [traced(folder, ["totals", "ONE.R85"]),
                traced(folder, [], keys=b"q\r"),
                traced(folder, ["totals", "RICH.R85", "ONE.R85", "RICH.R85"])]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    table = symbols()
    starts = [s for s, _, _ in table]
    order, placed = [], set()
    for run in runs:
        for address in run:
            i = bisect.bisect_right(starts, address) - 1
            if i < 0:
                continue
            start, end, name = table[i]
            if address < end and start not in placed:
                placed.add(start)
                order.append(name)
    # valgrind offers no AVX-512, so the C library's string functions it ran are the AVX2 forms:
    # the forms a machine with AVX-512 picks instead go beside them.
    names = [name for _, _, name in table]
    for name in list(order):
        m = re.match(r"(__\w+?)_(?:avx2|avx|sse2)_", name + "_")
        if m:
            order += [n for n in names if n.startswith(m.group(1) + "_") and ("evex" in n or "avx512" in n)]
    with open(os.path.join(HERE, "link/hot-symbols.txt"), "w") as f:
        f.write("".join(name + "\n" for name in dict.fromkeys(order)))
    print("%d symbols in link/hot-symbols.txt" % len(order))


main()
