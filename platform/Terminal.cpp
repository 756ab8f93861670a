// The terminal backend: shows the cell buffer through ncurses' terminfo layer (only the cells
// that changed, attributes sent only when they change), reads keys as BIOS pairs without waking
// while idle, waits while the terminal is smaller than 80x25, and gives the terminal back on
// every way out, signals included.
#if defined(Q85_WIDE_CURSES) && !defined(NCURSES_WIDECHAR)
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <time.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <string>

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

// What the terminal shows: the cells, the cursor and its visibility as last sent.
uint8_t ShownCh[ScreenRows][ScreenCols];
uint8_t ShownAttr[ScreenRows][ScreenCols];
bool ShownValid = false;
bool TooSmallShown = false;
int ShownCursorRow = -1, ShownCursorCol = -1;
int ShownCursorVisible = -1;  // -1 unknown
std::deque<BiosKey> Pending;
// A signal handler writes a byte here so that a key wait returns at once (see terminalWake).
int WakePipe[2] = {-1, -1};

// The bytes of one refresh, written to the terminal in one call, and where the terminal's
// cursor stands while they are assembled (-1: not known, the next move is an address).
std::string Out;
int OutRow = -1, OutCol = -1;
// The look (PC attribute, and the line-drawing flag) the terminal was last put in; -1 not known.
int SentLook = -1;

// PC colour number (0..7) to curses colour.
constexpr short PcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool largeEnough() { return LINES >= ScreenRows && COLS >= ScreenCols; }

// The colour pairs a PC attribute uses, defined when the attribute is first shown: defining
// all 256 at start-up costs more than all the rest of the terminal's start.
bool PairDefined[257] = {};

void setUpColours() {
    ColourMode = 0;
    for (bool& defined : PairDefined) defined = false;
    if (!has_colors() || start_color() != OK) return;
    if (COLORS >= 16 && COLOR_PAIRS > 256)
        ColourMode = 16;
    else if (COLORS >= 8 && COLOR_PAIRS > 64)
        ColourMode = 8;
}

