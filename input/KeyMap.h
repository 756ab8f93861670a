// Key codes of the program and how keys are read and classified: the BIOS (character, scan
// code) pair becomes one 16-bit code; classifyKey sorts codes by what a screen does with them.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

constexpr int16_t KeyBackspace = 8;
constexpr int16_t KeyTab = 9;
constexpr int16_t KeyEnter = 13;
constexpr int16_t KeyEsc = 27;
constexpr int16_t KeyRight = 28;
constexpr int16_t KeyLeft = 29;
constexpr int16_t KeyUp = 30;
constexpr int16_t KeyDown = 31;
constexpr int16_t KeyShiftTab = 199;
constexpr int16_t KeyHome = 200;
constexpr int16_t KeyEnd = 201;
constexpr int16_t KeyPgUp = 202;
constexpr int16_t KeyPgDn = 203;
constexpr int16_t KeyCtrlHome = 204;
constexpr int16_t KeyCtrlEnd = 205;
constexpr int16_t KeyIns = 206;
constexpr int16_t KeyDel = 207;
constexpr int16_t KeyCtrlRight = 208;
constexpr int16_t KeyCtrlLeft = 209;
constexpr int16_t KeyUnknown = 255;  // every extended key the table does not name
constexpr int16_t FirstPcCharacter = 128;  // the PC characters from here to KeyShiftTab are typed as themselves
// Function key n (1..10) and Alt with function key n.
constexpr int16_t keyF(int n) { return static_cast<int16_t>(209 + n); }
constexpr int16_t keyAltF(int n) { return static_cast<int16_t>(219 + n); }

// Classes of classifyKey.
constexpr int KeyClassExit = -1;
constexpr int KeyClassOther = 0;  // editing keys and keys without a meaning
constexpr int KeyClassDigit = 1;
constexpr int KeyClassLetter = 2;
constexpr int KeyClassBlank = 3;
constexpr int KeyClassPrintable = 4;
constexpr int KeyClassMovement = 5;

// The code of a BIOS pair: the character when it is not 0, else the scan code's entry.
int16_t keyCodeOf(BiosKey key);
// Waits for a key.
int16_t readKey();
// The code of a waiting key (consumed), or 0 when none is waiting (nothing consumed).
int16_t pollKey();
// Drops the keys typed and not yet read: a dialog that closes calls it, so that what was typed
// into it in the meantime never reaches the screen below.
void discardTypedAhead();
// The class of a key under the current key bar, exit keys and paging setting.
int classifyKey(int key);
