// Schedule C's lines and published results, and the self-employment tax of Schedule SE from
// the Schedule C copies of its owner: minimum earnings, the earnings base, the optional methods.
#include "ComputeFixture.h"

namespace {

// Schedule C is computed first and publishes gross income, net profit and owner under its copy
// number; Schedule SE then gathers the copies whose owner matches its own. Memory holds one
// Schedule C at a time, so several businesses are built by refilling it and computing again, with
// only the published results remaining from earlier ones. Wages and farm income come from Form
// 1040 and must be set before the Schedule SE call. The last test checks that copy numbers out of
// range leave the published results untouched.
class ScheduleCSE : public ComputeFixture {
protected:
    // One business of the owner: gross receipts and a single expense line.
    void business(int copy, char owner, double gross, double expenses) {
        setChr(KindC, 0, owner);
        set(KindC, 10, gross);
        set(KindC, 25, expenses);
        // The count is set to this copy number, not raised by one, so businesses must be added in
        // ascending order. Adding copy 1 after copy 3 would leave the count at 1.
        FormCatalogue[KindC].copyCount = static_cast<int16_t>(copy);
        computeScheduleC(copy);
    }
    // Copy 1 is reused for either owner, and the form's variables stay in memory between calls. A
    // second call therefore also checks that lines of the earlier owner are replaced.
    double seTax(char owner) {
        setChr(KindSE, 0, owner);
        FormCatalogue[KindSE].copyCount = 1;
        computeScheduleSE(1);
        return get(KindSE, 25);
    }
};

TEST_F(ScheduleCSE, ScheduleCTotalsItsLinesAndPublishesThem) {
    setChr(KindC, 0, '2');
    set(KindC, 10, 50000);  // gross receipts
    set(KindC, 11, 2000);   // returns
    for (int n = 13; n <= 17; ++n) set(KindC, n, 1000);  // cost of goods: 5000
    set(KindC, 19, 500);    // ending inventory
    set(KindC, 22, 300);
    set(KindC, 23, 200);
    set(KindC, 25, 100);
    set(KindC, 47, 50);
    set(KindC, 48, 1000);   // wages
    set(KindC, 49, 400);    // jobs credit
    set(KindC, 51, 25);
    set(KindC, 52, 25);
    set(KindC, 31, 777);    // no Form 4562 attached: the typed depreciation stays
    // Gross income is 48000 - 4500 + 500 = 44000. Wages count net of the jobs credit, 1000 - 400 =
    // 600, so expenses are 1577 and net profit 42423.
    computeScheduleC(3);
    EXPECT_FLOAT_EQ(get(KindC, 12), 48000);
    EXPECT_FLOAT_EQ(get(KindC, 18), 5000);
    EXPECT_FLOAT_EQ(get(KindC, 20), 4500);
    EXPECT_FLOAT_EQ(get(KindC, 21), 43500);
    EXPECT_FLOAT_EQ(get(KindC, 24), 44000);
    EXPECT_FLOAT_EQ(get(KindC, 31), 777);
    EXPECT_FLOAT_EQ(get(KindC, 50), 600);
    EXPECT_FLOAT_EQ(get(KindC, 53), 100 + 777 + 50 + 600 + 50);
    EXPECT_FLOAT_EQ(get(KindC, 54), 44000 - 1577);
    EXPECT_FLOAT_EQ(copyResult(KindC, C_GrossIncome, 3), 44000);
    EXPECT_FLOAT_EQ(copyResult(KindC, C_NetProfit, 3), 42423);
    EXPECT_EQ(copyOwner(KindC, 3), '2');
    // Copy 2 was never computed, so a nonzero value here would mean the result was stored under
    // the wrong number.
    EXPECT_FLOAT_EQ(copyResult(KindC, C_NetProfit, 2), 0);
}

TEST_F(ScheduleCSE, SelfEmploymentTaxByEarningsAndWages) {
    struct Case {
        const char* what;
        double gross, expenses, wages;
        double se16, tax;
    } cases[] = {
        {"minimum net earnings", 400, 0, 0, 400, 47.20},
        {"just below the minimum", 399.99, 0, 0, 399.99, 0},
        {"net earnings at the base", 39600, 0, 0, 39600, 4672.80},
        {"large business at the base", 50000, 10400, 0, 39600, 4672.80},
        {"above the base", 80000, 0, 0, 80000, 4672.80},
        {"wages use up part of the base", 30000, 10000, 30000, 20000, 9600 * 0.118},
        {"wages at the base", 60000, 0, 39600, 60000, 0},
        {"optional method: gross 1200, net 500", 1200, 700, 0, 1200, 1200 * 0.118},
        {"optional method capped at 1600", 2400, 900, 0, 1600, 1600 * 0.118},
        {"net not below two-thirds of gross", 1500, 0, 0, 1500, 1500 * 0.118},
        {"net of 1600 or more", 3000, 1300, 0, 1700, 1700 * 0.118},
        {"net loss with gross income", 1000, 1500, 0, 1000, 1000 * 0.118},
    };
    for (const Case& c : cases) {
        SetUp();
        set(Kind1040, 30, c.wages);
        business(1, '1', c.gross, c.expenses);
        // A tolerance is used because the forms store single precision while the expected tax is a
        // double product.
        EXPECT_NEAR(seTax('1'), c.tax, 0.001) << c.what;
        EXPECT_NEAR(get(KindSE, 16), c.se16, 0.001) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindSE, SE_Tax, 1), get(KindSE, 25)) << c.what;
    }
}

