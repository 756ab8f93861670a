// The depreciation rules as data written once (ACRS percentages, month table, recovery
// periods, limits) and the operations on the current asset that the worksheets call.
#include "calc/Depreciation.h"

#include <cstring>
#include <string>

#include "calc/FieldAccess.h"
#include "screens/TextRoutines.h"
#include "screens/lines/1040.h"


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

// The words of the rule texts, made only while tracing.
const char* const AcrsClassNames[AcrsClasses] = {
    "3-year property",         "5-year property",       "10-year property",     "15-year public utility property",
    "15-year low-income housing", "15-year real property", "18-year real property",
};

std::string percent(double v) { return groupedAmount(v, -1) + "%"; }

// A two-digit year as the forms write it: 85 is 1985.
std::string yearWords(int year) { return year >= 0 && year <= 99 ? std::to_string(1900 + year) : std::to_string(year); }

std::string straightLineWords(int period, int year) {
    if (period == 0) return "0%: no recovery period";
    const std::string whole =
        "100% / " + std::to_string(period) + (period == 1 ? " year = " : " years = ") + percent(100.0 / period);
    if (year != TaxYear) return "straight line: " + whole;
    return "straight line: " + whole + ", halved in the year placed in service: " + percent(100.0 / period / 2);
}

// "3,200 for a car placed in service in April 1985 or later"
std::string automobileLimitWords(int year, int month) {
    static const char* const Words[] = {"in January to March 1985", "in April 1985 or later", "in June 1984 or later"};
    for (size_t i = 0; i < sizeof AutomobileLimits / sizeof AutomobileLimits[0]; ++i) {
        const AutomobileLimit& a = AutomobileLimits[i];
        if (year == a.year && month >= a.firstMonth && month <= a.lastMonth)
            return groupedAmount(a.limit, 0) + " for a car placed in service " + Words[i];
    }
    return "";
}

// The rule of an ACRS percentage: the class, recovery year n + 1 and, for the rows that go by
// the month placed in service, the month; 0 outside the recovery years or without a month.
std::string acrsWords(const DepreciableAsset& asset, int acrsClassIndex, int n, bool byMonth, int percentage) {
    const std::string placed = " placed in service in " + yearWords(asset.yearPlaced);
    const std::string name = AcrsClassNames[acrsClassIndex];
    if (n < 0 || n >= AcrsYears) return "0%: 1985 is no recovery year of " + name + placed;
    const std::string of = "the ACRS percentage of " + name + " in recovery year " + std::to_string(n + 1);
    const int month = asset.monthPlaced;
    if (!byMonth) return of + placed + ": " + percent(percentage);
    if (month < 1 || month > 12)
        return "0%: " + of + " goes by the month placed in service, and " + std::to_string(month) + " is no month";
    return of + placed + ", month " + std::to_string(month) + ": " + percent(percentage);
}

// The rule of the section 179 amount as the limits leave it. An amount that an earlier pass
// held to the automobile limit is at that limit now, and says so as the pass that cut it did.
std::string section179Words(const DepreciableAsset& asset, double use, bool separate, bool cut, bool overLimit, double s179,
                            double automobile) {
    const double atLimit = use / 100 * automobile;
    const std::string car = automobileLimitWords(asset.yearPlaced, asset.monthPlaced);
    const std::string held = "the section 179 expense, held to the automobile limit: " + percent(use) +
                             " business use of " + (car.empty() ? groupedAmount(automobile, 0) : car);
    if (overLimit) return held;
    if (use < MinBusinessUse) return "0: no section 179 expense under 50% business use";
    if (s179 != 0 && static_cast<float>(s179) == static_cast<float>(atLimit)) return held;
    const std::string most = separate ? "2,500 (married filing separately)" : "5,000";
    return cut ? "the section 179 expense, but no more than " + most : "the section 179 expense, within the limit of " + most;
}

}  // namespace

DepreciableAsset loadAsset(double basis, double businessUse, int period, int yearPlaced, int monthPlaced,
                           const char* method) {
    DepreciableAsset asset;
    asset.basis = static_cast<float>(basis);
    asset.businessUse = static_cast<float>(businessUse);
    asset.period = static_cast<int16_t>(period);
    asset.yearPlaced = static_cast<int16_t>(yearPlaced);
    asset.monthPlaced = static_cast<int16_t>(monthPlaced);
    size_t len = method ? trimmedLength(method, std::strlen(method)) : 0;
    if (len >= sizeof asset.method) len = sizeof asset.method - 1;
    if (len > 0) std::memcpy(asset.method, method, len);
    asset.method[len] = 0;
    return asset;
}

