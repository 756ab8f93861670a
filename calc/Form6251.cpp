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
    // The status code as a character, so '2' matches and the number 2 does not.
    char status;
    double amount;
};
constexpr MinimumTaxExemption Exemptions[] = {
    {'1', 30000}, {'2', 40000}, {'3', 20000}, {'4', 30000}, {'5', 40000},
};
constexpr double OtherExemption = 20000;

// Takes the first matching entry: '2' gives 40,000, while a code outside '1' to '5' falls through
// the loop.
double exemptionFor(char status) {
    for (const MinimumTaxExemption& e : Exemptions)
        if (e.status == status) return e.amount;
    // Equals the smallest amount in the table, so an unrecognized status never receives a larger
    // exemption than a listed one.
    return OtherExemption;
}

}  // namespace

// Fills the form from top to bottom: deductions, preferences, exemption, then the tax. Amounts
// copied from Form 1040 and the schedules are read back from this form's own lines afterwards, so
// those sources must be up to date first and the order of steps must be kept.
void computeForm6251() {
    setGuarded(M::MedicalExpenses, amt(A::TotalMedical), Rule{"line 2a = Schedule A line 3", RuleForm::Sum});
    setAmt(M::MedicalFloor, amt(F::AdjustedGrossIncome) * MedicalFloorRate,
           Rule{"line 2a(2) = 5% of line 1 (Form 1040 line 32)"});
    // With adjusted gross income of 80,000 the floor is 4,000, so medical expenses of 5,500 leave
    // 1,500 and expenses of 4,000 or less leave nothing.
    setAmt(M::MedicalAllowed, positivePart(amt(M::MedicalExpenses) - amt(M::MedicalFloor)),
           Rule{"line 2a(3) = line 2a - line 2a(2), but not less than 0", RuleForm::DifferenceAtLeastZero});
    setGuarded(M::Contributions, amt(A::TotalContributions), Rule{"line 2b = Schedule A line 18", RuleForm::Sum});
    setGuarded(M::CasualtyLosses, amt(A::CasualtyLoss), Rule{"line 2c = Schedule A line 19", RuleForm::Sum});
    setGuarded(M::HomeInterest, amt(A::MortgageInterestInstitutions) + amt(A::MortgageInterestIndividuals),
               Rule{"line 2d = Schedule A line 11a + line 11b", RuleForm::Sum});
    setGuarded(M::OtherInterest, amt(A::CreditCardInterest) + amt(A::OtherInterest),
               Rule{"line 2e = Schedule A line 12 + line 13", RuleForm::Sum});
    // The floor applies to the sum, so a rental loss first offsets the other income: 1,000
    // interest, 500 dividends and a 3,000 loss give 0.
    setGuarded(M::NetInvestmentIncome, positivePart(amt(F::InterestIncome) + amt(F::Dividends) +
                                       amt(F::Rents)),
               Rule{"line 2e(2) = Form 1040 lines 8, 9a and 18 added, but not less than 0"});
    setAmt(M::InterestAllowed, positivePart(amt(M::OtherInterest) - amt(M::NetInvestmentIncome)),
           Rule{"line 2e(3) = line 2e - line 2e(2), but not less than 0", RuleForm::DifferenceAtLeastZero});
    double deductions = 0;
    // Lists the fields singly so that the reduced medical and interest amounts enter, not the
    // gross lines they come from. Estate tax, other deductions and the net operating loss are not
    // set here and count as they stand on the form.
    for (Amount l : {M::MedicalAllowed, M::Contributions, M::CasualtyLosses, M::HomeInterest,
            M::InterestAllowed,
                     M::EstateTax, M::OtherDeductions, M::NetOperatingLoss})
        deductions += amt(l);
    setAmt(M::TotalDeductions, deductions,
           Rule{"line 2i = lines 2a(3), 2b, 2c, 2d, 2e(3), 2f, 2g and 2h added", RuleForm::Sum});
    setAmt(M::IncomeLessDeductions, positivePart(amt(F::AdjustedGrossIncome) - amt(M::TotalDeductions)),
           Rule{"line 3 = line 1 - line 2i, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(M::DividendExclusion, amt(F::DividendExclusion), Rule{"line 4a = Form 1040 line 9b", RuleForm::Sum});
    setGuarded(M::CapitalGainDeduction, amt(D::CapitalGainDeduction), Rule{"line 4b = Schedule D line 22", RuleForm::Sum});
    setAmt(M::TotalPreferences, sumLines(M::DividendExclusion, M::IntangibleDrillingCosts),
           Rule{"line 4l = the total of lines 4a through 4k", RuleForm::Sum});
    setAmt(M::MinimumTaxableIncome, amt(M::IncomeLessDeductions) + amt(M::TotalPreferences),
           Rule{"line 5 = line 3 + line 4l", RuleForm::Sum});
    setGuarded(M::Exemption, exemptionFor(chr(F::FilingStatus)),
               Rule{"line 6 = the exemption for the filing status: 30,000 single or head of household, 40,000 married "
                    "filing jointly or qualifying widow(er), 20,000 married filing separately"});
    // For status '2', 130,000 less the 40,000 exemption leaves 90,000, and the 20% rate makes that
    // 18,000.
    setAmt(M::IncomeLessExemption, positivePart(amt(M::MinimumTaxableIncome) - amt(M::Exemption)),
           Rule{"line 7 = line 5 - line 6, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(M::TentativeMinimumTax, amt(M::IncomeLessExemption) * MinimumTaxRate, Rule{"line 8 = 20% of line 7"});
    setGuarded(M::RegularTax, amt(F::TaxLessAllCredits), Rule{"line 9 = Form 1040 line 50", RuleForm::Sum});
    setAmt(M::TaxOverRegular, positivePart(amt(M::TentativeMinimumTax) - amt(M::RegularTax)),
           Rule{"line 10 = line 8 - line 9, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setGuarded(M::ForeignTaxCredit, amt(F::ForeignTaxCredit), Rule{"line 11 = Form 1040 line 47", RuleForm::Sum});
    setAmt(M::MinimumTax, positivePart(amt(M::TaxOverRegular) - amt(M::ForeignTaxCredit)),
           Rule{"line 12 = line 10 - line 11, but not less than 0", RuleForm::DifferenceAtLeastZero});
}