TEST_F(ScheduleCSE, FarmOptionalAmountOnlyUpTo1600) {
    struct Case {
        double farm, se8, tax;
    } cases[] = {{1600, 1600, 1600 * 0.118}, {1600.01, 0, 1600.01 * 0.118}, {900, 900, 900 * 0.118}};
    for (const Case& c : cases) {
        SetUp();
        set(Kind1040, 48, c.farm);
        EXPECT_NEAR(seTax('1'), c.tax, 0.001) << c.farm;
        EXPECT_FLOAT_EQ(get(KindSE, 1), static_cast<float>(c.farm)) << c.farm;
        EXPECT_FLOAT_EQ(get(KindSE, 8), static_cast<float>(c.se8)) << c.farm;
        EXPECT_FLOAT_EQ(get(KindSE, 14), 0) << c.farm;
    }
    // A typed farm optional amount above 1600 is held to 1600.
    SetUp();
    set(KindSE, 1, 5000);
    set(KindSE, 8, 2500);
    override(KindSE, 8);
    seTax('2');
    EXPECT_FLOAT_EQ(get(KindSE, 8), 1600);
    EXPECT_FLOAT_EQ(get(KindSE, 10), 1600);
    EXPECT_FLOAT_EQ(get(KindSE, 11), 0);
}

TEST_F(ScheduleCSE, SpouseCopyTakesOnlyTheSpousesBusinessesAndWages) {
    set(Kind1040, 30, 39600);  // the taxpayer's wages do not limit the spouse
    set(Kind1040, 31, 1000);
    set(Kind1040, 48, 1200);   // farm income is the taxpayer's only
    business(1, '1', 20000, 0);
    business(2, '2', 10000, 2000);
    business(3, ' ', 5000, 0);  // blank owner: the spouse's for Form 1040, for no SE copy
    // Only copy 2 matches, giving net 10000 - 2000 = 8000. The spouse's own 1000 of wages leaves
    // 39600 - 1000 = 38600 of the base, so all of it is taxed.
    EXPECT_NEAR(seTax('2'), 8000 * 0.118, 0.001);
    EXPECT_FLOAT_EQ(get(KindSE, 1), 0);
    EXPECT_FLOAT_EQ(get(KindSE, 4), 8000);
    EXPECT_FLOAT_EQ(get(KindSE, 12), 10000);
    EXPECT_FLOAT_EQ(get(KindSE, 18), 1000);
    EXPECT_FLOAT_EQ(get(KindSE, 21), 38600);
    EXPECT_FLOAT_EQ(seTax('1'), 0);  // wages at the base
    EXPECT_FLOAT_EQ(get(KindSE, 4), 20000);
    EXPECT_FLOAT_EQ(get(KindSE, 1), 1200);
}

TEST_F(ScheduleCSE, GuardedLinesKeepTheUsersAmounts) {
    business(1, '1', 20000, 0);
    set(KindSE, 4, 5000);
    override(KindSE, 4);
    set(KindSE, 12, 6000);
    // A line backed by a supporting list is kept just like an overridden one. Without the two
    // guards, both lines would be refilled with the 20000 of the business.
    FormFields[KindSE][12].supportLink = 9;  // supported by a list
    EXPECT_NEAR(seTax('1'), 5000 * 0.118, 0.001);
    EXPECT_FLOAT_EQ(get(KindSE, 4), 5000);
    EXPECT_FLOAT_EQ(get(KindSE, 12), 6000);
}

TEST_F(ScheduleCSE, ExemptCopyOwesNothing) {
    business(1, '1', 20000, 0);
    set(KindSE, 25, 123);
    setChr(KindSE, 7, 'Y');
    EXPECT_FLOAT_EQ(seTax('1'), 0);
    EXPECT_FLOAT_EQ(get(KindSE, 17), 20000);
    EXPECT_FLOAT_EQ(get(KindSE, 20), 0);
    EXPECT_FLOAT_EQ(get(KindSE, 24), 0);
}

TEST_F(ScheduleCSE, CopyNumbersOutsideTheArraysWriteNothing) {
    set(KindC, 10, 5000);
    set(KindWS9, 2, 700);
    set(KindWS7, 3, 1000);
    set(KindWS6, 1, 100);
    set(KindWS6, 2, 100);
    CopyResultArrays before;
    // A byte copy of the whole structure catches a stray write to any array in it, not just to
    // those of the form being computed. The nonzero inputs above make such a write visible.
    std::memcpy(&before, &CopyResults, sizeof before);
    // The values cover both sides of the valid range, the first number past its end and the
    // largest 16-bit copy number.
    for (int copy : {0, -1, MaxCopyNumber + 1, 32767}) {
        computeScheduleC(copy);
        computeScheduleSE(copy);
        computeShortTermWorksheet(copy);
        computeRentWorksheet(copy);
        computePartnershipWorksheet(copy);
        computeVehicleWorksheet(copy);
        computeForm2106(copy);
        computeSection179Worksheet(copy);
        computeAcrsWorksheet(copy);
        computeAutoListedWorksheet(copy);
        computeOtherDepreciationWorksheet(copy);
        computeForm4562(copy);
    }
    EXPECT_EQ(std::memcmp(&before, &CopyResults, sizeof before), 0);
    EXPECT_FLOAT_EQ(get(KindC, 54), 5000);  // the copy in memory is still computed
}

}  // namespace
