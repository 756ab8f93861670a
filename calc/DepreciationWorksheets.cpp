// The worksheets behind Form 4562 and the rent worksheet: section 179 elections, ACRS assets
// by the line they support, automobiles and listed property, and other straight-line property.
#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/Forms.h"

namespace {

bool notOverridden(int kind, int n) { return FormFields[kind][n].overridden != 'Y'; }

// The recovery class of each ACRS line of Form 4562; every other line is straight line.
struct AcrsLine {
    int line;
    int acrsClassIndex;
};
constexpr AcrsLine AcrsLines[] = {
    {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6},
    {13, 0}, {14, 1}, {15, 2}, {16, 3}, {17, 4}, {18, 5}, {19, 6},
};

int classOfLine(int line) {
    for (const AcrsLine& a : AcrsLines)
        if (a.line == line) return a.acrsClassIndex;
    return StraightLineClass;
}

// The class of an ACRS worksheet copy from the Form 4562 line it is attached to.
int worksheetClass(int copy) {
    const FormInstance* r = copyInstance(KindWS7, copy);
    if (r == nullptr || r->parentKind != Kind4562) return StraightLineClass;
    return classOfLine(r->parentField);
}

}  // namespace

void computeSection179Worksheet(int copy) {
    constexpr int K = KindWS6;
    if (amt(K, 1) < amt(K, 2)) setAmt(K, 2, amt(K, 1));
    publishCopy(K, WS6_2, copy, amt(K, 2));
}

void computeAcrsWorksheet(int copy) {
    constexpr int K = KindWS7;
    const int cls = worksheetClass(copy);
    if (intVal(K, 4) == 0) setTextField(K, 5, "PRE");
    if (notOverridden(K, 4) && cls < AcrsClasses) {
        const int16_t* periods = acrsPeriods[cls];
        const int typed = intVal(K, 4);
        const bool optional = typed == periods[1] || typed == periods[2];
        if (textIs(K, 5, "PRE") || !optional) setInt(K, 4, periods[0]);
    }
    loadAsset(amt(K, 3), 100, intVal(K, 4), intVal(K, 2), intVal(K, 1), txt(K, 5));
    if (notOverridden(K, 6)) setAmt(K, 6, acrsRate(cls));
    setAmt(K, 7, amt(K, 3) * amt(K, 6) / 100);
    publishCopy(K, WS7_7, copy, amt(K, 7));
}

void computeAutoListedWorksheet(int copy) {
    constexpr int K = KindWS12;
    const bool automobile = amt(K, 10) > 0;
    // The business-use percentage comes from the business miles held to the total miles, so
    // that it never passes 100 even on the pass where the miles are first held.
    if (automobile && notOverridden(K, 3))
        setAmt(K, 3, (amt(K, 10) < amt(K, 11) ? amt(K, 10) : amt(K, 11)) * 100 / amt(K, 10));
    if (amt(K, 10) < amt(K, 11)) setAmt(K, 11, amt(K, 10));
    if (amt(K, 12) < 0) setAmt(K, 12, 0);
    if (amt(K, 10) - amt(K, 11) < amt(K, 12)) setAmt(K, 12, amt(K, 10) - amt(K, 11));
    setAmt(K, 13, amt(K, 10) - (amt(K, 11) + amt(K, 12)));
    loadAsset(amt(K, 4), amt(K, 3), intVal(K, 5), intVal(K, 2), intVal(K, 1), txt(K, 6));
    const int cls = textIs(K, 6, "PRE") ? acrsClass(intVal(K, 5)) : StraightLineClass;
    if (notOverridden(K, 7)) setAmt(K, 7, automobile ? depreciationRate() : acrsRate(cls));
    if (notOverridden(K, 8)) {
        if (automobile)
            setAmt(K, 8, limitedDepreciation(FormFields[K][9].data->number, amt(K, 7)));
        else
            setAmt(K, 8, (amt(K, 4) * amt(K, 3) / 100 - amt(K, 9)) * amt(K, 7) / 100);
    }
    publishCopy(K, WS12_8, copy, amt(K, 8));
    publishCopy(K, WS12_9, copy, amt(K, 9));
}

void computeOtherDepreciationWorksheet(int copy) {
    constexpr int K = KindWS13;
    if (amt(K, 3) < amt(K, 4)) setAmt(K, 4, amt(K, 3));
    if (notOverridden(K, 7)) setAmt(K, 7, straightLineRate(intVal(K, 6), intVal(K, 2)));
    setAmt(K, 8, amt(K, 3) * amt(K, 7) / 100);
    if (amt(K, 3) - amt(K, 4) < amt(K, 8)) setAmt(K, 8, amt(K, 3) - amt(K, 4));
    publishCopy(K, WS13_8, copy, amt(K, 8));
}
