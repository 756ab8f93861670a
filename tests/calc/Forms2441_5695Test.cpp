// Form 2441's expense limits, earned income by filing status and percentage by adjusted gross
// income; Form 5695's conservation and renewable credits, the 10 minimum and the tax limit.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/5695.h"

namespace {

class Forms2441_5695 : public ComputeFixture {};

// Two persons limit the expenses to 4800, and the spouse's earnings of 3000 lower that again.
// Income of 23000 gives 23%, so the credit is 3000 x 23% = 690.
TEST_F(Forms2441_5695, ChildCareCreditWorkedCase) {
    setChr(f1040::FilingStatus, '2');
    setInt(f2441::QualifyingPersons, 2);
    set(f2441::ExpensesPaid, 6000);
    set(f1040::CompensationYou, 20000);
    set(f1040::CompensationSpouse, 3000);
    set(f1040::AdjustedGrossIncome, 23000);
    computeForm2441();
    // The limit is written over the typed 6000, so a later computation starts from 4800.
    EXPECT_AMT(f2441::ExpensesPaid, 4800);
    EXPECT_AMT(f2441::SmallerEarnedIncome, 3000);
    EXPECT_AMT(f2441::ExpensesAllowed, 3000);
    EXPECT_AMT(f2441::CreditPercentage, 23);
    EXPECT_AMT(f1040::ChildCareCredit, 690);
}

// The percentage is 30 below 10000, drops to 29 at exactly 10000 and loses one more point for each
// further full 2000, down to 20. For 27999 there are 8 full steps above 10000, so 30 - 1 - 8 = 21.
TEST_F(Forms2441_5695, ChildCarePercentageByIncome) {
    const struct {
        double agi, percent;
    } cases[] = {{0, 30}, {9999.99, 30}, {10000, 29}, {11999, 29}, {12000, 28}, {19999, 25},
                 {20000, 24}, {27999, 21}, {28000, 20}, {1e7, 20}};
    for (const auto& c : cases) {
        set(f1040::AdjustedGrossIncome, c.agi);
        computeForm2441();
        EXPECT_AMT(f2441::CreditPercentage, c.percent) << c.agi;
    }
}

// One person allows 2400 and three allow the same 4800 as two. The spouse's 500 counts for status
// 3 but is ignored for status 1.
TEST_F(Forms2441_5695, ChildCareEarnedIncomeAndLimits) {
    struct Case {
        const char* what;
        char status;
        int persons;
        double expenses, spouseEarned;
        double limited, earned;
    } cases[] = {
        {"single takes the taxpayer's earnings", '1', 1, 3000, 500, 2400, 20000},
        {"separate takes the smaller", '3', 1, 1000, 500, 1000, 500},
        {"head of household", '4', 3, 6000, 0, 4800, 20000},
    };
    for (const Case& c : cases) {
        SetUp();
        setChr(f1040::FilingStatus, c.status);
        setInt(f2441::QualifyingPersons, static_cast<int16_t>(c.persons));
        set(f2441::ExpensesPaid, c.expenses);
        set(f1040::CompensationYou, 20000);
        set(f1040::CompensationSpouse, c.spouseEarned);
        computeForm2441();
        EXPECT_AMT(f2441::ExpensesPaid, c.limited) << c.what;
        EXPECT_AMT(f2441::SmallerEarnedIncome, c.earned) << c.what;
    }
}

// Without the override the spouse's 9000 would be used. The smaller amount is 700, income of 0
// gives 30%, and 210 plus the prior-year credit of 15 makes 225.
TEST_F(Forms2441_5695, ChildCareOverriddenEarnedIncomeIsKept) {
    override(f2441::EarnedIncomeSpouse);
    set(f2441::EarnedIncomeSpouse, 700);
    setChr(f1040::FilingStatus, '2');
    set(f1040::CompensationYou, 20000);
    set(f1040::CompensationSpouse, 9000);
    set(f2441::ExpensesPaid, 2000);
    set(f2441::PriorYearCredit, 15);
    computeForm2441();
    EXPECT_AMT(f2441::SmallerEarnedIncome, 700);
    EXPECT_AMT(f2441::Credit, 210);
    EXPECT_AMT(f1040::ChildCareCredit, 225);
}

class EnergyCredit : public ComputeFixture {
protected:
    // A tax of 5000 is high enough that the tax limit does not cut the credit unless a test lowers
    // it.
    void SetUp() override {
        ComputeFixture::SetUp();
        set(f1040::TaxAndAdditionalTaxes, 5000);  // 5695:33, the tax
    }
};

// Conservation costs net of grants are 2500, but 2000 less the earlier 300 leaves room for 1700,
// at 15% = 255. Renewable costs of 12000 meet 10000 - 1000 = 9000, at 40% = 3600. With the 50
// carried over the credit is 3905, below the tax, so nothing is carried forward.
TEST_F(EnergyCredit, ConservationAndRenewableParts) {
    set(f5695::Insulation, 1000);
    set(f5695::EnergyMeter, 2000);
    set(f5695::ConservationGrants, 500);
    set(f5695::EarlierConservationCosts, 300);
    set(f5695::Solar, 6000);
    set(f5695::Wind, 6000);
    set(f5695::EarlierRenewableCosts, 1000);
    set(f5695::Carryover1984, 50);
    computeForm5695();
    EXPECT_AMT(f5695::ConservationCosts, 3000);
    EXPECT_AMT(f5695::ConservationNet, 2500);
    EXPECT_AMT(f5695::ConservationRoom, 1700);
    EXPECT_AMT(f5695::ConservationAllowed, 1700);
    EXPECT_AMT(f5695::ConservationCredit, 255);
    EXPECT_AMT(f5695::RenewableCosts, 12000);
    EXPECT_AMT(f5695::RenewableRoom, 9000);
    EXPECT_AMT(f5695::RenewableAllowed, 9000);
    EXPECT_AMT(f5695::RenewableCredit, 3600);
    EXPECT_AMT(f5695::CurrentCredit, 3855);
    EXPECT_AMT(f5695::CarryforwardFrom, 3905);  // the same variable as 5695:32
    EXPECT_AMT(f1040::EnergyCredit, 3905);
    EXPECT_AMT(f5695::CarryforwardUsed, 3905);
    EXPECT_AMT(f5695::Carryforward, 0);
}

// The answer N wipes the typed amounts themselves, not just the totals, and it reaches the solar,
// geothermal and wind entries as well.
TEST_F(EnergyCredit, AnswerNClearsTheConservationEntries) {
    setChr(f5695::BuiltBefore1977, 'N');
    const Amount typed[] = {f5695::Insulation, f5695::StormWindows, f5695::EnergyMeter,
                            f5695::Solar,      f5695::Geothermal,   f5695::Wind};
    for (Amount l : typed) set(l, 1000);
    computeForm5695();
    for (Amount l : typed) EXPECT_AMT(l, 0) << l.field;
    for (Amount l : {f5695::ConservationCosts, f5695::RenewableCosts}) EXPECT_AMT(l, 0) << l.field;
}

// The minimum is tested on the computed credit: 66.6 x 15% = 9.99 becomes 0, while 66.7 x 15% =
// 10.005 is kept whole.
TEST_F(EnergyCredit, CreditBelow10IsDropped) {
    set(f5695::Insulation, 66.6);  // 9.99
    computeForm5695();
    EXPECT_AMT(f5695::CurrentCredit, 0);
    set(f5695::Insulation, 66.7);  // 10.005
    computeForm5695();
    EXPECT_NEAR(amt(f5695::CurrentCredit), 10.005, 0.001);
}

// The other credits add up to 500 + 300 + 200 = 1000, which leaves 2000 of the 3000 tax. Half of
// the 4000 credit is used and the other 2000 is carried forward.
TEST_F(EnergyCredit, LimitedToTheTaxLessOtherCredits) {
    set(f5695::Solar, 10000);  // 4000
    set(f1040::ChildCareCredit, 500);
    set(f1040::ElderlyCredit, 300);   // the Schedule R credit of the previous pass
    set(f1040::PoliticalCredit, 200);
    set(f1040::TaxAndAdditionalTaxes, 3000);
    computeForm5695();
    EXPECT_AMT(f5695::OtherCredits, 1000);
    EXPECT_AMT(f5695::TaxLessCredits, 2000);
    EXPECT_AMT(f1040::EnergyCredit, 2000);
    EXPECT_AMT(f5695::Carryforward, 2000);
}

}  // namespace
