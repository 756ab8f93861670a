// Form 6251: alternative minimum taxable income from adjusted gross income, the alternative
// deductions and the preferences, the exemption by filing status and the tax over the regular.
#include "ComputeFixture.h"

namespace {

class Form6251 : public ComputeFixture {
protected:
    // Alternative minimum taxable income of 50000 and a regular tax less credits of 1500.
    void SetUp() override {
        ComputeFixture::SetUp();
        set(Kind1040, 71, 50000);
        set(Kind1040, 102, 1500);
    }
};

TEST_F(Form6251, ExemptionByFilingStatus) {
    struct Case {
        char status;
        double exemption, tentative, tax;
    } cases[] = {
        {'1', 30000, 4000, 2500}, {'2', 40000, 2000, 500}, {'3', 20000, 6000, 4500},
        {'4', 30000, 4000, 2500}, {'5', 40000, 2000, 500}, {' ', 20000, 6000, 4500},
    };
    for (const Case& c : cases) {
        setChr(Kind1040, 13, c.status);
        computeForm6251();
        EXPECT_FLOAT_EQ(get(Kind6251, 27), 50000) << c.status;
        EXPECT_FLOAT_EQ(get(Kind6251, 28), c.exemption) << c.status;
        EXPECT_FLOAT_EQ(get(Kind6251, 30), c.tentative) << c.status;
        EXPECT_FLOAT_EQ(get(Kind1040, 104), c.tax) << c.status;
    }
}

TEST_F(Form6251, IncomeBelowTheExemptionGivesNoTax) {
    set(Kind1040, 71, 25000);
    computeForm6251();
    EXPECT_FLOAT_EQ(get(Kind6251, 29), 0);
    EXPECT_FLOAT_EQ(get(Kind6251, 34), 0);
}

TEST_F(Form6251, OverriddenExemptionKeepsTheUsersAmount) {
    override(Kind6251, 28);
    set(Kind6251, 28, 10000);
    computeForm6251();
    EXPECT_FLOAT_EQ(get(Kind6251, 28), 10000);
    EXPECT_FLOAT_EQ(get(Kind1040, 104), 6500);
}

TEST_F(Form6251, AlternativeDeductionsAndPreferences) {
    set(KindA, 4, 4000);   // medical, floor 2500
    set(KindA, 22, 1000);  // contributions
    set(KindA, 23, 200);
    set(KindA, 13, 3000);
    set(KindA, 14, 500);
    set(KindA, 15, 2500);  // investment interest
    set(Kind1040, 34, 1000);
    set(Kind1040, 35, 500);
    set(Kind1040, 47, -2000);  // investment income: max(0, -500) = 0
    set(Kind1040, 36, 100);
    set(KindD, 28, 6000);
    set(Kind6251, 20, 900);
    set(Kind1040, 95, 100);
    computeForm6251();
    EXPECT_FLOAT_EQ(get(Kind6251, 2), 2500);
    EXPECT_FLOAT_EQ(get(Kind6251, 3), 1500);
    EXPECT_FLOAT_EQ(get(Kind6251, 6), 3500);
    EXPECT_FLOAT_EQ(get(Kind6251, 8), 0);
    EXPECT_FLOAT_EQ(get(Kind6251, 9), 2500);
    EXPECT_FLOAT_EQ(get(Kind6251, 13), 8700);
    EXPECT_FLOAT_EQ(get(Kind6251, 14), 41300);
    EXPECT_FLOAT_EQ(get(Kind6251, 26), 7000);
    EXPECT_FLOAT_EQ(get(Kind6251, 27), 48300);
    EXPECT_FLOAT_EQ(get(Kind6251, 30), 3660);  // single: exemption 30000
    EXPECT_FLOAT_EQ(get(Kind6251, 32), 2160);
    EXPECT_FLOAT_EQ(get(Kind1040, 104), 2060);
}

}  // namespace
