// Schedule C's lines and published results, and the self-employment tax of Schedule SE from
// the Schedule C copies of its owner: minimum earnings, the earnings base, the optional methods.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/C.h"
#include "screens/lines/SE.h"
#include "screens/lines/WS6.h"
#include "screens/lines/WS7.h"
#include "screens/lines/WS9.h"
#include "screens/Binding.h"

namespace {

// Computes Schedule C and Schedule SE directly on the lines in memory, without a work file. One
// set of Schedule C lines serves for several businesses: each is typed over the last, computed,
// and survives only in the results filed under its copy number. Schedule SE then gathers those
// results by owner, so the businesses have to be computed before seTax is called. Where cases run
// in a loop, SetUp() is called again to start from a clean return.
class ScheduleCSE : public ComputeFixture {
protected:
    // One business of the owner: gross receipts and a single expense line.
    void business(int copy, char owner, double gross, double expenses) {
        setChr(sch_c::Owner, owner);
        set(sch_c::GrossReceipts, gross);
        set(sch_c::Advertising, expenses);
        // The count is set by hand because no copy is attached here. It becomes the number of the
        // copy just computed, so several businesses must be entered in rising order or the later
        // ones would fall outside the count.
        copiesOf(KindC).copyCount = static_cast<int16_t>(copy);
        computeScheduleC(copy);
    }
    // Both owners use copy 1 of Schedule SE, so a second call replaces the lines and the result of
    // the first. Read the lines of one owner before asking for the other's tax.
    double seTax(char owner) {
        setChr(sch_se::Owner, owner);
        copiesOf(KindSE).copyCount = 1;
        computeScheduleSE(1);
        return amt(sch_se::SelfEmploymentTax);
    }
};

TEST_F(ScheduleCSE, ScheduleCTotalsItsLinesAndPublishesThem) {
    setChr(sch_c::Owner, '2');
    set(sch_c::GrossReceipts, 50000);  // gross receipts
    set(sch_c::Returns, 2000);   // returns
    // Puts 1000 in each line of the range; the five amounts make up the 5000 of goods available.
    setLines(sch_c::OpeningInventory, sch_c::OtherCosts, 1000);  // cost of goods: 5000
    set(sch_c::ClosingInventory, 500);    // ending inventory
    set(sch_c::OtherIncome, 300);
    set(sch_c::WindfallProfitCredit, 200);
    set(sch_c::Advertising, 100);
    set(sch_c::Utilities, 50);
    set(sch_c::Wages, 1000);   // wages
    set(sch_c::JobsCredit, 400);    // jobs credit
    set(sch_c::WindfallProfitTaxWithheld, 25);
    set(sch_c::OtherExpenses, 25);
    set(sch_c::Depreciation, 777);    // no Form 4562 attached: the typed depreciation stays
    computeScheduleC(3);
    EXPECT_AMT(sch_c::NetReceipts, 48000);
    EXPECT_AMT(sch_c::GoodsAvailable, 5000);
    EXPECT_AMT(sch_c::CostOfGoodsSold, 4500);
    EXPECT_AMT(sch_c::GrossProfit, 43500);
    // 48000 of net receipts less 4500 for goods sold is 43500; the other income of 300 and the
    // credit of 200 bring it to 44000.
    EXPECT_AMT(sch_c::GrossIncome, 44000);
    EXPECT_AMT(sch_c::Depreciation, 777);
    EXPECT_AMT(sch_c::WagesLessJobsCredit, 600);
    // Wages count as 600, after the jobs credit of 400, and the last 50 is the two amounts of 25.
    // The total is 1577.
    EXPECT_AMT(sch_c::TotalDeductions, 100 + 777 + 50 + 600 + 50);
    EXPECT_AMT(sch_c::NetProfit, 44000 - 1577);
    EXPECT_FLOAT_EQ(copyResult(KindC, C_GrossIncome, 3), 44000);
    EXPECT_FLOAT_EQ(copyResult(KindC, C_NetProfit, 3), 42423);
    EXPECT_EQ(copyOwner(KindC, 3), '2');
    // Copy 2 must stay at zero: only the number passed in may receive results.
    EXPECT_FLOAT_EQ(copyResult(KindC, C_NetProfit, 2), 0);
}

TEST_F(ScheduleCSE, SelfEmploymentTaxByEarningsAndWages) {
    struct Case {
        const char* what;
        double gross, expenses, wages;
        // The rate is 11.8% on at most 39600 less the owner's wages, so wages of 30000 leave 9600
        // to tax even when earnings are 20000. Below 400 no tax is due. The optional method raises
        // a low net to the gross, up to 1600: a net of 900 on a gross of 2400 is taxed on 1600,
        // while a net of 1700 stays as it is.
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
        set(f1040::WagesYou, c.wages);
        business(1, '1', c.gross, c.expenses);
        // This call computes Schedule SE, so it has to come before the line and the published
        // result are read.
        EXPECT_NEAR(seTax('1'), c.tax, 0.001) << c.what;
        EXPECT_NEAR(amt(sch_se::NonfarmEarnings), c.se16, 0.001) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindSE, SE_Tax, 1), amt(sch_se::SelfEmploymentTax)) << c.what;
    }
}

