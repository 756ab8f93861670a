// The video and keyboard primitives over the platform layer's cell screen, bell and clock.
// Everything the program draws passes through here with the one current attribute.
#include "screens/Video.h"

#include <cstring>

#include "platform/Platform.h"

uint8_t CurrentAttribute = WhiteOnBlack;
uint8_t DefaultFillAttribute = WhiteOnBlack;

void setAttribute(uint8_t attribute) { CurrentAttribute = attribute; }

int readVideoMode() {
    constexpr int ColourText80 = 3;
    DefaultFillAttribute = WhiteOnBlack;
    return ColourText80;
}

void setCursor(int row, int col) { videoSetCursor(row, col); }

void writeChar(char ch) {
    videoPut(videoCursorRow(), videoCursorCol(), static_cast<uint8_t>(ch), CurrentAttribute);
}

void writeTextN(int row, int col, const char* text, int count) {
    if (!text || count <= 0) return;
    const int n = static_cast<int>(strnlen(text, static_cast<size_t>(count)));
    if (n == 0) return;
    writeCharsAt(row, col, text, n);
}

void writeCharsAt(int row, int col, const char* chars, int n) {
    // One put for the run; the cursor ends on its last character, as after one put a character.
    videoPutText(row, col, chars, n, CurrentAttribute);
    videoSetCursor(row, col + n - 1);
}

void writeText(int row, int col, const char* text) { writeTextN(row, col, text, 1 << 30); }

void writeCharAt(int row, int col, char ch) {
    videoSetCursor(row, col);
    videoPut(row, col, static_cast<uint8_t>(ch), CurrentAttribute);
}

void clearWindow(int top, int left, int bottom, int right) {
    videoClear(top, left, bottom, right, CurrentAttribute);
}

void clearScreen() { clearWindow(0, 0, ScreenRows - 1, ScreenCols - 1); }

char readCharAtCursor() {
    uint8_t ch = videoCharAt(videoCursorRow(), videoCursorCol());
    return ch == 0 ? ' ' : static_cast<char>(ch);
}

void hideCursor() { videoShowCursor(false); }
void showCursor() { videoShowCursor(true); }
void beep() { speakerBeep(); }

namespace {
// Two digits of n (0..99), the first given as a space when it is 0 and `blankZero` is set.
void twoDigits(char* out, int n, bool blankZero) {
    out[0] = static_cast<char>('0' + n / 10 % 10);
    out[1] = static_cast<char>('0' + n % 10);
    if (blankZero && out[0] == '0') out[0] = ' ';
}
}  // namespace

void readDate(char* out) {
    DateTime now = clockNow();
    // Two digits of year: years past 1999 keep the fixed eight-character layout.
    twoDigits(out, now.month, true);
    out[2] = '-';
    twoDigits(out + 3, now.day, false);
    out[5] = '-';
    twoDigits(out + 6, ((now.year - 1900) % 100 + 100) % 100, false);
    out[8] = 0;
}

void readTime(char* out) {
    DateTime now = clockNow();
    twoDigits(out, now.hour, true);
    out[2] = ':';
    twoDigits(out + 3, now.minute, false);
    out[5] = ':';
    twoDigits(out + 6, now.second, false);
    out[8] = 0;
}

uint8_t keyboardFlags() { return kbdFlags(); }

void resetVideo() {
    CurrentAttribute = WhiteOnBlack;
    DefaultFillAttribute = WhiteOnBlack;
}
