// Form 4562 (depreciation and amortization, per copy): fills its lines from the worksheets
// attached to them and publishes its total for the Schedule C or rent worksheet it supports.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"

namespace {

constexpr int K = Kind4562;
constexpr double Section179Limit = 5000;
constexpr double Section179LimitSeparate = 2500;  // married filing separately

bool attached(int n) { return FormFields[K][n].supportLink > 0; }

bool isAcrsLine(int n) { return (n >= 4 && n <= 11) || (n >= 13 && n <= 20); }

// The depreciation of the ACRS worksheets attached to line `line` of copy `copy`.
double acrsLineTotal(int copy, int line) {
    double s = 0;
    const int count = copiesPresent(KindWS7);
    for (int k = 1; k <= count; ++k) {
        const FormInstance* r = copyInstance(KindWS7, k);
        if (r != nullptr && r->parentKind == K && r->parentCopy == copy && r->parentField == line)
            s += copyValue(KindWS7, WS7_7, k);
    }
    return s;
}

double sumLines(int first, int last) {
    double s = 0;
    for (int n = first; n <= last; ++n) s += amt(K, n);
    return s;
}

}  // namespace

void computeForm4562(int copy) {
    if (attached(1)) setAmt(K, 1, sumChildCopies(KindWS6, K, copy, WS6_2));
    // 4562:2 is the listed-property section 179 amount left by the previous computation.
    const double limit = chr(Kind1040, 13) == '3' ? Section179LimitSeparate : Section179Limit;
    const double elected = amt(K, 1) + amt(K, 2);
    setAmt(K, 3, elected < limit ? elected : limit);
    for (int n = 4; n <= 20; ++n)
        if (isAcrsLine(n) && attached(n)) setAmt(K, n, acrsLineTotal(copy, n));
    if (attached(25)) setAmt(K, 25, sumChildCopies(KindWS8, K, copy, WS8_7));
    if (attached(26)) {
        setAmt(K, 27, sumChildCopies(KindWS12, K, copy, WS12_9));
        setAmt(K, 26, sumChildCopies(KindWS12, K, copy, WS12_8));
    }
    setAmt(K, 21, sumLines(13, 20));
    setAmt(K, 24, amt(K, 3) + sumLines(4, 11) + amt(K, 12) + amt(K, 21) + amt(K, 22) + amt(K, 23));
    publishCopy(K, F4562_Dep, copy, amt(K, 24) + amt(K, 25));
}
