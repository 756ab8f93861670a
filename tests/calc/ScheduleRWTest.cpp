// Schedule R's initial amount and income limit by the boxes marked, and its credit; Schedule
// W's qualified earned income of each spouse and the deduction on the smaller one.
#include "ComputeFixture.h"

namespace {

// Inputs go straight into Form 1040 and the schedule's own fields, and the result is read back
// from the 1040 as well. Schedule R picks an initial amount and an income limit by box, takes off
// half the income above the limit and credits 15% of the rest. Schedule W allows 10% of the lower
// qualified earnings, counted up to 30000.
class ScheduleRW : public ComputeFixture {};

TEST_F(ScheduleRW, ElderlyCreditByBoxes) {
    // Box 0 at 9500 is 2000 above the limit of 7500; half of that off 5000 leaves 4000, and 15% is
    // 600. For box 8 half the excess is 7500, more than the 3750, so the credit stops at 0.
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
        for (int n = 0; n <= 8; ++n) setChr(KindR, n, 'N');
        // One character names one box, which works because the boxes run from 0 to 8.
        for (const char* b = c.boxes; *b; ++b) setChr(KindR, *b - '0', 'Y');
        set(Kind1040, 71, c.agi);
        set(KindR, 9, 123);  // left from before
        computeScheduleR();
        EXPECT_FLOAT_EQ(get(KindR, 9), c.initial) << c.what;
        EXPECT_FLOAT_EQ(get(KindR, 14), c.limit) << c.what;
        EXPECT_NEAR(get(Kind1040, 90), c.credit, 0.001) << c.what;
    }
}

TEST_F(ScheduleRW, ElderlyCreditReducedByBenefitsAndLimitedByLine10) {
    setChr(KindR, 0, 'Y');
    set(Kind1040, 71, 9500);
    set(KindR, 10, 4500);
    set(KindR, 12, 1000);
    computeScheduleR();
    // R:10 is below the initial 5000 and takes its place: 4500 - (1000 + 1000) = 2500, of which
    // 15% is 375.
    EXPECT_FLOAT_EQ(get(KindR, 11), 4500);
    EXPECT_FLOAT_EQ(get(KindR, 15), 2000);
    EXPECT_FLOAT_EQ(get(KindR, 16), 1000);
    EXPECT_FLOAT_EQ(get(KindR, 17), 2000);
    EXPECT_FLOAT_EQ(get(KindR, 18), 2500);
    EXPECT_FLOAT_EQ(get(KindR, 19), 375);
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
        set(Kind1040, 55, c.you);
        set(Kind1040, 56, c.spouse);
        computeScheduleW();
        EXPECT_FLOAT_EQ(get(KindW, 10), c.smaller) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 69), c.deduction) << c.what;
    }
}

TEST_F(ScheduleRW, TwoEarnerDeductionAfterEachSpousesAdjustments) {
    set(Kind1040, 30, 18000);
    set(Kind1040, 31, 25000);
    set(Kind1040, 55, 20000);
    set(Kind1040, 56, 25000);
    set(Kind1040, 60, 2000);
    set(Kind1040, 63, 500);
    set(Kind1040, 61, 1000);
    attach(Kind2106, 0, 59);
    attach(Kind2106, 0, 59);
    copyResult(Kind2106, F2106_Deductible, 1) = 700;
    copyOwner(Kind2106, 1) = '1';
    copyResult(Kind2106, F2106_Deductible, 2) = 4000;
    // A blank owner counts for the spouse: W:7 is 1000 + 4000, while W:6 is 2000 + 500 + 700.
    copyOwner(Kind2106, 2) = ' ';
    computeScheduleW();
    EXPECT_FLOAT_EQ(get(KindW, 2), 2000);
    EXPECT_FLOAT_EQ(get(KindW, 3), 0);
    EXPECT_FLOAT_EQ(get(KindW, 6), 3200);
    EXPECT_FLOAT_EQ(get(KindW, 7), 5000);
    EXPECT_FLOAT_EQ(get(KindW, 8), 16800);
    EXPECT_FLOAT_EQ(get(KindW, 9), 20000);
    EXPECT_FLOAT_EQ(get(Kind1040, 69), 1680);
    // An overridden line keeps its typed value, so the next pass takes nothing off the first 20000
    // and the two spouses tie.
    override(KindW, 6);
    set(KindW, 6, 0);
    computeScheduleW();
    EXPECT_FLOAT_EQ(get(KindW, 8), 20000);
    EXPECT_FLOAT_EQ(get(Kind1040, 69), 2000);
}

}  // namespace
