// What a form field takes: its type and width, the decimals of an amount, the answers of a code
// or yes/no box, dates and identifying numbers. Typing, loading and import all check here.
#include "input/FieldRules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "input/Movement.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/TextRoutines.h"
#include "screens/lines/1040.h"
#include "screens/lines/WS12.h"
#include "screens/lines/WS5.h"
#include "screens/Binding.h"

namespace {

bool isRef(const FieldDef& f, const char* ref) { return f.lineRef && std::strcmp(f.lineRef, ref) == 0; }

FieldRefusal refuse(std::string reason, int message = MsgInvalidValue) { return {message, std::move(reason)}; }

std::string quoted(const char* text, size_t n) { return "\"" + std::string(text, n) + "\""; }
std::string quotedChar(char c) { return quoted(&c, 1); }
std::string quotedText(const FieldDef& f, const Value& v) {
    return quoted(v.text, trimmedLength(v.text, static_cast<size_t>(fieldTextWidth(f))));
}

char heldFilingStatus() {
    const FieldDef& f = FormFields[f1040::Kind][f1040::FilingStatus.field];
    return valueOf(f) ? valueOf(f)->text[0] : ' ';
}

void upperCaseText(Value& v, int width) {
    for (int i = 0; i < width && v.text[i]; ++i)
        v.text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(v.text[i])));
}

template <typename Number>
int decimalsOfShortest(Number value) {
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    const char* point = static_cast<const char*>(std::memchr(text, '.', static_cast<size_t>(end - text)));
    return point ? static_cast<int>(end - point - 1) : 0;
}

std::string notFinite(const FieldDef& f, const Value& v) {
    if (!holdsNumber(f) || std::isfinite(v.number)) return "";
    return "the amount " + amountText(v.number) + " is not a finite number";
}

// What a line the user enters takes.
FieldRefusal enteredRule(const FieldDef& f, const Value& v) {
    if (holdsNumber(f)) {
        const float x = v.number;
        const int width = fieldTextWidth(f);
        const bool cents = f.type == '$' || f.type == '%';
        // Two at most for a value typed with two, as single precision holds it.
        const int decimals = decimalsWritten(x);
        if (cents && decimals > 2) return refuse("the amount " + amountText(x) + " has more than two decimals");
        if (!cents && decimals > 0) return refuse("the number " + amountText(x) + " is not a whole number");
        if (!amountFits(x, width, cents ? 2 : 0))
            return refuse("the amount " + amountText(x) + " does not fit the field's " + std::to_string(width) +
                          " characters" + (cents ? " with its cents" : ""));
        return {};
    }
    if (f.type == 'I') {
        int most = 1;
        for (int i = 0; i < f.width && most < 10000; ++i) most *= 10;
        if (v.integer < 0 || v.integer >= most)
            return refuse("the number " + std::to_string(v.integer) + " does not fit the field's " +
                          std::to_string(f.width) + " digits");
    }
    if (f.type == 'Y' && std::strchr("YN_ ", v.text[0]) == nullptr)
        return refuse("the answer " + quotedChar(v.text[0]) + " is not Y or N");
    return {};
}

// What a calculated line takes, less than an entered one: only an overridden line holds a
// figure of the user's, and F9 keeps the computed one with all its decimals.
FieldRefusal calculatedRule(const FieldDef& f, const Value& v) {
    const int width = fieldTextWidth(f);
    if (holdsNumber(f) && overrideOf(f) == 'Y' && !amountFits(v.number, width, 0))
        return refuse("the amount " + amountText(v.number) + " does not fit the field's " + std::to_string(width) +
                      " characters");
    return {};
}

// The labels that tell a calculated line are read only for a value an entered line refuses.
FieldRefusal typeRule(int kind, int field, const FieldDef& f, const Value& v) {
    FieldRefusal refusal = enteredRule(f, v);
    if (!refusal || !calculatedLine(kind, field)) return refusal;
    return calculatedRule(f, v);
}

