// The text forms of numbers: amounts and whole numbers to screen text in a field width, typed
// amount text to a value, and typed amount text to a fixed two-decimal layout.
#pragma once

#include <cstdint>

// Room a destination of formatAmount or formatInteger needs for any value: max(width, 24) + 2.
constexpr int NumberTextRoom(int width) { return (width > 24 ? width : 24) + 2; }

// Text of an amount right-aligned in `width`; width 0: the bare text. Zero gives width spaces;
// decimals > 0 adds "." and the cents, to the nearest cent. An amount whose cents do not fit
// is shown in whole dollars; only when those do not fit either, width "*".
void formatAmount(float value, char* destination, int width, int decimals);
// Text of a 16-bit integer right-aligned in `width`; 0 gives width spaces; a negative value puts
// "-" before the padded digits (one character longer than width); never cut, never stars.
void formatInteger(int16_t value, char* destination, int width);
// The value of typed amount text: "-" or "(" make it negative, "." starts the decimals, "%"
// divides by 100 when a point was typed, anything else is skipped.
float parseAmount(const char* text);
// Rewrites right-aligned amount text in place (its length is kept) to two decimals; all "*"
// when there is no room to shift. An empty text is left alone.
void normaliseAmountText(char* text);
// 1 when the typed text is an amount as a user writes it: blanks around it, an optional leading
// "-" (and "$"), then digits with at most one "." and at most two decimals; a blank text too.
int amountTextWellFormed(const char* text);
// 1 when `value` shows in `width` with its decimals (two when decimals > 0), without falling
// back to whole dollars or stars.
int amountFits(float value, int width, int decimals);
