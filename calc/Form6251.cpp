// Form 6251 (alternative minimum tax): income with the alternative deductions and the
// preference items, less the exemption for the filing status, at 20% over the regular tax.
#include <initializer_list>

#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/6251.h"
#include "screens/lines/A.h"
#include "screens/lines/D.h"

namespace F = f1040;
namespace M = f6251;
namespace A = sch_a;
namespace D = sch_d;

namespace {

constexpr double MedicalFloorRate = 0.05;
constexpr double MinimumTaxRate = 0.2;

// The exemption by filing status; any other code gets the last amount.
struct MinimumTaxExemption {
    char status;
    double amount;
};
constexpr MinimumTaxExemption Exemptions[] = {
    {'1', 30000}, {'2', 40000}, {'3', 20000}, {'4', 30000}, {'5', 40000},
};
constexpr double OtherExemption = 20000;

double exemptionFor(char status) {
    for (const MinimumTaxExemption& e : Exemptions)
        if (e.status == status) return e.amount;
    return OtherExemption;
}

}  // namespace

void computeForm6251() {
    setGuarded(M::MedicalExpenses, amt(A::TotalMedical));
    setAmt(M::MedicalFloor, amt(F::AdjustedGrossIncome) * MedicalFloorRate);
    setAmt(M::MedicalAllowed, positivePart(amt(M::MedicalExpenses) - amt(M::MedicalFloor)));
    setGuarded(M::Contributions, amt(A::TotalContributions));
    setGuarded(M::CasualtyLosses, amt(A::CasualtyLoss));
    setGuarded(M::HomeInterest, amt(A::MortgageInterestInstitutions) + amt(A::MortgageInterestIndividuals));
    setGuarded(M::OtherInterest, amt(A::CreditCardInterest) + amt(A::OtherInterest));
    setGuarded(M::NetInvestmentIncome, positivePart(amt(F::InterestIncome) + amt(F::Dividends) +
                                       amt(F::Rents)));
    setAmt(M::InterestAllowed, positivePart(amt(M::OtherInterest) - amt(M::NetInvestmentIncome)));
    double deductions = 0;
    for (Amount l : {M::MedicalAllowed, M::Contributions, M::CasualtyLosses, M::HomeInterest,
            M::InterestAllowed,
                     M::EstateTax, M::OtherDeductions, M::NetOperatingLoss})
        deductions += amt(l);
    setAmt(M::TotalDeductions, deductions);
    setAmt(M::IncomeLessDeductions, positivePart(amt(F::AdjustedGrossIncome) - amt(M::TotalDeductions)));
    setAmt(M::DividendExclusion, amt(F::DividendExclusion));
    setGuarded(M::CapitalGainDeduction, amt(D::CapitalGainDeduction));
    setAmt(M::TotalPreferences, sumLines(M::DividendExclusion, M::IntangibleDrillingCosts));
    setAmt(M::MinimumTaxableIncome, amt(M::IncomeLessDeductions) + amt(M::TotalPreferences));
    setGuarded(M::Exemption, exemptionFor(chr(F::FilingStatus)));
    setAmt(M::IncomeLessExemption, positivePart(amt(M::MinimumTaxableIncome) - amt(M::Exemption)));
    setAmt(M::TentativeMinimumTax, amt(M::IncomeLessExemption) * MinimumTaxRate);
    setGuarded(M::RegularTax, amt(F::TaxLessAllCredits));
    setAmt(M::TaxOverRegular, positivePart(amt(M::TentativeMinimumTax) - amt(M::RegularTax)));
    setGuarded(M::ForeignTaxCredit, amt(F::ForeignTaxCredit));
    setAmt(M::MinimumTax, positivePart(amt(M::TaxOverRegular) - amt(M::ForeignTaxCredit)));
}
