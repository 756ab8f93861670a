// Small fixed-width text routines shared by every layer above the platform: filling, padding,
// aligning, trimming, shifting and searching blank-padded texts.
#pragma once

#include <cstddef>

// n copies of c, then a terminator.
void fillText(char* text, int n, char c);
// Moves the trailing spaces to the front, so the text ends at its last non-space.
void rightAlignText(char* text);
// Removes every space.
void removeSpaces(char* text);
int countSpaces(const char* text);
void trimTrailingSpaces(char* text);
// The length of the text's first `most` characters (fewer at its end) less its trailing spaces.
size_t trimmedLength(const char* text, size_t most);
// The text in a field of `width` characters: cut at the width or filled with spaces to it,
// then a terminator.
void padText(char* destination, const char* text, int width);
// n characters from position `from` of source (fewer at its end), then a terminator.
void copyTextFrom(char* destination, const char* source, int from, int n);
// Position of c at or after `from`, -1 when absent.
int findChar(const char* text, char c, int from);
// Shifts the text left (n < 0) or right (n > 0) by |n| places within its length; the places
// freed are spaces. Returns -1 (and changes nothing) when a non-space would fall off.
int shiftText(char* text, int n);
// The integer at the start of the text: leading spaces, tabs and "+" skipped, one optional "-",
// then digits up to the first other character; at most `maxChars` characters are looked at.
int leadingInteger(const char* text, int maxChars);
