// The 1985 social security benefits worksheet, read from the Form 1040 lines in memory;
// it stores nothing, so a typed 21b stays as the user typed it.
#include "calc/BenefitsWorksheet.h"

#include "calc/FieldAccess.h"
#include "calc/Trace.h"
#include "screens/lines/1040.h"

using namespace f1040;

// Works out the taxable part of the benefits and explains it in words. taxableBenefitsWorksheet
// combines the modified income with the base amount, and benefitsWorksheetNote calls all three
// functions for its figures. Each call reads the form lines afresh, so a result holds only until
// one of them changes.
double benefitsBaseAmount() {
    switch (chr(FilingStatus)) {
        case '2': return 32000;
        case '3': return 0;
        default: return 25000;
    }
}

double benefitsModifiedIncome() {
    // The taxable benefits themselves are not in this sum, since they are computed from it.
    const double income = amt(TotalWages) + amt(InterestIncome) + amt(NetDividends) +
                          amt(TaxableRefunds) + amt(AlimonyReceived) + amt(BusinessIncome) +
                          amt(CapitalGain) + amt(CapitalGainDistributions) + amt(OtherGains) +
                          amt(FullyTaxablePensions) + amt(OtherPensionsTaxable) + amt(Rents) +
                          amt(FarmIncome) + amt(UnemploymentTaxable) + amt(OtherIncome);
    const double adjustments = amt(MovingExpense) + amt(EmployeeBusinessExpenses) + amt(IraTotal) +
                               amt(KeoghTotal) + amt(EarlyWithdrawalPenalty) + amt(AlimonyPaid);
    return income - adjustments;
}

double taxableBenefitsWorksheet() {
    const double benefits = amt(SocialSecurityTotal);
    if (benefits <= 0) return 0;
    const double half = benefits / 2;
    const double excess = benefitsModifiedIncome() + half - benefitsBaseAmount();
    // On a joint return with benefits of 6,000 and modified income of 30,000, half is 3,000 and
    // the excess 1,000, so 500 is taxable. A negative excess gives 0.
    return positivePart(lesser(half, excess / 2));
}

std::string benefitsWorksheetNote() {
    const double benefits = amt(SocialSecurityTotal);
    if (benefits <= 0) return "";
    const double taxable = taxableBenefitsWorksheet();
    std::string note = "1985 benefits worksheet: " + groupedAmount(taxable, 2) +
                       " taxable, the smaller of half the benefits (" + groupedAmount(benefits / 2, 2) +
                       ") and half of what " + groupedAmount(benefitsModifiedIncome(), 2) +
                       " (lines 7-20 and 22 less 24-29) plus half the benefits is over " +
                       groupedAmount(benefitsBaseAmount(), 0);
    note += chr(FilingStatus) == '3' ? " (25,000 if you lived apart all year)." : ".";
    const double typed = amt(SocialSecurityTaxable);
    // Both sides are rounded to single precision, so that a rounding difference alone is not
    // reported as a typed amount.
    if (static_cast<float>(typed) != static_cast<float>(taxable))
        note += " Line 21b holds " + groupedAmount(typed, 2) + " as entered.";
    return note;
}
