// The PC's code page 437: the glyph each byte shows on screen, as Unicode for the terminal and
// as the closest plain ASCII character for text dumps and terminals without wide characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

uint32_t cp437ToUnicode(uint8_t ch);  // 0 shows as a blank
char cp437ToAscii(uint8_t ch);        // 32..126 unchanged; box lines '-', '|', '+', '='; shades '#'
int cp437FromUnicode(uint32_t code);  // the byte whose glyph this is, -1 when none

// Code-page-437 bytes as UTF-8 text: 32..126 as themselves, 0 as U+0000, every other byte
// as its glyph.
std::string cp437ToUtf8(const char* bytes, size_t n);
// The reverse; false when the text is not UTF-8 or holds a character no byte shows.
bool utf8ToCp437(const std::string& text, std::string* bytes);
