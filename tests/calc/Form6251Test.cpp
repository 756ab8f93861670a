// Form 6251: alternative minimum taxable income from adjusted gross income, the alternative
// deductions and the preferences, the exemption by filing status and the tax over the regular.
#include "ComputeFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/6251.h"
#include "screens/lines/A.h"
#include "screens/lines/D.h"

namespace {

// computeForm6251() takes no copy number. It reads the Form 1040 and schedule fields directly and
// writes the final tax back to Form 1040.
class Form6251 : public ComputeFixture {
protected:
    // Alternative minimum taxable income of 50000 and a regular tax less credits of 1500.
    void SetUp() override {
        ComputeFixture::SetUp();
        set(f1040::AdjustedGrossIncome, 50000);
        set(f1040::TaxLessAllCredits, 1500);
    }
};

// The tax is 20% of the income above the exemption, less the regular tax: (50000 - 30000) x 20% =
// 4000, and 4000 - 1500 = 2500. A blank status gets the lowest exemption, the same as status 3.
TEST_F(Form6251, ExemptionByFilingStatus) {
    struct Case {
        char status;
        double exemption, tentative, tax;
    } cases[] = {
        {'1', 30000, 4000, 2500}, {'2', 40000, 2000, 500}, {'3', 20000, 6000, 4500},
        {'4', 30000, 4000, 2500}, {'5', 40000, 2000, 500}, {' ', 20000, 6000, 4500},
    };
    for (const Case& c : cases) {
        setChr(f1040::FilingStatus, c.status);
        computeForm6251();
        EXPECT_AMT(f6251::MinimumTaxableIncome, 50000) << c.status;
        EXPECT_AMT(f6251::Exemption, c.exemption) << c.status;
        EXPECT_AMT(f6251::TentativeMinimumTax, c.tentative) << c.status;
        EXPECT_AMT(f1040::MinimumTax, c.tax) << c.status;
    }
}

// 25000 is below the exemption of 30000, so the difference is held at 0, and so is the tax after
// the regular 1500 comes off.
TEST_F(Form6251, IncomeBelowTheExemptionGivesNoTax) {
    set(f1040::AdjustedGrossIncome, 25000);
    computeForm6251();
    EXPECT_AMT(f6251::IncomeLessExemption, 0);
    EXPECT_AMT(f6251::MinimumTax, 0);
}

// (50000 - 10000) x 20% = 8000, and less 1500 that is 6500.
TEST_F(Form6251, OverriddenExemptionKeepsTheUsersAmount) {
    override(f6251::Exemption);
    set(f6251::Exemption, 10000);
    computeForm6251();
    EXPECT_AMT(f6251::Exemption, 10000);
    EXPECT_AMT(f1040::MinimumTax, 6500);
}

TEST_F(Form6251, AlternativeDeductionsAndPreferences) {
    set(sch_a::TotalMedical, 4000);   // medical, floor 2500
    set(sch_a::TotalContributions, 1000);  // contributions
    set(sch_a::CasualtyLoss, 200);
    set(sch_a::MortgageInterestInstitutions, 3000);
    set(sch_a::MortgageInterestIndividuals, 500);
    set(sch_a::CreditCardInterest, 2500);  // investment interest
    set(f1040::InterestIncome, 1000);
    set(f1040::Dividends, 500);
    set(f1040::Rents, -2000);  // investment income: max(0, -500) = 0
    set(f1040::DividendExclusion, 100);
    set(sch_d::CapitalGainDeduction, 6000);
    set(f6251::MiningCosts, 900);
    set(f1040::ForeignTaxCredit, 100);
    // The medical floor is 5% of 50000, so 1500 of 4000 counts. Deductions are 1500 + 1000 + 200 +
    // 3500 + 2500 = 8700, and preferences are 100 + 6000 + 900 = 7000. That gives 50000 - 8700 +
    // 7000 = 48300, and (48300 - 30000) x 20% = 3660.
    computeForm6251();
    EXPECT_AMT(f6251::MedicalFloor, 2500);
    EXPECT_AMT(f6251::MedicalAllowed, 1500);
    EXPECT_AMT(f6251::HomeInterest, 3500);
    EXPECT_AMT(f6251::NetInvestmentIncome, 0);
    EXPECT_AMT(f6251::InterestAllowed, 2500);
    EXPECT_AMT(f6251::TotalDeductions, 8700);
    EXPECT_AMT(f6251::IncomeLessDeductions, 41300);
    EXPECT_AMT(f6251::TotalPreferences, 7000);
    EXPECT_AMT(f6251::MinimumTaxableIncome, 48300);
    EXPECT_AMT(f6251::TentativeMinimumTax, 3660);  // single: exemption 30000
    EXPECT_AMT(f6251::TaxOverRegular, 2160);
    // The foreign tax credit of 100 comes off after the regular tax, so Form 1040 gets 2160 - 100
    // = 2060.
    EXPECT_AMT(f1040::MinimumTax, 2060);
}

}  // namespace
