// The social security benefits worksheet: the base by filing status, the half-benefits limit,
// the adjustments it subtracts and the one it adds back, and that it leaves a typed 21b alone.
#include "ComputeFixture.h"
#include "calc/BenefitsWorksheet.h"
#include "screens/lines/1040.h"

namespace {

class BenefitsWorksheet : public ComputeFixture {};

// The status is the character code stored in the field, and benefits is the full amount, which the
// worksheet halves itself.
struct WorksheetCase {
    const char* what;
    char status;
    double benefits, wages, interest, iraTotal, marriedCouple;
    double taxable;
};

TEST_F(BenefitsWorksheet, TaxablePartByStatusIncomeAndAdjustments) {
    const WorksheetCase cases[] = {
        {"single below the base", '1', 8000, 20000, 0, 0, 0, 0},
        {"single above the base: half the excess", '1', 8000, 25000, 1000, 0, 0, 2500},
        {"head of household has the single base", '4', 8000, 25000, 1000, 0, 0, 2500},
        {"widow(er) has the single base", '5', 8000, 25000, 1000, 0, 0, 2500},
        {"joint: the same income is below 32,000", '2', 8000, 25000, 1000, 0, 0, 0},
        {"joint far above the base: half the benefits", '2', 10000, 40000, 0, 0, 0, 5000},
        {"separate return: base 0", '3', 6000, 1000, 0, 0, 0, 2000},
        {"IRA subtracted, line 30 added back", '1', 10000, 30000, 0, 2000, 1000, 4000},
        {"no benefits, nothing taxable", '2', 0, 90000, 0, 0, 0, 0},
    };
    for (const WorksheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one return, so each pass must set every input again or amounts from the
        // previous case would carry over.
        setChr(f1040::FilingStatus, c.status);
        set(f1040::SocialSecurityTotal, c.benefits);
        set(f1040::TotalWages, c.wages);
        set(f1040::InterestIncome, c.interest);
        set(f1040::IraTotal, c.iraTotal);
        set(f1040::MarriedCoupleDeduction, c.marriedCouple);
        EXPECT_DOUBLE_EQ(taxableBenefitsWorksheet(), c.taxable);
    }
}

TEST_F(BenefitsWorksheet, ReadsTheComputedReturnAndStoresNothing) {
    setChr(f1040::FilingStatus, '1');
    set(f1040::WagesYou, 26000);
    set(f1040::SocialSecurityTotal, 6000);
    set(f1040::SocialSecurityTaxable, 123);  // typed by the user
    // Wages are entered per person here, so this must run first to produce the total wages that
    // the worksheet reads.
    computeForm1040();
    const double total = amt(f1040::TotalIncome);
    EXPECT_DOUBLE_EQ(taxableBenefitsWorksheet(), 2000);  // (26,000 + 3,000 - 25,000) / 2
    EXPECT_AMT(f1040::SocialSecurityTaxable, 123);
    EXPECT_AMT(f1040::TotalIncome, total);
}

}  // namespace
