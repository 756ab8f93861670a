// The PC's code page 437: the glyph each byte shows on screen, as Unicode for the terminal and
// as the closest plain ASCII character for text dumps and terminals without wide characters.
#pragma once

#include <cstdint>

uint32_t cp437ToUnicode(uint8_t ch);  // 0 shows as a blank
char cp437ToAscii(uint8_t ch);        // 32..126 unchanged; box lines '-', '|', '+', '='; shades '#'
int cp437FromUnicode(uint32_t code);  // the byte whose glyph this is, -1 when none
