// The Form 1040 computation: exemptions, wages from W-2 worksheets, dividend exclusion,
// taxable unemployment, the IRA limits, the tax lines, credits, withholding and the balance.
#include "ComputeFixture.h"
#include "calc/TaxRates.h"
#include "screens/lines/1040.h"
#include "screens/lines/A.h"
#include "screens/lines/R.h"
#include "screens/lines/SE.h"
#include "screens/lines/W.h"
#include "screens/lines/WS1.h"
#include "LineChecks.h"
#include "screens/Binding.h"

namespace {

// Types amounts into the Form 1040, or attaches supporting copies with results already published,
// then calls computeForm1040 directly and checks the lines it leaves. No recalculation driver
// runs, so a test must publish whatever the form takes from a worksheet, either through w2 or by
// writing copyResult and copyOwner. The computation reads and writes the same fields, so a second
// call starts from the amounts the first one left. Tests that loop over cases call SetUp
// themselves to begin each case from a fresh return.
class Form1040 : public ComputeFixture {
protected:
    // The zero bracket amount is reset as well, so that a value left by an earlier return cannot
    // reach the next one.
    void SetUp() override {
        ComputeFixture::SetUp();
        resetZeroBracketAmount();
    }
    static void status(char c) { setChr(f1040::FilingStatus, c); }
    // A W-2 worksheet copy attached to the wages line, with its published results.
    int w2(char owner, double wages, double fica, double withheld) {
        // attach returns the instance index, but results are kept by copy number, so the number is
        // looked up for computeW2Worksheet. That call must come after the fields are set, because
        // it publishes the amounts that computeForm1040 adds up.
        const int i = attach(KindWS1, 0, f1040::WagesYou);
        const int c = openReturn().table.rec[i].copy;
        setChr(ws1::Owner, owner);
        set(ws1::Wages, wages);
        set(ws1::FederalTaxWithheld, withheld);
        set(ws1::FicaWithheld, fica);
        computeW2Worksheet(c);
        return i;
    }
};

TEST_F(Form1040, SingleWageEarnerFromWagesToRefund) {
    set(f1040::WagesYou, 20000);
    set(f1040::TaxWithheld, 3000);
    computeForm1040();
    // The taxpayer's own box is always counted, and this one exemption gives the 1040 deduction
    // below.
    EXPECT_EQ(intVal(f1040::BoxesChecked), 1);
    EXPECT_AMT(f1040::TotalIncome, 20000);
    EXPECT_AMT(f1040::AdjustedGrossIncome, 20000);
    EXPECT_AMT(f1040::ExemptionDeduction, 1040);
    EXPECT_AMT(f1040::TaxableIncome, 18960);
    EXPECT_AMT(f1040::TaxTableTax, 2858);  // taxed as 18975
    EXPECT_AMT(f1040::ScheduleXYZTax, 0);
    EXPECT_AMT(f1040::TotalTax, 2858);
    // 3000 withheld less the tax of 2858 leaves 142, all of it refunded as nothing is applied to
    // next year.
    EXPECT_AMT(f1040::Overpaid, 142);
    EXPECT_AMT(f1040::Refund, 142);
    EXPECT_AMT(f1040::AmountOwed, 0);
    EXPECT_FLOAT_EQ(openReturn().computed.zeroBracketAmount, 2390);
}

TEST_F(Form1040, ExemptionsCountBoxesDependentsAndOtherDependentWorksheets) {
    setChr(f1040::YouOver65, 'Y');
    setChr(f1040::YouBlind, 'N');
    setChr(f1040::ExemptSpouse, 'Y');
    setInt(f1040::ChildrenLivingWithYou, 2);
    setInt(f1040::ChildrenNotLivingWithYou, 1);
    setInt(f1040::OtherDependents, 7);  // replaced by the number of WS2 copies
    attach(KindWS2, 0, f1040::OtherDependents);
    attach(KindWS2, 0, f1040::OtherDependents);
    computeForm1040();
    // The taxpayer, the age box and the spouse make 3; the blindness box holds 'N' and does not
    // count.
    EXPECT_EQ(intVal(f1040::BoxesChecked), 3);
    EXPECT_EQ(intVal(f1040::OtherDependents), 2);
    // 3 boxes + 2 children at home + 1 elsewhere + 2 worksheets = 8, and 8 x 1040 = 8320.
    EXPECT_EQ(intVal(f1040::TotalExemptions), 8);
    EXPECT_AMT(f1040::ExemptionDeduction, 8320);
}

TEST_F(Form1040, WagesStayTypedUntilAW2WorksheetExists) {
    set(f1040::WagesYou, 1234);
    set(f1040::WagesSpouse, 567);
    computeForm1040();
    EXPECT_AMT(f1040::WagesYou, 1234);
    EXPECT_AMT(f1040::WagesSpouse, 567);
    w2('1', 10000, 0, 0);
    computeForm1040();
    EXPECT_AMT(f1040::WagesYou, 10000);
    // One worksheet is enough to take over both wage lines: the spouse has none, so the typed 567
    // becomes 0.
    EXPECT_AMT(f1040::WagesSpouse, 0);
    EXPECT_AMT(sch_w::WagesYou, 10000);  // the same variable as 1040:30
}

TEST_F(Form1040, ExcessSocialSecurityTaxPerPerson) {
    struct Case {
        const char* what;
        char secondOwner;
        double excess;
    } cases[] = {{"both W-2s the taxpayer's", '1', 1208.20}, {"one each", '2', 0}};
    for (const Case& c : cases) {
        // Worksheets attached in the first case would otherwise be added to those of the second.
        SetUp();
        w2('1', 20000, 2000, 1500);
        w2(c.secondOwner, 20000, 2000, 1000);
        computeForm1040();
        // The maximum of 2791.80 applies to each person. One owner with 2000 + 2000 has 4000 -
        // 2791.80 = 1208.20 too much; two owners with 2000 each have none.
        EXPECT_NEAR(amt(f1040::ExcessFica), c.excess, 0.001) << c.what;
        EXPECT_AMT(f1040::TaxWithheld, 2500) << c.what;
    }
}

TEST_F(Form1040, OverriddenWithholdingKeepsTheUsersAmount) {
    w2('1', 20000, 3000, 1500);
    // The override protects this one line. The social security excess still comes from the
    // worksheet: 3000 - 2791.80 = 208.20.
    override(f1040::TaxWithheld);
    set(f1040::TaxWithheld, 999);
    computeForm1040();
    EXPECT_AMT(f1040::TaxWithheld, 999);
    EXPECT_NEAR(amt(f1040::ExcessFica), 208.20, 0.001);
}

TEST_F(Form1040, DividendExclusion) {
    struct Case {
        const char* what;
        char status;
        double dividends;
        // The exclusion already on the line before the computation; it survives only where the
        // line is overridden.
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
        set(f1040::Dividends, c.dividends);
        set(f1040::DividendExclusion, c.before);
        // An override replaces the 100 or 200 maximum but not the cap at the dividends received,
        // so 300 against dividends of 120 becomes 120.
        if (c.overridden) override(f1040::DividendExclusion);
        computeForm1040();
        EXPECT_AMT(f1040::DividendExclusion, c.exclusion) << c.what;
        EXPECT_AMT(f1040::NetDividends, c.dividends - c.exclusion) << c.what;
    }
}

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
        set(f1040::WagesYou, 14000);
        set(f1040::UnemploymentTotal, 3000);
        computeForm1040();
        EXPECT_AMT(f1040::UnemploymentTaxable, c.taxable) << c.status;
        EXPECT_AMT(f1040::TotalIncome, 14000 + c.taxable) << c.status;
    }
}