// Defines the pair of cursesLook, foreground and background taken back from its number.
void definePair(short pair) {
    if (pair <= 0 || pair > 256 || PairDefined[pair]) return;
    PairDefined[pair] = true;
    const int fg = ColourMode == 16 ? (pair - 1) % 16 : (pair - 1) % 8;
    const int bg = ColourMode == 16 ? (pair - 1) / 16 : (pair - 1) / 8;
    init_pair(pair, static_cast<short>(PcToCurses[fg & 7] + (fg & 8)),
              static_cast<short>(PcToCurses[bg & 7] + (bg & 8)));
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

int addOut(int c) {
    Out.push_back(static_cast<char>(c));
    return c;
}

void sendCap(const char* cap) {
    if (cap && cap != reinterpret_cast<const char*>(-1)) tputs(cap, 1, addOut);
}

void appendUtf8(uint32_t code) {
    if (code < 0x80) {
        Out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        Out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

#if !defined(Q85_WIDE_CURSES)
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
#endif

// The curses attributes of a look (a PC attribute, 0x100 for the line-drawing set). The pair
// goes in the attributes too, as ncurses keeps it, so a change of colours alone sends the
// colours alone.
void lookAttrs(int look, attr_t* attrs, short* pair) {
    cursesLook(static_cast<uint8_t>(look & 0xFF), attrs, pair);
    definePair(*pair);
    if (look & 0x100) *attrs |= A_ALTCHARSET;
    if (*pair < 256) *attrs |= COLOR_PAIR(*pair);
}

int discardOut(int c) { return c; }

// The bytes that take the terminal from one look to another, as ncurses sends them, kept once
// worked out: working them out is most of the cost of a refresh.
std::unordered_map<int, std::string> LookChanges;
// Whether ncurses' own idea of the terminal's attributes is SentLook (changes taken from
// LookChanges leave it behind).
bool CursesKnowsLook = true;

// Brings ncurses' idea of the attributes up to what the terminal is in, without sending
// anything: before ncurses itself writes to the terminal.
void syncCursesLook() {
    if (CursesKnowsLook || SentLook < 0) return;
    attr_t attrs;
    short pair;
    lookAttrs(SentLook, &attrs, &pair);
    vid_puts(attrs, pair, nullptr, discardOut);
    CursesKnowsLook = true;
}

// Puts the terminal in the attributes of the cell, unless it is in them already.
void setLook(uint8_t ch, uint8_t attr) {
#if !defined(Q85_WIDE_CURSES)
    const int look = attr | ((lineDrawing(ch) & A_ALTCHARSET) ? 0x100 : 0);
#else
    (void)ch;
    const int look = attr;
#endif
    if (look == SentLook) return;
    const int key = SentLook < 0 ? -1 : (SentLook << 9) | look;
    if (key >= 0) {
        const auto known = LookChanges.find(key);
        if (known != LookChanges.end()) {
            Out += known->second;
            SentLook = look;
            CursesKnowsLook = false;
            return;
        }
    }
    syncCursesLook();
    attr_t attrs;
    short pair;
    lookAttrs(look, &attrs, &pair);
    const size_t before = Out.size();
    vid_puts(attrs, pair, nullptr, addOut);
    if (key >= 0) LookChanges.emplace(key, Out.substr(before));
    SentLook = look;
    CursesKnowsLook = true;
}

void appendGlyph(uint8_t ch) {
#if defined(Q85_WIDE_CURSES)
    if (Utf8)
        appendUtf8(cp437ToUnicode(ch));
    else
        Out.push_back(cp437ToAscii(ch));
#else
    Out.push_back(static_cast<char>(lineDrawing(ch) & A_CHARTEXT));
#endif
}

bool hasCap(const char* cap) { return cap && cap != reinterpret_cast<const char*>(-1); }

// The cursor moves of this terminal, worked out once each: to an address, to a column, to a row.
// The addresses are kept as they are first used (a table of all 2,000 would be built and
// touched whole at every start).
std::unordered_map<int, std::string> AddressMove;
std::string ColumnMove[ScreenCols];
std::string RowMove[ScreenRows];

// The bytes tputs gives for a capability (its padding worked out).
std::string capBytes(const char* cap) {
    std::string saved;
    saved.swap(Out);
    sendCap(cap);
    saved.swap(Out);
    return saved;
}

const std::string& cachedMove(std::string& slot, const char* cap, int a, int b) {
    if (slot.empty()) {
        const char* move = hasCap(cap) ? (b < 0 ? tparm(cap, a) : tparm(cap, a, b)) : nullptr;
        // A move the terminal lacks counts as longer than any address.
        slot = move && *move ? capBytes(move) : std::string(64, ' ');
    }
    return slot;
}

// The bytes of a run of one character: the character and the terminal's repeat.
std::unordered_map<int, std::string> Repeats;
const std::string& repeatBytes(uint8_t ch, int count) {
    std::string& slot = Repeats[ch << 8 | count];
    if (slot.empty()) slot = capBytes(tparm(repeat_char, ch, count));
    return slot;
}

// Moves the terminal's cursor: back a few steps or to a column of its own within the row, to a
// row of its own within the column, otherwise to an address. Each move is worked out once.
void moveTo(int row, int col) {
    if (row == OutRow && col == OutCol) return;
    const std::string* move = nullptr;
    if (row == OutRow && OutCol >= 0) {
        if (col < OutCol && OutCol - col <= 3 && hasCap(cursor_left) && std::strlen(cursor_left) == 1) {
            Out.append(static_cast<size_t>(OutCol - col), cursor_left[0]);
            OutCol = col;
            return;
        }
        if (hasCap(column_address)) move = &cachedMove(ColumnMove[col], column_address, col, -1);
    } else if (col == OutCol && OutRow >= 0 && hasCap(row_address)) {
        move = &cachedMove(RowMove[row], row_address, row, -1);
    }
    if (!move) move = &cachedMove(AddressMove[row * ScreenCols + col], cursor_address, row, col);
    Out += *move;
    OutRow = row;
    OutCol = col;
}

// Sends the cell and notes it shown. The last column leaves the cursor's place to the terminal.
void sendCell(int row, int col, uint8_t ch, uint8_t attr) {
    setLook(ch, attr);
    appendGlyph(ch);
    ShownCh[row][col] = ch;
    ShownAttr[row][col] = attr;
    OutCol = col + 1 < ScreenCols ? col + 1 : -1;
    if (OutCol < 0) OutRow = -1;
}

// Writes what is assembled to the terminal, whole.
void writeOut() {
    size_t at = 0;
    while (at < Out.size()) {
        const ssize_t n = write(STDOUT_FILENO, Out.data() + at, Out.size() - at);
        if (n > 0) {
            at += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    Out.clear();
}

// The first column of the blanks on black that end the row and that a clear to the end of the
// line gives (the terminal fills with the current background); ScreenCols when there are none
// or the terminal cannot. Other backgrounds are written: a terminal that only claims to fill
// with the background may not keep it.
int clearableFrom(const VideoState& v, int row) {
    if (!clr_eol || !back_color_erase) return ScreenCols;
    const uint8_t attr = v.attr[row][ScreenCols - 1];
    if ((attr & 0x70) != 0) return ScreenCols;
    int c = ScreenCols;
    while (c > 0 && v.ch[row][c - 1] == ' ' && v.attr[row][c - 1] == attr) --c;
    return c;
}

// Sends the cells of the row that differ from what the terminal shows (all when `all`).
void sendRow(const VideoState& v, int row, bool all) {
    // The bottom-right cell would scroll a terminal that wraps at once.
    const int last = row == ScreenRows - 1 && auto_right_margin && !eat_newline_glitch ? ScreenCols - 1 : ScreenCols;
    const int clearable = clearableFrom(v, row);
    for (int c = 0; c < last; ++c) {
        if (!all && ShownCh[row][c] == v.ch[row][c] && ShownAttr[row][c] == v.attr[row][c]) continue;
        if (OutRow == row && OutCol >= 1 && c > OutCol && c - OutCol <= 4) {
            // A short gap in the attribute just sent costs less written again than an address.
            bool same = true;
            for (int g = OutCol; g < c && same; ++g) same = ShownAttr[row][g] == ShownAttr[row][OutCol - 1];
            if (same)
                for (int g = OutCol; g < c; ++g) sendCell(row, g, ShownCh[row][g], ShownAttr[row][g]);
        }
        moveTo(row, c);
        if (c >= clearable && ScreenCols - c >= 5) {
            setLook(' ', v.attr[row][c]);
            sendCap(clr_eol);
            for (int k = c; k < ScreenCols; ++k) {
                ShownCh[row][k] = ' ';
                ShownAttr[row][k] = v.attr[row][c];
            }
            return;
        }
        // A run of one plain character in one attribute: sent once, the terminal repeats it.
        int run = 1;
        while (c + run < last && v.ch[row][c + run] == v.ch[row][c] && v.attr[row][c + run] == v.attr[row][c]) ++run;
        if (run >= 7 && repeat_char && v.ch[row][c] >= 0x20 && v.ch[row][c] < 0x7F) {
            setLook(v.ch[row][c], v.attr[row][c]);
            Out += repeatBytes(v.ch[row][c], run);
            for (int k = c; k < c + run; ++k) {
                ShownCh[row][k] = v.ch[row][c];
                ShownAttr[row][k] = v.attr[row][c];
            }
            c += run - 1;
            OutCol = c + 1 < ScreenCols ? c + 1 : -1;
            if (OutCol < 0) OutRow = -1;
            continue;
        }
        sendCell(row, c, v.ch[row][c], v.attr[row][c]);
    }
}

void showTooSmall() {
    syncCursesLook();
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
    clearok(stdscr, TRUE);
    refresh();
    TooSmallShown = true;
    ShownValid = false;
    ShownCursorVisible = -1;
    OutRow = OutCol = -1;
    SentLook = -1;
}

void draw() {
    if (!Running) return;
    if (!largeEnough()) {
        if (!TooSmallShown) showTooSmall();
        return;
    }
    VideoState& v = videoState();
    const bool all = !ShownValid || TooSmallShown;
    Out.reserve(16384);
    if (all) {
        // Everything again, from a cleared terminal in its normal colours.
        syncCursesLook();
        vid_puts(A_NORMAL, 0, nullptr, addOut);
        SentLook = -1;
        sendCap(clear_screen);
        OutRow = OutCol = -1;
        ShownCursorVisible = -1;
        TooSmallShown = false;
    }
    for (int r = 0; r < ScreenRows; ++r) {
        if (all || v.rowDirty[r]) sendRow(v, r, all);
        v.rowDirty[r] = false;
    }
    ShownValid = true;
    const bool onScreen = v.row >= 0 && v.row < ScreenRows && v.col >= 0 && v.col < ScreenCols;
    const int visible = v.visible && onScreen ? 1 : 0;
    if (visible != ShownCursorVisible) {
        sendCap(visible ? cursor_normal : cursor_invisible);
        ShownCursorVisible = visible;
    }
    if (onScreen && (!Out.empty() || v.row != ShownCursorRow || v.col != ShownCursorCol)) {
        moveTo(v.row, v.col);
        ShownCursorRow = v.row;
        ShownCursorCol = v.col;
    }
    writeOut();
}

// Takes the terminal's new size after SIGWINCH and shows the screen again (or the message).
void takeResize() {
    if (!ResizePending) return;
    ResizePending = 0;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    syncCursesLook();
    // ncurses shows its own (empty) screen of the new size now, not at the next key read.
    refresh();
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
    Decoder.reset();
    Decoder.setMousePrefix(tigetstr("kmous"));
    ShownValid = false;
    TooSmallShown = false;
    Pending.clear();
    if (!AtExitSet) {
        std::atexit(stopAtExit);
        AtExitSet = true;
    }
    // Only this backend writes to the terminal from here on: ncurses' own screen is never
    // shown (its first refresh would clear the terminal that the first draw clears anyway).
    untouchwin(stdscr);
    draw();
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
