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
    setAmt(A::TotalMedical, sumLines(A::Medicines, A::OtherMedical));
    setAmt(A::MedicalFloor,
           amt(A::TotalMedical) == 0 ? 0 : MedicalFloorRate * amt(f1040::AdjustedGrossIncome));
    setAmt(A::MedicalDeduction, positivePart(amt(A::TotalMedical) - amt(A::MedicalFloor)));
    // State and local tax withheld on every W-2 worksheet of the return.
    if (returnHolds(KindWS1)) setGuarded(A::IncomeTaxes, sumChildCopies(KindWS1, A::Kind, 1, WS1_LocalTax));
    setAmt(A::TotalTaxes, sumLines(A::IncomeTaxes, A::OtherTaxes));
    setAmt(A::TotalInterest, sumLines(A::MortgageInterestInstitutions, A::OtherInterest));
    setAmt(A::TotalContributions, sumLines(A::CashContributions, A::ContributionCarryover));
    setAmt(A::TotalMiscellaneous, sumLines(A::UnionDues, A::OtherMiscellaneous));
    setAmt(A::TotalDeductions, amt(A::MedicalDeduction) + amt(A::TotalTaxes) + amt(A::TotalInterest) +
                                   amt(A::TotalContributions) + amt(A::CasualtyLoss) + amt(A::TotalMiscellaneous));
    setAmt(A::ZeroBracketAmount, ZeroBracketAmount);
    setAmt(A::ItemizedDeductions, positivePart(amt(A::TotalDeductions) - amt(A::ZeroBracketAmount)));
}

void computeScheduleB() {
    setAmt(B::TotalInterest, amt(B::SellerFinancedInterest) + amt(B::OtherInterest));
    setAmt(B::NontaxableTotal, sumLines(B::CapitalGainDistributions, B::OtherNontaxable));
    setAmt(B::TaxableDividends, positivePart(amt(B::DividendIncome) - amt(B::NontaxableTotal)));
}
