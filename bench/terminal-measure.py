#!/usr/bin/python3
# Measures the program on a pseudo-terminal of 80x25: the bytes it writes per key against the
# smallest screen diff (keys), its wake-ups and CPU time while idle (idle), and its start-up
# time to the main menu (startup), and under callgrind the instructions of a start and
# immediate quit and of each kind of key (instructions).
# Usage: terminal-measure.py PROGRAM DATA-FOLDER keys|idle|startup|instructions
import fcntl
import os
import pty
import re
import glob
import select
import shutil
import subprocess
import signal
import struct
import sys
import tempfile
import termios
import time

import pyte

ROWS, COLS = 25, 80
KEYS = {"Enter": b"\r", "Tab": b"\t", "PgDn": b"\x1b[6~", "PgUp": b"\x1b[5~", "Esc": b"\x1b", "F10": b"\x1b[21~"}


class Session:
    def __init__(self, program, data, prefix=()):
        self.folder = tempfile.mkdtemp(prefix="q85-measure-")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.folder)
        self.screen = pyte.Screen(COLS, ROWS)
        self.stream = pyte.ByteStream(self.screen)
        self.total = 0
        self.started = time.monotonic()
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(self.folder)
            os.environ["TERM"] = os.environ.get("Q85_TERM", "xterm-256color")
            os.environ.pop("Q85_PRINTER", None)
            argv = list(prefix) + [program]
            os.execvp(argv[0], argv)
        self.pid, self.fd = pid, fd
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        os.kill(pid, signal.SIGWINCH)

    def read_once(self, timeout):
        """What the program wrote next, waiting at most `timeout` seconds; b"" for nothing."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return b""
        try:
            chunk = os.read(self.fd, 65536)
        except OSError:
            return b""
        self.total += len(chunk)
        # pyte knows no repeat (REP, CSI n b): the character is fed the times it stands for.
        self.stream.feed(re.sub(rb"([ -~])\x1b\[(\d+)b", lambda m: m.group(1) * (1 + int(m.group(2))), chunk))
        return chunk

    def read(self, timeout):
        """Output that arrives until `timeout` seconds pass without any; its bytes."""
        got = b""
        while True:
            chunk = self.read_once(timeout)
            if not chunk:
                return got
            got += chunk

    def wait_for(self, text, limit=20.0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if any(text in line for line in self.screen.display):
                return time.monotonic()
            self.read_once(0.05)
        raise SystemExit("never saw %r; screen:\n%s" % (text, "\n".join(self.screen.display)))

    def send(self, key):
        os.write(self.fd, KEYS.get(key, key.encode()))

    def snapshot(self):
        cells = {}
        for r in range(ROWS):
            line = self.screen.buffer[r]
            for c in range(COLS):
                ch = line[c]
                cells[r, c] = (ch.data, ch.fg, ch.bg, ch.bold, ch.reverse)
        cur = self.screen.cursor
        return cells, (cur.y, cur.x), (cur.attrs.fg, cur.attrs.bg, cur.attrs.bold, cur.attrs.reverse)

    def close(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            os.waitpid(self.pid, 0)
        except ChildProcessError:
            pass
        shutil.rmtree(self.folder, ignore_errors=True)


FG = {"black": 30, "red": 31, "green": 32, "brown": 33, "blue": 34, "magenta": 35, "cyan": 36, "white": 37}


def sgr_length(attr, current):
    """Bytes of the shortest plain SGR that turns `current` into `attr` (0 when equal)."""
    if attr == current:
        return 0
    fg, bg, bold, reverse = attr
    params = []
    if (bold and not current[2]) or (reverse and not current[3]) or fg != current[0] or bg != current[1]:
        if (current[2] and not bold) or (current[3] and not reverse):
            params.append("0")
            current = ("default", "default", False, False)
        if bold and not current[2]:
            params.append("1")
        if reverse and not current[3]:
            params.append("7")
        if fg != current[0]:
            params.append(str(FG.get(fg, 38)) if fg in FG or fg == "default" else "38;5;1")
        if bg != current[1]:
            params.append(str(FG.get(bg, 38) + 10) if bg in FG or bg == "default" else "48;5;1")
    return len("\x1b[" + ";".join(params) + "m")


def cup_length(row, col):
    return len("\x1b[%d;%dH" % (row + 1, col + 1))


def move_length(at, to, cells, attr):
    """Bytes of the cheapest move of the cursor from `at` to `to`: an address, a relative move,
    a carriage return and line feeds, or the unchanged cells in between written again."""
    if at == to:
        return 0
    best = cup_length(*to)
    if at is None:
        return best
    (r0, c0), (r1, c1) = at, to
    if r0 == r1 and c1 > c0:
        best = min(best, len("\x1b[%dC" % (c1 - c0)))
        between = [cells[r0, c] for c in range(c0, c1)]
        if all(tuple(cell[1:]) == attr for cell in between):
            best = min(best, sum(len(cell[0].encode()) for cell in between))
    elif r0 == r1:
        best = min(best, c0 - c1, len("\x1b[%dD" % (c0 - c1)))
    elif r1 > r0:
        down = r1 - r0
        best = min(best, (1 if c1 == 0 and c0 != 0 else 0) + down + c1 if c1 < 4 else best)
        if c1 == c0:
            best = min(best, down if down < 4 else len("\x1b[%dB" % down))
    elif c1 == c0:
        best = min(best, len("\x1b[%dA" % (r0 - r1)))
    return best


def minimal_diff(before, after):
    """Bytes of the smallest diff: per run of changed cells the cheapest cursor move, the
    attribute when it differs from the terminal's, the characters (a run of one character once
    and a repeat), or a clear to the end of the line when the rest of it is blank; then the
    cursor to its place."""
    cells0, cursor0, attr0 = before
    cells1, cursor1, _ = after
    total, attr, at = 0, attr0, cursor0
    for r in range(ROWS):
        c = 0
        while c < COLS:
            if cells0[r, c] == cells1[r, c]:
                c += 1
                continue
            total += move_length(at, (r, c), cells1, attr)
            while c < COLS and cells0[r, c] != cells1[r, c]:
                data, fg, bg, bold, reverse = cells1[r, c]
                total += sgr_length((fg, bg, bold, reverse), attr)
                attr = (fg, bg, bold, reverse)
                if all(cells1[r, k] == (" ",) + attr for k in range(c, COLS)) and COLS - c > 3:
                    total += 3
                    c = COLS
                    break
                run = 1
                while c + run < COLS and cells1[r, c + run] == cells1[r, c] and cells0[r, c + run] != cells1[r, c]:
                    run += 1
                if run >= 6 and len(data.encode()) == 1:
                    total += 1 + len("\x1b[%db" % (run - 1))
                    c += run
                    continue
                total += len(data.encode())
                c += 1
            at = (r, c) if c < COLS else (r + 1, 0)
    total += move_length(at, cursor1, cells1, attr)
    return total


def measure_keys(program, data):
    s = Session(program, data)
    try:
        s.wait_for("Choice ==>")
        s.read(0.3)
        s.send("1")
        s.read(0.3)
        s.send("Enter")
        s.wait_for("FORM 1040")
        s.read(0.5)
        print("%-10s %8s %8s %6s" % ("key", "written", "minimal", "ratio"))
        for key in ["Tab", "Tab", "7", "Tab", "PgDn", "PgUp", "Tab", "3"]:
            before = s.snapshot()
            start = s.total
            s.send(key)
            out = s.read(0.4)
            written = s.total - start
            if os.environ.get("Q85_SHOW_BYTES"):
                print(repr(out))
            need = minimal_diff(before, s.snapshot())
            print("%-10s %8d %8d %6.2f" % ("digit " + key if key.isdigit() else key, written, need,
                                          written / need if need else 0))
    finally:
        s.close()


def cpu_and_wakeups(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    switches = 0
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
    return ticks / os.sysconf("SC_CLK_TCK"), switches


def measure_idle(program, data, seconds=10.0):
    s = Session(program, data)
    try:
        s.wait_for("Choice ==>")
        for place in ["main menu", "Form 1040"]:
            if place == "Form 1040":
                s.send("1")
                s.read(0.2)
                s.send("Enter")
                s.wait_for("FORM 1040")
            s.read(0.5)
            cpu0, wake0 = cpu_and_wakeups(s.pid)
            t0 = time.monotonic()
            s.read(seconds)
            elapsed = time.monotonic() - t0
            cpu1, wake1 = cpu_and_wakeups(s.pid)
            print("%-10s idle %.1f s: %d wake-ups (%.2f a second), CPU %.3f s (%.3f%%)" %
                  (place, elapsed, wake1 - wake0, (wake1 - wake0) / elapsed, cpu1 - cpu0,
                   100 * (cpu1 - cpu0) / elapsed))
    finally:
        s.close()


def time_to_menu(program, data, runs, prefix=()):
    """Times from the fork to the menu's text on the screen, sorted; and what was written."""
    times, written = [], b""
    for _ in range(runs):
        s = Session(program, data, prefix)
        try:
            got = b""
            end = time.monotonic() + 20
            while time.monotonic() < end and not any("Choice ==>" in line for line in s.screen.display):
                got += s.read_once(0.05)
            times.append((time.monotonic() - s.started) * 1000)
            written = written or got
        finally:
            s.close()
    times.sort()
    return times, written


