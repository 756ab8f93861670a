// Scan codes of the US PC keyboard for character keys, and the Alt-key stand-ins.
// Used by the terminal's key decoder and by the headless key script.
#include "platform/BiosKeys.h"


namespace {

// Scan code of the key that types a letter (a..z).
constexpr uint8_t LetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                    0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                    0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

struct SymbolScan {
    char plain, shifted;
    uint8_t scan;
};
constexpr SymbolScan Symbols[] = {
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D}, {'[', '{', 0x1A}, {']', '}', 0x1B}, {';', ':', 0x27},
    {'\'', '"', 0x28}, {'`', '~', 0x29}, {'\\', '|', 0x2B}, {',', '<', 0x33}, {'.', '>', 0x34},
    {'/', '?', 0x35}, {' ', ' ', 0x39},
};

}  // namespace

BiosKey biosChar(uint8_t ch) {
    switch (ch) {
        case 13: return BiosEnter;
        case 9: return BiosTab;
        case 8: return BiosBackspace;
        case 27: return BiosEsc;
        default: break;
    }
    if (ch >= 'a' && ch <= 'z') return BiosKey{ch, LetterScan[ch - 'a']};
    if (ch >= 'A' && ch <= 'Z') return BiosKey{ch, LetterScan[ch - 'A']};
    if (ch >= 1 && ch <= 26) return BiosKey{ch, LetterScan[ch - 1]};  // Ctrl-letter
    for (const SymbolScan& s : Symbols)
        if (ch == static_cast<uint8_t>(s.plain) || ch == static_cast<uint8_t>(s.shifted))
            return BiosKey{ch, s.scan};
    return BiosKey{ch, 0};
}

BiosKey biosAltChar(uint8_t ch) {
    if (ch >= '1' && ch <= '9') return biosF(ch - '0');
    if (ch == '0') return biosF(10);
    if (ch >= 'a' && ch <= 'z') return BiosKey{0, LetterScan[ch - 'a']};
    if (ch >= 'A' && ch <= 'Z') return BiosKey{0, LetterScan[ch - 'A']};
    return BiosKey{0, 0};
}
