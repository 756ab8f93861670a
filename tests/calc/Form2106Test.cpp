// The vehicle expense worksheet (standard mileage with the 15000 and 60000 mile rules, or actual
// expenses with depreciation) and Form 2106's totals from the worksheets attached to its copy.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/2106.h"
#include "screens/lines/WS5.h"

namespace {

// vehicle() only stores inputs, so a test calls computeVehicleWorksheet(n) after it. That call
// rewrites the worksheet fields, read with amt(), and files the results of copy n, read with
// copyResult().
class Form2106 : public ComputeFixture {
protected:
    // Lines 13 to 18 of the vehicle worksheet: the standard mileage rate.
    static constexpr NumberField MileageLines[] = {ws5::MilesUpTo15000, ws5::MilesOver15000, ws5::MilesAt21Cents,
                                                   ws5::MileageAt21Cents, ws5::MileageAt11Cents, ws5::MileageAmount};
    // The odometer at year end less the year's total miles gives the miles of earlier years, which
    // decide how much of the 60000 mile allowance is left.
    void vehicle(double total, double business, double odometer) {
        set(ws5::TotalMiles, total);
        set(ws5::BusinessMiles, business);
        set(ws5::OdometerAtYearEnd, odometer);
    }
};

// Up to 15000 business miles earn 21 cents, but no more than remain before the vehicle reaches
// 60000 miles; the other business miles earn 11 cents. In the second row 78000 - 20000 = 58000
// earlier miles leave 2000, so 2000 x 0.21 = 420 and 18000 x 0.11 = 1980 make 2400. In the last
// row 12000 business miles are cut to 10000 and nothing is left of the 60000.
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
        // Sets the fixture up again so that amounts computed for the previous row do not carry
        // into this one.
        SetUp();
        vehicle(c.total, c.business, c.odometer);
        computeVehicleWorksheet(1);
        // The loop pairs these with MileageLines by index, so both lists must keep the same order.
        const double want[] = {c.ws14, c.ws15, c.ws16, c.ws17, c.ws18, c.ws19};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(amt(MileageLines[k]), want[k], 0.001)
                << "WS5:" << MileageLines[k].field << " odometer " << c.odometer;
        // Both amounts must also reach the stored results of copy 1, because Form 2106 adds up
        // those.
        EXPECT_NEAR(copyResult(KindWS5, WS5_MileageAt21Cents, 1), c.ws17, 0.001);
        EXPECT_NEAR(copyResult(KindWS5, WS5_MileageAt11Cents, 1), c.ws18, 0.001);
    }
}

TEST_F(Form2106, MilesAndBusinessUse) {
    vehicle(0, 0, 0);
    set(ws5::CommutingMiles, 100);
    // Commuting miles are held to the total less the business miles, which is 0 here, so the typed
    // 100 is lowered.
    computeVehicleWorksheet(1);
    EXPECT_AMT(ws5::BusinessUse, 0);  // no miles: no division
    EXPECT_AMT(ws5::CommutingMiles, 0);

    vehicle(12000, 9000, 40000);
    set(ws5::CommutingMiles, 5000);  // more commuting than the miles left
    // 9000 of 12000 miles is 75%. The 3000 miles left cap the commuting entry, and personal miles
    // take what remains after it.
    computeVehicleWorksheet(1);
    EXPECT_AMT(ws5::BusinessUse, 75);
    EXPECT_AMT(ws5::CommutingMiles, 3000);
    EXPECT_AMT(ws5::PersonalMiles, 0);

    // An overridden percentage stays at 60 where the miles would give 75. Personal miles still
    // come from the miles themselves: 12000 - 9000 - 1000 = 2000.
    override(ws5::BusinessUse);
    set(ws5::BusinessUse, 60);
    set(ws5::CommutingMiles, 1000);
    computeVehicleWorksheet(1);
    EXPECT_AMT(ws5::BusinessUse, 60);
    EXPECT_AMT(ws5::PersonalMiles, 2000);
}

