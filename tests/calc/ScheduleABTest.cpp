// Schedules A and B: the medical floor, state and local tax from the W-2 worksheets, the
// zero bracket amount taken off the itemized deductions, and dividends net of distributions.
#include "ComputeFixture.h"
#include "calc/TaxRates.h"

namespace {

class ScheduleAB : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        // Fixing this global at 2390 keeps the expected deductions independent of whichever rate
        // table was loaded.
        ZeroBracketAmount = 2390;
    }
    void w2LocalTax(double amount) {
        const int i = attach(KindWS1, 0, 30);
        // The amount goes straight into the published results under the new instance's copy
        // number, so Schedule A can be tested without computing the worksheet itself.
        copyResult(KindWS1, WS1_LocalTax, InstanceTable.rec[i].copy) = static_cast<float>(amount);
    }
};

TEST_F(ScheduleAB, ItemizedDeductionsAboveTheZeroBracket) {
    set(Kind1040, 71, 30000);
    set(KindA, 0, 1000);
    set(KindA, 3, 2000);  // medical 3000, floor 1500
    set(KindA, 8, 400);
    set(KindA, 11, 100);
    set(KindA, 13, 3000);
    set(KindA, 16, 500);
    set(KindA, 18, 250);
    set(KindA, 21, 250);
    set(KindA, 23, 75);
    set(KindA, 24, 10);
    set(KindA, 26, 15);
    // The medical floor is 5 percent of 30000, so 1500 of the 3000 counts. The parts add up to
    // 1500 + 500 + 3500 + 500 + 75 + 25 = 6100, and taking off 2390 leaves 3710.
    computeScheduleA();
    EXPECT_FLOAT_EQ(get(KindA, 4), 3000);
    EXPECT_FLOAT_EQ(get(KindA, 5), 1500);
    EXPECT_FLOAT_EQ(get(KindA, 6), 1500);
    EXPECT_FLOAT_EQ(get(KindA, 12), 500);
    EXPECT_FLOAT_EQ(get(KindA, 17), 3500);
    EXPECT_FLOAT_EQ(get(KindA, 22), 500);
    EXPECT_FLOAT_EQ(get(KindA, 27), 25);
    EXPECT_FLOAT_EQ(get(KindA, 28), 6100);
    EXPECT_FLOAT_EQ(get(KindA, 29), 2390);
    EXPECT_FLOAT_EQ(get(Kind1040, 72), 3710);
}

TEST_F(ScheduleAB, MedicalFloorAndZeroBracketEdges) {
    struct Case {
        const char* what;
        double agi, medical, otherTaxes;
        double floor, medicalDeduction, itemized;
    } cases[] = {
        {"no medical expenses: no floor", 50000, 0, 3000, 0, 0, 610},
        {"medical expenses below the floor", 50000, 2000, 3000, 2500, 0, 610},
        {"total below the zero bracket amount", 10000, 0, 1000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The setup also restores the zero bracket amount, which each expected itemized figure
        // relies on: 3000 - 2390 = 610.
        SetUp();
        set(Kind1040, 71, c.agi);
        set(KindA, 0, c.medical);
        set(KindA, 8, c.otherTaxes);
        computeScheduleA();
        // With no medical expenses the floor line is zero, although 5 percent of 50000 is 2500.
        // With 2000 of expenses the floor shows, and the deduction stops at zero instead of going
        // negative.
        EXPECT_FLOAT_EQ(get(KindA, 5), c.floor) << c.what;
        EXPECT_FLOAT_EQ(get(KindA, 6), c.medicalDeduction) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 72), c.itemized) << c.what;
    }
}

TEST_F(ScheduleAB, StateAndLocalTaxFromEveryW2Worksheet) {
    set(KindA, 7, 999);
    computeScheduleA();
    EXPECT_FLOAT_EQ(get(KindA, 7), 999);  // no W-2 worksheet: the typed amount stays
    w2LocalTax(300);
    w2LocalTax(450.5);
    computeScheduleA();
    // Once a worksheet is attached, the sum 300 + 450.5 replaces the typed 999. Only an override
    // brings back the user's control of the line.
    EXPECT_FLOAT_EQ(get(KindA, 7), 750.5);
    EXPECT_FLOAT_EQ(get(KindA, 12), 750.5);
    override(KindA, 7);
    set(KindA, 7, 100);
    computeScheduleA();
    EXPECT_FLOAT_EQ(get(KindA, 7), 100);
}

TEST_F(ScheduleAB, ScheduleBInterestAndDividends) {
    struct Case {
        const char* what;
        double gross, distributions;
        double dividends;
    } cases[] = {
        {"distributions taken off", 1000, 300, 700},
        {"distributions above the dividends", 200, 500, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        set(KindB, 0, 120);
        set(KindB, 2, 30.25);
        set(KindB, 4, c.gross);
        set(KindB, 5, c.distributions);
        computeScheduleB();
        // Interest is 120 + 30.25. Dividends are the gross less the distributions but never below
        // zero, so 200 less 500 gives 0 while the full 500 still reaches Schedule D.
        EXPECT_FLOAT_EQ(get(Kind1040, 34), 150.25) << c.what;
        EXPECT_FLOAT_EQ(get(KindB, 8), c.distributions) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 35), c.dividends) << c.what;
        EXPECT_FLOAT_EQ(get(KindD, 21), c.distributions) << c.what;  // B:5 is D:21
    }
}

}  // namespace
