// The video and keyboard primitives every screen draws with: the current attribute, the cursor,
// text output, window clearing, the beep, the date and time texts and the keyboard flag byte.
#pragma once

#include <cstdint>

// The attributes of the PC's colour text mode: a foreground colour (0-7, as the settings number
// the colours) in the low three bits, the bright bit above them, a background colour in the
// high nibble.
constexpr uint8_t WhiteOnBlack = 0x07;  // the text mode's own attribute
constexpr uint8_t BrightBit = 0x08;
constexpr uint8_t BlackOnWhite = 0x70;  // reverse video
// A colour of the settings as the foreground on black, the same bright, and as the background
// under black.
constexpr uint8_t colourAttribute(uint16_t colour) { return static_cast<uint8_t>(colour); }
constexpr uint8_t brightAttribute(uint16_t colour) { return static_cast<uint8_t>(colour | BrightBit); }
constexpr uint8_t blackOnColour(uint16_t colour) { return static_cast<uint8_t>(colour * 16); }

// The attribute that writing and clearing use; one global value for the whole run.
extern uint8_t CurrentAttribute;
// The fill attribute of the video mode: WhiteOnBlack in the text mode the program runs in.
extern uint8_t DefaultFillAttribute;

void setAttribute(uint8_t attribute);
// Reads the video mode (always the 80x25 colour text mode 3 here) and sets the default fill
// attribute; returns the mode.
int readVideoMode();
void setCursor(int row, int col);
// One character with the current attribute at the cursor; the cursor does not move.
void writeChar(char ch);
// Places the cursor at each position in turn and writes the text there.
void writeText(int row, int col, const char* text);
// The first `count` characters of the text (fewer when its terminator comes first).
void writeTextN(int row, int col, const char* text, int count);
void writeCharAt(int row, int col, char ch);
// n characters (NULs too) from (row, col) on, the cursor left on the last: n > 0.
void writeCharsAt(int row, int col, const char* chars, int n);
// Blanks the rectangle (inclusive bounds) with the current attribute.
void clearWindow(int top, int left, int bottom, int right);
void clearScreen();  // rows 0-24, columns 0-79
// The character under the cursor; an empty cell reads as a space.
char readCharAtCursor();
void hideCursor();
void showCursor();
void beep();

constexpr int DateTextSize = 9;  // "MM-DD-YY" and its terminator
constexpr int TimeTextSize = 9;  // "HH:MM:SS" and its terminator
// "MM-DD-YY"; a leading zero of the month is given as a space.
void readDate(char* out);
// "HH:MM:SS"; a leading zero of the hour is given as a space.
void readTime(char* out);
// The keyboard flag byte (KbdCapsLock, KbdNumLock of platform/Platform.h).
uint8_t keyboardFlags();

// The attribute and the default fill WhiteOnBlack.
void resetVideo();
