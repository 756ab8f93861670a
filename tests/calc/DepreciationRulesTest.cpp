// The shared depreciation rules: straight line with the half-year rule, the ACRS tables and
// the month table, the class of a period, and the section 179 and automobile limits.
#include "ComputeFixture.h"
#include "screens/lines/WS5.h"
#include "screens/lines/1040.h"

namespace {

class DepreciationRules : public ComputeFixture {
protected:
    // The vehicle worksheet's lines that the limits read and lower, the asset loaded from them.
    static constexpr LimitedLines Vehicle{ws5::BusinessUse, ws5::DepreciationPercentage, ws5::Section179Expense};
    static DepreciableAsset loadVehicle(double basis, double use, int year, int month, double section179, double rate) {
        setAmt(ws5::BusinessUse, use);
        setAmt(ws5::DepreciationPercentage, rate);
        setAmt(ws5::Section179Expense, section179);
        return loadAsset(basis, amt(ws5::BusinessUse), 5, year, month, "PRE");
    }
};

TEST_F(DepreciationRules, StraightLineHalvesTheRateInTheYearPlacedInService) {
    struct Case {
        int period, year;
        double rate;
    } cases[] = {
        {5, 85, 10}, {5, 84, 20}, {0, 85, 0}, {0, 80, 0}, {3, 85, 100.0 / 3 / 2}, {7, 82, 100.0 / 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(straightLineRate(c.period, c.year), c.rate) << c.period << " " << c.year;
}

TEST_F(DepreciationRules, ClassOfAPeriodDefaultsToEighteenYearProperty) {
    const int periods[] = {3, 5, 10, 15, 18, 0, 7, 35};
    const int classes[] = {0, 1, 2, 5, 6, 6, 6, 6};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(acrsClass(periods[i]), classes[i]) << periods[i];
}

TEST_F(DepreciationRules, AcrsRateReadsTheClassTableAndTheMonthTable) {
    struct Case {
        const char* method;
        int cls, year, month, period;
        double rate;
    } cases[] = {
        {"PRE", 1, 83, 6, 5, 21},            // third year of 5-year property
        {"PRE", 0, 85, 1, 3, 25},            // first year of 3-year property
        {"PRE", 6, 85, 3, 18, 8},            // 18-year real property, row 16, March
        {"PRE", 4, 85, 9, 15, 4},            // row 1, September
        {"PRE", 4, 80, 0, 15, 7},            // sixth year needs no month
        {"PRE", 5, 78, 12, 15, 6},           // eighth year: fixed entry
        {"PRE", 6, 68, 5, 18, 4},            // eighteenth year, the last of the table
        {"PRE", 6, 67, 5, 18, 0},            // before the table: nothing left
        {"PRE", 1, 86, 5, 5, 0},             // placed in service after the tax year
        {"PRE", 4, 85, 0, 15, 0},            // month outside 1 to 12 where the month matters
        {"PRE", 4, 85, 13, 15, 0},
        {"PRE", 6, 84, -5, 18, 0},
        {"SL", 1, 85, 6, 5, 10},             // any other method: straight line
        {"PRE", StraightLineClass, 85, 6, 7, 100.0 / 7 / 2},  // a line without a class
        {"PRE", -1, 84, 6, 4, 25},           // never reads outside the table
        {"PRE", 9, 84, 6, 4, 25},
    };
    for (const Case& c : cases) {
        const DepreciableAsset asset = loadAsset(1000, 100, c.period, c.year, c.month, c.method);
        EXPECT_DOUBLE_EQ(acrsRate(asset, c.cls), c.rate) << c.method << " class " << c.cls << " " << c.year << "/" << c.month;
    }
}

TEST_F(DepreciationRules, MethodIsComparedWithoutTrailingBlanks) {
    const DepreciableAsset prescribed = loadAsset(1000, 100, 5, 83, 1, "PRE   ");
    EXPECT_TRUE(assetMethodIsPrescribed(prescribed));
    EXPECT_DOUBLE_EQ(acrsRate(prescribed, 1), 21);
    for (const char* other : {"PREX", " PRE", "pre", "", "SL "}) {
        EXPECT_FALSE(assetMethodIsPrescribed(loadAsset(1000, 100, 5, 83, 1, other))) << "'" << other << "'";
    }
}

TEST_F(DepreciationRules, DepreciationRateTakesStraightLineBelowHalfBusinessUse) {
    struct Case {
        double use;
        const char* method;
        double rate;
    } cases[] = {{40, "PRE", 10}, {49.99, "PRE", 10}, {50, "PRE", 15}, {100, "PRE", 15}, {100, "SL", 10}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(depreciationRate(loadAsset(1000, c.use, 5, 85, 6, c.method)), c.rate) << c.use << " " << c.method;
    }
}

TEST_F(DepreciationRules, LimitedDepreciationAppliesSection179AndAutomobileLimits) {
    struct Case {
        const char* what;
        char status;
        double basis, use;
        int year, month;
        float section179;
        double rate;
        double depreciation, section179After, basisAfter;
    } cases[] = {
        {"car May 1985: section 179 cut to the limit", '1', 20000, 100, 85, 5, 5000, 25, 0, 3200, 15000},
        {"car January 1985: depreciation up to 4000", '1', 20000, 100, 85, 1, 0, 25, 4000, 0, 20000},
        {"car March 1985 at 80% use", '1', 20000, 80, 85, 3, 1000, 25, 2200, 1000, 15000},
        {"car 1984 from June: limit 6000", '1', 30000, 100, 84, 6, 0, 38, 6000, 0, 30000},
        {"car 1984 before June: no limit", '1', 30000, 100, 84, 5, 0, 38, 11400, 0, 30000},
        {"below half business use: no section 179", '1', 10000, 40, 80, 1, 3000, 10, 400, 0, 4000},
        {"section 179 above the limit", '1', 20000, 100, 80, 1, 7000, 10, 1500, 5000, 15000},
        {"married filing separately: 2500", '3', 10000, 100, 80, 1, 3000, 10, 750, 2500, 7500},
    };
    for (const Case& c : cases) {
        setChr(f1040::FilingStatus, c.status);
        DepreciableAsset asset = loadVehicle(c.basis, c.use, c.year, c.month, c.section179, c.rate);
        const double d = limitedDepreciation(asset, Vehicle);
        EXPECT_NEAR(d, c.depreciation, 0.005) << c.what;
        EXPECT_FLOAT_EQ(amt(ws5::Section179Expense), static_cast<float>(c.section179After)) << c.what;
        EXPECT_FLOAT_EQ(asset.basis, static_cast<float>(c.basisAfter)) << c.what;
    }
}

TEST_F(DepreciationRules, AutomobileLimitFollowsTheBusinessShare) {
    // Two-thirds business use: the limit is 2133.33; the section 179 amount cut to it leaves
    // no depreciation at all, not a rounding remainder.
    DepreciableAsset asset = loadVehicle(20000, 200.0 / 3, 85, 7, 5000, 15);
    const double d = limitedDepreciation(asset, Vehicle);
    EXPECT_EQ(d, 0.0);
    EXPECT_NEAR(amt(ws5::Section179Expense), 2133.33, 0.01);
}

}  // namespace
