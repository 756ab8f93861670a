// The Form 1040 computation: exemptions, wages from W-2 worksheets, dividend exclusion,
// taxable unemployment, the IRA limits, the tax lines, credits, withholding and the balance.
#include "ComputeFixture.h"
#include "calc/TaxRates.h"

namespace {

// The tests put amounts straight into the form's variables, call computeForm1040 and read the
// lines back. Results of attached forms are often stored by hand with copyResult, so that a
// failure points at the Form 1040 and not at the form feeding it.
class Form1040 : public ComputeFixture {
protected:
    // ZeroBracketAmount lies outside the form's fields, so it is put back separately after the
    // base fixture, before a test can depend on it.
    void SetUp() override {
        ComputeFixture::SetUp();
        resetZeroBracketAmount();
    }
    // Field 13 holds the filing status as a character. The cases below use '1' for single and '2'
    // for joint.
    static void status(char c) { setChr(Kind1040, 13, c); }
    // A W-2 worksheet copy attached to the wages line, with its published results.
    int w2(char owner, double wages, double fica, double withheld) {
        const int i = attach(KindWS1, 0, 30);
        // The worksheet computation wants the copy number, while attach returns an index into
        // InstanceTable.
        const int c = InstanceTable.rec[i].copy;
        setChr(KindWS1, 0, owner);
        set(KindWS1, 2, wages);
        set(KindWS1, 4, withheld);
        set(KindWS1, 5, fica);
        // Computing at once stores the results under this copy. The next call writes its amounts
        // into the same WS1 fields, so a later computation would lose this worksheet.
        computeW2Worksheet(c);
        return i;
    }
};

// Follows one amount down the form: 20000 less one exemption of 1040 leaves 18960, the tax is
// 2858, and 3000 withheld gives a refund of 142.
TEST_F(Form1040, SingleWageEarnerFromWagesToRefund) {
    set(Kind1040, 30, 20000);
    set(Kind1040, 109, 3000);
    computeForm1040();
    EXPECT_EQ(intVal(Kind1040, 23), 1);
    EXPECT_FLOAT_EQ(get(Kind1040, 54), 20000);
    EXPECT_FLOAT_EQ(get(Kind1040, 71), 20000);
    EXPECT_FLOAT_EQ(get(Kind1040, 78), 1040);
    EXPECT_FLOAT_EQ(get(Kind1040, 79), 18960);
    EXPECT_FLOAT_EQ(get(Kind1040, 80), 2858);  // taxed as 18975
    EXPECT_FLOAT_EQ(get(Kind1040, 81), 0);
    EXPECT_FLOAT_EQ(get(Kind1040, 108), 2858);
    EXPECT_FLOAT_EQ(get(Kind1040, 117), 142);
    EXPECT_FLOAT_EQ(get(Kind1040, 118), 142);
    EXPECT_FLOAT_EQ(get(Kind1040, 120), 0);
    EXPECT_FLOAT_EQ(ZeroBracketAmount, 2390);
}

TEST_F(Form1040, ExemptionsCountBoxesDependentsAndOtherDependentWorksheets) {
    setChr(Kind1040, 18, 'Y');
    setChr(Kind1040, 19, 'N');
    setChr(Kind1040, 20, 'Y');
    setInt(Kind1040, 24, 2);
    setInt(Kind1040, 26, 1);
    setInt(Kind1040, 28, 7);  // replaced by the number of WS2 copies
    attach(KindWS2, 0, 28);
    attach(KindWS2, 0, 28);
    computeForm1040();
    // The taxpayer counts as 1 without a box, and the two boxes marked 'Y' make it 3; the 'N' adds
    // nothing.
    EXPECT_EQ(intVal(Kind1040, 23), 3);
    EXPECT_EQ(intVal(Kind1040, 28), 2);
    // 3 from the boxes, 2 and 1 typed, and 2 for the WS2 copies make 8. At 1040 each that is 8320.
    EXPECT_EQ(intVal(Kind1040, 29), 8);
    EXPECT_FLOAT_EQ(get(Kind1040, 78), 8320);
}

// Typed wages hold as long as no W-2 worksheet is attached. The first one takes over both wage
// lines, including that of the person who has no worksheet.
TEST_F(Form1040, WagesStayTypedUntilAW2WorksheetExists) {
    set(Kind1040, 30, 1234);
    set(Kind1040, 31, 567);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 30), 1234);
    EXPECT_FLOAT_EQ(get(Kind1040, 31), 567);
    w2('1', 10000, 0, 0);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 30), 10000);
    // The typed 567 is cleared even though the worksheet belongs to the taxpayer, because the
    // spouse's line is now a sum over worksheets too.
    EXPECT_FLOAT_EQ(get(Kind1040, 31), 0);
    EXPECT_FLOAT_EQ(get(KindW, 0), 10000);  // the same variable as 1040:30
}

