// Schedule R's initial amount and income limit by the boxes marked, and its credit; Schedule
// W's qualified earned income of each spouse and the deduction on the smaller one.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/R.h"
#include "screens/lines/W.h"

namespace {

// Boxes, income and adjustments are set on the forms, one schedule is computed, and its lines are
// checked together with the Form 1040 line it feeds. Schedule R picks an initial amount and an
// income limit from the marked box, takes off half of the income above the limit and gives 15% of
// the rest. Schedule W takes 10% of the smaller spouse's qualified earnings, up to 30000.
class ScheduleRW : public ComputeFixture {};

// Box 0 at 9500: income is 2000 over the limit of 7500, half of that is 1000, and 15% of 5000 -
// 1000 is 600. For box 8 half the excess is 7500, more than the 3750 it would reduce, so the
// credit stops at 0 and does not go negative.
TEST_F(ScheduleRW, ElderlyCreditByBoxes) {
    struct Case {
        const char* what;
        const char* boxes;  // boxes marked 'Y'
        double agi;
        double initial, limit, credit;
    } cases[] = {
        {"no box", "", 9500, 0, 0, 0},
        {"box 0 at 9500", "0", 9500, 5000, 7500, 600},
        {"boxes 1 and 2: the first rule applies", "12", 5000, 5000, 7500, 750},
        {"box 4", "4", 5000, 7500, 10000, 1125},
        {"box 6", "6", 12000, 5000, 10000, 600},
        {"box 8 above the limit", "8", 20000, 3750, 5000, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        for (YesNo box : sch_r::Boxes) setChr(box, 'N');
        // A character of the string is the index of a box in sch_r::Boxes, so a case can name
        // boxes 0 to 9 only.
        for (const char* b = c.boxes; *b; ++b) setChr(sch_r::Boxes[*b - '0'], 'Y');
        set(f1040::AdjustedGrossIncome, c.agi);
        set(sch_r::InitialAmount, 123);  // left from before
        computeScheduleR();
        EXPECT_AMT(sch_r::InitialAmount, c.initial) << c.what;
        EXPECT_AMT(sch_r::IncomeLimit, c.limit) << c.what;
        EXPECT_NEAR(amt(f1040::ElderlyCredit), c.credit, 0.001) << c.what;
    }
}

// The amount for the credit is held to the 4500 of disability income. Pensions of 1000 and half of
// the 2000 over the limit take off 2000, and 15% of the remaining 2500 is 375.
TEST_F(ScheduleRW, ElderlyCreditReducedByBenefitsAndLimitedByLine10) {
    setChr(sch_r::Single65, 'Y');
    set(f1040::AdjustedGrossIncome, 9500);
    set(sch_r::DisabilityIncome, 4500);
    set(sch_r::NontaxablePensions, 1000);
    computeScheduleR();
    EXPECT_AMT(sch_r::AmountForCredit, 4500);
    EXPECT_AMT(sch_r::IncomeOverLimit, 2000);
    EXPECT_AMT(sch_r::HalfOfExcess, 1000);
    EXPECT_AMT(sch_r::Reductions, 2000);
    EXPECT_AMT(sch_r::AmountLessReductions, 2500);
    EXPECT_AMT(sch_r::Credit, 375);
}

TEST_F(ScheduleRW, TwoEarnerDeduction) {
    struct Case {
        const char* what;
        double you, spouse;
        double smaller, deduction;
    } cases[] = {
        {"spouse without earned income", 40000, 0, 0, 0},
        {"limited to 30000", 40000, 35000, 30000, 3000},
        {"the smaller earnings", 20000, 12345, 12345, 1234.5},
    };
    for (const Case& c : cases) {
        SetUp();
        set(f1040::CompensationYou, c.you);
        set(f1040::CompensationSpouse, c.spouse);
        computeScheduleW();
        EXPECT_AMT(sch_w::SmallerQualified, c.smaller) << c.what;
        EXPECT_AMT(f1040::MarriedCoupleDeduction, c.deduction) << c.what;
    }
}

// Other earnings are compensation less wages, 20000 - 18000 = 2000. Your adjustments are 2000 +
// 500 + 700 = 3200, leaving 16800, and 10% of that is 1680.
TEST_F(ScheduleRW, TwoEarnerDeductionAfterEachSpousesAdjustments) {
    set(f1040::WagesYou, 18000);
    set(f1040::WagesSpouse, 25000);
    set(f1040::CompensationYou, 20000);
    set(f1040::CompensationSpouse, 25000);
    set(f1040::IraYou, 2000);
    set(f1040::KeoghYou, 500);
    set(f1040::IraSpouse, 1000);
    attach(Kind2106, 0, f1040::EmployeeBusinessExpenses);
    attach(Kind2106, 0, f1040::EmployeeBusinessExpenses);
    copyResult(Kind2106, F2106_Deductible, 1) = 700;
    copyOwner(Kind2106, 1) = '1';
    copyResult(Kind2106, F2106_Deductible, 2) = 4000;
    // A Form 2106 whose owner is blank counts for the spouse here: 1000 + 4000 = 5000.
    copyOwner(Kind2106, 2) = ' ';
    computeScheduleW();
    EXPECT_AMT(sch_w::OtherEarnedYou, 2000);
    EXPECT_AMT(sch_w::OtherEarnedSpouse, 0);
    EXPECT_AMT(sch_w::AdjustmentsYou, 3200);
    EXPECT_AMT(sch_w::AdjustmentsSpouse, 5000);
    EXPECT_AMT(sch_w::QualifiedEarnedYou, 16800);
    EXPECT_AMT(sch_w::QualifiedEarnedSpouse, 20000);
    EXPECT_AMT(f1040::MarriedCoupleDeduction, 1680);
    // Being overridden, the line keeps the typed 0 in the second pass and is not worked out as
    // 3200 again. Both spouses then have 20000.
    override(sch_w::AdjustmentsYou);
    set(sch_w::AdjustmentsYou, 0);
    computeScheduleW();
    EXPECT_AMT(sch_w::QualifiedEarnedYou, 20000);
    EXPECT_AMT(f1040::MarriedCoupleDeduction, 2000);
}

}  // namespace