// The unemployment step reads the adjustments left by the previous computation.
TEST_F(Form1040, TaxableUnemploymentUsesThePreviousPassAdjustments) {
    set(f1040::WagesYou, 14000);
    set(f1040::UnemploymentTotal, 3000);
    set(f1040::KeoghYou, 1000);  // a Keogh deduction without business income: cut to 0 later
    // The Keogh amount of 1000 is still on its line when unemployment is worked out: (14000 - 1000
    // - 12000) / 2 = 500. The same call cuts the deduction to 0 only afterwards.
    computeForm1040();
    EXPECT_AMT(f1040::UnemploymentTaxable, 500);
    EXPECT_AMT(f1040::KeoghYou, 0);
    // The second call finds the Keogh line at 0, so the result rises to (14000 - 12000) / 2 =
    // 1000. Moving the unemployment step after the adjustments would change the first result.
    computeForm1040();
    EXPECT_AMT(f1040::UnemploymentTaxable, 1000);
}

TEST_F(Form1040, OverriddenUnemploymentStillLimitedToBenefits) {
    override(f1040::UnemploymentTaxable);
    set(f1040::UnemploymentTaxable, 5000);
    set(f1040::UnemploymentTotal, 3000);
    computeForm1040();
    // The override keeps the line from being calculated, but the typed 5000 is still cut to the
    // 3000 received.
    EXPECT_AMT(f1040::UnemploymentTaxable, 3000);
}

