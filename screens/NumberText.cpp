// Amounts and whole numbers to field text, typed amount text to values, and typed amount text
// to its two-decimal layout. Every number shown, typed or printed passes through here.
#include "screens/NumberText.h"

#include <cmath>
#include <cstring>

#include "screens/TextRoutines.h"

namespace {

// Right-aligns `text` (length n) into `destination` in `width`, or width stars when longer;
// width 0 keeps the bare text.
void placeInWidth(const char* text, int n, char* destination, int width) {
    if (width <= 0) {
        std::memcpy(destination, text, static_cast<size_t>(n));
        destination[n] = 0;
        return;
    }
    if (n > width) {
        fillText(destination, width, '*');
        return;
    }
    int pad = width - n;
    std::memset(destination, ' ', static_cast<size_t>(pad));
    std::memcpy(destination + pad, text, static_cast<size_t>(n));
    destination[width] = 0;
}

// Decimal digits of n (> 0) appended at out; returns the count.
int appendDigits(char* out, unsigned long long n) {
    char reversed[24];
    int count = 0;
    while (n > 0) {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

void formatAmount(float value, char* destination, int width, int decimals) {
    if (width < 0) width = 0;
    if (value == 0.0f) {
        fillText(destination, width, ' ');
        return;
    }
    char text[32];
    int n = 0;
    double v = value;
    if (v < 0) {
        text[n++] = '-';
        v = -v;
    }
    // Beyond 18 digits (and for values that are not numbers) nothing sensible can be shown.
    if (!(v < 1e18)) {
        if (width > 0)
            fillText(destination, width, '*');
        else
            fillText(destination, 1, '*');
        return;
    }
    unsigned long long dollars;
    int cents = -1;
    if (decimals > 0) {
        // The nearest cent, so an amount typed with cents shows as it was typed.
        unsigned long long total = static_cast<unsigned long long>(std::llround(v * 100.0));
        dollars = total / 100;
        cents = static_cast<int>(total % 100);
    } else {
        dollars = static_cast<unsigned long long>(v);
    }
    n += appendDigits(text + n, dollars);
    if (cents >= 0) {
        // A sum too wide for its field with cents keeps its dollars rather than turning to stars.
        if (width > 0 && n + 3 > width) {
            const unsigned long long whole = static_cast<unsigned long long>(std::llround(v));
            n = text[0] == '-' ? 1 : 0;
            n += whole > 0 ? appendDigits(text + n, whole) : 0;
            if (n == 0 || (n == 1 && text[0] == '-')) text[n++] = '0';
        } else {
            text[n++] = '.';
            text[n++] = static_cast<char>('0' + cents / 10);
            text[n++] = static_cast<char>('0' + cents % 10);
        }
    }
    placeInWidth(text, n, destination, width);
}

int amountTextWellFormed(const char* text) {
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p == 0) return 1;
    if (*p == '-') ++p;
    if (*p == '$') ++p;
    int digits = 0;
    int decimals = -1;
    for (; *p && *p != ' '; ++p) {
        if (*p >= '0' && *p <= '9') {
            ++digits;
            if (decimals >= 0 && ++decimals > 2) return 0;
        } else if (*p == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return 0;
        }
    }
    while (*p == ' ') ++p;
    return *p == 0 && digits > 0;
}

int amountFits(float value, int width, int decimals) {
    char text[NumberTextRoom(0)];
    formatAmount(value, text, 0, decimals);
    return static_cast<int>(std::strlen(text)) <= width && text[0] != '*';
}

void formatInteger(int16_t value, char* destination, int width) {
    if (width < 0) width = 0;
    if (value == 0) {
        fillText(destination, width, ' ');
        return;
    }
    char digits[8];
    int magnitude = value < 0 ? -static_cast<int>(value) : value;
    int n = appendDigits(digits, static_cast<unsigned long long>(magnitude));
    char* out = destination;
    if (value < 0) *out++ = '-';
    int pad = width > n ? width - n : 0;
    std::memset(out, ' ', static_cast<size_t>(pad));
    std::memcpy(out + pad, digits, static_cast<size_t>(n));
    out[pad + n] = 0;
}

float parseAmount(const char* text) {
    double value = 0.0;
    double scale = 0.0;
    int sign = 1;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c == '-' || c == '(') {
            sign = -1;
        } else if (c >= '0' && c <= '9') {
            value = value * 10.0 + (c - '0');
            scale *= 10.0;
        } else if (c == '.') {
            scale = 1.0;
        } else if (c == '%') {
            scale *= 100.0;
        }
    }
    if (scale > 0.0) return static_cast<float>(value * sign / scale);
    return static_cast<float>(value * sign);
}

void normaliseAmountText(char* text) {
    int length = static_cast<int>(std::strlen(text));
    if (countSpaces(text) == length) return;
    rightAlignText(text);
    int point = findChar(text, '.', 0);
    bool fits = true;
    if (point < 0) {
        fits = shiftText(text, -3) >= 0;
        if (fits) std::memcpy(text + length - 3, ".00", 3);
    } else if (point == length - 2) {
        fits = shiftText(text, -1) >= 0;
        if (fits) text[length - 1] = '0';
    } else if (point == length - 1) {
        fits = shiftText(text, -2) >= 0;
        if (fits) std::memcpy(text + length - 2, "00", 2);
    } else if (point < length - 3) {
        // Shift right, dropping the decimals beyond the second.
        int by = length - 3 - point;
        std::memmove(text + by, text, static_cast<size_t>(length - by));
        std::memset(text, ' ', static_cast<size_t>(by));
    }
    if (!fits) fillText(text, length, '*');
}
