// The vehicle expense worksheet (standard mileage with the 15000 and 60000 mile rules, or actual
// expenses with depreciation) and Form 2106's totals from the worksheets attached to its copy.
#include "ComputeFixture.h"

namespace {

class Form2106 : public ComputeFixture {
protected:
    // The odometer reading includes this year's miles, so the miles driven before this year are
    // the reading less the total: 50000 - 20000 = 30000.
    void vehicle(double total, double business, double odometer) {
        set(KindWS5, 4, total);
        set(KindWS5, 5, business);
        set(KindWS5, 6, odometer);
    }
};

TEST_F(Form2106, StandardMileageByMilesBeforeThisYear) {
    struct Case {
        double total, business, odometer;
        double ws14, ws15, ws16, ws17, ws18, ws19;
    } cases[] = {
        {20000, 20000, 50000, 15000, 5000, 15000, 3150, 550, 3700},   // 30000 miles before
        {20000, 20000, 78000, 15000, 5000, 2000, 420, 1980, 2400},    // 58000 miles before
        {20000, 20000, 90000, 15000, 5000, 0, 0, 2200, 2200},         // past 60000 already
        {10000, 8000, 10000, 8000, 0, 8000, 1680, 0, 1680},
        {10000, 12000, 70000, 10000, 0, 0, 0, 1100, 1100},            // business miles held to the total
    };
    for (const Case& c : cases) {
        SetUp();
        vehicle(c.total, c.business, c.odometer);
        computeVehicleWorksheet(1);
        const double want[] = {c.ws14, c.ws15, c.ws16, c.ws17, c.ws18, c.ws19};
        for (int n = 14; n <= 19; ++n)
            EXPECT_NEAR(get(KindWS5, n), want[n - 14], 0.001) << "WS5:" << n << " odometer " << c.odometer;
        // The results stored for the copy must match the lines, since Form 2106 adds up stored
        // results and does not read the worksheet's fields.
        EXPECT_NEAR(copyResult(KindWS5, WS5_MileageAt21Cents, 1), c.ws17, 0.001);
        EXPECT_NEAR(copyResult(KindWS5, WS5_MileageAt11Cents, 1), c.ws18, 0.001);
    }
}

TEST_F(Form2106, MilesAndBusinessUse) {
    vehicle(0, 0, 0);
    set(KindWS5, 9, 100);
    computeVehicleWorksheet(1);
    EXPECT_FLOAT_EQ(get(KindWS5, 7), 0);  // no miles: no division
    EXPECT_FLOAT_EQ(get(KindWS5, 9), 0);

    vehicle(12000, 9000, 40000);
    set(KindWS5, 9, 5000);  // more commuting than the miles left
    computeVehicleWorksheet(1);
    EXPECT_FLOAT_EQ(get(KindWS5, 7), 75);
    // Commuting is cut to the miles that are not business miles, 12000 - 9000 = 3000, so nothing
    // remains for other use.
    EXPECT_FLOAT_EQ(get(KindWS5, 9), 3000);
    EXPECT_FLOAT_EQ(get(KindWS5, 10), 0);

    override(KindWS5, 7);
    set(KindWS5, 7, 60);
    set(KindWS5, 9, 1000);
    computeVehicleWorksheet(1);
    EXPECT_FLOAT_EQ(get(KindWS5, 7), 60);
    // The remainder comes from the miles, 12000 - 9000 - 1000 = 2000, and not from the overridden
    // 60%.
    EXPECT_FLOAT_EQ(get(KindWS5, 10), 2000);
}

// Amounts in the expense lines switch the worksheet to actual cost. Expenses of 2000 and the basis
// of 12000 both count at 80%, giving 1600 and 9600. Depreciation is 1200 + 2000 of section 179 =
// 3200, and the total is 1600 + 3200 = 4800.
TEST_F(Form2106, ActualExpensesWithDepreciationClearTheStandardMileage) {
    vehicle(10000, 8000, 30000);  // 80% business use
    set(KindWS5, 20, 1000);
    set(KindWS5, 21, 500);
    set(KindWS5, 22, 500);
    set(KindWS5, 27, 12000);      // basis
    setInt(KindWS5, 1, 2);        // February 1985
    setInt(KindWS5, 3, 85);
    setInt(KindWS5, 30, 3);
    type(KindWS5, 29, "PRE ");
    set(KindWS5, 33, 2000);       // section 179
    computeVehicleWorksheet(2);
    EXPECT_FLOAT_EQ(get(KindWS5, 23), 2000);
    EXPECT_FLOAT_EQ(get(KindWS5, 24), 1600);
    EXPECT_FLOAT_EQ(get(KindWS5, 28), 9600);
    EXPECT_FLOAT_EQ(get(KindWS5, 31), 25);
    // (9600 - 2000) x 25% = 1900, limited to 80% of 4000 less the section 179 amount.
    EXPECT_FLOAT_EQ(get(KindWS5, 32), 1200);
    EXPECT_FLOAT_EQ(get(KindWS5, 33), 2000);
    EXPECT_FLOAT_EQ(get(KindWS5, 25), 3200);
    EXPECT_FLOAT_EQ(get(KindWS5, 34), 3200);  // the same line on the second page
    EXPECT_FLOAT_EQ(get(KindWS5, 26), 4800);
    // The two methods exclude each other, so the mileage lines must be zero and not keep amounts
    // of an earlier pass.
    for (int n = 14; n <= 19; ++n) EXPECT_FLOAT_EQ(get(KindWS5, n), 0) << "WS5:" << n;
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_MilesUpTo15000, 2), 0);
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_BusinessPart, 2), 1600);
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_Depreciation, 2), 3200);
    // Gasoline is published in full, before the business percentage; the business share is in a
    // slot of its own.
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_Gasoline, 2), 1000);
}

