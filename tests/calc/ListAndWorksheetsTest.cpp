// The itemized list total over both pages, the W-2 worksheet's results by owner code, and the
// amortization worksheet's straight-line percentage.
#include "ComputeFixture.h"
#include "screens/lines/LIST.h"
#include "screens/lines/WS1.h"
#include "screens/lines/WS8.h"

namespace {

// Each test fills the lines held in memory, calls one compute function with a copy number, then
// checks the computed lines, the results filed under that number, or both. The loops over cases
// run on one fixture without a new SetUp, so a later case also shows that the results of the case
// before it are replaced.
class ListAndWorksheets : public ComputeFixture {};

TEST_F(ListAndWorksheets, ListTotalsTheThirtyAmountsOfBothPages) {
    for (int k = 0; k < item_list::ItemsPerPage; ++k) set(item_list::itemAmount(k), 1);
    // The two pages carry different amounts so that the total tells which page was missed: fifteen
    // at 1 and fifteen at 10 give 15 + 150 = 165.
    for (int k = item_list::ItemsPerPage; k < item_list::Items; ++k) set(item_list::itemAmount(k), 10);
    setAmt(KindLIST, item_list::itemText(0).field, 12345);  // a description's variable never counts
    set(item_list::Total, 999);    // the old total
    computeItemizedList(4);
    EXPECT_AMT(item_list::Total, 165);
    EXPECT_AMT(item_list::TotalPage2, 165);  // the total shown on page two
    EXPECT_FLOAT_EQ(copyResult(KindLIST, LIST_Total, 4), 165);
}

TEST_F(ListAndWorksheets, EmptyListTotalsZeroEvenWhenOverridden) {
    // This total does not honour the override flag: the 50 typed is replaced by the computed 0.
    override(item_list::Total);
    set(item_list::Total, 50);
    computeItemizedList(1);
    EXPECT_AMT(item_list::Total, 0);
}

TEST_F(ListAndWorksheets, W2ResultsGoToTheOwnersArrays) {
    struct Case {
        char owner;
        // Only '1' means the taxpayer. The spouse gets the wages for '2', for a blank and for an
        // unknown letter alike.
        bool taxpayer;
    } cases[] = {{'1', true}, {'2', false}, {' ', false}, {'X', false}};
    for (const Case& c : cases) {
        setChr(ws1::Owner, c.owner);
        set(ws1::Wages, 10000);
        set(ws1::OtherCompensation, 500);
        set(ws1::FederalTaxWithheld, 1200);
        set(ws1::FicaWithheld, 750);
        set(ws1::StateTaxWithheld, 100);
        set(ws1::LocalTaxWithheld, 20);
        set(ws1::OtherTaxWithheld, 3);
        computeW2Worksheet(2);
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_WagesYou, 2), c.taxpayer ? 10500 : 0) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_WagesSpouse, 2), c.taxpayer ? 0 : 10500) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_FicaYou, 2), c.taxpayer ? 750 : 0) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_FicaSpouse, 2), c.taxpayer ? 0 : 750) << c.owner;
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_FederalTaxWithheld, 2), 1200) << c.owner;
        // State, local and other tax withheld are filed as one amount, 100 + 20 + 3, whoever the
        // owner is.
        EXPECT_FLOAT_EQ(copyResult(KindWS1, WS1_LocalTax, 2), 123) << c.owner;
    }
}

TEST_F(ListAndWorksheets, AmortizationPercentage) {
    struct Case {
        int period;
        // The percentage is 100 / period and is applied to the basis of 6000: a period of 5 gives
        // 20% and 1200. A period of zero must give zeros, not a division by zero.
        double percent, amortization;
    } cases[] = {{60, 100.0 / 60, 100}, {5, 20, 1200}, {0, 0, 0}};
    for (const Case& c : cases) {
        setInt(ws8::Period, static_cast<int16_t>(c.period));
        set(ws8::Basis, 6000);
        computeAmortizationWorksheet(3);
        EXPECT_AMT(ws8::Percentage, static_cast<float>(c.percent)) << c.period;
        EXPECT_AMT(ws8::Amortization, c.amortization) << c.period;
        EXPECT_FLOAT_EQ(copyResult(KindWS8, WS8_Amortization, 3), c.amortization) << c.period;
    }
}

TEST_F(ListAndWorksheets, OverriddenAmortizationPercentageIsKept) {
    override(ws8::Percentage);
    set(ws8::Percentage, 12.5);
    setInt(ws8::Period, 60);
    set(ws8::Basis, 1000);
    computeAmortizationWorksheet(1);
    // The typed 12.5% of 1000 is 125; a percentage worked out from the period of 60 would give
    // about 16.67.
    EXPECT_AMT(ws8::Amortization, 125);
}

}  // namespace
