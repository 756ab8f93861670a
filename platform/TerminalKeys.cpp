// Decoding of terminal keys into BIOS pairs: ncurses key codes, characters, and the table of
// escape sequences taught to ncurses at start.
#include "platform/TerminalKeys.h"

#include <curses.h>

#include <cstring>
#include <map>

#include "platform/BiosKeys.h"
#include "platform/Cp437.h"

namespace {

// Turns what ncurses returns for a key press into a BIOS character and scan pair. At start,
// terminalDefineKeys walks the sequence table, binds the sequences ncurses lacks, and records
// codes above KEY_MAX in the map held by learnt(). decodeTerminalKey takes characters by value,
// and looks up key codes first in that map and then by range and name; decodeAltKey builds on it
// for a key that followed ESC. The map is shared state, so the definitions must come first, or the
// extended codes decode as no key.
std::map<int, BiosKey>& learnt() {
    static std::map<int, BiosKey> codes;
    return codes;
}

}  // namespace

// Terminals differ in what they send, so one key may have several entries. An entry's position
// becomes part of its code when terminalDefineKeys has to bind it: index 6 gets 0x4006.
const TerminalSequence TerminalSequences[] = {
    {"\033[1;5H", BiosCtrlHome}, {"\033[7^", BiosCtrlHome},  {"\033[1;5F", BiosCtrlEnd},
    {"\033[8^", BiosCtrlEnd},    {"\033[1;5C", BiosCtrlRight}, {"\033Oc", BiosCtrlRight},
    {"\033[5C", BiosCtrlRight},  {"\033[1;5D", BiosCtrlLeft}, {"\033Od", BiosCtrlLeft},
    {"\033[5D", BiosCtrlLeft},   {"\033[1;3P", biosAltF(1)}, {"\033[1;3Q", biosAltF(2)},
    {"\033[1;3R", biosAltF(3)},  {"\033[1;3S", biosAltF(4)}, {"\033[15;3~", biosAltF(5)},
    {"\033[17;3~", biosAltF(6)}, {"\033[18;3~", biosAltF(7)}, {"\033[19;3~", biosAltF(8)},
    {"\033[20;3~", biosAltF(9)}, {"\033[21;3~", biosAltF(10)}, {"\033OP", biosF(1)},
    {"\033OQ", biosF(2)},        {"\033OR", biosF(3)},       {"\033OS", biosF(4)},
    {"\033[11~", biosF(1)},      {"\033[12~", biosF(2)},     {"\033[13~", biosF(3)},
    {"\033[14~", biosF(4)},      {"\033[15~", biosF(5)},     {"\033[17~", biosF(6)},
    {"\033[18~", biosF(7)},      {"\033[19~", biosF(8)},     {"\033[20~", biosF(9)},
    {"\033[21~", biosF(10)},     {"\033[A", BiosUp},         {"\033[B", BiosDown},
    {"\033[C", BiosRight},       {"\033[D", BiosLeft},       {"\033OA", BiosUp},
    {"\033OB", BiosDown},        {"\033OC", BiosRight},      {"\033OD", BiosLeft},
    {"\033[H", BiosHome},        {"\033[F", BiosEnd},        {"\033OH", BiosHome},
    {"\033OF", BiosEnd},         {"\033[1~", BiosHome},      {"\033[4~", BiosEnd},
    {"\033[7~", BiosHome},       {"\033[8~", BiosEnd},       {"\033[2~", BiosIns},
    {"\033[3~", BiosDel},        {"\033[5~", BiosPgUp},      {"\033[6~", BiosPgDn},
    {"\033[Z", BiosShiftTab},
};
const int TerminalSequenceCount = sizeof TerminalSequences / sizeof TerminalSequences[0];

bool terminalSequenceKey(const char* sequence, BiosKey* out) {
    for (const TerminalSequence& s : TerminalSequences) {
        if (std::strcmp(s.bytes, sequence) == 0) {
            *out = s.key;
            return true;
        }
    }
    return false;
}

void terminalMapCode(int code, BiosKey key) { learnt()[code] = key; }
void terminalForgetKeys() { learnt().clear(); }

