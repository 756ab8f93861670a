// The worksheets behind Form 4562 and the rent worksheet: section 179 elections, ACRS assets
// by the line they support, automobiles and listed property, and other straight-line property.
#include <string>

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
    // Its field number is what a worksheet's parentField is matched against.
    Amount line;
    int acrsClassIndex;
};
// Each class from 0 to 6 appears twice, once for an Acrs line and once for a Prior line, so both
// give a worksheet the same recovery class. The index selects the row of acrsPeriods, so it must
// stay below AcrsClasses.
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
    // A line missing from the table is no error: it falls to class 7, which acrsRate answers with
    // the straight-line rate.
    return StraightLineClass;
}

// The class of an ACRS worksheet copy from the Form 4562 line it is attached to.
int worksheetClass(int copy) {
    const FormInstance* r = copyInstance(KindWS7, copy);
    // The parent's kind is tested before its field because field numbers count within one form; a
    // worksheet attached elsewhere could otherwise match an ACRS line by number alone. A copy
    // without an instance is treated as straight line too.
    if (r == nullptr || r->parentKind != Kind4562) return StraightLineClass;
    return classOfLine(r->parentField);
}

}  // namespace

void computeSection179Worksheet(int copy) {
    constexpr int K = KindWS6;
    // The cap comes before publishing, so the published election is the one held to the cost: a
    // cost of 3,000 with 5,000 elected publishes 3,000.
    if (amt(ws6::Cost) < amt(ws6::Elected))
        setAmt(ws6::Elected, amt(ws6::Cost), Rule{"the expense deduction elected, but no more than the cost"});
    publishCopy(K, WS6_Elected, copy, amt(ws6::Elected), Rule{"the expense deduction elected on this worksheet"});
}

// Settles the method and period first, then the percentage, then the deduction; each step reads
// the lines stored before it.
void computeAcrsWorksheet(int copy) {
    constexpr int K = KindWS7;
    const int cls = worksheetClass(copy);
    // An empty period selects PRE, and for an ACRS class the block below then fills in the regular
    // period. In class 7 the period stays 0, for which the straight-line rate is 0.
    if (intVal(ws7::RecoveryPeriod) == 0) setTextField(ws7::Method, "PRE");
    if (cls < AcrsClasses) {
        const int16_t* periods = acrsPeriods[cls];
        const int typed = intVal(ws7::RecoveryPeriod);
        // Only the two longer periods count as a choice, and only with a method other than PRE;
        // any other entry is replaced by the regular period in periods[0].
        const bool optional = typed == periods[1] || typed == periods[2];
        if (textIs(ws7::Method, "PRE") || !optional) {
            if (Tracing) [[unlikely]]
                traceRuleText("the recovery period of " + std::string(acrsClassName(cls)) + ": " +
                              std::to_string(periods[0]) + " years (" + std::to_string(periods[1]) + " or " +
                              std::to_string(periods[2]) + " years may be chosen with a method other than PRE)");
            setGuarded(ws7::RecoveryPeriod, periods[0]);
        }
    }
    // Loaded only now because the asset takes the period and method as just settled. The 100
    // counts the whole basis as business use.
    const DepreciableAsset asset = loadAsset(amt(ws7::Basis), 100, intVal(ws7::RecoveryPeriod), intVal(ws7::YearPlaced), intVal(ws7::MonthPlaced),
              txt(ws7::Method));
    // No Rule is passed because acrsRate leaves its own for the next traced store; another store
    // between the two would take it.
    setGuarded(ws7::Percentage, acrsRate(asset, cls));
    setAmt(ws7::Deduction, amt(ws7::Basis) * amt(ws7::Percentage) / 100,
           Rule{"the cost or other basis times the percentage"});
    publishCopy(K, WS7_Deduction, copy, amt(ws7::Deduction), Rule{"the deduction of this ACRS worksheet"});
}

