// Schedules A and B: the medical floor, state and local tax from the W-2 worksheets, the
// zero bracket amount taken off the itemized deductions, and dividends net of distributions.
#include "ComputeFixture.h"
#include "calc/TaxRates.h"
#include "screens/lines/1040.h"
#include "screens/lines/A.h"
#include "screens/lines/B.h"
#include "screens/lines/D.h"

namespace {

// Types amounts on Schedules A and B, computes one schedule and checks its own lines together with
// those it carries to Form 1040 and Schedule D. Schedule A also reads lines from outside itself:
// the adjusted gross income, the local tax results of the W-2 worksheets and the zero bracket
// amount kept with the open return.
class ScheduleAB : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        // Set here and not in the tests, so that the loops which call SetUp() again for each case
        // get the same 2390 back.
        openReturn().computed.zeroBracketAmount = 2390;
    }
    void w2LocalTax(double amount) {
        const int i = attach(KindWS1, 0, f1040::WagesYou);
        // The result is written directly, without computing the worksheet, because Schedule A
        // reads only the published amount. The array goes by copy number, so the number is taken
        // from the record of the new instance.
        copyResult(KindWS1, WS1_LocalTax, openReturn().table.rec[i].copy) = static_cast<float>(amount);
    }
};

TEST_F(ScheduleAB, ItemizedDeductionsAboveTheZeroBracket) {
    set(f1040::AdjustedGrossIncome, 30000);
    set(sch_a::Medicines, 1000);
    set(sch_a::OtherMedical, 2000);  // medical 3000, floor 1500
    set(sch_a::RealEstateTaxes, 400);
    set(sch_a::OtherTaxes, 100);
    set(sch_a::MortgageInterestInstitutions, 3000);
    set(sch_a::OtherInterest, 500);
    set(sch_a::CashContributions, 250);
    set(sch_a::ContributionCarryover, 250);
    set(sch_a::CasualtyLoss, 75);
    set(sch_a::UnionDues, 10);
    set(sch_a::OtherMiscellaneous, 15);
    computeScheduleA();
    EXPECT_AMT(sch_a::TotalMedical, 3000);
    // The floor is 5% of the income: 30000 gives 1500, which leaves 1500 of the 3000 of medical
    // expenses.
    EXPECT_AMT(sch_a::MedicalFloor, 1500);
    EXPECT_AMT(sch_a::MedicalDeduction, 1500);
    EXPECT_AMT(sch_a::TotalTaxes, 500);
    EXPECT_AMT(sch_a::TotalInterest, 3500);
    EXPECT_AMT(sch_a::TotalContributions, 500);
    EXPECT_AMT(sch_a::TotalMiscellaneous, 25);
    // The sum is 1500 medical, 500 taxes, 3500 interest, 500 contributions, 75 casualty loss and
    // 25 miscellaneous. Form 1040 gets 6100 - 2390 = 3710.
    EXPECT_AMT(sch_a::TotalDeductions, 6100);
    EXPECT_AMT(sch_a::ZeroBracketAmount, 2390);
    EXPECT_AMT(f1040::ItemizedDeductions, 3710);
}

TEST_F(ScheduleAB, MedicalFloorAndZeroBracketEdges) {
    struct Case {
        const char* what;
        double agi, medical, otherTaxes;
        // With an income of 50000 the floor is 2500, but it is shown as 0 when there is nothing to
        // set it against. Taxes of 3000 less 2390 leave 610, and a total of 1000 gives 0, not a
        // negative deduction.
        double floor, medicalDeduction, itemized;
    } cases[] = {
        {"no medical expenses: no floor", 50000, 0, 3000, 0, 0, 610},
        {"medical expenses below the floor", 50000, 2000, 3000, 2500, 0, 610},
        {"total below the zero bracket amount", 10000, 0, 1000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        set(f1040::AdjustedGrossIncome, c.agi);
        set(sch_a::Medicines, c.medical);
        set(sch_a::RealEstateTaxes, c.otherTaxes);
        computeScheduleA();
        EXPECT_AMT(sch_a::MedicalFloor, c.floor) << c.what;
        EXPECT_AMT(sch_a::MedicalDeduction, c.medicalDeduction) << c.what;
        EXPECT_AMT(f1040::ItemizedDeductions, c.itemized) << c.what;
    }
}

TEST_F(ScheduleAB, StateAndLocalTaxFromEveryW2Worksheet) {
    set(sch_a::IncomeTaxes, 999);
    computeScheduleA();
    EXPECT_AMT(sch_a::IncomeTaxes, 999);  // no W-2 worksheet: the typed amount stays
    // Once worksheets are attached, their sum of 300 + 450.5 replaces the typed 999. The override
    // further down then wins over the same two worksheets.
    w2LocalTax(300);
    w2LocalTax(450.5);
    computeScheduleA();
    EXPECT_AMT(sch_a::IncomeTaxes, 750.5);
    EXPECT_AMT(sch_a::TotalTaxes, 750.5);
    override(sch_a::IncomeTaxes);
    set(sch_a::IncomeTaxes, 100);
    computeScheduleA();
    EXPECT_AMT(sch_a::IncomeTaxes, 100);
}

TEST_F(ScheduleAB, ScheduleBInterestAndDividends) {
    struct Case {
        const char* what;
        double gross, distributions;
        double dividends;
    } cases[] = {
        {"distributions taken off", 1000, 300, 700},
        {"distributions above the dividends", 200, 500, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        set(sch_b::SellerFinancedInterest, 120);
        set(sch_b::OtherInterest, 30.25);
        set(sch_b::DividendIncome, c.gross);
        set(sch_b::CapitalGainDistributions, c.distributions);
        // Distributions of 500 on dividends of 200 leave Form 1040 at 0, not -300, while the full
        // 500 still goes to Schedule D.
        computeScheduleB();
        EXPECT_AMT(f1040::InterestIncome, 150.25) << c.what;
        EXPECT_AMT(sch_b::NontaxableTotal, c.distributions) << c.what;
        EXPECT_AMT(f1040::Dividends, c.dividends) << c.what;
        EXPECT_AMT(sch_d::CapitalGainDistributions, c.distributions) << c.what;  // B:5 is D:21
    }
}

}  // namespace