def measure_startup(program, data, runs=30):
    times, written = time_to_menu(program, data, runs)
    print("start-up to the main menu over %d runs: median %.1f ms, best %.1f ms" %
          (runs, times[len(times) // 2], times[0]))
    # This script's own part: a trivial program (cat) printing the very bytes of the menu.
    with tempfile.NamedTemporaryFile(prefix="q85-menu-", delete=False) as f:
        f.write(written)
    try:
        own, _ = time_to_menu(f.name, data, runs, ["/bin/cat"])
    finally:
        os.unlink(f.name)
    print("the same for cat printing those %d bytes (this script's own cost): median %.1f ms, best %.1f ms" %
          (len(written), own[len(own) // 2], own[0]))
    print("(bench/pty/StartupTime.cpp, build/q85_startup_time, times it without the script in the way)")
    # The CPU time of a start and immediate quit, which a loaded machine disturbs far less than
    # the time on the clock.
    cpu = []
    for _ in range(runs):
        s = Session(program, data)
        try:
            s.send("q")
            s.send("Enter")
            while True:
                _, status, usage = os.wait4(s.pid, os.WNOHANG)
                if _ == s.pid:
                    break
                s.read_once(0.01)
            cpu.append((usage.ru_utime + usage.ru_stime) * 1000)
        finally:
            shutil.rmtree(s.folder, ignore_errors=True)
    cpu.sort()
    print("CPU time of start and immediate quit over %d runs: median %.2f ms, best %.2f ms" %
          (runs, cpu[len(cpu) // 2], cpu[0]))


def callgrind_totals(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise SystemExit("no totals in " + path)


def measure_instructions(program, data, repeat=10, quiet=1.5):
    out = tempfile.mkdtemp(prefix="q85-callgrind-")
    prefix = ["valgrind", "--tool=callgrind", "--callgrind-out-file=%s/cg.%%p" % out]
    try:
        s = Session(program, data, prefix)
        s.send("q")
        s.send("Enter")  # typed ahead: the menu quits as soon as it reads
        os.waitpid(s.pid, 0)
        print("start-up and immediate quit: %d instructions" % callgrind_totals(glob.glob(out + "/cg.*")[0]))
        shutil.rmtree(s.folder, ignore_errors=True)

        s = Session(program, data, prefix)
        dumps = [0]

        def window(keys):
            subprocess.run(["callgrind_control", "-z", str(s.pid)], check=True, capture_output=True)
            for key in keys:
                s.send(key)
            s.read(quiet)
            subprocess.run(["callgrind_control", "-d", str(s.pid)], check=True, capture_output=True)
            dumps[0] += 1
            return callgrind_totals("%s/cg.%d.%d" % (out, s.pid, dumps[0]))

        try:
            s.wait_for("Choice ==>", 60)
            s.send("1")
            s.send("Enter")
            s.wait_for("FORM 1040", 60)
            s.read(quiet)
            idle = window([])
            print("idle for %.1f s on a form: %d instructions" % (quiet, idle))
            for name, keys in [("Tab", ["Tab"] * repeat), ("digit", ["7"] * repeat),
                               ("page change", ["PgDn", "PgUp"] * (repeat // 2))]:
                total = window(keys)
                print("%-12s %8d instructions a key (%d keys, idle time taken off)" %
                      (name, (total - idle) / len(keys), len(keys)))
        finally:
            s.close()
    finally:
        shutil.rmtree(out, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        raise SystemExit("usage: %s PROGRAM DATA-FOLDER keys|idle|startup|instructions" % sys.argv[0])
    program, data, what = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    {"keys": measure_keys, "idle": measure_idle, "startup": measure_startup,
     "instructions": measure_instructions}[what](program, data)


if __name__ == "__main__":
    main()