TEST_F(Form1040, ExcessSocialSecurityTaxPerPerson) {
    struct Case {
        const char* what;
        char secondOwner;
        double excess;
    } cases[] = {{"both W-2s the taxpayer's", '1', 1208.20}, {"one each", '2', 0}};
    // One owner: 2000 + 2000 - 2791.80 = 1208.20. Two owners: neither 2000 reaches the maximum, so
    // there is no excess. The income tax withheld, 1500 + 1000, does not depend on the owner.
    for (const Case& c : cases) {
        SetUp();
        w2('1', 20000, 2000, 1500);
        w2(c.secondOwner, 20000, 2000, 1000);
        computeForm1040();
        EXPECT_NEAR(get(Kind1040, 113), c.excess, 0.001) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 109), 2500) << c.what;
    }
}

TEST_F(Form1040, OverriddenWithholdingKeepsTheUsersAmount) {
    w2('1', 20000, 3000, 1500);
    override(Kind1040, 109);
    set(Kind1040, 109, 999);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 109), 999);
    EXPECT_NEAR(get(Kind1040, 113), 208.20, 0.001);
}

TEST_F(Form1040, DividendExclusion) {
    // The exclusion is the smaller of the dividends and a limit of 200 for joint filers or 100 for
    // the single ones here. An override lifts that limit, so 300 stays against 500 of dividends,
    // but it is still cut to 120 when the dividends are 120.
    struct Case {
        const char* what;
        char status;
        double dividends;
        double before;
        bool overridden;
        double exclusion;
    } cases[] = {
        {"joint, dividends below 200", '2', 150, 0, false, 150},
        {"joint", '2', 500, 0, false, 200},
        {"single", '1', 500, 0, false, 100},
        {"no dividends clears an old exclusion", '1', 0, 100, false, 0},
        {"overridden exclusion kept", '1', 500, 300, true, 300},
        {"overridden exclusion still limited to the dividends", '1', 120, 300, true, 120},
    };
    for (const Case& c : cases) {
        SetUp();
        status(c.status);
        set(Kind1040, 35, c.dividends);
        set(Kind1040, 36, c.before);
        if (c.overridden) override(Kind1040, 36);
        computeForm1040();
        EXPECT_FLOAT_EQ(get(Kind1040, 36), c.exclusion) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 37), c.dividends - c.exclusion) << c.what;
    }
}

// The taxable part is half of the income above the base, at most the benefits. With base 12000
// that is (14000 - 12000) / 2 = 1000; with base 18000 nothing is left; without a base, 7000 is cut
// to 3000.
TEST_F(Form1040, TaxableUnemploymentBaseByFilingStatus) {
    struct Case {
        char status;
        double taxable;
    } cases[] = {
        {'1', 1000}, {'4', 1000}, {'5', 1000},  // base 12000 for every unmarried filer
        {'2', 0},                               // 18000
        {'3', 3000},                            // no base: half of 14000, limited to the benefits
        {' ', 3000},
    };
    for (const Case& c : cases) {
        SetUp();
        status(c.status);
        set(Kind1040, 30, 14000);
        set(Kind1040, 49, 3000);
        computeForm1040();
        EXPECT_FLOAT_EQ(get(Kind1040, 50), c.taxable) << c.status;
        // Total income takes in the taxable part of the benefits, not the full 3000.
        EXPECT_FLOAT_EQ(get(Kind1040, 54), 14000 + c.taxable) << c.status;
    }
}

// The unemployment step reads the adjustments left by the previous computation.
TEST_F(Form1040, TaxableUnemploymentUsesThePreviousPassAdjustments) {
    set(Kind1040, 30, 14000);
    set(Kind1040, 49, 3000);
    set(Kind1040, 63, 1000);  // a Keogh deduction without business income: cut to 0 later
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 50), 500);
    EXPECT_FLOAT_EQ(get(Kind1040, 63), 0);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 50), 1000);
}

