// The terminal backend: shows the cell buffer with ncurses (only the cells that changed),
// reads keys as BIOS pairs, waits while the terminal is smaller than 80x25, and gives the
// terminal back on every way out, signals included.
#if defined(Q85_WIDE_CURSES) && !defined(NCURSES_WIDECHAR)
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/Backend.h"
#include "platform/BiosKeys.h"
#include "platform/Cp437.h"
#include "platform/TerminalKeys.h"

namespace {

SCREEN* Screen = nullptr;
volatile sig_atomic_t Running = 0;
volatile sig_atomic_t ResizePending = 0;
bool AtExitSet = false;
bool Utf8 = false;
int ColourMode = 0;  // 0 none, 8 eight colours (bright by bold), 16 sixteen colours

uint8_t ShownCh[ScreenRows][ScreenCols];
uint8_t ShownAttr[ScreenRows][ScreenCols];
bool ShownValid = false;
bool TooSmallShown = false;
std::deque<BiosKey> Pending;
int IdlePeeks = 0;
unsigned long LastActivity = 0;

// PC colour number (0..7) to curses colour.
constexpr short PcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool largeEnough() { return LINES >= ScreenRows && COLS >= ScreenCols; }

void setUpColours() {
    ColourMode = 0;
    if (!has_colors() || start_color() != OK) return;
    if (COLORS >= 16 && COLOR_PAIRS > 256) {
        ColourMode = 16;
        for (int bg = 0; bg < 16; ++bg)
            for (int fg = 0; fg < 16; ++fg)
                init_pair(static_cast<short>(1 + fg + 16 * bg),
                          static_cast<short>(PcToCurses[fg & 7] + (fg & 8)),
                          static_cast<short>(PcToCurses[bg & 7] + (bg & 8)));
    } else if (COLORS >= 8 && COLOR_PAIRS > 64) {
        ColourMode = 8;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg)
                init_pair(static_cast<short>(1 + fg + 8 * bg), PcToCurses[fg], PcToCurses[bg]);
    }
}

// Curses attributes and colour pair of a PC attribute byte (low nibble foreground, high
// nibble background; the high bit of the background shows as a bright background).
void cursesLook(uint8_t attr, attr_t* attrs, short* pair) {
    int fg = attr & 15, bg = attr >> 4;
    *attrs = A_NORMAL;
    *pair = 0;
    if (ColourMode == 16) {
        *pair = static_cast<short>(1 + fg + 16 * bg);
    } else if (ColourMode == 8) {
        *pair = static_cast<short>(1 + (fg & 7) + 8 * (bg & 7));
        if (fg & 8) *attrs |= A_BOLD;
    } else {
        if (fg & 8) *attrs |= A_BOLD;
        if ((bg & 7) != 0 && (fg & 7) == 0) *attrs |= A_REVERSE;
    }
}

#if defined(Q85_WIDE_CURSES)
void putCell(int row, int col, uint8_t ch, uint8_t attr) {
    attr_t attrs;
    short pair;
    cursesLook(attr, &attrs, &pair);
    wchar_t text[2] = {static_cast<wchar_t>(Utf8 ? cp437ToUnicode(ch)
                                                 : static_cast<uint32_t>(cp437ToAscii(ch))),
                       0};
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvadd_wch(row, col, &cell);
}
#else
// Without wide characters the box lines and shades come from the terminal's line drawing set.
chtype lineDrawing(uint8_t ch) {
    switch (ch) {
        case 0xB3: case 0xBA: return ACS_VLINE;
        case 0xC4: case 0xCD: return ACS_HLINE;
        case 0xDA: case 0xC9: case 0xD5: case 0xD6: return ACS_ULCORNER;
        case 0xBF: case 0xBB: case 0xB8: case 0xB7: return ACS_URCORNER;
        case 0xC0: case 0xC8: case 0xD4: case 0xD3: return ACS_LLCORNER;
        case 0xD9: case 0xBC: case 0xBE: case 0xBD: return ACS_LRCORNER;
        case 0xC3: case 0xCC: case 0xC6: case 0xC7: return ACS_LTEE;
        case 0xB4: case 0xB9: case 0xB5: case 0xB6: return ACS_RTEE;
        case 0xC2: case 0xCB: case 0xD1: case 0xD2: return ACS_TTEE;
        case 0xC1: case 0xCA: case 0xCF: case 0xD0: return ACS_BTEE;
        case 0xC5: case 0xCE: case 0xD8: case 0xD7: return ACS_PLUS;
        case 0xB0: return ACS_BOARD;
        case 0xB1: case 0xB2: return ACS_CKBOARD;
        case 0xDB: return ACS_BLOCK;
        case 0xF8: return ACS_DEGREE;
        case 0xF1: return ACS_PLMINUS;
        case 0xF3: return ACS_LEQUAL;
        case 0xF2: return ACS_GEQUAL;
        case 0xE3: return ACS_PI;
        case 0x9C: return ACS_STERLING;
        case 0xF9: case 0xFA: case 0xFE: return ACS_BULLET;
        default: return static_cast<chtype>(static_cast<unsigned char>(cp437ToAscii(ch)));
    }
}

void putCell(int row, int col, uint8_t ch, uint8_t attr) {
    attr_t attrs;
    short pair;
    cursesLook(attr, &attrs, &pair);
    mvaddch(row, col, lineDrawing(ch) | attrs | COLOR_PAIR(pair));
}
#endif

