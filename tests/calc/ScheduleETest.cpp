// Schedule E and its worksheets: each property's result, partnership and estate losses typed
// as positive amounts, and income kept apart from losses in the totals.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/E.h"
#include "screens/lines/WS10.h"
#include "screens/lines/WS11.h"
#include "screens/lines/WS9.h"

namespace {

// Worksheets are computed copy by copy from one shared set of fields, and their results are kept
// under the copy's number. computeScheduleE then adds the kept results, sorting a copy's net into
// the income or the loss line by its sign, and passes the total to Form 1040. A copy therefore has
// to be computed before the next one is typed over it. Without worksheets, typed partnership and
// estate amounts stand, with losses turned negative, while the rent lines go to zero.
class ScheduleE : public ComputeFixture {
protected:
    // A property with rents and one expense line, computed as copy `copy`.
    void property(int copy, double rents, double royalties, double expenses, double depreciation) {
        set(ws9::Rents, rents);
        set(ws9::Royalties, royalties);
        // Zeroed before the one expense is set, so that nothing typed for an earlier property is
        // counted in this one.
        setLines(ws9::Advertising, ws9::OtherExpenses, 0);
        set(ws9::OtherInterest, expenses);
        set(ws9::Depletion, depreciation);
        // The count becomes this copy's number, so properties have to be added in rising order;
        // ending on a lower number would drop the later ones from the totals.
        copiesOf(KindWS9).copyCount = static_cast<int16_t>(copy);
        computeRentWorksheet(copy);
    }
};

TEST_F(ScheduleE, RentWorksheetTotalsExpensesAndDepreciation) {
    set(ws9::Rents, 9000);
    set(ws9::Royalties, 1000);
    // The expected 1400 is fourteen lines at 100. Depreciation is 300 + 200 + 100 = 600, and 10000
    // of receipts less 2000 leaves 8000.
    setLines(ws9::Advertising, ws9::OtherExpenses, 100);
    set(ws9::OtherDepreciation, 300);  // typed, nothing attached
    set(ws9::Depreciation, 200);
    set(ws9::Depletion, 100);
    computeRentWorksheet(2);
    EXPECT_AMT(ws9::Expenses, 1400);
    EXPECT_AMT(ws9::DepreciationAndDepletion, 600);
    EXPECT_AMT(ws9::TotalExpenses, 2000);
    EXPECT_AMT(ws9::IncomeOrLoss, 8000);
    // Result slots 0 to 4 in order: rents, royalties, expenses, depreciation with depletion, and
    // the net. The 2000 of total expenses is not among these five.
    const float published[] = {9000, 1000, 1400, 600, 8000};
    for (int slot = 0; slot < 5; ++slot) EXPECT_FLOAT_EQ(copyResult(KindWS9, slot, 2), published[slot]) << slot;
}

// Profits and losses are sorted property by property, not from the overall net: 7000 and -1000
// stay on separate lines and meet in the net of 6000. The property that breaks even adds to
// neither, though its rents and expenses are in the totals.
TEST_F(ScheduleE, PropertiesSplitIntoIncomeAndLosses) {
    property(1, 5000, 0, 6000, 0);     // loss of 1000
    property(2, 3000, 0, 2500, 500);   // breaks even
    property(3, 8000, 400, 1000, 400); // income of 7000
    computeScheduleE();
    EXPECT_AMT(sch_e::Rents, 16000);
    EXPECT_AMT(sch_e::Royalties, 400);
    EXPECT_AMT(sch_e::Expenses, 9500);
    EXPECT_AMT(sch_e::DepreciationAndDepletion, 900);
    EXPECT_AMT(sch_e::TotalExpenses, 10400);
    EXPECT_AMT(sch_e::PropertyProfits, 7000);
    EXPECT_AMT(sch_e::PropertyLosses, -1000);
    EXPECT_AMT(sch_e::NetRentalIncome, 6000);
    EXPECT_AMT(f1040::Rents, 6000);
}

TEST_F(ScheduleE, WithoutPropertiesTheRentLinesAreZero) {
    const Amount typed[] = {sch_e::Rents,    sch_e::Royalties,       sch_e::Expenses,
                            sch_e::DepreciationAndDepletion, sch_e::PropertyProfits, sch_e::PropertyLosses};
    // Amounts typed without a property behind them must be wiped, while the farm rental profit of
    // 250 does not depend on a worksheet and still reaches the total.
    for (Amount l : typed) set(l, 1234);
    set(sch_e::FarmRentalProfit, 250);
    computeScheduleE();
    for (Amount l : typed) EXPECT_AMT(l, 0) << "E:" << l.field;
    for (Amount l : {sch_e::TotalExpenses, sch_e::NetRentalIncome}) EXPECT_AMT(l, 0) << "E:" << l.field;
    EXPECT_AMT(sch_e::TotalRentalIncome, 250);
    EXPECT_AMT(sch_e::TotalIncome, 250);
}

TEST_F(ScheduleE, PartnershipAndEstateLossesTypedPositiveBecomeNegative) {
    struct Case {
        int kind;
        Amount loss, income;
        int slot;
        Amount lossLine, incomeLine;
    } cases[] = {
        {KindWS10, ws10::Loss, ws10::Income, WS10_Sum, sch_e::PartnershipLosses, sch_e::PartnershipIncome},
        {KindWS11, ws11::Loss, ws11::Income, WS11_Sum, sch_e::EstateLosses, sch_e::EstateIncome},
    };
    for (const Case& c : cases) {
        SetUp();
        copiesOf(c.kind).copyCount = 3;
        // Typing and computing go together because the copies share the two fields. Copy 3 nets
        // -500 + 200 = -300 before it is sorted, so the loss line is -1200 - 300 = -1500 and the
        // 200 never shows as income.
        auto worksheet = [&](int copy, double loss, double income) {
            set(c.loss, loss);
            set(c.income, income);
            if (c.kind == KindWS10) computePartnershipWorksheet(copy);
            else computeEstateWorksheet(copy);
        };
        worksheet(1, 1200, 0);
        EXPECT_AMT(c.loss, -1200);
        EXPECT_FLOAT_EQ(copyResult(c.kind, c.slot, 1), -1200);
        worksheet(2, 0, 3000);
        worksheet(3, -500, 200);  // a net loss of 300
        set(c.lossLine, 77);
        set(c.incomeLine, 88);
        computeScheduleE();
        // The worksheet sums replace the 77 and 88 typed on the schedule.
        EXPECT_AMT(c.lossLine, -1500) << c.kind;
        EXPECT_AMT(c.incomeLine, 3000) << c.kind;
        EXPECT_AMT(sch_e::TotalIncome, 1500) << c.kind;
    }
}

// With no copies the typed lines are kept and only the sign of a loss changes: -1200 + 500 = -700
// for partnerships, -300 + 50 = -250 for estates. The total takes the three subtotals, -600 - 250
// + 50 = -800.
TEST_F(ScheduleE, WithoutWorksheetsTypedLossesBecomeNegative) {
    set(sch_e::PartnershipLosses, 1200);
    set(sch_e::PartnershipIncome, 500);
    set(sch_e::Section179Deduction, 100);
    set(sch_e::EstateLosses, 300);
    set(sch_e::EstateIncome, 50);
    set(sch_e::WindfallProfitCredit, 20);
    set(sch_e::WindfallProfitTaxWithheld, 30);
    computeScheduleE();
    EXPECT_AMT(sch_e::PartnershipLosses, -1200);
    EXPECT_AMT(sch_e::PartnershipNet, -700);
    EXPECT_AMT(sch_e::PartnershipTotal, -600);
    EXPECT_AMT(sch_e::EstateLosses, -300);
    EXPECT_AMT(sch_e::EstateTotal, -250);
    EXPECT_AMT(sch_e::WindfallProfitNet, 50);
    EXPECT_AMT(sch_e::TotalIncome, -800);
    EXPECT_AMT(f1040::Rents, -800);
}

}  // namespace
