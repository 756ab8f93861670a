// What the shared platform core needs from each backend, and the cell buffer they share.
// Internal to platform/: nothing above this folder includes it.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

struct VideoState {
    uint8_t ch[ScreenRows][ScreenCols];
    uint8_t attr[ScreenRows][ScreenCols];
    int row = 0, col = 0;
    bool visible = true;
    bool dirty = true;  // changed since the backend last showed it
    bool rowDirty[ScreenRows] = {};  // rows written since the terminal backend last showed them
};
VideoState& videoState();
void videoReset();  // blanks with attribute 7, cursor home and visible

// Grows with every screen write and file transfer: tells a busy caller of kbdPeek from an idle one.
unsigned long platformActivity();
void platformNoteActivity();

// One pass of a key wait: ends the program when a termination signal was noted, otherwise
// runs the wait task; the milliseconds until the task is due again (-1: not pending).
long platformWaitPass();
// Called by the signal handler (async-signal-safe): false when a termination was already
// noted and not yet acted on.
bool platformNoteTermination(int sig);

// Headless backend.
void headlessReset();
bool headlessNextKey(BiosKey* key, bool consume);  // false when the script is empty
void headlessDiscardTypedAhead();  // the keys at the script's head pushed as typed ahead
void headlessBeep();
DateTime headlessClock();

// Terminal backend (ncurses).
// False, after saying why, without a terminal, for a terminal TERM does not name and for one
// without cursor addressing (TERM=dumb), on which the screen cannot be drawn.
bool terminalStart();
void terminalStop();  // safe to call more than once, also from a signal handler
void terminalFlush();
BiosKey terminalRead();
bool terminalPeek(BiosKey* key);
void terminalIdleWait();
// Makes a key wait of the terminal return at once; safe to call from a signal handler.
void terminalWake();
void terminalDiscardWaiting();
void terminalBeep();
void terminalInvalidate();  // the next flush draws every cell (something else wrote to the terminal)
