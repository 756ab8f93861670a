// The itemized list total over both pages, the W-2 worksheet's results by owner code, and the
// amortization worksheet's straight-line percentage.
#include "ComputeFixture.h"

namespace {

// These tests fill the one form image in memory, compute it under a given copy number and check
// both the form's own lines and the results published for that copy. The copy number passed to the
// compute call must match the one read through copyResult. Several loops reuse the same copy, so a
// result has to be rewritten even when its new value is zero.
class ListAndWorksheets : public ComputeFixture {};

TEST_F(ListAndWorksheets, ListTotalsTheThirtyAmountsOfBothPages) {
    // Amounts sit on every second variable, 3 to 31 on page one and 35 to 63 on page two. Ones and
    // tens tell the pages apart in the total: 15 + 150 = 165.
    for (int k = 0; k < 15; ++k) set(KindLIST, 3 + 2 * k, 1);
    for (int k = 0; k < 15; ++k) set(KindLIST, 35 + 2 * k, 10);
    set(KindLIST, 2, 12345);  // a description's variable never counts
    set(KindLIST, 1, 999);    // the old total
    computeItemizedList(4);
    EXPECT_FLOAT_EQ(get(KindLIST, 1), 165);
    EXPECT_FLOAT_EQ(get(KindLIST, 33), 165);  // the total shown on page two
    EXPECT_FLOAT_EQ(copyResult(KindLIST, LIST_Total, 4), 165);
}

TEST_F(ListAndWorksheets, EmptyListTotalsZeroEvenWhenOverridden) {
    override(KindLIST, 1);
    set(KindLIST, 1, 50);
    // Unlike the overridden lines of other forms, the list total is always recomputed, so the 50
    // must not survive.
    computeItemizedList(1);
    EXPECT_FLOAT_EQ(get(KindLIST, 1), 0);
}

TEST_F(ListAndWorksheets, W2ResultsGoToTheOwnersArrays) {
    struct Case {
        char owner;
        bool taxpayer;
    } cases[] = {{'1', true}, {'2', false}, {' ', false}, {'X', false}};
    for (const Case& c : cases) {
        setChr(KindWS1, 0, c.owner);
        set(KindWS1, 2, 10000);
        set(KindWS1, 3, 500);
        set(KindWS1, 4, 1200);
        set(KindWS1, 5, 750);
        set(KindWS1, 6, 100);
        set(KindWS1, 7, 20);
        set(KindWS1, 8, 3);
        computeW2Worksheet(2);
        // Only owner '1' is the taxpayer; any other code here, blank included, counts as the
        // spouse. Since every row writes copy 2, the zero checks also prove that the first row's
        // 10500 is cleared from the other owner's array.
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_WagesYou, 2), c.taxpayer ? 10500 : 0) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_WagesSpouse, 2), c.taxpayer ? 0 : 10500) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_FicaYou, 2), c.taxpayer ? 750 : 0) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_FicaSpouse, 2), c.taxpayer ? 0 : 750) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_FederalTaxWithheld, 2), 1200) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_LocalTax, 2), 123) << c.owner;
    }
}

TEST_F(ListAndWorksheets, AmortizationPercentage) {
    struct Case {
        int period;
        // A period of 60 gives 1.667 percent, or 100 of the 6000. A period of zero must give zero,
        // not a division by zero.
        double percent, amortization;
    } cases[] = {{60, 100.0 / 60, 100}, {5, 20, 1200}, {0, 0, 0}};
    for (const Case& c : cases) {
        setInt(KindWS8, 5, static_cast<int16_t>(c.period));
        set(KindWS8, 3, 6000);
        computeAmortizationWorksheet(3);
        EXPECT_FLOAT_EQ(get(KindWS8, 6), static_cast<float>(c.percent)) << c.period;
        EXPECT_FLOAT_EQ(get(KindWS8, 7), c.amortization) << c.period;
        EXPECT_FLOAT_EQ(copyResult(KindWS8, WS8_Amortization, 3), c.amortization) << c.period;
    }
}

TEST_F(ListAndWorksheets, OverriddenAmortizationPercentageIsKept) {
    override(KindWS8, 6);
    set(KindWS8, 6, 12.5);
    setInt(KindWS8, 5, 60);
    set(KindWS8, 3, 1000);
    computeAmortizationWorksheet(1);
    // 12.5 percent of 1000 is 125; the period of 60 would have given 16.67.
    EXPECT_FLOAT_EQ(get(KindWS8, 7), 125);
}

}  // namespace
