// The headless backend: a scripted key queue, a fixed clock, a beep counter and text dumps of
// the shared cell buffer, so that every screen can be driven and checked by tests.
#include "platform/Headless.h"

#include <deque>

#include "platform/Backend.h"
#include "platform/Cp437.h"

namespace {

// Feeds scripted keys to the program and turns the shared cell buffer into text that tests can
// compare. The push calls add to Keys, and headlessNextKey shows or takes the front one.
// TypedAhead runs beside Keys, so both must grow and shrink together. The dumps read videoState()
// afresh on each call and change nothing.
std::deque<BiosKey> Keys;
std::deque<bool> TypedAhead;  // one per key: pushed as already waiting when the program discards
DateTime Clock;
int Beeps = 0;
void (*KeyHook)() = nullptr;

}  // namespace

void headlessReset() {
    Keys.clear();
    TypedAhead.clear();
    Clock = DateTime{};
    Beeps = 0;
    KeyHook = nullptr;
}

bool headlessNextKey(BiosKey* key, bool consume) {
    if (Keys.empty()) return false;
    *key = Keys.front();
    if (consume) {
        Keys.pop_front();
        TypedAhead.pop_front();
        // Runs after the key is copied and removed, so a hook sees headlessKeysLeft without it and
        // can push or clear keys without changing the one being handed over.
        if (KeyHook) KeyHook();
    }
    return true;
}

void headlessBeep() { ++Beeps; }
DateTime headlessClock() { return Clock; }

void headlessDiscardTypedAhead() {
    // Stops at the first key not typed ahead: with "ab" typed ahead, "c" pushed and "d" typed
    // ahead, a and b go while c and d stay.
    while (!TypedAhead.empty() && TypedAhead.front()) {
        Keys.pop_front();
        TypedAhead.pop_front();
    }
}

void headlessPushKey(BiosKey key) {
    Keys.push_back(key);
    TypedAhead.push_back(false);
}

void headlessPushText(const std::string& text) {
    for (char c : text) headlessPushKey(biosChar(static_cast<uint8_t>(c)));
}

void headlessPushTypedAhead(const std::string& text) {
    for (char c : text) {
        Keys.push_back(biosChar(static_cast<uint8_t>(c)));
        TypedAhead.push_back(true);
    }
}

size_t headlessKeysLeft() { return Keys.size(); }
void headlessSetKeyHook(void (*hook)()) { KeyHook = hook; }
// Unlike headlessReset, this leaves the hook, the clock and the beep count alone.
void headlessClearKeys() {
    Keys.clear();
    TypedAhead.clear();
}
void headlessSetClock(const DateTime& when) { Clock = when; }
int headlessBeeps() { return Beeps; }

std::string headlessRow(int row) {
    std::string line(ScreenCols, ' ');
    // A row off the screen gives a full line of blanks, so the length is the same for any row.
    if (row < 0 || row >= ScreenRows) return line;
    for (int c = 0; c < ScreenCols; ++c) line[c] = cp437ToAscii(videoState().ch[row][c]);
    return line;
}

std::string headlessScreen() {
    std::string text;
    for (int r = 0; r < ScreenRows; ++r) {
        if (r) text += '\n';
        text += headlessRow(r);
    }
    return text;
}

std::string headlessAttrRow(int row) {
    std::string bytes(ScreenCols, '\0');
    if (row < 0 || row >= ScreenRows) return bytes;
    for (int c = 0; c < ScreenCols; ++c) bytes[c] = static_cast<char>(videoState().attr[row][c]);
    return bytes;
}

std::string headlessAttrDump() {
    static const char Hex[] = "0123456789ABCDEF";
    std::string text;
    for (int r = 0; r < ScreenRows; ++r) {
        if (r) text += '\n';
        for (int c = 0; c < ScreenCols; ++c) {
            uint8_t a = videoState().attr[r][c];
            // High half first: attribute 0x1F comes out as "1F".
            text += Hex[a >> 4];
            text += Hex[a & 15];
        }
    }
    return text;
}
