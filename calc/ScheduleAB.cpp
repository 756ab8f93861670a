// Schedules A (itemized deductions) and B (interest and dividends): totals of the user's
// entries, passed to the Form 1040 through the variables they share with it.
#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/A.h"
#include "screens/lines/B.h"

namespace A = sch_a;
namespace B = sch_b;

namespace {

// Medical and dental expenses count above 5% of adjusted gross income.
constexpr double MedicalFloorRate = 0.05;

}  // namespace

void computeScheduleA() {
    setAmt(A::TotalMedical, sumLines(A::Medicines, A::OtherMedical), Rule{"line 3 = the total of lines 1 through 2c", RuleForm::Sum});
    setAmt(A::MedicalFloor,
           amt(A::TotalMedical) == 0 ? 0 : MedicalFloorRate * amt(f1040::AdjustedGrossIncome),
           Rule{"line 4 = 5% of Form 1040 line 33 (the adjusted gross income), 0 without medical expenses"});
    setAmt(A::MedicalDeduction, positivePart(amt(A::TotalMedical) - amt(A::MedicalFloor)),
           Rule{"line 5 = line 3 - line 4, but not less than 0", RuleForm::DifferenceAtLeastZero});
    // State and local tax withheld on every W-2 worksheet of the return.
    if (returnHolds(KindWS1)) setGuarded(A::IncomeTaxes, sumChildCopies(KindWS1, A::Kind, 1, WS1_LocalTax));
    setAmt(A::TotalTaxes, sumLines(A::IncomeTaxes, A::OtherTaxes), Rule{"line 10 = the total of lines 6 through 9", RuleForm::Sum});
    setAmt(A::TotalInterest, sumLines(A::MortgageInterestInstitutions, A::OtherInterest),
           Rule{"line 14 = the total of lines 11a through 13", RuleForm::Sum});
    setAmt(A::TotalContributions, sumLines(A::CashContributions, A::ContributionCarryover),
           Rule{"line 18 = the total of lines 15a through 17", RuleForm::Sum});
    setAmt(A::TotalMiscellaneous, sumLines(A::UnionDues, A::OtherMiscellaneous),
           Rule{"line 23 = the total of lines 20 through 22", RuleForm::Sum});
    setAmt(A::TotalDeductions,
           amt(A::MedicalDeduction) + amt(A::TotalTaxes) + amt(A::TotalInterest) + amt(A::TotalContributions) +
               amt(A::CasualtyLoss) + amt(A::TotalMiscellaneous),
           Rule{"line 24 = lines 5, 10, 14, 18, 19 and 23 added", RuleForm::Sum});
    setAmt(A::ZeroBracketAmount, openReturn().computed.zeroBracketAmount,
           Rule{"the zero bracket amount of the return's filing status"});
    // Line 26 typed over is the user's figure, below 0 too: the form's special rule for a
    // dependent with unearned income adds the unused zero bracket amount to the income.
    setGuarded(A::ItemizedDeductions, positivePart(amt(A::TotalDeductions) - amt(A::ZeroBracketAmount)),
           Rule{"line 26 = line 24 - line 25, but not less than 0", RuleForm::DifferenceAtLeastZero});
}

void computeScheduleB() {
    setAmt(B::TotalInterest, amt(B::SellerFinancedInterest) + amt(B::OtherInterest),
           Rule{"line 3 = line 1 + line 2", RuleForm::Sum});
    setAmt(B::NontaxableTotal, sumLines(B::CapitalGainDistributions, B::OtherNontaxable),
           Rule{"line 8 = the total of lines 5 through 7", RuleForm::Sum});
    // Nontaxable amounts larger than the dividends, say 1,000 against 900, give 0 and not a
    // negative income.
    setAmt(B::TaxableDividends, positivePart(amt(B::DividendIncome) - amt(B::NontaxableTotal)),
           Rule{"line 9 = line 4 - line 8, but not less than 0", RuleForm::DifferenceAtLeastZero});
}