// Costs of 1000 + 500 + 500 = 2000 at 80% give 1600, and the basis of 12000 shrinks to 9600 the
// same way. Depreciation of 1200 plus the section 179 amount of 2000 makes 3200, so the actual
// expenses are 1600 + 3200 = 4800.
TEST_F(Form2106, ActualExpensesWithDepreciationClearTheStandardMileage) {
    vehicle(10000, 8000, 30000);  // 80% business use
    set(ws5::Gasoline, 1000);
    set(ws5::Rentals, 500);
    set(ws5::EmployerVehicle, 500);
    set(ws5::Basis, 12000);      // basis
    setInt(ws5::MonthPlaced, 2);        // February 1985
    setInt(ws5::YearPlaced, 85);
    setInt(ws5::RecoveryPeriod, 3);
    type(ws5::Method, "PRE ");
    set(ws5::Section179Expense, 2000);       // section 179
    computeVehicleWorksheet(2);
    EXPECT_AMT(ws5::ActualCosts, 2000);
    EXPECT_AMT(ws5::BusinessPart, 1600);
    EXPECT_AMT(ws5::BusinessBasis, 9600);
    EXPECT_AMT(ws5::DepreciationPercentage, 25);
    // (9600 - 2000) x 25% = 1900, limited to 80% of 4000 less the section 179 amount.
    EXPECT_AMT(ws5::DepreciationDeduction, 1200);
    EXPECT_AMT(ws5::Section179Expense, 2000);
    EXPECT_AMT(ws5::Depreciation, 3200);
    EXPECT_AMT(ws5::DepreciationAndSection179, 3200);  // the same line on the second page
    EXPECT_AMT(ws5::ActualExpenses, 4800);
    // At the standard rate the 8000 business miles would earn 1680. Form 2106 adds the mileage
    // amount and the actual expenses together, so leaving both would count the vehicle twice.
    for (NumberField l : MileageLines) EXPECT_FLOAT_EQ(amt(l), 0) << "WS5:" << l.field;
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_MilesUpTo15000, 2), 0);
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_BusinessPart, 2), 1600);
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_Depreciation, 2), 3200);
    EXPECT_FLOAT_EQ(copyResult(KindWS5, WS5_Gasoline, 2), 1000);
}

TEST_F(Form2106, OverriddenDepreciationLinesStay) {
    vehicle(10000, 10000, 30000);
    set(ws5::Basis, 10000);
    setInt(ws5::YearPlaced, 80);
    setInt(ws5::RecoveryPeriod, 5);
    type(ws5::Method, "SL");
    set(ws5::DepreciationPercentage, 33);
    // The override can be set after the value, as here, or before it, as for the business use
    // above; both must be in place before the computation.
    override(ws5::DepreciationPercentage);
    set(ws5::Section179Expense, 9000);
    set(ws5::DepreciationDeduction, 50);
    override(ws5::DepreciationDeduction);
    set(ws5::BusinessBasis, 4444);
    override(ws5::BusinessBasis);
    // The entered 50 and 9000 are added to give 9050. The basis stays 4444, although 100% business
    // use of 10000 would give 10000.
    computeVehicleWorksheet(1);
    EXPECT_AMT(ws5::DepreciationPercentage, 33);
    EXPECT_AMT(ws5::DepreciationDeduction, 50);
    EXPECT_AMT(ws5::Section179Expense, 9000);  // not lowered: the depreciation was not computed
    EXPECT_AMT(ws5::BusinessBasis, 4444);
    EXPECT_AMT(ws5::Depreciation, 9050);
}

