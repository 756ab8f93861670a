// Schedules A (itemized deductions) and B (interest and dividends): totals of the user's
// entries, passed to the Form 1040 through the variables they share with it.
#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "screens/Catalogue.h"

namespace {

// Medical and dental expenses count above 5% of adjusted gross income.
constexpr double MedicalFloorRate = 0.05;

double sumOf(int kind, int first, int last) {
    double s = 0;
    for (int n = first; n <= last; ++n) s += amt(kind, n);
    return s;
}

}  // namespace

void computeScheduleA() {
    constexpr int A = KindA;
    setAmt(A, 4, sumOf(A, 0, 3));
    setAmt(A, 5, amt(A, 4) == 0 ? 0 : MedicalFloorRate * amt(Kind1040, 71));
    setAmt(A, 6, positivePart(amt(A, 4) - amt(A, 5)));
    // State and local tax withheld on every W-2 worksheet of the return.
    if (returnHolds(KindWS1)) setGuarded(A, 7, sumChildCopies(KindWS1, A, 1, WS1_LocalTax));
    setAmt(A, 12, sumOf(A, 7, 11));
    setAmt(A, 17, sumOf(A, 13, 16));
    setAmt(A, 22, sumOf(A, 18, 21));
    setAmt(A, 27, sumOf(A, 24, 26));
    setAmt(A, 28, amt(A, 6) + amt(A, 12) + amt(A, 17) + amt(A, 22) + amt(A, 23) + amt(A, 27));
    setAmt(A, 29, ZeroBracketAmount);
    setAmt(A, 30, positivePart(amt(A, 28) - amt(A, 29)));
}

void computeScheduleB() {
    constexpr int B = KindB;
    setAmt(B, 3, amt(B, 0) + amt(B, 2));
    setAmt(B, 8, sumOf(B, 5, 7));
    setAmt(B, 9, positivePart(amt(B, 4) - amt(B, 8)));
}
