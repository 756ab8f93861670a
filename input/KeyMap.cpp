// Key codes: the table of extended scan codes, reading and polling the keyboard, and the
// classification of keys under the key settings of the screen in use.
#include "input/KeyMap.h"

#include "screens/KeyBar.h"

namespace {

struct ScanEntry {
    uint8_t scan;
    uint8_t code;
};

// Extended keys by scan code; the closing pair (scan 0) gives the code of every other one.
constexpr ScanEntry ScanTable[] = {
    {0x48, 30},  {0x50, 31},  {0x4B, 29},  {0x4D, 28},  {0x0F, 199}, {0x47, 200}, {0x4F, 201},
    {0x49, 202}, {0x51, 203}, {0x77, 204}, {0x75, 205}, {0x52, 206}, {0x53, 207}, {0x74, 208},
    {0x73, 209}, {0x3B, 210}, {0x3C, 211}, {0x3D, 212}, {0x3E, 213}, {0x3F, 214}, {0x40, 215},
    {0x41, 216}, {0x42, 217}, {0x43, 218}, {0x44, 219}, {0x68, 220}, {0x69, 221}, {0x6A, 222},
    {0x6B, 223}, {0x6C, 224}, {0x6D, 225}, {0x6E, 226}, {0x6F, 227}, {0x70, 228}, {0x71, 229},
    {0x00, 255},
};

}  // namespace

int16_t keyCodeOf(BiosKey key) {
    if (key.ch != 0) return key.ch;
    const ScanEntry* entry = ScanTable;
    while (entry->scan != 0 && entry->scan != key.scan) ++entry;
    return entry->code;
}

int16_t readKey() { return keyCodeOf(kbdRead()); }

int16_t pollKey() {
    BiosKey key;
    if (!kbdPeek(&key)) return 0;
    return keyCodeOf(kbdRead());
}

void discardTypedAhead() { kbdDiscardWaiting(); }

int classifyKey(int key) {
    if (key >= '0' && key <= '9') return KeyClassDigit;
    if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return KeyClassLetter;
    if (key == ' ') return KeyClassBlank;
    for (int i = 0; i < 10; ++i)
        if (ExitKeys[i] != 0 && ExitKeys[i] == key) return KeyClassExit;
    if (key >= keyF(1) && key <= keyF(10) && KeyBar[key - keyF(1)] != 0) return KeyClassExit;
    if (key >= 33 && key <= 125) return KeyClassPrintable;
    // The PC's accented letters and signs (é, Ñ, £ ...) are typed as their character codes,
    // below the codes of the extended keys.
    if (key >= FirstPcCharacter && key < KeyShiftTab) return KeyClassPrintable;
    switch (key) {
        case KeyTab:
        case KeyEnter:
        case KeyUp:
        case KeyDown:
        case KeyShiftTab:
        case KeyHome:
        case KeyEnd: return KeyClassMovement;
        case KeyPgUp:
        case KeyPgDn: return editorPaging ? KeyClassMovement : KeyClassOther;
        default: return KeyClassOther;
    }
}