void terminalDefineKeys() {
    for (int i = 0; i < TerminalSequenceCount; ++i) {
        const TerminalSequence& s = TerminalSequences[i];
        // key_defined gives the code already bound to the bytes, 0 when there is none, or -1 when
        // they clash with a longer bound sequence; -1 fails both tests below, so such an entry is
        // left alone.
        int code = key_defined(s.bytes);
        if (code == 0) {
            code = FirstOwnKeyCode + i;
            if (define_key(s.bytes, code) != OK) continue;
        }
        // A code ncurses has a name for (KEY_HOME ...) decodes by name; only the extended
        // ones (kLFT5 and the like) and our own need the table.
        if (code > KEY_MAX) terminalMapCode(code, s.key);
    }
}

// Writes *out only when it returns true, so the key must not be read after false.
bool decodeTerminalKey(int code, bool isKeyCode, BiosKey* out) {
    if (!isKeyCode) {
        switch (code) {
            case 13:
            case 10: *out = BiosEnter; return true;
            case 9: *out = BiosTab; return true;
            case 8:
            case 127: *out = BiosBackspace; return true;
            default: break;
        }
        // Enter, Tab and Backspace were taken above, which leaves the other control characters and
        // printable ASCII; 0 fits neither this range nor the next and ends as no key.
        if (code >= 1 && code < 127) {
            *out = biosChar(static_cast<uint8_t>(code));
            return true;
        }
        int pc = code >= 128 ? cp437FromUnicode(static_cast<uint32_t>(code)) : -1;
        if (pc < 0) return false;
        *out = BiosKey{static_cast<uint8_t>(pc), 0};
        return true;
    }
    // Looked up before the ranges and names below, so a learnt code wins over them.
    auto found = learnt().find(code);
    if (found != learnt().end()) {
        *out = found->second;
        return true;
    }
    if (code >= KEY_F(1) && code <= KEY_F(10)) {
        *out = biosF(code - KEY_F0);
        return true;
    }
    // KEY_F(n) is KEY_F0 + n, so KEY_F(51) less KEY_F(48) gives 3, Alt-F3.
    if (code >= KEY_F(49) && code <= KEY_F(58)) {  // xterm's Alt-F1..F10
        *out = biosAltF(code - KEY_F(48));
        return true;
    }
    switch (code) {
        case KEY_UP: *out = BiosUp; return true;
        case KEY_DOWN: *out = BiosDown; return true;
        case KEY_LEFT: *out = BiosLeft; return true;
        case KEY_RIGHT: *out = BiosRight; return true;
        case KEY_HOME:
        case KEY_A1: *out = BiosHome; return true;
        case KEY_END:
        case KEY_C1:
        case KEY_LL: *out = BiosEnd; return true;
        case KEY_PPAGE:
        case KEY_A3: *out = BiosPgUp; return true;
        case KEY_NPAGE:
        case KEY_C3: *out = BiosPgDn; return true;
        case KEY_IC: *out = BiosIns; return true;
        case KEY_DC: *out = BiosDel; return true;
        case KEY_BTAB: *out = BiosShiftTab; return true;
        case KEY_ENTER: *out = BiosEnter; return true;
        case KEY_BACKSPACE: *out = BiosBackspace; return true;
        // F11 and F12 lie outside the ten-key range above, so their scan codes are written out
        // here, with character 0.
        case KEY_F(11): *out = BiosKey{0, 0x85}; return true;
        case KEY_F(12): *out = BiosKey{0, 0x86}; return true;
        default: return false;
    }
}

bool decodeAltKey(int code, bool isKeyCode, BiosKey* out) {
    if (isKeyCode) {
        BiosKey key;
        if (!decodeTerminalKey(code, true, &key)) return false;
        // These scan codes run without a gap: 0x3D gives 0x3D - 0x3B + 1 = 3, Alt-F3. F11, at
        // 0x85, fails the test and ESC stays a key of its own.
        if (key.ch == 0 && key.scan >= 0x3B && key.scan <= 0x44) {  // ESC before F1..F10
            *out = biosAltF(key.scan - 0x3B + 1);
            return true;
        }
        return false;
    }
    // Alt-digits are the program's function keys; any other character after Esc was typed
    // (or pasted) after it and stays a key of its own.
    if (code < '0' || code > '9') return false;
    *out = biosAltChar(static_cast<uint8_t>(code));
    return true;
}