void showTooSmall() {
    erase();
    char text[160];
    std::snprintf(text, sizeof text,
                  "Quillon 85 needs a terminal of at least 80x25; this one is %dx%d. "
                  "Please make it larger.",
                  COLS, LINES);
    attrset(A_NORMAL);
    // Broken between words, so no word is split over two lines.
    const int width = COLS > 0 ? COLS : 1;
    const char* p = text;
    for (int row = 0; *p && row < (LINES > 0 ? LINES : 1); ++row) {
        const int left = static_cast<int>(std::strlen(p));
        int n = left <= width ? left : width;
        if (n < left) {
            int cut = n;
            while (cut > 0 && p[cut] != ' ') --cut;
            if (cut > 0) n = cut;
        }
        mvaddnstr(row, 0, p, n);
        p += n;
        while (*p == ' ') ++p;
    }
    curs_set(0);
    refresh();
    TooSmallShown = true;
    ShownValid = false;
}

void draw() {
    if (!Running) return;
    if (!largeEnough()) {
        if (!TooSmallShown) showTooSmall();
        return;
    }
    VideoState& v = videoState();
    if (!ShownValid || TooSmallShown) {
        clearok(stdscr, TRUE);
        erase();
        TooSmallShown = false;
    }
    for (int r = 0; r < ScreenRows; ++r)
        for (int c = 0; c < ScreenCols; ++c)
            if (!ShownValid || ShownCh[r][c] != v.ch[r][c] || ShownAttr[r][c] != v.attr[r][c]) {
                putCell(r, c, v.ch[r][c], v.attr[r][c]);
                ShownCh[r][c] = v.ch[r][c];
                ShownAttr[r][c] = v.attr[r][c];
            }
    ShownValid = true;
    bool onScreen = v.row >= 0 && v.row < ScreenRows && v.col >= 0 && v.col < ScreenCols;
    curs_set(v.visible && onScreen ? 1 : 0);
    if (onScreen) move(v.row, v.col);
    refresh();
}

// Takes the terminal's new size after SIGWINCH and shows the screen again (or the message).
void takeResize() {
    if (!ResizePending) return;
    ResizePending = 0;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    ShownValid = false;
    TooSmallShown = false;
    draw();
}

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

void onTerminate(int sig);

// A terminal that has gone away (input at its end) ends the program as a hang-up would.
void checkHangUp() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) onTerminate(SIGHUP);
}

// Reads and decodes what the terminal sent into the pending keys; false when nothing came.
bool fetch(int waitMs) {
    int code;
    bool isKeyCode;
    if (!readOne(waitMs, &code, &isKeyCode)) {
        if (waitMs != 0) checkHangUp();
        return false;
    }
    if (isKeyCode && code == KEY_RESIZE) {
        ShownValid = false;
        TooSmallShown = false;
        draw();
        return true;
    }
    if (!largeEnough()) return true;  // keys are not taken while the message is shown
    BiosKey key;
    if (!isKeyCode && code == 27) {
        int next;
        bool nextIsKeyCode;
        if (!readOne(0, &next, &nextIsKeyCode)) {
            Pending.push_back(BiosEsc);
        } else if (decodeAltKey(next, nextIsKeyCode, &key)) {
            Pending.push_back(key);
        } else {
            Pending.push_back(BiosEsc);
            if (decodeTerminalKey(next, nextIsKeyCode, &key)) Pending.push_back(key);
        }
        return true;
    }
    if (decodeTerminalKey(code, isKeyCode, &key)) Pending.push_back(key);
    return true;
}

void onResize(int) { ResizePending = 1; }

void onTerminate(int sig) {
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

}  // namespace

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
    installSignals();
    Screen = newterm(nullptr, stdout, stdin);
    if (!Screen) {
        std::fprintf(stderr, "Quillon 85 cannot use this terminal (TERM=%s).\n",
                     std::getenv("TERM") ? std::getenv("TERM") : "");
        return false;
    }
    set_term(Screen);
    Running = 1;
    // Raw input: Ctrl-C, Ctrl-Z and Ctrl-\ arrive as keys, as the PC keyboard gave them,
    // instead of ending or stopping the program with an unsaved return on screen.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    set_escdelay(25);
    setUpColours();
    terminalForgetKeys();
    terminalDefineKeys();
    ShownValid = false;
    TooSmallShown = false;
    Pending.clear();
    if (!AtExitSet) {
        std::atexit(stopAtExit);
        AtExitSet = true;
    }
    draw();
    return true;
}

void terminalStop() {
    if (!Running) return;
    Running = 0;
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
        draw();
        fetch(250);  // wakes now and then, so a resize is never missed
    }
}

bool terminalPeek(BiosKey* key) {
    takeResize();
    if (!largeEnough()) Pending.clear();
    if (Pending.empty()) {
        draw();
        // A caller that only polls (a clock waiting for a key) gets a short wait, so that an
        // idle screen does not spin; a caller that works between polls gets none.
        unsigned long activity = platformActivity();
        IdlePeeks = activity == LastActivity ? IdlePeeks + 1 : 0;
        LastActivity = activity;
        fetch(IdlePeeks > 2 ? 20 : 0);
    }
    if (Pending.empty() || !largeEnough()) return false;
    *key = Pending.front();
    return true;
}

void terminalBeep() {
    if (Running) beep();
}
