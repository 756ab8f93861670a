// The social security benefits worksheet: the base by filing status, the half-benefits limit,
// the adjustments it subtracts and the one it adds back, and that it leaves a typed 21b alone.
#include "ComputeFixture.h"
#include "calc/BenefitsWorksheet.h"

namespace {

class BenefitsWorksheet : public ComputeFixture {};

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
        setChr(Kind1040, 13, c.status);
        set(Kind1040, 51, c.benefits);
        set(Kind1040, 33, c.wages);
        set(Kind1040, 34, c.interest);
        set(Kind1040, 62, c.iraTotal);
        set(Kind1040, 69, c.marriedCouple);
        EXPECT_DOUBLE_EQ(taxableBenefitsWorksheet(), c.taxable);
    }
}

TEST_F(BenefitsWorksheet, ReadsTheComputedReturnAndStoresNothing) {
    setChr(Kind1040, 13, '1');
    set(Kind1040, 30, 26000);
    set(Kind1040, 51, 6000);
    set(Kind1040, 52, 123);  // typed by the user
    computeForm1040();
    const double total = get(Kind1040, 54);
    EXPECT_DOUBLE_EQ(taxableBenefitsWorksheet(), 2000);  // (26,000 + 3,000 - 25,000) / 2
    EXPECT_FLOAT_EQ(get(Kind1040, 52), 123);
    EXPECT_FLOAT_EQ(get(Kind1040, 54), total);
}

}  // namespace
