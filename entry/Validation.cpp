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
#include "screens/lines/1040.h"
#include "screens/lines/R.h"
#include "screens/lines/WS12.h"
#include "screens/lines/WS5.h"

namespace F = f1040;

namespace {

bool isRef(const FieldDef& f, const char* ref) { return f.lineRef && std::strcmp(f.lineRef, ref) == 0; }

int reject(int message) {
    showMessage(message);
    return 0;
}

template <char T>
void setProtected(FormLine<T> line, bool closed) {
    FormFields[line.kind][line.field].protectFlag = closed ? 'Y' : 'N';
}

void setAnswer(YesNo line, char c) {
    if (FormFields[line.kind][line.field].data) FormFields[line.kind][line.field].data->text[0] = c;
}

void setZero(Amount line) {
    FieldDef& f = FormFields[line.kind][line.field];
    if (!f.data) return;
    if (f.type == 'I')
        f.data->integer = 0;
    else
        f.data->number = 0.0f;
}

// The fields the filing status opens or closes, and the values it resets.
void applyFilingStatus(char status) {
    setProtected(F::SpouseFullName, status != '3');
    setProtected(F::QualifyingChildName, status != '4');
    setProtected(F::YearSpouseDied, status != '5');
    const bool joint = status == '2';
    for (YesNo box : {F::ExemptSpouse, F::SpouseOver65, F::SpouseBlind}) setProtected(box, !joint);
    for (Amount line : {F::WagesSpouse, F::CompensationSpouse, F::IraSpouse, F::KeoghSpouse})
        setProtected(line, !joint);
    if (joint) {
        setAnswer(F::ExemptSpouse, 'Y');
    } else {
        for (YesNo box : {F::ExemptSpouse, F::SpouseOver65, F::SpouseBlind}) setAnswer(box, 'N');
        for (Amount line : {F::WagesSpouse, F::IraSpouse, F::KeoghSpouse}) setZero(line);
    }
}

// A part of a line that may not pass its whole (line 9b the exclusion of the dividends of 9a,
// and the taxable part of lines 17, 20 and 21): checked when the cursor leaves the part.
struct LineWarning {
    Amount whole;
    Amount part;
    int line;
};

constexpr LineWarning LineWarnings[] = {
    {F::Dividends, F::DividendExclusion, 9},
    {F::OtherPensionsTotal, F::OtherPensionsTaxable, 17},
    {F::UnemploymentTotal, F::UnemploymentTaxable, 20},
    {F::SocialSecurityTotal, F::SocialSecurityTaxable, 21},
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
        if (!isRef(f, w.part.line)) continue;
        const FieldDef& a = FormFields[w.whole.kind][w.whole.field];
        const FieldDef& b = FormFields[w.part.kind][w.part.field];
        if (!a.data || !b.data) return 1;
        if (b.data->number > a.data->number || b.data->number < 0) warnLine(w.line);
        return 1;
    }
    return 1;
}

// The nine boxes of Schedule R: a 'Y' in one answers 'N' in the others.
void scheduleRBoxes(int field) {
    bool isBox = false;
    for (YesNo box : sch_r::Boxes) isBox = isBox || box.field == field;
    if (!isBox) return;
    const FieldDef& f = FormFields[KindR][field];
    if (!f.data || f.data->text[0] != 'Y') return;
    for (YesNo box : sch_r::Boxes)
        if (box.field != field) setAnswer(box, 'N');
}

void upperCaseText(FieldDef& f) {
    if (!f.data) return;
    char* t = f.data->text;
    const int width = fieldTextWidth(f);
    for (int i = 0; i < width && t[i]; ++i) t[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
}

// The method fields of the vehicle and listed-property worksheets take any text, but only
// "PRE" chooses the ACRS percentages: kept in capitals, "pre" typed in small letters does too.
constexpr Text VehicleMethod = ws5::Method;
constexpr Text ListedPropertyMethod = ws12::Method;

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
    const FieldDef& f = FormFields[F::Kind][F::FilingStatus.field];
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
            if (field == VehicleMethod.field && f.type == 'A') upperCaseText(f);
            return 1;
        case KindWS12:
            if (field == ListedPropertyMethod.field && f.type == 'A') upperCaseText(f);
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
