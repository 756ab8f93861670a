// The tax on taxable income: the $50 tax-table rule up to 50000, the four rate schedules,
// rounding half up to whole dollars, the zero bracket amounts, and Schedule G's averaging.
#include <cstdio>

#include "ComputeFixture.h"
#include "calc/TaxRates.h"
#include "screens/lines/1040.h"
#include "screens/lines/G.h"
#include "LineChecks.h"

namespace {

// Fixed incomes are run through taxOnIncome, and the rate schedules behind it are checked for the
// properties its row search and base taxes rely on. Up to 50000 an income is taxed at the midpoint
// of its $50 step unless the schedule alone is asked for; above that the amount itself is used.
// Schedule G's tests then set three base years and the current income, run computeScheduleG and
// follow the averaging line by line. It taxes the averaged amounts by the schedule alone, but uses
// the table for the tax on penalty amounts.
struct TaxCase {
    const char* what;
    char status;
    double income;
    bool scheduleOnly;
    double tax;
};

// The midpoint decides the low rows. 2400 is taxed as 2425, so 35 above 2390 at 11% is 3.85, or 4;
// by the schedule alone 10 at 11% is 1.1, or 1. 1760 is under the separate zero bracket of 1770,
// yet its midpoint 1775 is over it.
const TaxCase TaxCases[] = {
    {"table midpoint of 2400..2449.99", '1', 2400, false, 4},
    {"schedule above the table limit", '1', 60000, false, 17947},
    {"separate: bracket holding the zero bracket amount", '3', 1760, false, 1},
    {"single: midpoint 2375 inside the zero bracket", '1', 2395, false, 0},
    {"50000 itself by the table (taxed as 50025)", '1', 50000, false, 13610},
    {"50000.01 by the schedule on the amount", '1', 50000.01, false, 13600},
    {"schedule only: no midpoint", '1', 2400, true, 1},
    {"joint", '2', 30000, false, 4712},
    {"widow(er) uses the joint schedule", '5', 30000, false, 4712},
    {"head of household", '4', 20000, false, 2898},
    {"unknown status uses the head of household schedule", ' ', 20000, false, 2898},
    {"top row of the single schedule", '1', 100000, false, 37444},
    {"top row of the separate schedule", '3', 90000, false, 35321},
    {"an amount at a threshold from the row below", '1', 24460, true, 4284},
    {"negative income", '1', -500, false, 0},
    {"single row from 35490 continues the row below it", '1', 40000, false, 9537},
    {"joint row from 62450 continues the row below it", '2', 70000, false, 18959},
};

TEST(TaxOnIncome, WorkedValuesAndSchedules) {
    for (const TaxCase& c : TaxCases)
        EXPECT_EQ(taxOnIncome(c.income, c.status, c.scheduleOnly), c.tax) << c.what;
}

TEST(TaxOnIncome, TheTwoArgumentFormAllowsTheTable) {
    EXPECT_EQ(taxOnIncome(2400, '1'), 4);
    // 49999.99 lies in the step from 49950, whose midpoint is 49975; giving that midpoint to the
    // schedule alone must yield the same tax.
    EXPECT_EQ(taxOnIncome(49999.99, '1'), taxOnIncome(49975, '1', true));
}

TEST(TaxOnIncome, ZeroIncomeIsUntaxedUnderEveryStatus) {
    for (char status : {'1', '2', '3', '4', '5', ' ', 'X'}) {
        EXPECT_EQ(taxOnIncome(0, status, false), 0) << status;
        EXPECT_EQ(taxOnIncome(0, status, true), 0) << status;
    }
}

// Seventeen digits tell the single from the double: a rate held as a double would print as 0.11.
// Changing the type of the rates could move a tax that lies close to a half dollar.
TEST(TaxOnIncome, RatesAreHeldAsTheNearestSingle) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(RateScheduleSingle[1].rate));
    EXPECT_STREQ(text, "0.10999999940395355");
}

