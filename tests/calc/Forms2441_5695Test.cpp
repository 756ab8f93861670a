// Form 2441's expense limits, earned income by filing status and percentage by adjusted gross
// income; Form 5695's conservation and renewable credits, the 10 minimum and the tax limit.
#include "ComputeFixture.h"

namespace {

// Tests set numbered form variables, run one compute function and read back the lines it filled,
// so inputs must be in place before the call that uses them. Form 2441 posts its credit to 1040:89
// and Form 5695 posts to 1040:91. The child care tests start from the plain fixture, while the
// energy tests add a tax that caps their credit.
class Forms2441_5695 : public ComputeFixture {};

TEST_F(Forms2441_5695, ChildCareCreditWorkedCase) {
    setChr(Kind1040, 13, '2');
    setInt(Kind2441, 0, 2);
    set(Kind2441, 4, 6000);
    set(Kind1040, 55, 20000);
    set(Kind1040, 56, 3000);
    set(Kind1040, 71, 23000);
    // Two persons limit the 6000 of expenses to 2 x 2400 = 4800, and the lower-earning spouse's
    // 3000 is smaller still. Income of 23000 gives 23 percent, so the credit is 3000 x 0.23 = 690.
    computeForm2441();
    EXPECT_FLOAT_EQ(get(Kind2441, 4), 4800);
    EXPECT_FLOAT_EQ(get(Kind2441, 7), 3000);
    EXPECT_FLOAT_EQ(get(Kind2441, 8), 3000);
    EXPECT_FLOAT_EQ(get(Kind2441, 9), 23);
    EXPECT_FLOAT_EQ(get(Kind1040, 89), 690);
}

TEST_F(Forms2441_5695, ChildCarePercentageByIncome) {
    // The percentage falls from 30 to 29 at exactly 10000, then one point for each further 2000
    // until it stays at 20 from 28000 up. Pairs such as 11999 and 12000 pin the side of the step a
    // boundary belongs to.
    const struct {
        double agi, percent;
    } cases[] = {{0, 30}, {9999.99, 30}, {10000, 29}, {11999, 29}, {12000, 28}, {19999, 25},
                 {20000, 24}, {27999, 21}, {28000, 20}, {1e7, 20}};
    for (const auto& c : cases) {
        set(Kind1040, 71, c.agi);
        computeForm2441();
        EXPECT_FLOAT_EQ(get(Kind2441, 9), c.percent) << c.agi;
    }
}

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
        setChr(Kind1040, 13, c.status);
        setInt(Kind2441, 0, static_cast<int16_t>(c.persons));
        set(Kind2441, 4, c.expenses);
        set(Kind1040, 55, 20000);
        set(Kind1040, 56, c.spouseEarned);
        computeForm2441();
        EXPECT_FLOAT_EQ(get(Kind2441, 4), c.limited) << c.what;
        EXPECT_FLOAT_EQ(get(Kind2441, 7), c.earned) << c.what;
    }
}

TEST_F(Forms2441_5695, ChildCareOverriddenEarnedIncomeIsKept) {
    override(Kind2441, 6);
    set(Kind2441, 6, 700);
    setChr(Kind1040, 13, '2');
    set(Kind1040, 55, 20000);
    set(Kind1040, 56, 9000);
    set(Kind2441, 4, 2000);
    set(Kind2441, 11, 15);
    computeForm2441();
    EXPECT_FLOAT_EQ(get(Kind2441, 7), 700);
    EXPECT_FLOAT_EQ(get(Kind2441, 10), 210);
    EXPECT_FLOAT_EQ(get(Kind1040, 89), 225);
}

class EnergyCredit : public ComputeFixture {
protected:
    void SetUp() override {
        // 5000 exceeds the 3905 of the worked case below, so the tax limit stays out of play
        // unless a test lowers it.
        ComputeFixture::SetUp();
        set(Kind1040, 88, 5000);  // 5695:33, the tax
    }
};

TEST_F(EnergyCredit, ConservationAndRenewableParts) {
    set(Kind5695, 1, 1000);
    set(Kind5695, 8, 2000);
    set(Kind5695, 10, 500);
    set(Kind5695, 12, 300);
    set(Kind5695, 18, 6000);
    set(Kind5695, 20, 6000);
    set(Kind5695, 24, 1000);
    set(Kind5695, 31, 50);
    computeForm5695();
    EXPECT_FLOAT_EQ(get(Kind5695, 9), 3000);
    EXPECT_FLOAT_EQ(get(Kind5695, 11), 2500);
    EXPECT_FLOAT_EQ(get(Kind5695, 13), 1700);
    EXPECT_FLOAT_EQ(get(Kind5695, 16), 1700);
    EXPECT_FLOAT_EQ(get(Kind5695, 17), 255);
    EXPECT_FLOAT_EQ(get(Kind5695, 21), 12000);
    EXPECT_FLOAT_EQ(get(Kind5695, 25), 9000);
    EXPECT_FLOAT_EQ(get(Kind5695, 28), 9000);
    EXPECT_FLOAT_EQ(get(Kind5695, 29), 3600);
    EXPECT_FLOAT_EQ(get(Kind5695, 30), 3855);
    EXPECT_FLOAT_EQ(get(Kind5695, 37), 3905);  // the same variable as 5695:32
    EXPECT_FLOAT_EQ(get(Kind1040, 91), 3905);
    EXPECT_FLOAT_EQ(get(Kind5695, 38), 3905);
    EXPECT_FLOAT_EQ(get(Kind5695, 39), 0);
}

TEST_F(EnergyCredit, AnswerNClearsTheConservationEntries) {
    setChr(Kind5695, 0, 'N');
    for (int n : {1, 2, 8, 18, 19, 20}) set(Kind5695, n, 1000);
    computeForm5695();
    for (int n : {1, 2, 8, 18, 19, 20, 9, 21}) EXPECT_FLOAT_EQ(get(Kind5695, n), 0) << n;
}

TEST_F(EnergyCredit, CreditBelow10IsDropped) {
    set(Kind5695, 1, 66.6);  // 9.99
    computeForm5695();
    EXPECT_FLOAT_EQ(get(Kind5695, 30), 0);
    set(Kind5695, 1, 66.7);  // 10.005
    computeForm5695();
    EXPECT_NEAR(get(Kind5695, 30), 10.005, 0.001);
}

TEST_F(EnergyCredit, LimitedToTheTaxLessOtherCredits) {
    set(Kind5695, 18, 10000);  // 4000
    set(Kind1040, 89, 500);
    set(Kind1040, 90, 300);   // the Schedule R credit of the previous pass
    set(Kind1040, 92, 200);
    set(Kind1040, 88, 3000);
    computeForm5695();
    EXPECT_FLOAT_EQ(get(Kind5695, 34), 1000);
    EXPECT_FLOAT_EQ(get(Kind5695, 35), 2000);
    EXPECT_FLOAT_EQ(get(Kind1040, 91), 2000);
    EXPECT_FLOAT_EQ(get(Kind5695, 39), 2000);
}

}  // namespace
