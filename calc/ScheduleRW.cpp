// Schedules R (credit for the elderly and the disabled) and W (deduction for a married
// couple when both work): one copy each, results shared with the Form 1040.
#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/R.h"
#include "screens/lines/W.h"

namespace R = sch_r;
namespace W = sch_w;

namespace {

// The boxes of Schedule R: the first rule with a box holding 'Y' gives the initial amount
// and the income limit.
struct ElderlyRule {
    YesNo boxes[3];
    int boxCount;
    double initialAmount;
    double incomeLimit;
};
constexpr ElderlyRule ElderlyRules[] = {
    {{R::Single65, R::SingleDisabled}, 2, 5000, 7500},
    {{R::JointBoth65, R::JointBothDisabled, R::JointOne65OtherDisabled}, 3, 7500, 10000},
    {{R::JointOneDisabled, R::JointOne65OtherNot}, 2, 5000, 10000},
    {{R::Separate65, R::SeparateDisabled}, 2, 3750, 5000},
};
constexpr double ElderlyCreditRate = 0.15;
constexpr double ElderlyIncomeWeight = 0.5;

constexpr double TwoEarnerRate = 0.1;
constexpr double TwoEarnerLimit = 30000;

}  // namespace

void computeScheduleR() {
    setAmt(R::InitialAmount, 0);
    setAmt(R::IncomeLimit, 0);
    bool found = false;
    for (const ElderlyRule& rule : ElderlyRules) {
        for (int i = 0; i < rule.boxCount && !found; ++i) found = chr(rule.boxes[i]) == 'Y';
        if (found) {
            setAmt(R::InitialAmount, rule.initialAmount);
            setAmt(R::IncomeLimit, rule.incomeLimit);
            break;
        }
    }
    setAmt(R::AmountForCredit, amt(R::DisabilityIncome) > 0
                                   ? lesser(amt(R::InitialAmount), amt(R::DisabilityIncome))
                                   : amt(R::InitialAmount));
    setAmt(R::IncomeOverLimit, positivePart(amt(R::AdjustedGrossIncome) - amt(R::IncomeLimit)));
    setAmt(R::HalfOfExcess, amt(R::IncomeOverLimit) * ElderlyIncomeWeight);
    setAmt(R::Reductions, amt(R::HalfOfExcess) + amt(R::NontaxablePensions));
    setAmt(R::AmountLessReductions, positivePart(amt(R::AmountForCredit) - amt(R::Reductions)));
    setAmt(R::Credit, amt(R::AmountLessReductions) * ElderlyCreditRate);
}

void computeScheduleW() {
    setAmt(W::OtherEarnedYou, amt(W::EarnedIncomeYou) - amt(W::WagesYou));
    setAmt(W::OtherEarnedSpouse, amt(W::EarnedIncomeSpouse) - amt(W::WagesSpouse));
    double expensesYou = 0, expensesSpouse = 0;
    const int count = copiesPresent(Kind2106);
    for (int c = 1; c <= count; ++c) {
        if (ownerOf(Kind2106, c) == '1')
            expensesYou = static_cast<float>(expensesYou + copyValue(Kind2106, F2106_Deductible, c));
        else
            expensesSpouse = static_cast<float>(expensesSpouse + copyValue(Kind2106, F2106_Deductible, c));
    }
    setGuarded(W::AdjustmentsYou, amt(f1040::IraYou) + amt(f1040::KeoghYou) + expensesYou);
    setGuarded(W::AdjustmentsSpouse, amt(f1040::IraSpouse) + amt(f1040::KeoghSpouse) + expensesSpouse);
    setAmt(W::QualifiedEarnedYou, positivePart(amt(W::EarnedIncomeYou) - amt(W::AdjustmentsYou)));
    setAmt(W::QualifiedEarnedSpouse, positivePart(amt(W::EarnedIncomeSpouse) - amt(W::AdjustmentsSpouse)));
    setAmt(W::SmallerQualified, lesser(amt(W::QualifiedEarnedYou), amt(W::QualifiedEarnedSpouse)));
    if (amt(W::SmallerQualified) >= TwoEarnerLimit) setAmt(W::SmallerQualified, TwoEarnerLimit);
    setAmt(W::Deduction, amt(W::SmallerQualified) * TwoEarnerRate);
}