void computeAutoListedWorksheet(int copy) {
    constexpr int K = KindWS12;
    // Miles decide which rules apply, and the test also keeps the division by total miles below
    // from dividing by zero.
    const bool automobile = amt(ws12::TotalMiles) > 0;
    // The business-use percentage comes from the business miles held to the total miles, so
    // that it never passes 100 even on the pass where the miles are first held.
    if (automobile)
        setGuarded(ws12::BusinessUse, (amt(ws12::TotalMiles) < amt(ws12::BusinessMiles) ? amt(ws12::TotalMiles)
                                                                                    : amt(ws12::BusinessMiles)) *
                                      100 / amt(ws12::TotalMiles),
               Rule{"line (c) = the business miles, but no more than the total miles, as a percentage of the total "
                    "miles"});
    if (amt(ws12::TotalMiles) < amt(ws12::BusinessMiles))
        setAmt(ws12::BusinessMiles, amt(ws12::TotalMiles), Rule{"the business miles, but no more than the total miles"});
    // Negative miles are raised to 0 before the upper cap. Business miles no longer exceed the
    // total here, so that cap cannot push the commuting miles below 0 again.
    if (amt(ws12::CommutingMiles) < 0) setAmt(ws12::CommutingMiles, 0, Rule{"the commuting miles, but not less than 0"});
    if (amt(ws12::TotalMiles) - amt(ws12::BusinessMiles) < amt(ws12::CommutingMiles))
        setAmt(ws12::CommutingMiles, amt(ws12::TotalMiles) - amt(ws12::BusinessMiles),
               Rule{"the commuting miles, but no more than the total miles less the business miles"});
    // With both caps applied this cannot go negative: 10,000 total, 7,000 business and 4,000
    // commuting miles become 3,000 commuting and 0 personal.
    setAmt(ws12::PersonalMiles,
           amt(ws12::TotalMiles) - (amt(ws12::BusinessMiles) + amt(ws12::CommutingMiles)),
           Rule{"the other personal miles = the total miles - the business miles - the commuting miles",
                RuleForm::Difference});
    // Not const, since limitedDepreciation rewrites the basis; the percentage is therefore worked
    // out first.
    DepreciableAsset asset = loadAsset(amt(ws12::Basis), amt(ws12::BusinessUse), intVal(ws12::RecoveryPeriod), intVal(ws12::YearPlaced),
              intVal(ws12::MonthPlaced), txt(ws12::Method));
    const int cls = textIs(ws12::Method, "PRE") ? acrsClass(intVal(ws12::RecoveryPeriod)) : StraightLineClass;
    setGuarded(ws12::DepreciationPercentage, automobile ? depreciationRate(asset) : acrsRate(asset, cls));
    // An automobile goes through the limits, which may also lower the section 179 line, unless the
    // depreciation is typed over. Other property uses the plain formula: a basis of 10,000 at 80
    // percent business use, less 1,000 of section 179, at 15 percent gives 1,050.
    if (automobile)
        setGuarded(ws12::Depreciation,
                   limitedDepreciation(asset, LimitedLines{ws12::BusinessUse, ws12::DepreciationPercentage, ws12::Section179Expense},
                                       isCalculated(ws12::Depreciation)));
    else
        setGuarded(ws12::Depreciation,
                   (amt(ws12::Basis) * amt(ws12::BusinessUse) / 100 - amt(ws12::Section179Expense)) *
                       amt(ws12::DepreciationPercentage) / 100,
                   Rule{"line (g) = line (d) times the business use of line (c), less line (h), times the depreciation "
                        "percentage"});
    publishCopy(K, WS12_Depreciation, copy, amt(ws12::Depreciation), Rule{"the depreciation of line (g) of this worksheet"});
    // Published after the depreciation because the automobile limits may have lowered this line.
    publishCopy(K, WS12_Section179, copy, amt(ws12::Section179Expense),
                Rule{"the section 179 expense of line (h) of this worksheet"});
}

void computeOtherDepreciationWorksheet(int copy) {
    constexpr int K = KindWS13;
    // Holding earlier depreciation to the basis keeps the remainder used at the end from being
    // negative.
    if (amt(ws13::Basis) < amt(ws13::EarlierDepreciation))
        setAmt(ws13::EarlierDepreciation, amt(ws13::Basis),
               Rule{"the depreciation in earlier years, but no more than the cost or other basis"});
    // A life of 10 years gives 10 percent, or 5 in the year placed in service.
    setGuarded(ws13::Percentage, straightLineRate(intVal(ws13::LifeYears), intVal(ws13::YearPlaced)));
    setAmt(ws13::Depreciation, amt(ws13::Basis) * amt(ws13::Percentage) / 100,
           Rule{"the cost or other basis times the percentage"});
    // The last year takes only what is left: a basis of 5,000 with 4,800 already depreciated
    // allows 200, not the 500 that 10 percent gives.
    if (amt(ws13::Basis) - amt(ws13::EarlierDepreciation) < amt(ws13::Depreciation))
        setAmt(ws13::Depreciation, amt(ws13::Basis) - amt(ws13::EarlierDepreciation),
               Rule{"no more than the basis less the depreciation in earlier years"});
    publishCopy(K, WS13_Depreciation, copy, amt(ws13::Depreciation), Rule{"the depreciation for this year of this worksheet"});
}
