// The terminal backend: shows the cell buffer through ncurses' terminfo layer (only the cells
// that changed, attributes sent only when they change), reads keys as BIOS pairs without waking
// while idle, waits while the terminal is smaller than 80x25, and gives the terminal back on
// every way out, signals included. Its looks, screen and keys are parts of their own.
#include "platform/TerminalShared.h"

#include <fcntl.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/TerminalKeys.h"

namespace backend_terminal {

SCREEN* Screen = nullptr;
volatile sig_atomic_t Running = 0;
volatile sig_atomic_t ResizePending = 0;
bool Utf8 = false;
int ColourMode = 0;

}  // namespace backend_terminal

using namespace backend_terminal;

namespace {

bool AtExitSet = false;

void onResize(int) {
    ResizePending = 1;
    terminalWake();
}

void onCrash(int sig) {
    terminalStop();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// The key wait, which the handler wakes through the pipe, acts on the noted signal; a second
// signal before then ends the program at once.
void onTerminate(int sig) {
    if (platformNoteTermination(sig)) {
        terminalWake();
        return;
    }
    terminalStop();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installSignals() {
    struct sigaction sa{};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(sig, &sa, nullptr);
    // A crash gives the terminal back too before it takes its usual course.
    struct sigaction crash = sa;
    crash.sa_handler = onCrash;
    crash.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) sigaction(sig, &crash, nullptr);
    // Our own resize handler, without restart, so that a waiting read returns and the new size
    // is taken at once; ncurses leaves a handler that is already there in place.
    struct sigaction winch{};
    winch.sa_handler = onResize;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void stopAtExit() { terminalStop(); }

bool KeysReady = false;

}  // namespace

void backend_terminal::terminalStartKeys() {
    if (KeysReady || !Running) return;
    KeysReady = true;
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    terminalForgetKeys();
    terminalDefineKeys();
    startKeyDecoder();
}

bool terminalStart() {
    if (Running) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "Quillon 85 needs a terminal to run in.\n");
        return false;
    }
    // Only the character type follows the user's locale: numbers keep their "." everywhere.
    std::setlocale(LC_CTYPE, "");
    Utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (!Utf8 && std::setlocale(LC_CTYPE, "C.UTF-8")) Utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (WakePipe[0] < 0 && pipe2(WakePipe, O_NONBLOCK | O_CLOEXEC) != 0) WakePipe[0] = WakePipe[1] = -1;
    installSignals();
    // A terminal TERM does not name gives no screen; one without cursor addressing
    // (TERM=dumb) cannot show it. That is seen on the screen's own capabilities, so that the
    // terminal description is read once; the refused terminal gets back the modes it had
    // (nothing was written to it).
    // The size is the terminal's own (ioctl), never LINES or COLUMNS left in the environment.
    use_env(FALSE);
    use_tioctl(TRUE);
    Screen = newterm(nullptr, stdout, stdin);
    if (Screen && !hasCap(cursor_address)) {
        reset_shell_mode();
        delscreen(Screen);
        Screen = nullptr;
    }
    if (!Screen) {
        std::fprintf(stderr, "Quillon 85 cannot use this terminal (TERM=%s).\n",
                     std::getenv("TERM") ? std::getenv("TERM") : "");
        return false;
    }
    set_term(Screen);
    Running = 1;
    // Raw input: Ctrl-C, Ctrl-Z and Ctrl-\ arrive as keys, as the PC keyboard gave them,
    // instead of ending or stopping the program with an unsaved return on screen.
    // (No intrflush: with the signal keys off, the terminal has no interrupt to flush on.)
    raw();
    noecho();
    nonl();
    scrollok(stdscr, FALSE);
    set_escdelay(25);
    setUpColours();
    // What ncurses has to send at its start (its colours reset among it) goes out now, before
    // the first screen, and not later behind the looks this backend keeps track of: the
    // first beep sent it, and the next cells came out in the terminal's default colours. The
    // cursor stays hidden until the first screen places it; the keys are set up at the first
    // read.
    curs_set(0);
    KeysReady = false;
    ShownValid = false;
    TooSmallShown = false;
    Pending.clear();
    if (!AtExitSet) {
        std::atexit(stopAtExit);
        AtExitSet = true;
    }
    // Only this backend writes to the terminal from here on: ncurses' own screen is never
    // shown (its first refresh would clear the terminal that the first draw clears anyway).
    // The first draw is the one before the first key is waited for: the screen start-up
    // prepares goes to the terminal whole, in one write, not after a blank one.
    untouchwin(stdscr);
    return true;
}

void terminalStop() {
    if (!Running) return;
    Running = 0;
    syncCursesLook();
    curs_set(1);
    endwin();
}

void terminalFlush() { draw(); }

void terminalInvalidate() { ShownValid = false; }

BiosKey terminalRead() {
    for (;;) {
        takeResize();
        if (!Pending.empty() && largeEnough()) {
            BiosKey key = Pending.front();
            Pending.pop_front();
            return key;
        }
        const long due = platformWaitPass();
        draw();
        if (fetch(0)) continue;
        waitForInput(due >= 0 && due < INT_MAX ? static_cast<int>(due) : -1);
        if (!fetch(0)) checkHangUp();
    }
}

bool terminalPeek(BiosKey* key) {
    platformWaitPass();
    takeResize();
    if (!largeEnough()) Pending.clear();
    if (Pending.empty()) {
        draw();
        fetch(0);
    }
    if (Pending.empty() || !largeEnough()) return false;
    *key = Pending.front();
    return true;
}

void terminalIdleWait() {
    const long due = platformWaitPass();
    takeResize();
    draw();
    if (!Pending.empty() || fetch(0)) return;
    const int minute = untilNextMinute();
    waitForInput(due >= 0 && due < minute ? static_cast<int>(due) : minute);
    if (!fetch(0)) checkHangUp();
}

void terminalWake() {
    if (WakePipe[1] < 0) return;
    const int saved = errno;
    const char byte = 0;
    if (write(WakePipe[1], &byte, 1) < 0) {
        // A full pipe wakes the wait already.
    }
    errno = saved;
}

void terminalDiscardWaiting() {
    takeResize();
    while (fetch(0)) {
    }
    Pending.clear();
}

void terminalBeep() {
    if (Running) beep();
}
