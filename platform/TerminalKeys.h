// The terminal's keys as BIOS pairs: ncurses key codes and characters, the escape sequences
// that ncurses may not know (Ctrl-arrows, Alt-F keys, tmux and rxvt variants), and Alt-digits.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

struct TerminalSequence {
    const char* bytes;  // what the terminal sends, starting with ESC
    BiosKey key;
};
extern const TerminalSequence TerminalSequences[];
extern const int TerminalSequenceCount;

// Codes that terminalDefineKeys hands to ncurses for sequences it did not know.
constexpr int FirstOwnKeyCode = 0x4000;

// Teaches ncurses every sequence of the table (needs a running ncurses screen).
void terminalDefineKeys();
// Forgets what terminalDefineKeys learnt (for tests of the decoding).
void terminalForgetKeys();
// Adds a code ncurses gives for a sequence of the table.
void terminalMapCode(int code, BiosKey key);

// What ncurses returned: a key code (`isKeyCode`) or a character (Unicode when wide).
// False when it is no key for the program (a resize, an unknown code or character).
bool decodeTerminalKey(int code, bool isKeyCode, BiosKey* out);
// The key for what followed ESC at once when the two are one Alt key of the program: Alt-digit
// (F1..F10) or Alt with a function key; false when ESC is a key of its own.
bool decodeAltKey(int code, bool isKeyCode, BiosKey* out);
