// The earned income credit worksheet: who may take it, the 11% of the first 5,000 and the
// phase-out above 6,500 of the adjusted gross income or the earned income, whichever is more.
#include "ComputeFixture.h"
#include "calc/EarnedIncomeCredit.h"
#include "screens/lines/1040.h"

namespace {

// Fills the Form 1040 lines that the credit worksheet reads, calls it directly and compares the
// credit it returns. Every case sets all five inputs, so nothing carries over from the case
// before, although the return is not reset between them.
class EarnedIncomeCredit : public ComputeFixture {};

TEST_F(EarnedIncomeCredit, ByStatusChildrenEarningsAndIncome) {
    const struct {
        const char* what;
        char status;
        int children;
        double wages, business, agi;
        // The full credit is 11% of 5000 = 550. Above 6500 it loses 12.22% of the excess: 8000
        // gives 550 - 183.30 = 366.70. At 11100 the reduction of 562.12 is more than 550, so the
        // credit stops at 0.
        double credit;
    } cases[] = {
        {"head of household with a child, 5,000 earned", '4', 1, 5000, 0, 5000, 550},
        {"below 5,000: 11% of it", '4', 1, 3000, 0, 3000, 330},
        {"joint with a child, in the phase-out", '2', 2, 8000, 0, 8000, 550 - 0.1222 * 1500},
        {"the adjusted gross income above the earnings reduces it", '2', 1, 6000, 0, 9000, 550 - 0.1222 * 2500},
        {"the earnings above the income reduce it", '4', 1, 9000, 0, 7000, 550 - 0.1222 * 2500},
        {"none a little above 11,000", '4', 1, 11100, 0, 11100, 0},
        {"a business loss lowers the earnings", '2', 1, 4000, -1000, 3000, 330},
        {"a qualifying widow(er)", '5', 0, 5000, 0, 5000, 550},
        {"single: none", '1', 0, 5000, 0, 5000, 0},
        {"head of household without a child living there: none", '4', 0, 5000, 0, 5000, 0},
        {"married filing separately: none", '3', 1, 5000, 0, 5000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setChr(f1040::FilingStatus, c.status);
        setInt(f1040::ChildrenLivingWithYou, c.children);
        set(f1040::TotalWages, c.wages);
        set(f1040::BusinessIncome, c.business);
        set(f1040::AdjustedGrossIncome, c.agi);
        // The tolerance allows only for rounding in the double arithmetic; the credit is not
        // rounded to cents or dollars here.
        EXPECT_NEAR(earnedIncomeCreditWorksheet(), c.credit, 1e-9);
    }
}

}  // namespace