TEST_F(Form1040, PensionsAndSocialSecurityNeverExceedWhatWasReceived) {
    set(f1040::OtherPensionsTotal, 1000);
    set(f1040::OtherPensionsTaxable, 1500);
    set(f1040::SocialSecurityTotal, 800);
    set(f1040::SocialSecurityTaxable, 900);
    computeForm1040();
    EXPECT_AMT(f1040::OtherPensionsTaxable, 1000);
    EXPECT_AMT(f1040::SocialSecurityTaxable, 800);
    set(f1040::OtherPensionsTotal, -200);
    set(f1040::OtherPensionsTaxable, -500);
    computeForm1040();
    // With a negative total the taxable line ends at that total. A plain minimum of -500 and -200
    // would have left -500.
    EXPECT_AMT(f1040::OtherPensionsTaxable, -200);
}

TEST_F(Form1040, IraDeductions) {
    struct Case {
        const char* what;
        double wagesYou, wagesSpouse, iraYou, iraSpouse;
        // What is left of the typed amounts. A spouse without compensation gets 2250 less the
        // taxpayer's deduction, so 2250 - 2000 = 250, and at most 2000 even when the taxpayer
        // deducts nothing.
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
        status('2');
        set(f1040::WagesYou, c.wagesYou);
        set(f1040::WagesSpouse, c.wagesSpouse);
        set(f1040::IraYou, c.iraYou);
        set(f1040::IraSpouse, c.iraSpouse);
        computeForm1040();
        EXPECT_AMT(f1040::IraYou, c.deductYou) << c.what;
        EXPECT_AMT(f1040::IraSpouse, c.deductSpouse) << c.what;
        EXPECT_AMT(f1040::IraTotal, c.deductYou + c.deductSpouse) << c.what;
    }
}

TEST_F(Form1040, OverriddenIraDeductionIsNotLimited) {
    set(f1040::WagesYou, 1000);
    override(f1040::IraYou);
    set(f1040::IraYou, 5000);
    computeForm1040();
    // Neither the compensation of 1000 nor the 2000 maximum touches an overridden line.
    EXPECT_AMT(f1040::IraYou, 5000);
}

TEST_F(Form1040, BusinessIncomeByOwnerFeedsCompensationAndKeogh) {
    attach(KindC, 0, f1040::BusinessIncome);
    attach(KindC, 0, f1040::BusinessIncome);
    // Results and owners are written straight into the copies' published values, since no Schedule
    // C is computed in this test.
    copyResult(KindC, C_NetProfit, 1) = 100000;
    copyOwner(KindC, 1) = '1';
    copyResult(KindC, C_NetProfit, 2) = 8000;
    copyOwner(KindC, 2) = ' ';  // blank: the spouse's
    set(f1040::KeoghYou, 50000);
    set(f1040::KeoghSpouse, 50000);
    computeForm1040();
    EXPECT_AMT(f1040::BusinessIncome, 108000);
    // Each owner's profit becomes that person's compensation, and a quarter of it limits the Keogh
    // deduction: 25000 of 100000 and 2000 of 8000.
    EXPECT_AMT(f1040::CompensationYou, 100000);
    EXPECT_AMT(f1040::CompensationSpouse, 8000);
    EXPECT_AMT(f1040::KeoghYou, 25000);  // a quarter of the earnings
    EXPECT_AMT(f1040::KeoghSpouse, 2000);
    EXPECT_AMT(f1040::KeoghTotal, 27000);
}