TEST_F(Form2106, OverriddenDepreciationLinesStay) {
    vehicle(10000, 10000, 30000);
    set(KindWS5, 27, 10000);
    setInt(KindWS5, 3, 80);
    setInt(KindWS5, 30, 5);
    type(KindWS5, 29, "SL");
    set(KindWS5, 31, 33);
    override(KindWS5, 31);
    set(KindWS5, 33, 9000);
    set(KindWS5, 32, 50);
    override(KindWS5, 32);
    set(KindWS5, 28, 4444);
    override(KindWS5, 28);
    computeVehicleWorksheet(1);
    EXPECT_FLOAT_EQ(get(KindWS5, 31), 33);
    EXPECT_FLOAT_EQ(get(KindWS5, 32), 50);
    EXPECT_FLOAT_EQ(get(KindWS5, 33), 9000);  // not lowered: the depreciation was not computed
    EXPECT_FLOAT_EQ(get(KindWS5, 28), 4444);
    EXPECT_FLOAT_EQ(get(KindWS5, 25), 9050);
}

TEST_F(Form2106, ExpensesAgainstReimbursements) {
    struct Case {
        double other, reimbursed, deductible, excess;
    } cases[] = {{1000, 400, 600, 0}, {1000, 1000, 0, 0}, {1000, 1500, 0, 500}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        setChr(Kind2106, 0, '2');
        set(Kind2106, 2, 999);  // recomputed from the (absent) vehicle worksheets
        set(Kind2106, 3, c.other / 2);
        set(Kind2106, 7, c.other / 2);
        set(Kind2106, 9, c.reimbursed);
        // The form is computed as copy 2, so the results and the owner must be stored under 2.
        computeForm2106(2);
        EXPECT_FLOAT_EQ(get(Kind2106, 2), 0);
        EXPECT_FLOAT_EQ(get(Kind2106, 8), static_cast<float>(c.other));
        EXPECT_FLOAT_EQ(get(Kind2106, 10), static_cast<float>(c.deductible)) << c.reimbursed;
        // The difference goes to one line or the other: 1000 against 1500 gives no deduction and
        // an excess of 500. Equal amounts give 0 in both.
        EXPECT_FLOAT_EQ(get(Kind2106, 11), static_cast<float>(c.excess)) << c.reimbursed;
        EXPECT_FLOAT_EQ(copyResult(Kind2106, F2106_Deductible, 2), static_cast<float>(c.deductible));
        EXPECT_FLOAT_EQ(copyResult(Kind2106, F2106_ExcessReimbursements, 2), static_cast<float>(c.excess));
        EXPECT_EQ(copyOwner(Kind2106, 2), '2');
    }
}

TEST_F(Form2106, VehicleTotalsComeFromTheWorksheetsOfThisCopy) {
    const int first = attach(Kind2106, 0, 59);
    const int second = attach(Kind2106, 0, 59);
    attach(KindWS5, first, 2);
    attach(KindWS5, second, 2);
    // The first form now owns worksheet copies 1 and 3, with copy 2 of the other form between
    // them, so adding up a run of neighbouring copies would give wrong totals.
    const int third = attach(KindWS5, first, 2);
    ASSERT_EQ(InstanceTable.rec[third].copy, 3);
    // One row per worksheet copy, one column per result slot. Copy 3 has actual expenses only, so
    // the two methods can be told apart in the totals.
    const float values[3][9] = {
        {15000, 5000, 3150, 550, 0, 0, 0, 0, 0},
        {9000, 0, 1890, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1000, 200, 300, 1200, 800},
    };
    for (int c = 0; c < 3; ++c)
        for (int slot = 0; slot < 9; ++slot) copyResult(KindWS5, slot, c + 1) = values[c][slot];
    computeForm2106(1);
    const float want[] = {15000, 5000, 3150, 550, 3700, 1000, 200, 300, 1500, 1200, 800, 2000};
    for (int n = 13; n <= 24; ++n) EXPECT_FLOAT_EQ(get(Kind2106, n), want[n - 13]) << "2106:" << n;
    // The mileage total of 3150 + 550 = 3700 plus 1200 + 800 = 2000 of actual costs. The second
    // form gets just its own 1890.
    EXPECT_FLOAT_EQ(get(Kind2106, 2), 5700);
    computeForm2106(2);
    EXPECT_FLOAT_EQ(get(Kind2106, 13), 9000);
    EXPECT_FLOAT_EQ(get(Kind2106, 15), 1890);
    EXPECT_FLOAT_EQ(get(Kind2106, 2), 1890);
}

}  // namespace
