// The 1985 earned income credit worksheet, read from the Form 1040 lines in memory; it
// stores nothing, so line 59 stays what the user typed.
#include "calc/EarnedIncomeCredit.h"

#include "calc/FieldAccess.h"
#include "screens/lines/1040.h"

using namespace f1040;

namespace {

constexpr double EarnedIncomeCreditRate = 0.11;
constexpr double EarnedIncomeCreditBase = 5000;
constexpr double EarnedIncomeCreditPhaseOutRate = 0.1222;
constexpr double EarnedIncomeCreditPhaseOutStart = 6500;

}  // namespace

double creditEarnedIncome() { return amt(TotalWages) + amt(BusinessIncome) + amt(FarmIncome); }

double earnedIncomeCreditWorksheet() {
    const char status = chr(FilingStatus);
    const bool withChild = (status == '2' || status == '4') && intVal(ChildrenLivingWithYou) > 0;
    if (!withChild && status != '5') return 0;
    const double earned = creditEarnedIncome();
    if (earned <= 0) return 0;
    const double credit = EarnedIncomeCreditRate * lesser(earned, EarnedIncomeCreditBase);
    const double income = greater(amt(AdjustedGrossIncome), earned);
    const double reduction = EarnedIncomeCreditPhaseOutRate * positivePart(income - EarnedIncomeCreditPhaseOutStart);
    return positivePart(credit - reduction);
}