TEST_F(Form1040, KeoghLimitedTo30000) {
    attach(KindC, 0, f1040::BusinessIncome);
    copyResult(KindC, C_NetProfit, 1) = 200000;
    copyOwner(KindC, 1) = '1';
    set(f1040::KeoghYou, 40000);
    computeForm1040();
    // A quarter of 200000 is 50000, so here the fixed maximum of 30000 is the limit that cuts the
    // typed 40000.
    EXPECT_AMT(f1040::KeoghYou, 30000);
}

TEST_F(Form1040, EmployeeBusinessExpensesFromForm2106Copies) {
    attach(Kind2106, 0, f1040::EmployeeBusinessExpenses);
    attach(Kind2106, 0, f1040::EmployeeBusinessExpenses);
    copyResult(Kind2106, F2106_Deductible, 1) = 700;
    copyResult(Kind2106, F2106_ExcessReimbursements, 1) = 300;
    copyOwner(Kind2106, 1) = '1';
    copyResult(Kind2106, F2106_Deductible, 2) = 400;
    copyResult(Kind2106, F2106_ExcessReimbursements, 2) = 50;
    copyOwner(Kind2106, 2) = '2';
    set(f1040::WagesYou, 20000);
    set(f1040::WagesSpouse, 10000);
    computeForm1040();
    EXPECT_AMT(f1040::ExcessReimbursements, 350);
    // The reimbursements of 300 + 50 count as wages: 20000 + 10000 + 350 = 30350. Each owner's
    // share also raises that person's compensation.
    EXPECT_AMT(f1040::TotalWages, 30350);
    EXPECT_AMT(f1040::CompensationYou, 20300);
    EXPECT_AMT(f1040::CompensationSpouse, 10050);
    // The deductible parts, 700 + 400, go to the adjustments and are not set off against the
    // reimbursements.
    EXPECT_AMT(f1040::EmployeeBusinessExpenses, 1100);
    EXPECT_AMT(f1040::TotalAdjustments, 1100);
}

TEST_F(Form1040, AdjustedGrossIncomeNeverBelowZero) {
    set(f1040::WagesYou, 1000);
    set(f1040::MovingExpense, 5000);
    computeForm1040();
    // 1000 - 5000 would be -4000; the line stops at 0, and Schedule R shows the same amount.
    EXPECT_AMT(f1040::AdjustedGrossIncome, 0);
    EXPECT_AMT(sch_r::AdjustedGrossIncome, 0);
}

TEST_F(Form1040, ContributionsOfANonItemizer) {
    set(f1040::WagesYou, 20000);
    set(f1040::CashGifts, 100);
    set(f1040::NonCashGifts, 60);
    computeForm1040();
    EXPECT_AMT(f1040::TotalContributions, 160);
    // Half of the 160 given is allowed, so 20000 - 80 = 19920 remains.
    EXPECT_AMT(f1040::AllowableContributions, 80);
    EXPECT_AMT(f1040::IncomeLessDeductions, 19920);
    set(f1040::ItemizedDeductions, 500);  // itemized deductions typed: no contributions deduction
    computeForm1040();
    // Typing itemized deductions clears these fields, so the gifts have to be typed again if the
    // itemized amount is later removed.
    for (int n : {73, 74, 75, 76}) EXPECT_FLOAT_EQ(get(Kind1040, n), 0) << n;
    EXPECT_AMT(f1040::IncomeLessDeductions, 19500);
}

