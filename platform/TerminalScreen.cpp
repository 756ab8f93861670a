// The terminal's screen: the cells that differ from what it shows, sent with the fewest cursor
// moves (each worked out once), the message of a terminal that is too small, and a new size.
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/TerminalShared.h"

namespace backend_terminal {

uint8_t ShownCh[ScreenRows][ScreenCols];
uint8_t ShownAttr[ScreenRows][ScreenCols];
bool ShownValid = false;
bool TooSmallShown = false;
int ShownCursorRow = -1, ShownCursorCol = -1;
int ShownCursorVisible = -1;
std::string Out;
int OutRow = -1, OutCol = -1;
int SentLook = -1;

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
// row of its own within the column, a row down and to the column, otherwise to an address.
// Each move is worked out once.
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
    } else if (row == OutRow + 1 && OutRow >= 0 && hasCap(cursor_down) && hasCap(column_address)) {
        // The next row: the terminal's move a row down, then to the column (which a line feed
        // that also returns the carriage would not leave as it was).
        sendCap(cursor_down);
        Out += cachedMove(ColumnMove[col], column_address, col, -1);
        OutRow = row;
        OutCol = col;
        return;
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

// The first cell of the row from `from` on (before `last`) that differs from what the terminal
// shows; `last` when none does. Eight cells are compared at a time: most of a row is as shown.
int firstDifferent(const VideoState& v, int row, int from, int last) {
    while (from + 8 <= last && std::memcmp(&ShownCh[row][from], &v.ch[row][from], 8) == 0 &&
           std::memcmp(&ShownAttr[row][from], &v.attr[row][from], 8) == 0)
        from += 8;
    while (from < last && ShownCh[row][from] == v.ch[row][from] && ShownAttr[row][from] == v.attr[row][from]) ++from;
    return from;
}

// Sends the cells of the row that differ from what the terminal shows (all when `all`).
void sendRow(const VideoState& v, int row, bool all) {
    // The bottom-right cell would scroll a terminal that wraps at once.
    const int last = row == ScreenRows - 1 && auto_right_margin && !eat_newline_glitch ? ScreenCols - 1 : ScreenCols;
    const int clearable = clearableFrom(v, row);
    int shortRunEnd = 0;
    for (int c = 0; c < last; ++c) {
        if (!all && ShownCh[row][c] == v.ch[row][c] && ShownAttr[row][c] == v.attr[row][c]) {
            c = firstDifferent(v, row, c + 1, last);
            if (c >= last) break;
        }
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
        // A run too short for that is measured once, at its first cell sent.
        if (c >= shortRunEnd && repeat_char && v.ch[row][c] >= 0x20 && v.ch[row][c] < 0x7F) {
            int run = 1;
            while (c + run < last && v.ch[row][c + run] == v.ch[row][c] && v.attr[row][c + run] == v.attr[row][c]) ++run;
            if (run >= 7) {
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
            shortRunEnd = c + run;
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

constexpr uint8_t BlankAttr = 0x07;  // white on black, the attribute of a cleared PC screen

// Clears the terminal. One that erases with the current background is cleared in white on
// black, so that every cell is a blank it shows as the PC's, and true is returned: only what
// differs from a blank is then sent, as a clear to the end of each row would have left it.
bool clearToBlanks() {
    syncCursesLook();
    vid_puts(A_NORMAL, 0, nullptr, addOut);
    SentLook = -1;
    const bool blank = back_color_erase && hasCap(clear_screen);
    if (blank) setLook(' ', BlankAttr);
    sendCap(clear_screen);
    if (blank) {
        std::memset(ShownCh, ' ', sizeof ShownCh);
        std::memset(ShownAttr, BlankAttr, sizeof ShownAttr);
    }
    return blank;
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
    bool sendAll = false;
    if (all) {
        // Everything again, from a cleared terminal.
        sendAll = !clearToBlanks();
        OutRow = OutCol = -1;
        ShownCursorVisible = -1;
        TooSmallShown = false;
    }
    for (int r = 0; r < ScreenRows; ++r) {
        if (all || v.rowDirty[r]) sendRow(v, r, sendAll);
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

}  // namespace backend_terminal
