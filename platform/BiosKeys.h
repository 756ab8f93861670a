// Named BIOS keys: the (character, scan code) pairs a PC keyboard reports for the keys the
// program uses. The terminal backend decodes into them and tests push them into the headless queue.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

constexpr BiosKey BiosEnter{13, 0x1C};
constexpr BiosKey BiosEsc{27, 0x01};
constexpr BiosKey BiosTab{9, 0x0F};
constexpr BiosKey BiosBackspace{8, 0x0E};
constexpr BiosKey BiosShiftTab{0, 0x0F};
constexpr BiosKey BiosUp{0, 0x48};
constexpr BiosKey BiosDown{0, 0x50};
constexpr BiosKey BiosLeft{0, 0x4B};
constexpr BiosKey BiosRight{0, 0x4D};
constexpr BiosKey BiosHome{0, 0x47};
constexpr BiosKey BiosEnd{0, 0x4F};
constexpr BiosKey BiosPgUp{0, 0x49};
constexpr BiosKey BiosPgDn{0, 0x51};
constexpr BiosKey BiosIns{0, 0x52};
constexpr BiosKey BiosDel{0, 0x53};
constexpr BiosKey BiosCtrlHome{0, 0x77};
constexpr BiosKey BiosCtrlEnd{0, 0x75};
constexpr BiosKey BiosCtrlRight{0, 0x74};
constexpr BiosKey BiosCtrlLeft{0, 0x73};

// F1..F10 (scan 0x3B..0x44) and Alt-F1..Alt-F10 (scan 0x68..0x71); n outside 1..10 gives F1.
constexpr BiosKey biosF(int n) {
    return BiosKey{0, static_cast<uint8_t>(0x3B + ((n >= 1 && n <= 10) ? n - 1 : 0))};
}
constexpr BiosKey biosAltF(int n) {
    return BiosKey{0, static_cast<uint8_t>(0x68 + ((n >= 1 && n <= 10) ? n - 1 : 0))};
}

// A character key with the scan code of its key on a US keyboard (0 when it has none).
BiosKey biosChar(uint8_t ch);
// Alt with a letter or digit: digits 1..9 and 0 give F1..F10 (the stand-in for function keys a
// terminal keeps for itself); letters give the BIOS Alt-letter pair; anything else {0, 0}.
BiosKey biosAltChar(uint8_t ch);

constexpr bool operator==(BiosKey a, BiosKey b) { return a.ch == b.ch && a.scan == b.scan; }