TEST_F(Form1040, OverriddenUnemploymentStillLimitedToBenefits) {
    // An override replaces the formula but not the ceiling: 5000 typed against 3000 of benefits
    // becomes 3000.
    override(Kind1040, 50);
    set(Kind1040, 50, 5000);
    set(Kind1040, 49, 3000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 50), 3000);
}

TEST_F(Form1040, PensionsAndSocialSecurityNeverExceedWhatWasReceived) {
    set(Kind1040, 45, 1000);
    set(Kind1040, 46, 1500);
    set(Kind1040, 51, 800);
    set(Kind1040, 52, 900);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 46), 1000);
    EXPECT_FLOAT_EQ(get(Kind1040, 52), 800);
    set(Kind1040, 45, -200);
    set(Kind1040, 46, -500);
    computeForm1040();
    // The -500 is already below the -200 received, yet the expected result is -200. A plain
    // minimum of the two would leave -500.
    EXPECT_FLOAT_EQ(get(Kind1040, 46), -200);
}

// The limit per person is 2000 or the compensation, whichever is less. A spouse without
// compensation gets what is left of 2250 after the taxpayer's deduction: 2250 - 2000 = 250. With
// no taxpayer deduction, 2250 would be left, but the 2000 ceiling still applies.
TEST_F(Form1040, IraDeductions) {
    struct Case {
        const char* what;
        double wagesYou, wagesSpouse, iraYou, iraSpouse;
        double deductYou, deductSpouse;
    } cases[] = {
        {"each within limits", 20000, 15000, 1500, 1800, 1500, 1800},
        {"each limited to 2000", 20000, 15000, 2500, 2600, 2000, 2000},
        {"limited to compensation", 1200, 900, 2000, 2000, 1200, 900},
        {"spouse without compensation: 2250 less the taxpayer's", 30000, 0, 2000, 2000, 2000, 250},
        {"spouse without compensation: never more than 2000", 30000, 0, 0, 2500, 0, 2000},
        {"negative compensation gives no deduction", -500, 0, 2000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // The cases have a spouse's deduction, so they are run as joint returns.
        status('2');
        set(Kind1040, 30, c.wagesYou);
        set(Kind1040, 31, c.wagesSpouse);
        set(Kind1040, 60, c.iraYou);
        set(Kind1040, 61, c.iraSpouse);
        computeForm1040();
        EXPECT_FLOAT_EQ(get(Kind1040, 60), c.deductYou) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 61), c.deductSpouse) << c.what;
        EXPECT_FLOAT_EQ(get(Kind1040, 62), c.deductYou + c.deductSpouse) << c.what;
    }
}

TEST_F(Form1040, OverriddenIraDeductionIsNotLimited) {
    set(Kind1040, 30, 1000);
    // Without the override, wages of 1000 would cut the deduction to 1000; the typed 5000 has to
    // pass both that limit and the 2000 ceiling.
    override(Kind1040, 60);
    set(Kind1040, 60, 5000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 60), 5000);
}

TEST_F(Form1040, BusinessIncomeByOwnerFeedsCompensationAndKeogh) {
    attach(KindC, 0, 40);
    attach(KindC, 0, 40);
    // Profits and owners are planted directly, as a Schedule C computation would publish them, so
    // no Schedule C is computed here.
    copyResult(KindC, C_NetProfit, 1) = 100000;
    copyOwner(KindC, 1) = '1';
    copyResult(KindC, C_NetProfit, 2) = 8000;
    copyOwner(KindC, 2) = ' ';  // blank: the spouse's
    set(Kind1040, 63, 50000);
    set(Kind1040, 64, 50000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 40), 108000);
    EXPECT_FLOAT_EQ(get(Kind1040, 55), 100000);
    EXPECT_FLOAT_EQ(get(Kind1040, 56), 8000);
    EXPECT_FLOAT_EQ(get(Kind1040, 63), 25000);  // a quarter of the earnings
    // A quarter of 8000. The limits are worked out separately for each person, so the taxpayer's
    // larger earnings do not help the spouse.
    EXPECT_FLOAT_EQ(get(Kind1040, 64), 2000);
    EXPECT_FLOAT_EQ(get(Kind1040, 65), 27000);
}