void TerminalKeyDecoder::setMousePrefix(const char* bytes) {
    // Only a CSI beginning is taken: it is read on as the report's first bytes.
    const size_t n = bytes ? std::strlen(bytes) : 0;
    bool csi = n >= 3 && n <= MaxSequence && bytes[0] == '\033' && bytes[1] == '[';
    for (size_t i = 2; csi && i < n; ++i) csi = bytes[i] >= 0x20 && bytes[i] <= 0x7E;
    std::strcpy(mousePrefix_, csi ? bytes : "\033[M");
}

void TerminalKeyDecoder::add(int c) {
    if (length_ < MaxSequence)
        sequence_[length_++] = static_cast<char>(c);
    else
        overlong_ = true;
}

void TerminalKeyDecoder::ground(int code, bool isKeyCode, std::deque<BiosKey>* keys) {
    state_ = State::Ground;
    BiosKey key;
    if (isKeyCode && code == KEY_MOUSE) {
        // ncurses matched the start of a mouse report; the rest follows as characters.
        for (const char* p = mousePrefix_; *p; ++p) feed(static_cast<unsigned char>(*p), false, keys);
        return;
    }
    if (!isKeyCode && code == 27) {
        state_ = State::Escape;
        return;
    }
    if (decodeTerminalKey(code, isKeyCode, &key)) keys->push_back(key);
}

void TerminalKeyDecoder::finish(std::deque<BiosKey>* keys) {
    state_ = State::Ground;
    sequence_[length_] = 0;
    if (overlong_) return;
    if (std::strcmp(sequence_, "\033[M") == 0) {  // an X10 mouse report: three bytes follow
        state_ = State::MouseBytes;
        mouseBytesLeft_ = 3;
        return;
    }
    BiosKey key;
    if (known_ && known_(sequence_, &key)) keys->push_back(key);
}

void TerminalKeyDecoder::feed(int code, bool isKeyCode, std::deque<BiosKey>* keys) {
    BiosKey key;
    switch (state_) {
        case State::Ground: ground(code, isKeyCode, keys); return;
        case State::Escape:
            if (!isKeyCode && (code == '[' || code == 'O')) {
                length_ = 0;
                overlong_ = false;
                add(27);
                add(code);
                state_ = code == '[' ? State::Csi : State::Ss3;
                return;
            }
            if (!isKeyCode && code == 27) {  // the first of two is a lone Esc
                keys->push_back(BiosEsc);
                return;
            }
            state_ = State::Ground;
            if (decodeAltKey(code, isKeyCode, &key)) {
                keys->push_back(key);
                return;
            }
            keys->push_back(BiosEsc);
            ground(code, isKeyCode, keys);
            return;
        case State::Csi:
        case State::Ss3:
        case State::LinuxKey: {
            // Anything but the printable bytes of a sequence breaks it off and counts on its own.
            if (isKeyCode || code < 0x20 || code > 0x7E) {
                ground(code, isKeyCode, keys);
                return;
            }
            add(code);
            if (state_ == State::Csi && length_ == 3 && code == '[') {  // the Linux console's F1-F5
                state_ = State::LinuxKey;
                return;
            }
            // CSI ends at a byte of 0x40-0x7E (rxvt ends its shifted keys with '$'); SS3 takes
            // parameters and then one byte; the Linux keys one letter.
            const bool last = state_ == State::LinuxKey || code >= 0x40 || (state_ == State::Csi && code == '$');
            if (last) finish(keys);
            return;
        }
        case State::MouseBytes:
            if (isKeyCode) {
                ground(code, isKeyCode, keys);
                return;
            }
            if (--mouseBytesLeft_ <= 0) state_ = State::Ground;
            return;
    }
}

void TerminalKeyDecoder::pause(std::deque<BiosKey>* keys) {
    if (state_ == State::Escape) keys->push_back(BiosEsc);
    state_ = State::Ground;
}

int TerminalKeyDecoder::waitMs() const {
    switch (state_) {
        case State::Ground: return -1;
        case State::Escape: return 0;  // ncurses has waited for what follows an ESC already
        default: return SequenceWaitMs;
    }
}
