// Form 6251 (alternative minimum tax): income with the alternative deductions and the
// preference items, less the exemption for the filing status, at 20% over the regular tax.
#include <initializer_list>

#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"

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
    constexpr int K = Kind6251;
    constexpr int F = Kind1040;
    setGuarded(K, 1, amt(KindA, 4));
    setAmt(K, 2, amt(F, 71) * MedicalFloorRate);
    setAmt(K, 3, positivePart(amt(K, 1) - amt(K, 2)));
    setGuarded(K, 4, amt(KindA, 22));
    setGuarded(K, 5, amt(KindA, 23));
    setGuarded(K, 6, amt(KindA, 13) + amt(KindA, 14));
    setGuarded(K, 7, amt(KindA, 15) + amt(KindA, 16));
    setGuarded(K, 8, positivePart(amt(F, 34) + amt(F, 35) + amt(F, 47)));
    setAmt(K, 9, positivePart(amt(K, 7) - amt(K, 8)));
    double deductions = 0;
    for (int n : {3, 4, 5, 6, 9, 10, 11, 12}) deductions += amt(K, n);
    setAmt(K, 13, deductions);
    setAmt(K, 14, positivePart(amt(F, 71) - amt(K, 13)));
    setAmt(K, 15, amt(F, 36));
    setGuarded(K, 16, amt(KindD, 28));
    double preferences = 0;
    for (int n = 15; n <= 25; ++n) preferences += amt(K, n);
    setAmt(K, 26, preferences);
    setAmt(K, 27, amt(K, 14) + amt(K, 26));
    setGuarded(K, 28, exemptionFor(chr(F, 13)));
    setAmt(K, 29, positivePart(amt(K, 27) - amt(K, 28)));
    setAmt(K, 30, amt(K, 29) * MinimumTaxRate);
    setGuarded(K, 31, amt(F, 102));
    setAmt(K, 32, positivePart(amt(K, 30) - amt(K, 31)));
    setGuarded(K, 33, amt(F, 95));
    setAmt(K, 34, positivePart(amt(K, 32) - amt(K, 33)));
}
