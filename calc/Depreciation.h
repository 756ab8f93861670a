// The depreciation rules that the vehicle, ACRS, listed-property and other-property worksheets
// share: straight line with the half-year rule, the ACRS tables, the automobile and section 179
// limits. A worksheet loads its asset and then hands it to these operations.
#pragma once

#include <cstdint>

#include "screens/lines/Line.h"

constexpr int TaxYear = 85;  // two digits
constexpr int AcrsClasses = 7;
constexpr int AcrsYears = 18;
constexpr int AcrsMonthRows = 19;
constexpr int StraightLineClass = 7;  // lines outside the ACRS lines of Form 4562

struct DepreciableAsset {
    float basis = 0.0f;        // limitedDepreciation replaces it with the business part less section 179
    float businessUse = 0.0f;  // percent
    int16_t yearPlaced = 0;    // two digits
    int16_t monthPlaced = 0;   // 1 to 12
    int16_t period = 0;        // recovery period in years
    char method[8] = {};       // trailing blanks removed; "PRE" selects the ACRS percentages
};

// Whole percent of the basis per recovery year; -k: row k of the month table.
extern const int16_t acrsTable[AcrsClasses][AcrsYears];
// Whole percent by month placed in service, rows 1 to 19 (row 0 is unused).
extern const int16_t acrsMonthTable[AcrsMonthRows + 1][12];
// Regular period and the two longer optional periods of each class.
extern const int16_t acrsPeriods[AcrsClasses][3];

// The asset a worksheet works on; the method text is taken without trailing blanks.
DepreciableAsset loadAsset(double basis, double businessUse, int period, int yearPlaced, int monthPlaced,
                           const char* method);
bool assetMethodIsPrescribed(const DepreciableAsset& asset);  // the method is exactly "PRE"

// The rate operations give the next traced store the rule of the percentage they return.
// Percent per year: 100 / period, halved in the year placed in service; 0 for period 0.
double straightLineRate(int period, int year);
int acrsClass(int period);
// "5-year property", "15-year real property": the class as the rule texts name it.
const char* acrsClassName(int acrsClassIndex);
// The ACRS percentage of the class for the asset, or the straight-line rate for class 7
// and for any method but "PRE". A month outside 1 to 12 where the month matters gives 0.
double acrsRate(const DepreciableAsset& asset, int acrsClassIndex);
double depreciationRate(const DepreciableAsset& asset);
// The lines of a worksheet that the limits read: the business-use percentage the asset was
// loaded with, the depreciation percentage, and the section 179 expense, which they lower.
struct LimitedLines {
    Percent businessUse;
    Percent rate;
    Amount section179;
};
// The depreciation of the asset at the worksheet's percentage under the section 179 and
// automobile limits; stores the section 179 expense as the limits leave it (a step of its own
// in a traced run) and rewrites the basis. With `lowerLine` false (the deduction is typed over
// the calculation, which a traced run still works out) it changes nothing: the section 179
// expense as the limits leave it is then a working value of the traced run.
double limitedDepreciation(DepreciableAsset& asset, const LimitedLines& lines, bool lowerLine = true);
