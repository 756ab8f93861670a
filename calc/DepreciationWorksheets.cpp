// The worksheets behind Form 4562 and the rent worksheet: section 179 elections, ACRS assets
// by the line they support, automobiles and listed property, and other straight-line property.
#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/Forms.h"
#include "screens/lines/4562.h"
#include "screens/lines/WS12.h"
#include "screens/lines/WS13.h"
#include "screens/lines/WS6.h"
#include "screens/lines/WS7.h"

namespace {

// The recovery class of each ACRS line of Form 4562; every other line is straight line.
struct AcrsLine {
    Amount line;
    int acrsClassIndex;
};
constexpr AcrsLine AcrsLines[] = {
    {f4562::Acrs3Year, 0},          {f4562::Acrs5Year, 1},         {f4562::Acrs10Year, 2},
    {f4562::Acrs15YearUtility, 3},  {f4562::Acrs15YearHousing, 4}, {f4562::Acrs15YearReal, 5},
    {f4562::Acrs18YearReal, 6},     {f4562::Prior3Year, 0},        {f4562::Prior5Year, 1},
    {f4562::Prior10Year, 2},        {f4562::Prior15YearUtility, 3}, {f4562::Prior15YearHousing, 4},
    {f4562::Prior15YearReal, 5},    {f4562::Prior18YearReal, 6},
};

int classOfLine(int field) {
    for (const AcrsLine& a : AcrsLines)
        if (a.line.field == field) return a.acrsClassIndex;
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
    if (amt(ws6::Cost) < amt(ws6::Elected)) setAmt(ws6::Elected, amt(ws6::Cost));
    publishCopy(K, WS6_Elected, copy, amt(ws6::Elected));
}

void computeAcrsWorksheet(int copy) {
    constexpr int K = KindWS7;
    const int cls = worksheetClass(copy);
    if (intVal(ws7::RecoveryPeriod) == 0) setTextField(ws7::Method, "PRE");
    if (!isOverridden(ws7::RecoveryPeriod) && cls < AcrsClasses) {
        const int16_t* periods = acrsPeriods[cls];
        const int typed = intVal(ws7::RecoveryPeriod);
        const bool optional = typed == periods[1] || typed == periods[2];
        if (textIs(ws7::Method, "PRE") || !optional) setInt(ws7::RecoveryPeriod, periods[0]);
    }
    loadAsset(amt(ws7::Basis), 100, intVal(ws7::RecoveryPeriod), intVal(ws7::YearPlaced), intVal(ws7::MonthPlaced),
              txt(ws7::Method));
    if (!isOverridden(ws7::Percentage)) setAmt(ws7::Percentage, acrsRate(cls));
    setAmt(ws7::Deduction, amt(ws7::Basis) * amt(ws7::Percentage) / 100);
    publishCopy(K, WS7_Deduction, copy, amt(ws7::Deduction));
}

void computeAutoListedWorksheet(int copy) {
    constexpr int K = KindWS12;
    const bool automobile = amt(ws12::TotalMiles) > 0;
    // The business-use percentage comes from the business miles held to the total miles, so
    // that it never passes 100 even on the pass where the miles are first held.
    if (automobile && !isOverridden(ws12::BusinessUse))
        setAmt(ws12::BusinessUse, (amt(ws12::TotalMiles) < amt(ws12::BusinessMiles) ? amt(ws12::TotalMiles)
                                                                                    : amt(ws12::BusinessMiles)) *
                                      100 / amt(ws12::TotalMiles));
    if (amt(ws12::TotalMiles) < amt(ws12::BusinessMiles)) setAmt(ws12::BusinessMiles, amt(ws12::TotalMiles));
    if (amt(ws12::CommutingMiles) < 0) setAmt(ws12::CommutingMiles, 0);
    if (amt(ws12::TotalMiles) - amt(ws12::BusinessMiles) < amt(ws12::CommutingMiles))
        setAmt(ws12::CommutingMiles, amt(ws12::TotalMiles) - amt(ws12::BusinessMiles));
    setAmt(ws12::PersonalMiles,
           amt(ws12::TotalMiles) - (amt(ws12::BusinessMiles) + amt(ws12::CommutingMiles)));
    loadAsset(amt(ws12::Basis), amt(ws12::BusinessUse), intVal(ws12::RecoveryPeriod), intVal(ws12::YearPlaced),
              intVal(ws12::MonthPlaced), txt(ws12::Method));
    const int cls = textIs(ws12::Method, "PRE") ? acrsClass(intVal(ws12::RecoveryPeriod)) : StraightLineClass;
    if (!isOverridden(ws12::DepreciationPercentage))
        setAmt(ws12::DepreciationPercentage, automobile ? depreciationRate() : acrsRate(cls));
    if (!isOverridden(ws12::Depreciation)) {
        if (automobile)
            setAmt(ws12::Depreciation,
                   limitedDepreciation(heldAmount(ws12::Section179Expense), amt(ws12::DepreciationPercentage)));
        else
            setAmt(ws12::Depreciation, (amt(ws12::Basis) * amt(ws12::BusinessUse) / 100 - amt(ws12::Section179Expense)) *
                                           amt(ws12::DepreciationPercentage) / 100);
    }
    publishCopy(K, WS12_Depreciation, copy, amt(ws12::Depreciation));
    publishCopy(K, WS12_Section179, copy, amt(ws12::Section179Expense));
}

void computeOtherDepreciationWorksheet(int copy) {
    constexpr int K = KindWS13;
    if (amt(ws13::Basis) < amt(ws13::EarlierDepreciation))
        setAmt(ws13::EarlierDepreciation, amt(ws13::Basis));
    if (!isOverridden(ws13::Percentage))
        setAmt(ws13::Percentage, straightLineRate(intVal(ws13::LifeYears), intVal(ws13::YearPlaced)));
    setAmt(ws13::Depreciation, amt(ws13::Basis) * amt(ws13::Percentage) / 100);
    if (amt(ws13::Basis) - amt(ws13::EarlierDepreciation) < amt(ws13::Depreciation))
        setAmt(ws13::Depreciation, amt(ws13::Basis) - amt(ws13::EarlierDepreciation));
    publishCopy(K, WS13_Depreciation, copy, amt(ws13::Depreciation));
}
