// Fixed-width text helpers: fill, pad, align, trim, shift, search and leading integers of the
// blank-padded texts that fields, settings and file records hold.
#include "screens/TextRoutines.h"

#include <cstring>

void fillText(char* text, int n, char c) {
    // A negative count gives an empty text; otherwise the buffer must hold n + 1 characters.
    if (n < 0) n = 0;
    std::memset(text, c, static_cast<size_t>(n));
    text[n] = 0;
}

void rightAlignText(char* text) {
    int length = static_cast<int>(std::strlen(text));
    int end = length;
    while (end > 0 && text[end - 1] == ' ') --end;
    int trailing = length - end;
    // An all-blank text stays as it is, since there is nothing to align. "AB  " has end 2 and
    // trailing 2, and becomes "  AB".
    if (trailing == 0 || end == 0) return;
    std::memmove(text + trailing, text, static_cast<size_t>(end));
    std::memset(text, ' ', static_cast<size_t>(trailing));
}

void removeSpaces(char* text) {
    // Works in place because out never gets ahead of p.
    char* out = text;
    for (const char* p = text; *p; ++p)
        if (*p != ' ') *out++ = *p;
    *out = 0;
}

int countSpaces(const char* text) {
    int n = 0;
    for (const char* p = text; *p; ++p)
        if (*p == ' ') ++n;
    return n;
}

void trimTrailingSpaces(char* text) {
    size_t end = std::strlen(text);
    while (end > 0 && text[end - 1] == ' ') --end;
    text[end] = 0;
}

size_t trimmedLength(const char* text, size_t most) {
    // strnlen stops at `most`, so a fixed-size field without a terminator can be measured.
    size_t end = strnlen(text, most);
    while (end > 0 && text[end - 1] == ' ') --end;
    return end;
}

void padText(char* destination, const char* text, int width) {
    if (width < 0) width = 0;
    const size_t n = strnlen(text, static_cast<size_t>(width));
    // memmove lets destination and text be the same buffer, which must hold width + 1 characters.
    std::memmove(destination, text, n);
    std::memset(destination + n, ' ', static_cast<size_t>(width) - n);
    destination[width] = 0;
}

void copyTextFrom(char* destination, const char* source, int from, int n) {
    int length = static_cast<int>(std::strlen(source));
    int i = 0;
    // A start at or past the end of source copies nothing and leaves an empty text; from must not
    // be negative.
    for (; i < n && from + i < length; ++i) destination[i] = source[from + i];
    destination[i] = 0;
}

int findChar(const char* text, char c, int from) {
    int length = static_cast<int>(std::strlen(text));
    for (int i = from < 0 ? 0 : from; i < length; ++i)
        if (text[i] == c) return i;
    return -1;
}

int shiftText(char* text, int n) {
    int length = static_cast<int>(std::strlen(text));
    int by = n < 0 ? -n : n;
    if (by == 0) return 0;
    // A shift beyond the length counts as the whole length, so it succeeds only on an all-blank
    // text.
    if (by > length) by = length;
    if (n < 0) {
        // The places to be lost are checked before anything moves, so a refused shift leaves the
        // text intact.
        for (int i = 0; i < by; ++i)
            if (text[i] != ' ') return -1;
        std::memmove(text, text + by, static_cast<size_t>(length - by));
        std::memset(text + length - by, ' ', static_cast<size_t>(by));
    } else {
        for (int i = length - by; i < length; ++i)
            if (text[i] != ' ') return -1;
        std::memmove(text + by, text, static_cast<size_t>(length - by));
        std::memset(text, ' ', static_cast<size_t>(by));
    }
    return 0;
}

int leadingInteger(const char* text, int maxChars) {
    int i = 0;
    while (i < maxChars && text[i] && (text[i] == ' ' || text[i] == '\t' || text[i] == '+')) ++i;
    int sign = 1;
    if (i < maxChars && text[i] == '-') {
        sign = -1;
        ++i;
    }
    long value = 0;
    while (i < maxChars && text[i] >= '0' && text[i] <= '9') {
        // Once value reaches nine digits, further digits are read but dropped, so the result fits
        // an int: "12345678901" gives 123456789.
        if (value < 100000000) value = value * 10 + (text[i] - '0');
        ++i;
    }
    // Without digits the result is 0.
    return static_cast<int>(value * sign);
}
