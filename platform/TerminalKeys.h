// The terminal's keys as BIOS pairs: ncurses key codes and characters, the escape sequences
// that ncurses may not know (Ctrl-arrows, Alt-F keys, tmux and rxvt variants), and Alt-digits.
#pragma once

#include <cstdint>
#include <deque>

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

// The key of a whole escape sequence ("\033[1;5C"), when it is one: the table above.
bool terminalSequenceKey(const char* sequence, BiosKey* out);

// Turns what ncurses reads into keys. A sequence ncurses did not match arrives as ESC and its
// bytes: each CSI (ESC [) and SS3 (ESC O) sequence is read to its final byte and is a key only
// when `known` names it; every other one (mouse and focus reports, paste brackets, keys the
// program has no use for) is dropped whole. A mouse report ncurses took for KEY_MOUSE is read
// to its end the same way. Only an ESC that nothing follows at once is the Esc key.
class TerminalKeyDecoder {
public:
    using Lookup = bool (*)(const char* sequence, BiosKey* out);
    explicit TerminalKeyDecoder(Lookup known = terminalSequenceKey) : known_(known) {}

    // The bytes that make ncurses return KEY_MOUSE on this terminal (terminfo's kmous).
    void setMousePrefix(const char* bytes);
    // One read of ncurses: a key code or a character; the keys it completes go to `keys`.
    void feed(int code, bool isKeyCode, std::deque<BiosKey>* keys);
    // Nothing more came in the wait `waitMs` asked for: a lone ESC is Esc, a part of a
    // sequence is dropped.
    void pause(std::deque<BiosKey>* keys);
    // How long to wait for the rest of what was begun, in milliseconds; -1 when nothing is.
    int waitMs() const;
    void reset() { state_ = State::Ground; }

    // The longest sequence kept for looking up; longer ones are read to their end and dropped.
    static constexpr int MaxSequence = 24;
    // How long the rest of a begun sequence may take to arrive.
    static constexpr int SequenceWaitMs = 60;

private:
    enum class State { Ground, Escape, Csi, LinuxKey, Ss3, MouseBytes };
    void ground(int code, bool isKeyCode, std::deque<BiosKey>* keys);
    void add(int c);
    void finish(std::deque<BiosKey>* keys);

    Lookup known_;
    State state_ = State::Ground;
    char sequence_[MaxSequence + 1] = {};
    int length_ = 0;
    bool overlong_ = false;
    int mouseBytesLeft_ = 0;
    char mousePrefix_[MaxSequence + 1] = "\033[M";
};