TEST_F(Form1040, KeoghLimitedTo30000) {
    attach(KindC, 0, 40);
    // A quarter of 200000 is 50000, above the typed 40000, so neither of these decides the result
    // and the fixed ceiling of 30000 shows.
    copyResult(KindC, C_NetProfit, 1) = 200000;
    copyOwner(KindC, 1) = '1';
    set(Kind1040, 63, 40000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 63), 30000);
}

// A Form 2106 copy feeds two places. Excess reimbursements are income (300 + 50 = 350) and raise
// the owner's compensation, giving 20300 and 10050. Deductible expenses are an adjustment: 700 +
// 400 = 1100.
TEST_F(Form1040, EmployeeBusinessExpensesFromForm2106Copies) {
    attach(Kind2106, 0, 59);
    attach(Kind2106, 0, 59);
    copyResult(Kind2106, F2106_Deductible, 1) = 700;
    copyResult(Kind2106, F2106_ExcessReimbursements, 1) = 300;
    copyOwner(Kind2106, 1) = '1';
    copyResult(Kind2106, F2106_Deductible, 2) = 400;
    copyResult(Kind2106, F2106_ExcessReimbursements, 2) = 50;
    copyOwner(Kind2106, 2) = '2';
    set(Kind1040, 30, 20000);
    set(Kind1040, 31, 10000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 32), 350);
    EXPECT_FLOAT_EQ(get(Kind1040, 33), 30350);
    EXPECT_FLOAT_EQ(get(Kind1040, 55), 20300);
    EXPECT_FLOAT_EQ(get(Kind1040, 56), 10050);
    EXPECT_FLOAT_EQ(get(Kind1040, 59), 1100);
    EXPECT_FLOAT_EQ(get(Kind1040, 70), 1100);
}

TEST_F(Form1040, AdjustedGrossIncomeNeverBelowZero) {
    set(Kind1040, 30, 1000);
    set(Kind1040, 58, 5000);
    computeForm1040();
    // 1000 - 5000 would be negative, so the result stops at 0. R:13 must show the limited amount
    // too, not -4000.
    EXPECT_FLOAT_EQ(get(Kind1040, 71), 0);
    EXPECT_FLOAT_EQ(get(KindR, 13), 0);
}

TEST_F(Form1040, ContributionsOfANonItemizer) {
    set(Kind1040, 30, 20000);
    set(Kind1040, 73, 100);
    set(Kind1040, 74, 60);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 75), 160);
    // Half of 100 + 60 is deductible, which leaves 20000 - 80 = 19920.
    EXPECT_FLOAT_EQ(get(Kind1040, 76), 80);
    EXPECT_FLOAT_EQ(get(Kind1040, 77), 19920);
    set(Kind1040, 72, 500);  // itemized deductions typed: no contributions deduction
    computeForm1040();
    for (int n : {73, 74, 75, 76}) EXPECT_FLOAT_EQ(get(Kind1040, n), 0) << n;
    EXPECT_FLOAT_EQ(get(Kind1040, 77), 19500);
}

TEST_F(Form1040, ScheduleAReplacesTheDeductionLines) {
    attach(KindA, 0, 72);
    set(Kind1040, 30, 30000);
    set(Kind1040, 73, 100);
    set(KindA, 13, 5000);  // home mortgage interest
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 72), 5000 - 2390);
    // The attached Schedule A makes this an itemized return, so the typed 100 must go, just as
    // with itemized deductions typed by hand.
    EXPECT_FLOAT_EQ(get(Kind1040, 73), 0);
    EXPECT_FLOAT_EQ(get(Kind1040, 77), 30000 - 2610);
}

TEST_F(Form1040, TaxLineByTheTableLimit) {
    struct Case {
        double taxable;
        int line;
    } cases[] = {{50000, 80}, {50000.01, 81}};
    for (const Case& c : cases) {
        SetUp();
        set(Kind1040, 30, c.taxable + 1040);
        computeForm1040();
        // The rest of the case means nothing if the taxable income is off, so a mismatch stops the
        // test here.
        ASSERT_FLOAT_EQ(get(Kind1040, 79), static_cast<float>(c.taxable));
        const int other = c.line == 80 ? 81 : 80;
        EXPECT_FLOAT_EQ(get(Kind1040, c.line), taxOnIncome(get(Kind1040, 79), '1')) << c.taxable;
        EXPECT_FLOAT_EQ(get(Kind1040, other), 0) << c.taxable;
        EXPECT_FLOAT_EQ(get(Kind1040, 83), get(Kind1040, c.line)) << c.taxable;
    }
}