// An income equal to a threshold stays in the row below it, so 2390 gives row 0 and 2390.5 gives
// row 1. Incomes of zero or less give row 0 as well.
TEST(TaxOnIncome, FindRateRowStopsAtTheTerminator) {
    EXPECT_EQ(findRateRow(RateScheduleSingle, 0), &RateScheduleSingle[0]);
    EXPECT_EQ(findRateRow(RateScheduleSingle, -10), &RateScheduleSingle[0]);
    EXPECT_EQ(findRateRow(RateScheduleSingle, 2390), &RateScheduleSingle[0]);
    EXPECT_EQ(findRateRow(RateScheduleSingle, 2390.5), &RateScheduleSingle[1]);
    EXPECT_EQ(findRateRow(RateScheduleSingle, 1e9), &RateScheduleSingle[RateRowsSingle - 1]);
    EXPECT_EQ(findRateRow(RateScheduleHead, 1e9), &RateScheduleHead[RateRowsOther - 1]);
    for (const RateRow* s : {RateScheduleSingle, RateScheduleJoint, RateScheduleSeparate, RateScheduleHead}) {
        const int rows = s == RateScheduleSingle ? RateRowsSingle : RateRowsOther;
        // The threshold of -1 sits just past the counted rows and ends the search for a very large
        // income. An added row has to go before it, and the row count has to grow with it.
        EXPECT_EQ(s[rows].threshold, -1);
        // The second row is the zero bracket: no tax up to its threshold.
        EXPECT_EQ(s[1].baseTax, 0);
    }
}

TEST(TaxOnIncome, ScheduleIsContinuousAtEveryThreshold) {
    for (const RateRow* s : {RateScheduleSingle, RateScheduleJoint, RateScheduleSeparate, RateScheduleHead}) {
        const int rows = s == RateScheduleSingle ? RateRowsSingle : RateRowsOther;
        // Starts at the zero bracket and stops one row early, because the tax built up to the next
        // threshold is compared with that next row's base tax. A changed rate or threshold
        // therefore means new base taxes further up.
        for (int r = 1; r + 1 < rows; ++r) {
            const double below = (s[r + 1].threshold - static_cast<double>(s[r].threshold)) * s[r].rate + s[r].baseTax;
            EXPECT_NEAR(below, s[r + 1].baseTax, 0.01) << "row " << r + 1;
        }
    }
}

// Statuses 1 to 5 have fixed amounts, with 5 sharing the joint 3540. Any other status tried here
// returns the amount kept in the open return, so 1770 is put there to differ from the 3540 of the
// loop's last status.
TEST(ZeroBracket, AmountsByStatusAndTheKeptValue) {
    resetZeroBracketAmount();
    const struct {
        char status;
        double amount;
    } cases[] = {{'1', 2390}, {'2', 3540}, {'3', 1770}, {'4', 2390}, {'5', 3540}};
    for (const auto& c : cases) EXPECT_EQ(zeroBracketAmount(c.status), c.amount) << c.status;
    openReturn().computed.zeroBracketAmount = 1770;
    EXPECT_EQ(zeroBracketAmount(' '), 1770);
    EXPECT_EQ(zeroBracketAmount('9'), 1770);
}

class ScheduleGTest : public ComputeFixture {
protected:
    void baseYears(double a, double b, double c) {
        set(sch_g::TaxableIncome1982, a);
        set(sch_g::TaxableIncome1983, b);
        set(sch_g::TaxableIncome1984, c);
    }
};

// The three years average 15000, and 140% of that is the base of 21000. Income above it is 19000,
// a quarter is 4750, and 25750 is taxed at 4671. The base alone is taxed at 3384; the difference
// of 1287 times three is 3861, and 4671 + 3861 = 8532.
TEST_F(ScheduleGTest, AveragesIncomeAboveTheBase) {
    baseYears(15000, 15000, 15000);
    set(f1040::TaxableIncome, 40000);  // G:7
    computeScheduleG();
    EXPECT_AMT(sch_g::BaseIncomeTotal, 45000);
    EXPECT_AMT(sch_g::AverageBaseIncome, 15000);
    EXPECT_AMT(sch_g::BasePeriodIncome, 21000);
    EXPECT_AMT(sch_g::BasePeriodIncomeRepeated, 21000);  // the same variable on three lines
    EXPECT_AMT(sch_g::AverageableIncome, 19000);
    EXPECT_AMT(sch_g::QuarterOfAverageable, 4750);
    EXPECT_AMT(sch_g::BaseAndQuarter, 25750);
    EXPECT_AMT(sch_g::TaxOnLine18, 4671);  // by the schedule: no midpoint
    EXPECT_AMT(sch_g::TaxOnLine16, 4671);
    EXPECT_AMT(sch_g::TaxOnLine15, 3384);
    EXPECT_AMT(sch_g::TaxDifferenceTimesThree, 3861);
    EXPECT_AMT(sch_g::PenaltyAmountsTax, 0);  // no G:8
    EXPECT_AMT(f1040::ScheduleGTax, 8532);
}

