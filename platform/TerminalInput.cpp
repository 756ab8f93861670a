// The terminal's keys: what ncurses reads, decoded into BIOS pairs with every escape sequence
// read to its end, the wait that a signal or the clock's next minute ends, and a hang-up.
#include <poll.h>
#include <term.h>
#include <time.h>
#include <unistd.h>

#include <csignal>

#include "platform/Platform.h"
#include "platform/TerminalKeys.h"
#include "platform/TerminalShared.h"

namespace backend_terminal {

std::deque<BiosKey> Pending;
int WakePipe[2] = {-1, -1};

// One read from ncurses: wait < 0 blocks, otherwise milliseconds. False when nothing came.
bool readOne(int waitMs, int* code, bool* isKeyCode) {
    timeout(waitMs);
#if defined(Q85_WIDE_CURSES)
    wint_t wc = 0;
    int r = get_wch(&wc);
    if (r == ERR) return false;
    *code = static_cast<int>(wc);
    *isKeyCode = r == KEY_CODE_YES;
#else
    int r = getch();
    if (r == ERR) return false;
    *code = r >= 128 && r <= 255 ? -1 : r;  // bytes of a multibyte character: no PC key
    *isKeyCode = r > 255;
#endif
    return true;
}

// A terminal that has gone away (input at its end) ends the program as a hang-up would.
void checkHangUp() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) platformNoteTermination(SIGHUP);
}

// A character typed that the PC's character set lacks (€, ő, a CJK letter) has no key to give,
// nor one of its characters whose code is that of an extended key (ß is Alt-F6's 225): it is
// refused with a beep instead of vanishing unnoticed or acting as that key. True when refused.
constexpr uint8_t FirstExtendedCode = 199;  // the key code of Shift-Tab, the first extended key

bool refusedCharacter(int code, bool isKeyCode) {
    if (isKeyCode || code < 128) return false;
    BiosKey key;
    if (decodeTerminalKey(code, false, &key) && key.ch < FirstExtendedCode) return false;
    beep();
    return true;
}

// A whole escape sequence as ncurses knows it for this terminal, else as the table has it.
bool knownSequence(const char* sequence, BiosKey* out) {
    const int code = key_defined(sequence);
    if (code > 0) return decodeTerminalKey(code, true, out);
    return terminalSequenceKey(sequence, out);
}

TerminalKeyDecoder Decoder(knownSequence);

// Reads and decodes what the terminal sent into the pending keys, a begun escape sequence to
// its end; false when nothing came.
bool fetch(int waitMs) {
    terminalStartKeys();
    int code;
    bool isKeyCode;
    if (!readOne(waitMs, &code, &isKeyCode)) {
        if (waitMs != 0) checkHangUp();
        return false;
    }
    for (;;) {
        if (isKeyCode && code == KEY_RESIZE) {
            ShownValid = false;
            TooSmallShown = false;
            draw();
        } else if (!largeEnough()) {
            Decoder.reset();  // keys are not taken while the message is shown
        } else if (!refusedCharacter(code, isKeyCode)) {
            Decoder.feed(code, isKeyCode, &Pending);
        }
        const int more = Decoder.waitMs();
        if (more < 0) return true;
        if (!readOne(more, &code, &isKeyCode)) {
            Decoder.pause(&Pending);
            return true;
        }
    }
}

// Waits until the terminal has something to read, a signal or terminalWake comes, or waitMs
// pass (-1: no limit).
void waitForInput(int waitMs) {
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
    if (poll(p, WakePipe[0] >= 0 ? 2 : 1, waitMs) <= 0) return;
    if (p[1].revents & POLLIN) {
        char drain[64];
        while (read(WakePipe[0], drain, sizeof drain) > 0) {
        }
    }
}

// Milliseconds until just after the clock's minute turns.
int untilNextMinute() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long into = (now.tv_sec % 60) * 1000 + now.tv_nsec / 1000000;
    return static_cast<int>(60000 - into + 10);
}

void startKeyDecoder() {
    Decoder.reset();
    // The terminal description's own field (kmous), not a search of its capabilities by name.
    Decoder.setMousePrefix(hasCap(key_mouse) ? key_mouse : nullptr);
}

}  // namespace backend_terminal