TEST_F(Form1040, ScheduleAReplacesTheDeductionLines) {
    attach(KindA, 0, f1040::ItemizedDeductions);
    set(f1040::WagesYou, 30000);
    set(f1040::CashGifts, 100);
    set(sch_a::MortgageInterestInstitutions, 5000);  // home mortgage interest
    computeForm1040();
    // Only the part above the zero bracket amount is carried: 5000 - 2390 = 2610. The gift typed
    // on the Form 1040 is cleared at the same time.
    EXPECT_AMT(f1040::ItemizedDeductions, 5000 - 2390);
    EXPECT_AMT(f1040::CashGifts, 0);
    EXPECT_AMT(f1040::IncomeLessDeductions, 30000 - 2610);
}

// Schedule A line 26 typed over the calculation is the user's figure, a negative one too (the
// form's special rule for a dependent with unearned income): line 34a carries it and lines 35
// and 37 grow by it. Back in calculated mode the line is line 24 less line 25 again.
TEST_F(Form1040, OverriddenScheduleALine26CarriesBelowZeroToTaxableIncome) {
    attach(KindA, 0, f1040::ItemizedDeductions);
    set(f1040::InterestIncome, 3000);
    set(sch_a::RealEstateTaxes, 500);
    // The override has to be on before the computation, or the -1890 would be replaced by the
    // calculated line.
    override(sch_a::ItemizedDeductions);
    set(sch_a::ItemizedDeductions, -1890);
    computeForm1040();
    EXPECT_AMT(sch_a::TotalDeductions, 500);
    EXPECT_AMT(sch_a::ItemizedDeductions, -1890);
    EXPECT_AMT(f1040::ItemizedDeductions, -1890);
    EXPECT_AMT(f1040::IncomeLessDeductions, 3000 + 1890);
    EXPECT_AMT(f1040::TaxableIncome, 3000 + 1890 - 1040);
    EXPECT_AMT(f1040::Tax, 167);  // the table's row 3,850 to 3,900: 126.50 + 12% of 3,875 - 3,540
    // Setting the flag to 'N' returns the line to calculated mode. The 500 of taxes is below the
    // zero bracket amount of 2390, so the result is 0 and not a negative figure.
    overrideOf(FormFields[KindA][sch_a::ItemizedDeductions.field]) = 'N';
    computeForm1040();
    EXPECT_AMT(f1040::ItemizedDeductions, 0);
    EXPECT_AMT(f1040::TaxableIncome, 3000 - 1040);
}

TEST_F(Form1040, TaxLineByTheTableLimit) {
    struct Case {
        double taxable;
        int line;
    } cases[] = {{50000, 80}, {50000.01, 81}};
    // Wages are the wanted taxable income plus 1040, which the single exemption takes off again.
    // Exactly 50000 still uses the table in field 80; one cent more moves the tax to field 81.
    for (const Case& c : cases) {
        SetUp();
        set(f1040::WagesYou, c.taxable + 1040);
        computeForm1040();
        // Amounts are held as floats, so the expected value is narrowed too. If this fails the
        // test stops, since the line checks below would then be about another income.
        ASSERT_AMT(f1040::TaxableIncome, static_cast<float>(c.taxable));
        const int other = c.line == 80 ? 81 : 80;
        EXPECT_FLOAT_EQ(get(Kind1040, c.line), taxOnIncome(amt(f1040::TaxableIncome), '1')) << c.taxable;
        EXPECT_FLOAT_EQ(get(Kind1040, other), 0) << c.taxable;
        EXPECT_AMT(f1040::Tax, get(Kind1040, c.line)) << c.taxable;
    }
}

TEST_F(Form1040, IncomeAveragingReplacesOnlyASmallerTax) {
    attach(KindG, 0, f1040::ScheduleGTax);
    set(f1040::WagesYou, 41040);  // taxable income 40000, regular tax 9537
    // Fields 0 to 2 of Schedule G are the base incomes. With 30000 in each averaging does not
    // apply; with 15000 it gives 8532, which replaces the regular 9537 because it is smaller.
    for (int n : {0, 1, 2}) set(KindG, n, 30000);
    computeForm1040();
    EXPECT_AMT(f1040::ScheduleGTax, 0);  // nothing above the base: not averaged
    EXPECT_AMT(f1040::Tax, 9537);
    for (int n : {0, 1, 2}) set(KindG, n, 15000);
    computeForm1040();
    EXPECT_AMT(f1040::ScheduleGTax, 8532);
    EXPECT_AMT(f1040::Tax, 8532);
}

