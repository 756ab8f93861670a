// Form 4562 (depreciation and amortization, per copy): fills its lines from the worksheets
// attached to them and publishes its total for the Schedule C or rent worksheet it supports.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "screens/lines/1040.h"
#include "screens/lines/4562.h"
#include "screens/Binding.h"

namespace F = f4562;

namespace {

constexpr int K = Kind4562;
constexpr double Section179Limit = 5000;
constexpr double Section179LimitSeparate = 2500;  // married filing separately

bool attached(int n) { return linkOf(FormFields[K][n]) > 0; }

// Lines 4a to 4h (property placed in service this year) and 6a to 6h (in earlier years).
bool isAcrsLine(int n) {
    return (n >= F::Acrs3Year.field && n <= F::AcrsOtherRecovery.field) ||
           (n >= F::Prior3Year.field && n <= F::PriorOtherRecovery.field);
}

// The depreciation of the ACRS worksheets attached to line `line` of copy `copy`.
double acrsLineTotal(int copy, int line) {
    double s = 0;
    int copies = 0;
    const int count = copiesPresent(KindWS7);
    for (int k = 1; k <= count; ++k) {
        const FormInstance* r = copyInstance(KindWS7, k);
        if (r != nullptr && r->parentKind == K && r->parentCopy == copy && r->parentField == line) {
            s += copyValue(KindWS7, WS7_Deduction, k);
            ++copies;
        }
    }
    if (Tracing) [[unlikely]]
        traceRuleText(copyTotalRule(KindWS7, copies), RuleForm::Sum);
    return s;
}

}  // namespace

void computeForm4562(int copy) {
    if (isSupported(F::Section179Elected)) setAmt(F::Section179Elected, sumChildCopies(KindWS6, K, copy, WS6_Elected));
    // Line 2 is the listed-property section 179 amount left by the previous computation.
    const double limit = chr(f1040::FilingStatus) == '3' ? Section179LimitSeparate : Section179Limit;
    const double elected = amt(F::Section179Elected) + amt(F::ListedSection179);
    setAmt(F::Section179Total, elected < limit ? elected : limit,
           Rule{"line 3 = line 1 + line 2, but no more than 5,000 (2,500 married filing separately)"});
    for (int n = F::Acrs3Year.field; n <= F::PriorOtherRecovery.field; ++n)
        if (isAcrsLine(n) && attached(n)) setAmt(K, n, acrsLineTotal(copy, n));
    if (isSupported(F::Amortization)) setAmt(F::Amortization, sumChildCopies(KindWS8, K, copy, WS8_Amortization));
    if (isSupported(F::ListedPropertyDepreciation)) {
        setAmt(F::ListedPropertySection179, sumChildCopies(KindWS12, K, copy, WS12_Section179));
        setAmt(F::ListedPropertyDepreciation, sumChildCopies(KindWS12, K, copy, WS12_Depreciation));
    }
    setAmt(F::PriorTotal, sumLines(F::Prior3Year, F::PriorOtherRecovery),
           Rule{"line 6i = the total of lines 6a through 6h", RuleForm::Sum});
    setAmt(F::TotalDepreciation, amt(F::Section179Total) + sumLines(F::Acrs3Year, F::AcrsOtherRecovery) +
                                     amt(F::ListedDepreciation) + amt(F::PriorTotal) + amt(F::Pre1981Property) +
                                     amt(F::NonAcrsProperty),
           Rule{"line 8 = lines 3, 4a through 4h, 5, 6i, 7a and 7b added", RuleForm::Sum});
    publishCopy(K, F4562_Dep, copy, amt(F::TotalDepreciation) + amt(F::Amortization),
                Rule{"the depreciation of line 8 and the amortization of line 9 of this Form 4562, added", RuleForm::Sum});
}