TEST_F(Form1040, IncomeAveragingReplacesOnlyASmallerTax) {
    attach(KindG, 0, 82);
    set(Kind1040, 30, 41040);  // taxable income 40000, regular tax 9537
    for (int n : {0, 1, 2}) set(KindG, n, 30000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 82), 0);  // nothing above the base: not averaged
    EXPECT_FLOAT_EQ(get(Kind1040, 83), 9537);
    for (int n : {0, 1, 2}) set(KindG, n, 15000);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 82), 8532);
    EXPECT_FLOAT_EQ(get(Kind1040, 83), 8532);
}

TEST_F(Form1040, CreditsAndTheFirstPositiveAlternativeCredit) {
    set(Kind1040, 30, 41040);
    set(Kind1040, 92, 37);
    set(Kind1040, 95, 100);
    set(Kind1040, 96, 0);
    set(Kind1040, 97, 300);
    set(Kind1040, 98, 500);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 93), 37);
    EXPECT_FLOAT_EQ(get(Kind1040, 94), 9500);
    EXPECT_FLOAT_EQ(get(Kind1040, 100), 300);
    EXPECT_FLOAT_EQ(get(Kind1040, 101), 400);
    EXPECT_FLOAT_EQ(get(Kind1040, 102), 9100);
    set(Kind1040, 95, 20000);
    computeForm1040();
    // Credits of more than 20000 against 9500 of tax bring the line to 0, not below it.
    EXPECT_FLOAT_EQ(get(Kind1040, 102), 0);
}

TEST_F(Form1040, SelfEmploymentTaxKeptWithoutScheduleSE) {
    set(Kind1040, 103, 321);
    set(Kind1040, 104, 10);
    set(Kind1040, 105, 1);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 103), 321);
    // The typed lines are kept and added up: 321 + 10 + 1.
    EXPECT_FLOAT_EQ(get(Kind1040, 108), 332);
}

TEST_F(Form1040, SelfEmploymentTaxRecomputedFromScheduleSE) {
    set(Kind1040, 103, 321);
    attach(KindSE, 0, 103);
    setChr(KindSE, 0, '1');
    computeForm1040();
    // With a Schedule SE attached, its result replaces the typed 321. There are no business
    // earnings here, so that result is 0.
    EXPECT_FLOAT_EQ(get(Kind1040, 103), 0);
    // Schedule SE is computed along the way, so the Form 1040 has to be made current again before
    // returning.
    EXPECT_EQ(CurrentKind, Kind1040);
}

TEST_F(Form1040, OverpaymentAppliedToNextYearIsLimited) {
    set(Kind1040, 110, 500);  // estimated payments, no tax
    set(Kind1040, 119, 800);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 117), 500);
    // The amount to apply is cut to the overpayment, 800 to 500, which leaves no refund. With 200
    // applied, 300 is refunded.
    EXPECT_FLOAT_EQ(get(Kind1040, 119), 500);
    EXPECT_FLOAT_EQ(get(Kind1040, 118), 0);
    set(Kind1040, 119, 200);
    computeForm1040();
    EXPECT_FLOAT_EQ(get(Kind1040, 118), 300);
}

TEST_F(Form1040, BalanceDue) {
    set(Kind1040, 30, 20000);
    set(Kind1040, 109, 2000);
    computeForm1040();
    // Refund and balance exclude each other: 2858 - 2000 = 858 is owed, so the overpayment line
    // must be 0 and not -858.
    EXPECT_FLOAT_EQ(get(Kind1040, 117), 0);
    EXPECT_FLOAT_EQ(get(Kind1040, 120), 858);
}

// If the maximum were held in single precision, it would equal the amount entered exactly and the
// excess would be 0. The pair of bounds below fixes the comparison in double precision without
// naming the tiny remainder.
TEST_F(Form1040, SocialSecurityMaximumIsHeldAsTheDoubleGiven) {
    w2('1', 20000, 2791.8f, 0);
    computeForm1040();
    // The single nearest 2791.80 lies above the constant, so a hair of excess remains.
    EXPECT_GT(get(Kind1040, 113), 0);
    EXPECT_LT(get(Kind1040, 113), 0.001);
}

}  // namespace
