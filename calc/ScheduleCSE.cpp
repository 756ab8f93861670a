// Schedule C (profit or loss from business, per copy) and Schedule SE (self-employment tax,
// one copy per person): each C copy publishes its gross income, net profit and owner.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"

namespace {

constexpr double EarningsBase = 39600;
constexpr double MinimumNetEarnings = 400;
constexpr double OptionalLimit = 1600;
constexpr double SeTaxRate = 0.117999999999999938271599830841296352446079254150390625;
constexpr double MaximumSeTax = 4672.7999999999983629095368087291717529296875;

double sumRange(int kind, int first, int last) {
    double s = 0;
    for (int n = first; n <= last; ++n) s += amt(kind, n);
    return s;
}

// The sum of a Schedule C result over the copies whose owner is `owner` (exactly).
double sumOwnersC(int slot, char owner) {
    double s = 0;
    const int count = copiesPresent(KindC);
    for (int k = 1; k <= count; ++k)
        if (ownerOf(KindC, k) == owner) s += copyValue(KindC, slot, k);
    return s;
}

}  // namespace

void computeScheduleC(int copy) {
    constexpr int K = KindC;
    setAmt(K, 12, amt(K, 10) - amt(K, 11));
    setAmt(K, 18, sumRange(K, 13, 17));
    setAmt(K, 20, amt(K, 18) - amt(K, 19));
    setAmt(K, 21, amt(K, 12) - amt(K, 20));
    setAmt(K, 24, amt(K, 21) + amt(K, 22) + amt(K, 23));
    // Depreciation from the Forms 4562 attached to line 31 of this copy.
    if (FormFields[K][31].supportLink > 0)
        setAmt(K, 31, sumChildCopies(Kind4562, K, copy, F4562_Dep));
    setAmt(K, 50, amt(K, 48) - amt(K, 49));
    setAmt(K, 53, sumRange(K, 25, 47) + amt(K, 50) + amt(K, 51) + amt(K, 52));
    setAmt(K, 54, amt(K, 24) - amt(K, 53));
    publishCopy(K, C_24, copy, amt(K, 24));
    publishCopy(K, C_54, copy, amt(K, 54));
    publishOwner(K, copy, chr(K, 0));
}

void computeScheduleSE(int copy) {
    constexpr int K = KindSE;
    const char owner = chr(K, 0);
    if (owner == '1') setGuarded(K, 1, amt(Kind1040, 48));
    setAmt(K, 3, amt(K, 1) + amt(K, 2));
    setGuarded(K, 4, sumOwnersC(C_54, owner));
    setAmt(K, 6, amt(K, 4) + amt(K, 5));
    // Farm optional method.
    if (isCalculated(K, 8) && amt(K, 1) > 0 && amt(K, 1) <= OptionalLimit) setAmt(K, 8, amt(K, 1));
    if (amt(K, 8) > OptionalLimit) setAmt(K, 8, OptionalLimit);
    setAmt(K, 10, lesser(amt(K, 8) + amt(K, 9), OptionalLimit));
    setAmt(K, 11, OptionalLimit - amt(K, 10));
    setGuarded(K, 12, sumOwnersC(C_24, owner));
    const double nonfarmGross = amt(K, 12) + amt(K, 13);
    setAmt(K, 14, amt(K, 10) > 0 ? 0 : lesser(nonfarmGross, OptionalLimit));
    setAmt(K, 15, amt(K, 10) > 0 ? amt(K, 10) : amt(K, 3));
    // Nonfarm optional method: only for net nonfarm earnings below 1600 and below two-thirds
    // of the gross nonfarm income; otherwise the actual net earnings count.
    const double netNonfarm = amt(K, 6);
    const bool optional = amt(K, 14) > 0 && netNonfarm < OptionalLimit && netNonfarm < nonfarmGross * 2 / 3;
    setAmt(K, 16, optional ? amt(K, 14) : netNonfarm);
    setAmt(K, 17, amt(K, 15) + amt(K, 16));
    setAmt(K, 18, owner == '1' ? amt(Kind1040, 30) : amt(Kind1040, 31));
    if (amt(K, 17) < MinimumNetEarnings || chr(K, 7) == 'Y') {
        setAmt(K, 20, 0);
        setAmt(K, 21, 0);
        setAmt(K, 24, 0);
        setAmt(K, 25, 0);
    } else {
        setAmt(K, 20, amt(K, 18) + amt(K, 19));
        const double room = EarningsBase - amt(K, 20);
        setAmt(K, 21, room > 0 ? room : 0);
        setAmt(K, 24, lesser(amt(K, 17), amt(K, 21)));
        setAmt(K, 25, amt(K, 24) < EarningsBase ? amt(K, 24) * SeTaxRate : MaximumSeTax);
    }
    publishCopy(K, SE_25, copy, amt(K, 25));
}