// A social security number is blank or written 123-45-6789.
bool socialSecurityNumber(const FieldDef& f, const Value& v) {
    const char* t = v.text;
    const size_t len = trimmedLength(t, static_cast<size_t>(fieldTextWidth(f)));
    size_t first = 0;
    while (first < len && t[first] == ' ') ++first;
    if (first == len) return true;
    constexpr const char* Shape = "ddd-dd-dddd";
    if (len - first != std::strlen(Shape)) return false;
    for (size_t i = 0; Shape[i]; ++i) {
        const char c = t[first + i];
        if (Shape[i] == '-' ? c != '-' : !std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Another identifying number: digits, blanks and "-".
bool allowedIdText(const FieldDef& f, const Value& v) {
    const int width = fieldTextWidth(f);
    for (int i = 0; i < width; ++i) {
        const char c = v.text[i];
        if (c == 0) break;  // a text never typed ends early; the rest shows as blanks
        if (c != ' ' && c != '-' && !std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

int daysInMonth(int month, int year) {
    constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year > 0 && year % 4 != 0) return 28;  // two-digit years of the 1900s
    return Days[month - 1];
}

// A date is three whole numbers in a row: the month ("mm"), the day ("dd") and, when the
// form asks for it, a two-digit year. Whichever of them is checked, the three must make a day
// of the calendar; a part still blank (0) is not checked against the others. "" or why not.
std::string calendarDate(int kind, int field, int16_t value) {
    const FieldDef* fields = FormFields[kind];
    const int last = FormIndex[kind].lastFieldIndex;
    int month = -1;
    for (int n = field; n >= 0 && n >= field - 2; --n)
        if (isRef(fields[n], "mm")) month = n;
    if (month < 0 || month + 1 > last || !isRef(fields[month + 1], "dd")) return "";
    auto number = [&](int n) {
        if (n == field) return static_cast<int>(value);
        return n <= last && fields[n].type == 'I' && valueOf(fields[n]) ? static_cast<int>(valueOf(fields[n])->integer) : 0;
    };
    const bool withYear = month + 2 <= last && fields[month + 2].type == 'I' && !fields[month + 2].lineRef;
    if (!withYear && field == month + 2) return "";
    const int m = number(month);
    const int d = number(month + 1);
    const int y = withYear ? number(month + 2) : 0;
    if (m < 1 || m > 12 || d < 1 || d <= daysInMonth(m, y)) return "";
    std::string date = (m < 10 ? "0" : "") + std::to_string(m) + "-" + (d < 10 ? "0" : "") + std::to_string(d);
    if (withYear && y > 0) date += std::string("-") + (y < 10 ? "0" : "") + std::to_string(y);
    return "the date " + date + " is not a day of the calendar";
}

bool oneOf(const char* text, size_t len, std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (len == std::strlen(code) && std::strncmp(text, code, len) == 0) return true;
    return false;
}

// The rules tied to the line a field stands on and to its form.
FieldRefusal lineRule(int kind, int field, const FieldDef& f, const Value& v) {
    if (isRef(f, "EE")) {
        if (v.text[0] != '1' && v.text[0] != '2')
            return refuse("whose form it is, " + quotedChar(v.text[0]) + ", is not 1 (yours) or 2 (spouse's)");
        if (v.text[0] == '2' && heldFilingStatus() != '2')
            return refuse("a spouse's form needs filing status 2 (married filing jointly)", MsgNotJoint);
    }
    if (isRef(f, "mm") && v.integer > 12) return refuse("the month " + std::to_string(v.integer) + " is not 1 to 12");
    if (isRef(f, "dd") && v.integer > 31) return refuse("the day " + std::to_string(v.integer) + " is not 1 to 31");
    if (f.type == 'I') {
        const std::string wrong = calendarDate(kind, field, v.integer);
        if (!wrong.empty()) return refuse(wrong);
    }
    if (isRef(f, "mm") || isRef(f, "dd")) return {};
    if (isRef(f, "P4")) {
        if (kind == Kind1040 && !socialSecurityNumber(f, v))
            return refuse("the social security number " + quotedText(f, v) + " is not written 123-45-6789");
        if (kind != Kind1040 && !allowedIdText(f, v))
            return refuse("the number " + quotedText(f, v) + " holds more than digits, blanks and \"-\"");
    }
    switch (kind) {
        case Kind1040:
            if (isRef(f, "F1") && (v.text[0] < '1' || v.text[0] > '5'))
                return refuse("the filing status " + quotedChar(v.text[0]) + " is not one of 1 to 5");
            return {};
        case KindC:
            if (isRef(f, "DE") && (v.text[0] < '1' || v.text[0] > '3'))
                return refuse("the method " + quotedChar(v.text[0]) + " is not 1, 2 or 3");
            return {};
        case KindWS7:
            if (isRef(f, "e")) {
                // Compared without trailing blanks, so that a field wider than three takes them.
                const size_t len = trimmedLength(v.text, static_cast<size_t>(fieldTextWidth(f)));
                if (!oneOf(v.text, len, {"PRE", "SL", "FP", "RRB", "TEO"}))
                    return refuse("the method " + quotedText(f, v) + " is not PRE, SL, FP, RRB or TEO");
            }
            return {};
        case KindWS10:
            if (isRef(f, "b")) {
                const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(v.text[0])));
                if (c != 'P' && c != 'S') return refuse("the answer " + quotedChar(v.text[0]) + " is not P or S");
            }
            return {};
        default: return {};
    }
}

// The method codes of the depreciation worksheets are kept in capitals: only "PRE" chooses the
// ACRS percentages of the vehicle and listed-property worksheets, and "pre" typed does too.
bool keptInCapitals(int kind, int field, const FieldDef& f) {
    if (f.type != 'A') return false;
    return (kind == KindWS7 && isRef(f, "e")) || (kind == KindWS5 && field == ws5::Method.field) ||
           (kind == KindWS12 && field == ws12::Method.field);
}

}  // namespace

bool calculatedLine(int kind, int field) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return false;
    return linkOf(FormFields[kind][field]) != 0 || markedCalculated(kind, field);
}

std::string amountText(float value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

int decimalsWritten(float value) { return decimalsOfShortest(value); }
int decimalsWritten(double value) { return decimalsOfShortest(value); }

bool holdsNumber(const FieldDef& f) { return f.type != 'A' && f.type != 'B' && f.type != 'Y' && f.type != 'I'; }

std::string unheldValue(int kind, int field, const FieldDef& f, const Value& v) {
    if (!holdsNumber(f)) return "";
    // Amounts the width of their fields keep every sum and product of the computation finite;
    // a calculated line holds what the computation gave, which may be wider.
    const int width = fieldTextWidth(f);
    if (width >= 8 && std::fabs(v.number) < 1e6f) return "";  // the common case (finite), without its text
    if (const std::string wrong = notFinite(f, v); !wrong.empty()) return wrong;
    if (!amountFits(v.number, width, 0) && overrideOf(f) != 'Y' && !calculatedLine(kind, field))
        return "the amount " + amountText(v.number) + " does not fit the field's " + std::to_string(width) + " characters";
    return "";
}

FieldRefusal setFieldValue(int kind, int field, const Value& value) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return {};
    FieldDef& f = FormFields[kind][field];
    if (!valueOf(f)) return {};
    Value v = value;
    if (keptInCapitals(kind, field, f)) upperCaseText(v, fieldTextWidth(f));
    *valueOf(f) = v;
    // Finite first; how wide it may be the rules of the line say.
    if (std::string wrong = notFinite(f, v); !wrong.empty()) return refuse(std::move(wrong));
    if (FieldRefusal r = typeRule(kind, field, f, v)) return r;
    return lineRule(kind, field, f, v);
}
