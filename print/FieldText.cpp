// The printed text of a field by its type, and the amount text of the printed forms with its
// comma groups, its parentheses for a negative amount and its twelve columns.
#include <cstring>

#include "print/PrintEngine.h"
#include "screens/Catalogue.h"
#include "screens/NumberText.h"
#include "screens/TextRoutines.h"
#include "screens/Binding.h"

namespace {

constexpr int AmountColumns = 12;
constexpr int MinCountColumns = 4;  // a count prints right-aligned in at least these columns

int copyOut(char* out, const char* text) {
    const size_t n = std::strlen(text);
    std::memcpy(out, text, n + 1);
    return static_cast<int>(n);
}

}  // namespace

int formatPrintAmount(float value, char* out) {
    char digits[NumberTextRoom(0)];
    formatAmount(value, digits, 0, 2);
    if (digits[0] == 0) {
        std::memset(out, ' ', AmountColumns);
        out[AmountColumns] = 0;
        return AmountColumns;
    }
    const bool negative = digits[0] == '-';
    const char* body = negative ? digits + 1 : digits;
    const char* point = std::strchr(body, '.');
    const int whole = point ? static_cast<int>(point - body) : static_cast<int>(std::strlen(body));

    char text[64];
    int n = 0;
    if (negative) text[n++] = '(';
    for (int i = 0; i < whole; ++i) {
        // A comma goes in wherever a multiple of three digits is left: 1234567 has seven, so
        // commas fall before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (whole - i) % 3 == 0) text[n++] = ',';
        text[n++] = body[i];
    }
    for (const char* p = body + whole; *p; ++p) text[n++] = *p;
    // The blank stands where a negative amount has its parenthesis, so the decimal points line up:
    // "1,234.50 " is padded by 3 and "(1,234.50)" by 2.
    text[n++] = negative ? ')' : ' ';
    text[n] = 0;

    // A text longer than the twelve columns is not cut; it goes out whole and the returned length
    // says so.
    const int pad = n < AmountColumns ? AmountColumns - n : 0;
    std::memset(out, ' ', static_cast<size_t>(pad));
    std::memcpy(out + pad, text, static_cast<size_t>(n) + 1);
    return pad + n;
}

int formatField(int field, char* out) {
    out[0] = 0;
    if (!CurrentFields || !CurrentIndex || field < 0 || field > CurrentIndex->lastFieldIndex) return 0;
    const FieldDef& f = CurrentFields[field];
    if (!valueOf(f)) return 0;
    const Value& v = *valueOf(f);
    const int width = fieldTextWidth(f);
    switch (f.type) {
        case 'A': {
            padText(out, v.text, width);
            return width;
        }
        case 'Y':
            // An unanswered box prints blank inside its brackets, as wide as "YES]".
            return copyOut(out, v.text[0] == 'Y' ? "YES]" : v.text[0] == 'N' ? "NO]" : "   ]");
        case 'B':
            out[0] = v.text[0] ? v.text[0] : ' ';
            out[1] = 0;
            return 1;
        case 'I': formatInteger(v.integer, out, width > MinCountColumns ? width : MinCountColumns); break;
        case '$': return formatPrintAmount(v.number, out);
        case '%': formatAmount(v.number, out, width, 2); break;
        default: formatAmount(v.number, out, width, 0); break;
    }
    return static_cast<int>(std::strlen(out));
}
