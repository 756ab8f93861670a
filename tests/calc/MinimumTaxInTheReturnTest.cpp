// The alternative minimum tax of a return that holds Form 6251, kept current by a recalculation
// of the Form 1040 alone, as when the user changes an income line and presses Recalc there.
#include "DriverFixture.h"

namespace {

class MinimumTaxInTheReturn : public DriverFixture {};

// Joint return, one exemption, a credit that wipes out the regular tax at 60000 of wages.
// Raising the wages to 70000 and recomputing from the Form 1040 must raise the minimum tax:
// income 70000 less the 40000 exemption at 20% is 6000, over a regular tax less credits of
// 522 (18522 less the 18000 credit), so 5478 and a total tax of 6000.
TEST_F(MinimumTaxInTheReturn, FollowsTheIncomeWhenTheForm1040IsRecomputed) {
    setChr(Kind1040, 13, '2');
    set(Kind1040, 30, 60000);
    set(Kind1040, 92, 18000);
    const int amt = add(Kind6251, 0, 104);
    recalcChain(amt);
    ASSERT_FLOAT_EQ(get(Kind1040, 104), 4000);

    open(0);
    set(Kind1040, 30, 70000);
    recalcChain(0);
    EXPECT_FLOAT_EQ(get(Kind1040, 102), 522);
    EXPECT_FLOAT_EQ(get(Kind6251, 27), 70000);
    EXPECT_FLOAT_EQ(get(Kind1040, 104), 5478);
    EXPECT_FLOAT_EQ(get(Kind1040, 108), 6000);
}

// Without Form 6251 the line keeps what the user typed.
TEST_F(MinimumTaxInTheReturn, WithoutTheFormTheTypedAmountStays) {
    set(Kind1040, 30, 20000);
    set(Kind1040, 104, 300);
    recalcChain(0);
    EXPECT_FLOAT_EQ(get(Kind1040, 104), 300);
    EXPECT_FLOAT_EQ(get(Kind1040, 108), 2858 + 300);
}

}  // namespace
