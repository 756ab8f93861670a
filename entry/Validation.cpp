// The field checks run when the cursor leaves a form field: the value's own (input/FieldRules),
// then the filing status with the fields it opens and closes, warnings and the Schedule R boxes.
#include "entry/Validation.h"

#include <cstring>
#include <initializer_list>

#include "input/FieldRules.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"
#include "screens/lines/1040.h"
#include "screens/lines/R.h"
#include "screens/Binding.h"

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
    if (Value* v = valueOf(FormFields[line.kind][line.field])) v->text[0] = c;
}

void setZero(Amount line) {
    FieldDef& f = FormFields[line.kind][line.field];
    Value* v = valueOf(f);
    if (!v) return;
    if (f.type == 'I')
        v->integer = 0;
    else
        v->number = 0.0f;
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
    setAttribute(brightAttribute(Settings.messageColour));
    writeText(23, 3, "Invalid value on line ");
    char number[NumberTextRoom(2)];
    formatInteger(static_cast<int16_t>(line), number, 2);
    writeText(23, 25, number);
    MessageShown = true;
}

int form1040Rules(const FieldDef& f) {
    if (isRef(f, "F1")) {
        applyFilingStatus(valueOf(f) ? valueOf(f)->text[0] : ' ');
        return 1;
    }
    for (const LineWarning& w : LineWarnings) {
        if (!isRef(f, w.part.line)) continue;
        const FieldDef& a = FormFields[w.whole.kind][w.whole.field];
        const FieldDef& b = FormFields[w.part.kind][w.part.field];
        const Value* most = valueOf(a);
        const Value* part = valueOf(b);
        if (!most || !part) return 1;
        if (part->number > most->number || part->number < 0) warnLine(w.line);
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
    if (!valueOf(f) || valueOf(f)->text[0] != 'Y') return;
    for (YesNo box : sch_r::Boxes)
        if (box.field != field) setAnswer(box, 'N');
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
    const bool yes = valueOf(fields[field]) && valueOf(fields[field])->text[0] == 'Y';
    // The one-character answer and the text that follow the question; a form laid out
    // otherwise is left alone rather than have an amount treated as text.
    FieldDef& answer = fields[field + 1];
    FieldDef& text = fields[field + 2];
    if ((answer.type != 'Y' && answer.type != 'B') || text.type != 'A') return;
    answer.protectFlag = yes ? 'N' : 'Y';
    text.protectFlag = yes ? 'N' : 'Y';
    if (yes || !blank) return;
    if (Value* a = valueOf(answer)) a->text[0] = ' ';
    if (Value* t = valueOf(text)) {
        const int width = fieldTextWidth(text);
        std::memset(t->text, ' ', static_cast<size_t>(width));
        t->text[width] = 0;
    }
}

char filingStatus() {
    const FieldDef& f = FormFields[F::Kind][F::FilingStatus.field];
    return valueOf(f) ? valueOf(f)->text[0] : ' ';
}

int validateField(int kind, int field) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return 1;
    FieldDef& f = FormFields[kind][field];
    if (!valueOf(f)) return 1;
    if (const FieldRefusal refusal = setFieldValue(kind, field, *valueOf(f))) return reject(refusal.message);
    if (isRef(f, "mm") || isRef(f, "dd")) return 1;

    switch (kind) {
        case Kind1040: return form1040Rules(f);
        case KindR: scheduleRBoxes(field); return 1;
        case Kind2441:
            if (isRef(f, "2a")) apply2441Answer(field, 1);
            return 1;
        default: return 1;
    }
}