TEST_F(Form1040, CreditsAndTheFirstPositiveAlternativeCredit) {
    set(f1040::WagesYou, 41040);
    set(f1040::PoliticalCredit, 37);
    set(f1040::ForeignTaxCredit, 100);
    set(f1040::Form3800Credit, 0);
    set(f1040::Form3468Credit, 300);
    set(f1040::Form5884Credit, 500);
    computeForm1040();
    EXPECT_AMT(f1040::TotalCredits, 37);
    EXPECT_AMT(f1040::TaxLessCredits, 9500);
    // The three forms are not added together: 3800 holds 0, so the first positive one, the 300 of
    // 3468, is taken and the 500 of 5884 is ignored.
    EXPECT_AMT(f1040::BusinessCredit, 300);
    EXPECT_AMT(f1040::OtherCredits, 400);
    // 9537 - 37 = 9500, less 100 foreign tax credit and 300 business credit, leaves 9100. Credits
    // larger than the tax bring it to 0, never below.
    EXPECT_AMT(f1040::TaxLessAllCredits, 9100);
    set(f1040::ForeignTaxCredit, 20000);
    computeForm1040();
    EXPECT_AMT(f1040::TaxLessAllCredits, 0);
}

TEST_F(Form1040, SelfEmploymentTaxKeptWithoutScheduleSE) {
    set(f1040::SelfEmploymentTax, 321);
    set(f1040::MinimumTax, 10);
    set(f1040::InvestmentCreditRecapture, 1);
    computeForm1040();
    // With no Schedule SE attached the typed 321 stands, and 321 + 10 + 1 = 332 is the total tax.
    EXPECT_AMT(f1040::SelfEmploymentTax, 321);
    EXPECT_AMT(f1040::TotalTax, 332);
}

TEST_F(Form1040, SelfEmploymentTaxRecomputedFromScheduleSE) {
    set(f1040::SelfEmploymentTax, 321);
    attach(KindSE, 0, f1040::SelfEmploymentTax);
    setChr(sch_se::Owner, '1');
    // Reading Schedule SE must not change the form on the screen, so another kind is selected
    // before the call and checked after it.
    selectForm(KindA);
    computeForm1040();
    // An attached Schedule SE takes over the line even when it has no profit, so the typed 321
    // gives way to 0.
    EXPECT_AMT(f1040::SelfEmploymentTax, 0);
    EXPECT_EQ(CurrentKind, KindA);
}

TEST_F(Form1040, OverpaymentAppliedToNextYearIsLimited) {
    set(f1040::EstimatedPayments, 500);  // estimated payments, no tax
    set(f1040::AppliedToEstimatedTax, 800);
    computeForm1040();
    EXPECT_AMT(f1040::Overpaid, 500);
    // The 800 asked for is cut to the 500 overpaid and written back to the line, leaving no
    // refund. With 200 applied, 300 is refunded.
    EXPECT_AMT(f1040::AppliedToEstimatedTax, 500);
    EXPECT_AMT(f1040::Refund, 0);
    set(f1040::AppliedToEstimatedTax, 200);
    computeForm1040();
    EXPECT_AMT(f1040::Refund, 300);
}

TEST_F(Form1040, BalanceDue) {
    set(f1040::WagesYou, 20000);
    set(f1040::TaxWithheld, 2000);
    computeForm1040();
    EXPECT_AMT(f1040::Overpaid, 0);
    // The tax of 2858 less 2000 withheld is 858; overpaid and owed are two sides of one balance,
    // so the other line is 0.
    EXPECT_AMT(f1040::AmountOwed, 858);
}

TEST_F(Form1040, SocialSecurityMaximumIsHeldAsTheDoubleGiven) {
    w2('1', 20000, 2791.8f, 0);
    computeForm1040();
    // The single nearest 2791.80 lies above the constant, so a hair of excess remains.
    EXPECT_GT(amt(f1040::ExcessFica), 0);
    EXPECT_LT(amt(f1040::ExcessFica), 0.001);
}

}  // namespace