TEST_F(ScheduleGTest, ExcludedIncomeIsTaxedByTheTable) {
    baseYears(15000, 15000, 15000);
    set(f1040::TaxableIncome, 40000);
    set(sch_g::PenaltyAmounts, 2000);
    computeScheduleG();
    EXPECT_AMT(sch_g::IncomeLessPenaltyAmounts, 38000);
    // Both taxes come from the table, and their difference is the tax on the 2000 of penalty
    // amounts, added to the averaged tax at the end.
    EXPECT_AMT(sch_g::TaxOnLine7, taxOnIncome(40000, '1', false));
    EXPECT_AMT(sch_g::TaxOnLine9, taxOnIncome(38000, '1', false));
    EXPECT_AMT(sch_g::PenaltyAmountsTax, amt(sch_g::TaxOnLine7) - amt(sch_g::TaxOnLine9));
    EXPECT_AMT(sch_g::Tax, amt(sch_g::TaxOnLine18) + amt(sch_g::TaxDifferenceTimesThree) + amt(sch_g::PenaltyAmountsTax));
}

// Averaging starts above 3000, not at it. The excess itself stays on its line, but the lines after
// it must be cleared of the seeded 123.
TEST_F(ScheduleGTest, AverageableIncomeOf3000IsNotAveraged) {
    baseYears(15000, 15000, 15000);
    set(f1040::TaxableIncome, 24000);  // 3000 above the base of 21000
    for (int n : {14, 16, 19, 24, 27}) set(KindG, n, 123);  // left from before
    computeScheduleG();
    EXPECT_AMT(sch_g::AverageableIncome, 3000);
    for (int n : {14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) EXPECT_FLOAT_EQ(get(KindG, n), 0) << n;
}

// Averaging needs the eligibility answer and base years: an N to "citizen or resident and
// self-supporting all 4 years", or no base year entered, leaves no averaged tax.
TEST_F(ScheduleGTest, NoAveragingWithoutEligibilityOrBaseYears) {
    // Only an N bars averaging; a blank answer does not. One nonzero base year is enough: 9000
    // gives an average of 3000 and a base of 4200, well under the income of 40000.
    struct Case {
        const char* what;
        char eligible;
        double y1982, y1983, y1984;
        bool averaged;
    } cases[] = {
        {"answer N", 'N', 15000, 15000, 15000, false},
        {"every base year blank", 'Y', 0, 0, 0, false},
        {"every base year blank, no answer", ' ', 0, 0, 0, false},
        {"one base year entered", 'Y', 0, 0, 9000, true},
        {"answer Y", 'Y', 15000, 15000, 15000, true},
        {"not answered yet", ' ', 15000, 15000, 15000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        baseYears(c.y1982, c.y1983, c.y1984);
        setChr(sch_g::CitizenAllFourYears, c.eligible);
        set(f1040::TaxableIncome, 40000);
        for (int n : {14, 19, 27}) set(KindG, n, 123);  // left from before
        computeScheduleG();
        if (c.averaged) {
            EXPECT_GT(amt(sch_g::Tax), 0);
        } else {
            for (int n : {14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) EXPECT_FLOAT_EQ(get(KindG, n), 0) << n;
        }
    }
}

// The average is -10000 and the base -14000, so income above the base is 24000. A quarter of it,
// 6000, still leaves -8000, and both negative amounts must be taxed as 0.
TEST_F(ScheduleGTest, NegativeBaseIsTaxedAsZero) {
    baseYears(-30000, 0, 0);
    set(f1040::TaxableIncome, 10000);
    computeScheduleG();
    EXPECT_LT(amt(sch_g::BasePeriodIncome), 0);
    EXPECT_AMT(sch_g::TaxOnLine15, 0);
    EXPECT_AMT(sch_g::TaxOnLine18, 0);
}

// Schedule G does not honor an override on this line: the typed 1 gives way to 4750, unlike the
// overridden adjustments line on Schedule W.
TEST_F(ScheduleGTest, OverriddenFieldsAreRecomputedAllTheSame) {
    baseYears(15000, 15000, 15000);
    set(f1040::TaxableIncome, 40000);
    override(sch_g::QuarterOfAverageable);
    set(sch_g::QuarterOfAverageable, 1);
    computeScheduleG();
    EXPECT_AMT(sch_g::QuarterOfAverageable, 4750);
}

}  // namespace