// The difference goes to one of two lines and leaves the other at 0: 1000 less 400 is 600
// deductible, while 1000 less 1500 is an excess of 500. Equal amounts leave both at 0.
TEST_F(Form2106, ExpensesAgainstReimbursements) {
    struct Case {
        double other, reimbursed, deductible, excess;
    } cases[] = {{1000, 400, 600, 0}, {1000, 1000, 0, 0}, {1000, 1500, 0, 500}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        setChr(f2106::Owner, '2');
        set(f2106::VehicleExpenses, 999);  // recomputed from the (absent) vehicle worksheets
        set(f2106::Fares, c.other / 2);
        set(f2106::OtherExpenses, c.other / 2);
        set(f2106::Reimbursements, c.reimbursed);
        computeForm2106(2);
        EXPECT_AMT(f2106::VehicleExpenses, 0);
        EXPECT_AMT(f2106::TotalExpenses, static_cast<float>(c.other));
        EXPECT_AMT(f2106::DeductibleExpenses, static_cast<float>(c.deductible)) << c.reimbursed;
        EXPECT_AMT(f2106::ExcessReimbursements, static_cast<float>(c.excess)) << c.reimbursed;
        EXPECT_FLOAT_EQ(copyResult(Kind2106, F2106_Deductible, 2), static_cast<float>(c.deductible));
        EXPECT_FLOAT_EQ(copyResult(Kind2106, F2106_ExcessReimbursements, 2), static_cast<float>(c.excess));
        EXPECT_EQ(copyOwner(Kind2106, 2), '2');
    }
}

TEST_F(Form2106, VehicleTotalsComeFromTheWorksheetsOfThisCopy) {
    const int first = attach(Kind2106, 0, f1040::EmployeeBusinessExpenses);
    const int second = attach(Kind2106, 0, f1040::EmployeeBusinessExpenses);
    attach(KindWS5, first, f2106::VehicleExpenses);
    attach(KindWS5, second, f2106::VehicleExpenses);
    // Worksheet copies are numbered in the order of attachment across both forms, so this second
    // worksheet of the first form is copy 3.
    const int third = attach(KindWS5, first, f2106::VehicleExpenses);
    ASSERT_EQ(openReturn().table.rec[third].copy, 3);
    const float values[3][9] = {
        {15000, 5000, 3150, 550, 0, 0, 0, 0, 0},
        {9000, 0, 1890, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1000, 200, 300, 1200, 800},
    };
    // Results are planted directly, without computing the worksheets. The columns follow result
    // slots 0 to 8, and copy n sits in row n - 1.
    for (int c = 0; c < 3; ++c)
        for (int slot = 0; slot < 9; ++slot) copyResult(KindWS5, slot, c + 1) = values[c][slot];
    computeForm2106(1);
    // The first form takes copies 1 and 3 and works out the subtotals itself: 3150 + 550 = 3700,
    // 1000 + 200 + 300 = 1500 and 1200 + 800 = 2000. If copy 2 were let in, the first figure would
    // be 24000.
    const float want[] = {15000, 5000, 3150, 550, 3700, 1000, 200, 300, 1500, 1200, 800, 2000};
    const NumberField lines[] = {f2106::MilesUpTo15000, f2106::MilesOver15000, f2106::MileageAt21Cents,
                                 f2106::MileageAt11Cents, f2106::MileageAmount,  f2106::Gasoline,
                                 f2106::Rentals,          f2106::EmployerVehicle, f2106::ActualCosts,
                                 f2106::BusinessPart,     f2106::Depreciation,   f2106::ActualExpenses};
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(amt(lines[k]), want[k]) << "2106:" << lines[k].field;
    EXPECT_AMT(f2106::VehicleExpenses, 5700);
    // The same fields are refilled for the second form, so they must show copy 2 alone and nothing
    // left from the first.
    computeForm2106(2);
    EXPECT_AMT(f2106::MilesUpTo15000, 9000);
    EXPECT_AMT(f2106::MileageAt21Cents, 1890);
    EXPECT_AMT(f2106::VehicleExpenses, 1890);
}

}  // namespace
