// What the parts of the terminal backend share: ncurses, what the terminal shows as last sent,
// the bytes of the refresh being assembled, and what each part does for the others.
#pragma once

#if defined(Q85_WIDE_CURSES) && !defined(NCURSES_WIDECHAR)
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include <csignal>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/Backend.h"
#include "platform/BiosKeys.h"

namespace backend_terminal {

extern SCREEN* Screen;
extern volatile sig_atomic_t Running;
extern volatile sig_atomic_t ResizePending;
extern bool Utf8;
extern int ColourMode;  // 0 none, 8 eight colours (bright by bold), 16 sixteen colours

// What the terminal shows: the cells, the cursor and its visibility as last sent.
extern uint8_t ShownCh[ScreenRows][ScreenCols];
extern uint8_t ShownAttr[ScreenRows][ScreenCols];
extern bool ShownValid;
extern bool TooSmallShown;
extern int ShownCursorRow, ShownCursorCol;
extern int ShownCursorVisible;  // -1 unknown
extern std::deque<BiosKey> Pending;
// A signal handler writes a byte here so that a key wait returns at once (see terminalWake).
extern int WakePipe[2];

// The bytes of one refresh, written to the terminal in one call, and where the terminal's
// cursor stands while they are assembled (-1: not known, the next move is an address).
extern std::string Out;
extern int OutRow, OutCol;
// The look (PC attribute, and the line-drawing flag) the terminal was last put in; -1 not known.
extern int SentLook;

inline bool largeEnough() { return LINES >= ScreenRows && COLS >= ScreenCols; }

// Colours, looks and glyphs (TerminalLook.cpp).
void setUpColours();
int addOut(int c);
void sendCap(const char* cap);
bool hasCap(const char* cap);
void syncCursesLook();
void setLook(uint8_t ch, uint8_t attr);
void appendGlyph(uint8_t ch);

// The screen: the cells that changed, the too-small message, a new size (TerminalScreen.cpp).
void draw();
void takeResize();

// Keys (TerminalInput.cpp). The keys are set up at the first read (Terminal.cpp), once the
// first screen is on its way.
void terminalStartKeys();
void startKeyDecoder();
bool fetch(int waitMs);
void waitForInput(int waitMs);
void checkHangUp();
int untilNextMinute();

}  // namespace backend_terminal