bool assetMethodIsPrescribed(const DepreciableAsset& asset) { return std::strcmp(asset.method, "PRE") == 0; }

double straightLineRate(int period, int year) {
    if (Tracing) [[unlikely]]
        traceRuleText(straightLineWords(period, year));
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

const char* acrsClassName(int acrsClassIndex) {
    return acrsClassIndex >= 0 && acrsClassIndex < AcrsClasses ? AcrsClassNames[acrsClassIndex] : "other property";
}

double acrsRate(const DepreciableAsset& asset, int acrsClassIndex) {
    if (acrsClassIndex < 0 || acrsClassIndex >= AcrsClasses || !assetMethodIsPrescribed(asset))
        return straightLineRate(asset.period, asset.yearPlaced);
    const int n = TaxYear - asset.yearPlaced;
    int p = n < 0 || n >= AcrsYears ? 0 : acrsTable[acrsClassIndex][n];
    const int month = asset.monthPlaced;
    const bool byMonth = p < 0;
    if (byMonth) p = -p > AcrsMonthRows || month < 1 || month > 12 ? 0 : acrsMonthTable[-p][month - 1];
    if (Tracing) [[unlikely]]
        traceRuleText(acrsWords(asset, acrsClassIndex, n, byMonth, p));
    return p;
}

double depreciationRate(const DepreciableAsset& asset) {
    if (asset.businessUse < MinBusinessUse || !assetMethodIsPrescribed(asset)) {
        const double rate = straightLineRate(asset.period, asset.yearPlaced);
        if (Tracing) [[unlikely]]
            traceRuleText(std::string(asset.businessUse < MinBusinessUse ? "business use under 50%, "
                                                                                 : "the method is not PRE, ") +
                          straightLineWords(asset.period, asset.yearPlaced));
        return rate;
    }
    return acrsRate(asset, acrsClass(asset.period));
}

namespace {

constexpr const char* LimitedSection179 = "the section 179 expense as the limits leave it";

// The section 179 amount as the limits leave it: stored on its line, or, while the deduction
// is typed over the calculation, only named in a traced run (the line keeps what it holds).
void keepSection179(const LimitedLines& lines, bool lowerLine, double section179) {
    if (lowerLine)
        setAmt(lines.section179, section179);
    else
        working(LimitedSection179, static_cast<float>(section179));
}

}  // namespace

double limitedDepreciation(DepreciableAsset& asset, const LimitedLines& lines, bool lowerLine) {
    // The unrounded section 179 amount is what the limits are compared with.
    double s179 = amt(lines.section179);
    const double use = amt(lines.businessUse);  // the business use the asset was loaded with
    if (use < MinBusinessUse) s179 = 0;
    const bool separate = chr(f1040::FilingStatus) == '3';
    const double limit179 = separate ? Section179LimitSeparate : Section179Limit;
    const bool cut = !(s179 < limit179);
    if (cut) s179 = limit179;
    const double basis = asset.basis * use / 100 - s179;
    const float businessBasis = static_cast<float>(basis);
    if (lowerLine) asset.basis = businessBasis;
    const double automobile = automobileLimit(asset.yearPlaced, asset.monthPlaced);
    const bool overLimit = s179 > use / 100 * automobile;
    if (Tracing) [[unlikely]]
        traceRuleText(section179Words(asset, use, separate, cut, overLimit, s179, automobile));
    if (overLimit) {
        // The section 179 amount takes the whole automobile limit: nothing is left to depreciate.
        keepSection179(lines, lowerLine, use / 100 * automobile);
        if (Tracing) [[unlikely]]
            traceRuleText("0: the section 179 expense takes the whole automobile limit");
        return 0;
    }
    keepSection179(lines, lowerLine, s179);
    // Read back from the line, the stored amount is s179 itself: the amount entered, 0 or a
    // whole-dollar limit, each held exactly.
    const double section179 = lowerLine ? amt(lines.section179) : used(LimitedSection179, static_cast<float>(s179));
    const double limit = amt(lines.businessUse) / 100 * automobile;
    double depreciation = businessBasis * amt(lines.rate) / 100;
    if (Tracing) [[unlikely]] {
        const std::string car = automobileLimitWords(asset.yearPlaced, asset.monthPlaced);
        traceRuleText("the business part of the basis less the section 179 expense (" + groupedAmount(basis, 2) +
                      ") times the depreciation percentage" +
                      (car.empty() ? std::string()
                                   : ", but no more than the business use times the automobile limit (" + car +
                                         "), less the section 179 expense"));
    }
    if (section179 + depreciation > limit) depreciation = limit - section179;
    return depreciation;
}
