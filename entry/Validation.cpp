// The field checks run when the cursor leaves a form field: line-reference rules, the filing
// status with the fields it opens and closes, warnings, the Schedule R boxes and worksheet codes.
#include "entry/Validation.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"

namespace {

bool isRef(const FieldDef& f, const char* ref) { return f.lineRef && std::strcmp(f.lineRef, ref) == 0; }

int reject(int message) {
    showMessage(message);
    return 0;
}

void setProtected(int kind, int n, bool closed) { FormFields[kind][n].protectFlag = closed ? 'Y' : 'N'; }

void setAnswer(int kind, int n, char c) {
    if (FormFields[kind][n].data) FormFields[kind][n].data->text[0] = c;
}

void setZero(int kind, int n) {
    FieldDef& f = FormFields[kind][n];
    if (!f.data) return;
    if (f.type == 'I')
        f.data->integer = 0;
    else
        f.data->number = 0.0f;
}

// The fields the filing status opens or closes, and the values it resets.
void applyFilingStatus(char status) {
    constexpr int K = Kind1040;
    for (int n : {14, 15, 16}) setProtected(K, n, true);
    if (status == '3') setProtected(K, 14, false);
    if (status == '4') setProtected(K, 15, false);
    if (status == '5') setProtected(K, 16, false);
    const bool joint = status == '2';
    for (int n : {20, 21, 22, 31, 56, 61, 64}) setProtected(K, n, !joint);
    if (joint) {
        setAnswer(K, 20, 'Y');
    } else {
        for (int n : {20, 21, 22}) setAnswer(K, n, 'N');
        for (int n : {31, 61, 64}) setZero(K, n);
    }
}

struct LineWarning {
    const char* ref;
    int first;
    int second;
    int line;
};

constexpr LineWarning LineWarnings[] = {
    {"9b", 35, 36, 9},
    {"17b", 45, 46, 17},
    {"20b", 49, 50, 20},
    {"21b", 51, 52, 21},
};

// Shown without a beep; the value is accepted all the same.
void warnLine(int line) {
    setAttribute(static_cast<uint8_t>(Settings.messageColour | 8));
    writeText(23, 3, "Invalid value on line ");
    char number[NumberTextRoom(2)];
    formatInteger(static_cast<int16_t>(line), number, 2);
    writeText(23, 25, number);
    MessageShown = true;
}

int form1040Rules(const FieldDef& f) {
    if (isRef(f, "F1")) {
        const char status = f.data ? f.data->text[0] : ' ';
        if (status < '1' || status > '5') return reject(MsgInvalidValue);
        applyFilingStatus(status);
        return 1;
    }
    for (const LineWarning& w : LineWarnings) {
        if (!isRef(f, w.ref)) continue;
        const FieldDef& a = FormFields[Kind1040][w.first];
        const FieldDef& b = FormFields[Kind1040][w.second];
        if (!a.data || !b.data) return 1;
        if (b.data->number > a.data->number || b.data->number < 0) warnLine(w.line);
        return 1;
    }
    return 1;
}

// The nine one-character boxes of Schedule R: a 'Y' in one answers 'N' in the others.
constexpr int ScheduleRBoxes = 9;

void scheduleRBoxes(int field) {
    if (field < 0 || field >= ScheduleRBoxes) return;
    const FieldDef& f = FormFields[KindR][field];
    if (!f.data || f.data->text[0] != 'Y') return;
    for (int n = 0; n < ScheduleRBoxes; ++n)
        if (n != field) setAnswer(KindR, n, 'N');
}

void upperCaseText(FieldDef& f) {
    if (!f.data) return;
    char* t = f.data->text;
    const int width = fieldTextWidth(f);
    for (int i = 0; i < width && t[i]; ++i) t[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
}

// The method fields of the vehicle and listed-property worksheets take any text, but only
// "PRE" chooses the ACRS percentages: kept in capitals, "pre" typed in small letters does too.
constexpr int VehicleMethodField = 29;        // WS5
constexpr int ListedPropertyMethodField = 6;  // WS12

// The method codes of the ACRS worksheet, compared without trailing blanks so that a field
// wider than three characters takes them too.
int acrsMethod(FieldDef& f) {
    if (!f.data) return 1;
    upperCaseText(f);
    char* t = f.data->text;
    const int width = fieldTextWidth(f);
    const size_t len = trimmedLength(t, static_cast<size_t>(width));
    for (const char* code : {"PRE", "SL", "FP", "RRB", "TEO"})
        if (len == std::strlen(code) && std::strncmp(t, code, len) == 0) return 1;
    return reject(MsgInvalidValue);
}

bool allowedIdText(const FieldDef& f) {
    if (!f.data) return true;
    const int width = fieldTextWidth(f);
    for (int i = 0; i < width; ++i) {
        const char c = f.data->text[i];
        if (c == 0) break;  // a text never typed ends early; the rest shows as blanks
        if (c != ' ' && c != '-' && !std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// A social security number is blank or written 123-45-6789.
bool socialSecurityNumber(const FieldDef& f) {
    if (!f.data) return true;
    const int width = fieldTextWidth(f);
    const char* t = f.data->text;
    const size_t len = trimmedLength(t, static_cast<size_t>(width));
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

int daysInMonth(int month, int year) {
    constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year > 0 && year % 4 != 0) return 28;  // two-digit years of the 1900s
    return Days[month - 1];
}

// A date is three whole numbers in a row: the month ("mm"), the day ("dd") and, when the
// form asks for it, a two-digit year. Whichever of them is left, the three must make a day
// of the calendar; a part still blank (0) is not checked against the others.
bool calendarDate(int kind, int field) {
    const FieldDef* fields = FormFields[kind];
    const int last = FormIndex[kind].lastFieldIndex;
    int month = -1;
    for (int n = field; n >= 0 && n >= field - 2; --n)
        if (isRef(fields[n], "mm")) month = n;
    if (month < 0 || month + 1 > last || !isRef(fields[month + 1], "dd")) return true;
    auto number = [&](int n) { return n <= last && fields[n].type == 'I' && fields[n].data ? fields[n].data->integer : 0; };
    const bool withYear = month + 2 <= last && fields[month + 2].type == 'I' && !fields[month + 2].lineRef;
    if (!withYear && field == month + 2) return true;
    const int m = number(month);
    const int d = number(month + 1);
    const int y = withYear ? number(month + 2) : 0;
    if (m < 1 || m > 12 || d < 1) return true;
    return d <= daysInMonth(m, y);
}

}  // namespace

int form2441AnswerField() {
    const ScreenIndex& index = FormIndex[Kind2441];
    for (int n = 0; n <= index.lastFieldIndex && n < MaxFormFields; ++n)
        if (isRef(FormFields[Kind2441][n], "2a")) return n;
    return -1;
}

void apply2441Answer(int field, int blank) {
    if (field < 0 || field + 2 >= MaxFormFields) return;
    FieldDef* fields = FormFields[Kind2441];
    const bool yes = fields[field].data && fields[field].data->text[0] == 'Y';
    // The one-character answer and the text that follow the question; a form laid out
    // otherwise is left alone rather than have an amount treated as text.
    FieldDef& answer = fields[field + 1];
    FieldDef& text = fields[field + 2];
    if ((answer.type != 'Y' && answer.type != 'B') || text.type != 'A') return;
    answer.protectFlag = yes ? 'N' : 'Y';
    text.protectFlag = yes ? 'N' : 'Y';
    if (yes || !blank) return;
    if (answer.data) answer.data->text[0] = ' ';
    if (text.data) {
        const int width = fieldTextWidth(text);
        std::memset(text.data->text, ' ', static_cast<size_t>(width));
        text.data->text[width] = 0;
    }
}

char filingStatus() {
    const FieldDef& f = FormFields[Kind1040][13];
    return f.data ? f.data->text[0] : ' ';
}

int validateField(int kind, int field) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return 1;
    FieldDef& f = FormFields[kind][field];
    if (!f.data) return 1;
    const Value& v = *f.data;

    if (isRef(f, "EE")) {
        if (v.text[0] != '1' && v.text[0] != '2') return reject(MsgInvalidValue);
        if (v.text[0] == '2' && filingStatus() != '2') return reject(MsgNotJoint);
    }
    if (isRef(f, "mm") && v.integer > 12) return reject(MsgInvalidValue);
    if (isRef(f, "dd") && v.integer > 31) return reject(MsgInvalidValue);
    if (f.type == 'I' && !calendarDate(kind, field)) return reject(MsgInvalidValue);
    if (isRef(f, "mm") || isRef(f, "dd")) return 1;
    if (isRef(f, "P4") && !(kind == Kind1040 ? socialSecurityNumber(f) : allowedIdText(f)))
        return reject(MsgInvalidValue);

    switch (kind) {
        case Kind1040: return form1040Rules(f);
        case KindC:
            if (isRef(f, "DE") && (v.text[0] < '1' || v.text[0] > '3')) return reject(MsgInvalidValue);
            return 1;
        case KindR: scheduleRBoxes(field); return 1;
        case KindWS7: return isRef(f, "e") ? acrsMethod(f) : 1;
        case KindWS5:
            if (field == VehicleMethodField && f.type == 'A') upperCaseText(f);
            return 1;
        case KindWS12:
            if (field == ListedPropertyMethodField && f.type == 'A') upperCaseText(f);
            return 1;
        case KindWS10:
            if (isRef(f, "b")) {
                const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(v.text[0])));
                if (c != 'P' && c != 'S') return reject(MsgInvalidValue);
            }
            return 1;
        case Kind2441:
            if (isRef(f, "2a")) apply2441Answer(field, 1);
            return 1;
        default: return 1;
    }
}
