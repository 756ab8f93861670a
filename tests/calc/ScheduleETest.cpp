// Schedule E and its worksheets: each property's result, partnership and estate losses typed
// as positive amounts, and income kept apart from losses in the totals.
#include "ComputeFixture.h"

namespace {

// Amounts travel from worksheet fields through results kept per copy to the Schedule E totals and
// field 47 of the 1040. The worksheet fields hold one copy at a time, so a test fills them,
// computes that copy and reuses them for the next. The totals sort copies by the sign of their net
// result, so one copy's loss does not shrink the income line. Without copies the rent lines become
// zero, whereas partnership and estate lines keep typed amounts, with losses made negative.
class ScheduleE : public ComputeFixture {
protected:
    // A property with rents and one expense line, computed as copy `copy`.
    void property(int copy, double rents, double royalties, double expenses, double depreciation) {
        set(KindWS9, 2, rents);
        set(KindWS9, 3, royalties);
        // Clears the expenses of the previous property before field 10 takes the only one used
        // here.
        for (int n = 4; n <= 17; ++n) set(KindWS9, n, 0);
        set(KindWS9, 10, expenses);
        set(KindWS9, 21, depreciation);
        // The count becomes this copy's number, so properties have to be added in order from 1.
        FormCatalogue[KindWS9].copyCount = static_cast<int16_t>(copy);
        computeRentWorksheet(copy);
    }
};

TEST_F(ScheduleE, RentWorksheetTotalsExpensesAndDepreciation) {
    set(KindWS9, 2, 9000);
    set(KindWS9, 3, 1000);
    for (int n = 4; n <= 17; ++n) set(KindWS9, n, 100);
    set(KindWS9, 19, 300);  // typed, nothing attached
    set(KindWS9, 20, 200);
    set(KindWS9, 21, 100);
    computeRentWorksheet(2);
    EXPECT_FLOAT_EQ(get(KindWS9, 18), 1400);
    EXPECT_FLOAT_EQ(get(KindWS9, 22), 600);
    EXPECT_FLOAT_EQ(get(KindWS9, 23), 2000);
    EXPECT_FLOAT_EQ(get(KindWS9, 24), 8000);
    const float published[] = {9000, 1000, 1400, 600, 8000};
    for (int slot = 0; slot < 5; ++slot) EXPECT_FLOAT_EQ(copyResult(KindWS9, slot, 2), published[slot]) << slot;
}

TEST_F(ScheduleE, PropertiesSplitIntoIncomeAndLosses) {
    property(1, 5000, 0, 6000, 0);     // loss of 1000
    property(2, 3000, 0, 2500, 500);   // breaks even
    property(3, 8000, 400, 1000, 400); // income of 7000
    computeScheduleE();
    EXPECT_FLOAT_EQ(get(KindE, 1), 16000);
    EXPECT_FLOAT_EQ(get(KindE, 2), 400);
    EXPECT_FLOAT_EQ(get(KindE, 3), 9500);
    EXPECT_FLOAT_EQ(get(KindE, 4), 900);
    EXPECT_FLOAT_EQ(get(KindE, 5), 10400);
    // Only the third property has income; the -1000 of the first goes to E:7 and the one that
    // breaks even adds to neither.
    EXPECT_FLOAT_EQ(get(KindE, 6), 7000);
    EXPECT_FLOAT_EQ(get(KindE, 7), -1000);
    EXPECT_FLOAT_EQ(get(KindE, 8), 6000);
    EXPECT_FLOAT_EQ(get(Kind1040, 47), 6000);
}

TEST_F(ScheduleE, WithoutPropertiesTheRentLinesAreZero) {
    // These typed amounts do not survive without a property, but E:9 does and passes through E:10
    // to E:22.
    for (int n : {1, 2, 3, 4, 6, 7}) set(KindE, n, 1234);
    set(KindE, 9, 250);
    computeScheduleE();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8}) EXPECT_FLOAT_EQ(get(KindE, n), 0) << "E:" << n;
    EXPECT_FLOAT_EQ(get(KindE, 10), 250);
    EXPECT_FLOAT_EQ(get(KindE, 22), 250);
}

TEST_F(ScheduleE, PartnershipAndEstateLossesTypedPositiveBecomeNegative) {
    struct Case {
        int kind, lossField, incomeField, slot, lossLine, incomeLine;
    } cases[] = {
        {KindWS10, 4, 5, WS10_Sum, 11, 12},
        {KindWS11, 2, 3, WS11_Sum, 16, 17},
    };
    for (const Case& c : cases) {
        SetUp();
        FormCatalogue[c.kind].copyCount = 3;
        auto worksheet = [&](int copy, double loss, double income) {
            set(c.kind, c.lossField, loss);
            set(c.kind, c.incomeField, income);
            if (c.kind == KindWS10) computePartnershipWorksheet(copy);
            else computeEstateWorksheet(copy);
        };
        worksheet(1, 1200, 0);
        EXPECT_FLOAT_EQ(get(c.kind, c.lossField), -1200);
        EXPECT_FLOAT_EQ(copyResult(c.kind, c.slot, 1), -1200);
        worksheet(2, 0, 3000);
        worksheet(3, -500, 200);  // a net loss of 300
        set(KindE, c.lossLine, 77);
        set(KindE, c.incomeLine, 88);
        computeScheduleE();
        // Copies 1 and 3 give -1200 - 300. The 200 of income in copy 3 is netted inside that copy
        // and stays out of the income line.
        EXPECT_FLOAT_EQ(get(KindE, c.lossLine), -1500) << c.kind;
        EXPECT_FLOAT_EQ(get(KindE, c.incomeLine), 3000) << c.kind;
        EXPECT_FLOAT_EQ(get(KindE, 22), 1500) << c.kind;
    }
}

TEST_F(ScheduleE, WithoutWorksheetsTypedLossesBecomeNegative) {
    set(KindE, 11, 1200);
    set(KindE, 12, 500);
    set(KindE, 14, 100);
    set(KindE, 16, 300);
    set(KindE, 17, 50);
    set(KindE, 19, 20);
    set(KindE, 20, 30);
    computeScheduleE();
    EXPECT_FLOAT_EQ(get(KindE, 11), -1200);
    EXPECT_FLOAT_EQ(get(KindE, 13), -700);
    EXPECT_FLOAT_EQ(get(KindE, 15), -600);
    EXPECT_FLOAT_EQ(get(KindE, 16), -300);
    EXPECT_FLOAT_EQ(get(KindE, 18), -250);
    EXPECT_FLOAT_EQ(get(KindE, 21), 50);
    // -600 from E:15, -250 from E:18 and 50 from E:21.
    EXPECT_FLOAT_EQ(get(KindE, 22), -800);
    EXPECT_FLOAT_EQ(get(Kind1040, 47), -800);
}

}  // namespace