TEST_F(ScheduleCSE, FarmOptionalAmountOnlyUpTo1600) {
    struct Case {
        double farm, se8, tax;
    } cases[] = {{1600, 1600, 1600 * 0.118}, {1600.01, 0, 1600.01 * 0.118}, {900, 900, 900 * 0.118}};
    for (const Case& c : cases) {
        SetUp();
        set(f1040::FarmIncome, c.farm);
        EXPECT_NEAR(seTax('1'), c.tax, 0.001) << c.farm;
        EXPECT_AMT(sch_se::FarmProfit, static_cast<float>(c.farm)) << c.farm;
        EXPECT_AMT(sch_se::FarmGrossProfits, static_cast<float>(c.se8)) << c.farm;
        EXPECT_AMT(sch_se::NonfarmOptional, 0) << c.farm;
    }
    // A typed farm optional amount above 1600 is held to 1600.
    SetUp();
    set(sch_se::FarmProfit, 5000);
    set(sch_se::FarmGrossProfits, 2500);
    // Without the override the computed amount would replace the typed 2500. The limit applies all
    // the same, and since the farm amount uses the full 1600, no room is left for the nonfarm
    // method.
    override(sch_se::FarmGrossProfits);
    seTax('2');
    EXPECT_AMT(sch_se::FarmGrossProfits, 1600);
    EXPECT_AMT(sch_se::FarmOptional, 1600);
    EXPECT_AMT(sch_se::OptionalRoom, 0);
}

TEST_F(ScheduleCSE, SpouseCopyTakesOnlyTheSpousesBusinessesAndWages) {
    set(f1040::WagesYou, 39600);  // the taxpayer's wages do not limit the spouse
    set(f1040::WagesSpouse, 1000);
    set(f1040::FarmIncome, 1200);   // farm income is the taxpayer's only
    business(1, '1', 20000, 0);
    business(2, '2', 10000, 2000);
    business(3, ' ', 5000, 0);  // blank owner: the spouse's for Form 1040, for no SE copy
    EXPECT_NEAR(seTax('2'), 8000 * 0.118, 0.001);
    EXPECT_AMT(sch_se::FarmProfit, 0);
    EXPECT_AMT(sch_se::NonfarmProfit, 8000);
    EXPECT_AMT(sch_se::NonfarmGross, 10000);
    EXPECT_AMT(sch_se::SocialSecurityWages, 1000);
    // The base of 39600 less the spouse's own wages of 1000; the taxpayer's 39600 would have left
    // nothing.
    EXPECT_AMT(sch_se::EarningsBaseLeft, 38600);
    EXPECT_FLOAT_EQ(seTax('1'), 0);  // wages at the base
    EXPECT_AMT(sch_se::NonfarmProfit, 20000);
    EXPECT_AMT(sch_se::FarmProfit, 1200);
}

TEST_F(ScheduleCSE, GuardedLinesKeepTheUsersAmounts) {
    business(1, '1', 20000, 0);
    set(sch_se::NonfarmProfit, 5000);
    override(sch_se::NonfarmProfit);
    set(sch_se::NonfarmGross, 6000);
    // A link protects a line as an override does. Without these two guards both lines would be
    // refilled with 20000 from the business.
    linkOf(FormFields[KindSE][sch_se::NonfarmGross.field]) = 9;  // supported by a list
    EXPECT_NEAR(seTax('1'), 5000 * 0.118, 0.001);
    EXPECT_AMT(sch_se::NonfarmProfit, 5000);
    EXPECT_AMT(sch_se::NonfarmGross, 6000);
}

TEST_F(ScheduleCSE, ExemptCopyOwesNothing) {
    business(1, '1', 20000, 0);
    set(sch_se::SelfEmploymentTax, 123);
    // The earnings are still computed for an exempt copy, but the lines after them are cleared,
    // and the tax of 123 left in the line must go to zero too.
    setChr(sch_se::ExemptMinister, 'Y');
    EXPECT_FLOAT_EQ(seTax('1'), 0);
    EXPECT_AMT(sch_se::NetEarnings, 20000);
    EXPECT_AMT(sch_se::WagesAndTips, 0);
    EXPECT_AMT(sch_se::EarningsSubjectToTax, 0);
}

TEST_F(ScheduleCSE, CopyNumbersOutsideTheArraysWriteNothing) {
    set(sch_c::GrossReceipts, 5000);
    set(ws9::Rents, 700);
    set(ws7::Basis, 1000);
    set(ws6::Cost, 100);
    set(ws6::Elected, 100);
    CopyResultArrays before;
    // The whole block of results is kept and later compared byte by byte, so a write to the wrong
    // slot of any array in it shows, not only one in the arrays of the form being computed.
    std::memcpy(&before, &openReturn().results, sizeof before);
    // The numbers lie just below the first copy, below zero, just past the last slot and at the
    // largest value a 16-bit count can hold.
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
    EXPECT_EQ(std::memcmp(&before, &openReturn().results, sizeof before), 0);
    EXPECT_AMT(sch_c::NetProfit, 5000);  // the copy in memory is still computed
}

}  // namespace
