// The depreciation rules as data written once (ACRS percentages, month table, recovery
// periods, limits) and the operations on the current asset that the worksheets call.
#include "calc/Depreciation.h"

#include <cstring>

#include "calc/FieldAccess.h"
#include "screens/TextRoutines.h"
#include "screens/lines/1040.h"

DepreciableAsset currentAsset;

const int16_t acrsTable[AcrsClasses][AcrsYears] = {
    {25, 38, 37, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},            // 3-year
    {15, 22, 21, 21, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // 5-year
    {8, 14, 12, 10, 10, 10, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0},          // 10-year
    {5, 10, 9, 8, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0},              // 15-year
    {-1, -2, -3, -4, -5, 7, 6, -6, 5, 5, -7, -8, -9, 4, 4, 0, 0, 0},      // 15-year real, by month
    {-10, -11, -12, -13, -14, -15, 6, 6, 6, 5, 5, 5, 5, 5, 5, 0, 0, 0},   // 15-year real
    {-16, -17, -18, -19, 7, 6, 6, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4},       // 18-year real
};

const int16_t acrsMonthTable[AcrsMonthRows + 1][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1},
    {12, 12, 12, 12, 12, 12, 12, 13, 13, 13, 13, 13},
    {10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 11, 11},
    {9, 9, 9, 9, 9, 9, 9, 9, 10, 10, 10, 10},
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 9},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6},
    {4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {4, 4, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5},
    {4, 4, 4, 4, 4, 4, 5, 4, 5, 5, 5, 5},
    {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {10, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 12},
    {9, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10},
    {8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9},
    {7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8},
    {6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7},
    {9, 9, 8, 7, 6, 5, 4, 4, 3, 2, 1, 1},
    {9, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10, 10},
    {8, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9},
    {7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8},
};

const int16_t acrsPeriods[AcrsClasses][3] = {
    {3, 5, 12}, {5, 12, 25}, {10, 25, 35}, {15, 35, 45}, {15, 35, 45}, {15, 35, 45}, {18, 35, 45},
};

namespace {

// Periods of the recovery classes as acrsClass reads them; any other period is 18-year property.
struct PeriodClass {
    int period;
    int acrsClassIndex;
};
constexpr PeriodClass PeriodClasses[] = {{3, 0}, {5, 1}, {10, 2}, {15, 5}, {18, 6}};
constexpr int DefaultClass = 6;

constexpr double Section179Limit = 5000;
constexpr double Section179LimitSeparate = 2500;  // married filing separately
constexpr double MinBusinessUse = 50;
constexpr double NoAutomobileLimit = 9999999;

// Automobile limits by year and months placed in service.
struct AutomobileLimit {
    int year;
    int firstMonth;
    int lastMonth;
    double limit;
};
constexpr AutomobileLimit AutomobileLimits[] = {
    {85, -32768, 3, 4000},
    {85, 4, 32767, 3200},
    {84, 6, 32767, 6000},
};

double automobileLimit(int year, int month) {
    for (const AutomobileLimit& a : AutomobileLimits)
        if (year == a.year && month >= a.firstMonth && month <= a.lastMonth) return a.limit;
    return NoAutomobileLimit;
}

}  // namespace

void loadAsset(double basis, double businessUse, int period, int yearPlaced, int monthPlaced,
               const char* method) {
    currentAsset.basis = static_cast<float>(basis);
    currentAsset.businessUse = static_cast<float>(businessUse);
    currentAsset.period = static_cast<int16_t>(period);
    currentAsset.yearPlaced = static_cast<int16_t>(yearPlaced);
    currentAsset.monthPlaced = static_cast<int16_t>(monthPlaced);
    size_t len = method ? trimmedLength(method, std::strlen(method)) : 0;
    if (len >= sizeof currentAsset.method) len = sizeof currentAsset.method - 1;
    if (len > 0) std::memcpy(currentAsset.method, method, len);
    currentAsset.method[len] = 0;
}

bool assetMethodIsPrescribed() { return std::strcmp(currentAsset.method, "PRE") == 0; }

void resetCurrentAsset() { currentAsset = DepreciableAsset{}; }

double straightLineRate(int period, int year) {
    if (period == 0) return 0;
    double rate = 100.0 / period;
    if (year == TaxYear) rate /= 2;
    return rate;
}

int acrsClass(int period) {
    for (const PeriodClass& p : PeriodClasses)
        if (p.period == period) return p.acrsClassIndex;
    return DefaultClass;
}

double acrsRate(int acrsClassIndex) {
    if (acrsClassIndex < 0 || acrsClassIndex >= AcrsClasses || !assetMethodIsPrescribed())
        return straightLineRate(currentAsset.period, currentAsset.yearPlaced);
    const int n = TaxYear - currentAsset.yearPlaced;
    if (n < 0 || n >= AcrsYears) return 0;
    int p = acrsTable[acrsClassIndex][n];
    if (p < 0) {
        const int row = -p;
        const int month = currentAsset.monthPlaced;
        if (row > AcrsMonthRows || month < 1 || month > 12) return 0;
        p = acrsMonthTable[row][month - 1];
    }
    return p;
}

double depreciationRate() {
    if (currentAsset.businessUse < MinBusinessUse || !assetMethodIsPrescribed())
        return straightLineRate(currentAsset.period, currentAsset.yearPlaced);
    return acrsRate(acrsClass(currentAsset.period));
}

double limitedDepreciation(float& section179, double rate) {
    // The unrounded section 179 amount is what the limits are compared with; every change
    // is stored into the variable as well.
    double s179 = section179;
    const double use = currentAsset.businessUse;
    if (use < MinBusinessUse) s179 = 0;
    const double limit179 = chr(f1040::FilingStatus) == '3' ? Section179LimitSeparate : Section179Limit;
    if (!(s179 < limit179)) s179 = limit179;
    section179 = static_cast<float>(s179);
    currentAsset.basis = static_cast<float>(currentAsset.basis * use / 100 - s179);
    double depreciation = currentAsset.basis * rate / 100;
    const double limit = use / 100 * automobileLimit(currentAsset.yearPlaced, currentAsset.monthPlaced);
    if (s179 > limit) {
        depreciation = 0;
        s179 = limit;
        section179 = static_cast<float>(s179);
    }
    if (s179 + depreciation > limit) depreciation = limit - s179;
    return depreciation;
}
