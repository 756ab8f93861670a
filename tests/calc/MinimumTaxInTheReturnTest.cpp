// The alternative minimum tax of a return that holds Form 6251, kept current by a recalculation
// of the Form 1040 alone, as when the user changes an income line and presses Recalc there.
#include "DriverFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/6251.h"

namespace {

class MinimumTaxInTheReturn : public DriverFixture {};

// Joint return, one exemption, a credit that wipes out the regular tax at 60000 of wages.
// Raising the wages to 70000 and recomputing from the Form 1040 must raise the minimum tax:
// income 70000 less the 40000 exemption at 20% is 6000, over a regular tax less credits of
// 522 (18522 less the 18000 credit), so 5478 and a total tax of 6000.
TEST_F(MinimumTaxInTheReturn, FollowsTheIncomeWhenTheForm1040IsRecomputed) {
    setChr(f1040::FilingStatus, '2');
    set(f1040::WagesYou, 60000);
    set(f1040::PoliticalCredit, 18000);
    const int form6251 = add(Kind6251, 0, f1040::MinimumTax);
    recalcChain(openReturn(), form6251);
    ASSERT_AMT(f1040::MinimumTax, 4000);

    open(0);
    set(f1040::WagesYou, 70000);
    recalcChain(openReturn(), 0);
    EXPECT_AMT(f1040::TaxLessAllCredits, 522);
    EXPECT_AMT(f6251::MinimumTaxableIncome, 70000);
    EXPECT_AMT(f1040::MinimumTax, 5478);
    EXPECT_AMT(f1040::TotalTax, 6000);
}

// Without Form 6251 the line keeps what the user typed.
TEST_F(MinimumTaxInTheReturn, WithoutTheFormTheTypedAmountStays) {
    set(f1040::WagesYou, 20000);
    set(f1040::MinimumTax, 300);
    recalcChain(openReturn(), 0);
    EXPECT_AMT(f1040::MinimumTax, 300);
    EXPECT_AMT(f1040::TotalTax, 2858 + 300);
}

}  // namespace
