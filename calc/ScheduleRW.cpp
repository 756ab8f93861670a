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
// and the income limit, each with its words.
struct ElderlyRule {
    // A rule with two boxes leaves the third entry without a box of its own, so loops must stop at
    // boxCount and not at the array size.
    YesNo boxes[3];
    int boxCount;
    double initialAmount;
    double incomeLimit;
    Rule initialRule, limitRule;
};
// The order decides when boxes of different rules are checked together: the first match wins. With
// both Single65 and Separate65 at 'Y', the amounts are 5,000 and 7,500 from the first row, not
// 3,750 and 5,000 from the last.
constexpr ElderlyRule ElderlyRules[] = {
    {{R::Single65, R::SingleDisabled}, 2, 5000, 7500,
     Rule{"line 10 = 5,000, the initial amount for box 1 or 2"}, Rule{"line 15 = 7,500, the limit for box 1 or 2"}},
    {{R::JointBoth65, R::JointBothDisabled, R::JointOne65OtherDisabled}, 3, 7500, 10000,
     Rule{"line 10 = 7,500, the initial amount for box 3, 5 or 6"},
     Rule{"line 15 = 10,000, the limit for box 3, 5 or 6"}},
    {{R::JointOneDisabled, R::JointOne65OtherNot}, 2, 5000, 10000,
     Rule{"line 10 = 5,000, the initial amount for box 4 or 7"}, Rule{"line 15 = 10,000, the limit for box 4 or 7"}},
    {{R::Separate65, R::SeparateDisabled}, 2, 3750, 5000,
     Rule{"line 10 = 3,750, the initial amount for box 8 or 9"}, Rule{"line 15 = 5,000, the limit for box 8 or 9"}},
};
constexpr double ElderlyCreditRate = 0.15;
constexpr double ElderlyIncomeWeight = 0.5;

constexpr double TwoEarnerRate = 0.1;
constexpr double TwoEarnerLimit = 30000;

// The rule of the first box checked, the rules taken in their order above, or nullptr.
const ElderlyRule* checkedBox() {
    // A box counts when it holds exactly 'Y'; any other character is passed over as unchecked.
    for (const ElderlyRule& rule : ElderlyRules)
        for (int i = 0; i < rule.boxCount; ++i)
            if (chr(rule.boxes[i]) == 'Y') return &rule;
    return nullptr;
}

// These words are given to splitByOwner and again to used() in computeScheduleW, so the same
// constant must serve both calls for one spouse.
constexpr const char* YourExpenses = "your employee business expenses (Forms 2106)";
constexpr const char* SpouseExpenses = "your spouse's employee business expenses (Forms 2106)";

}  // namespace

void computeScheduleR() {
    // The boxes are read for each of the two lines, so that both list them as their inputs.
    constexpr Rule NoBox{"0: no box of lines 1 to 9 is checked"};
    const ElderlyRule* box = checkedBox();
    setAmt(R::InitialAmount, box ? box->initialAmount : 0, box ? box->initialRule : NoBox);
    box = checkedBox();
    setAmt(R::IncomeLimit, box ? box->incomeLimit : 0, box ? box->limitRule : NoBox);
    setAmt(R::AmountForCredit, amt(R::DisabilityIncome) > 0
                                   ? lesser(amt(R::InitialAmount), amt(R::DisabilityIncome))
                                   : amt(R::InitialAmount),
           Rule{"line 12 = the smaller of line 10 and line 11; line 10 when line 11 is 0"});
    setAmt(R::IncomeOverLimit, positivePart(amt(R::AdjustedGrossIncome) - amt(R::IncomeLimit)),
           Rule{"line 16 = line 14 - line 15, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(R::HalfOfExcess, amt(R::IncomeOverLimit) * ElderlyIncomeWeight, Rule{"line 17 = one-half of line 16"});
    setAmt(R::Reductions, amt(R::HalfOfExcess) + amt(R::NontaxablePensions),
           Rule{"line 18 = line 13 + line 17", RuleForm::Sum});
    setAmt(R::AmountLessReductions, positivePart(amt(R::AmountForCredit) - amt(R::Reductions)),
           Rule{"line 19 = line 12 - line 18, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(R::Credit, amt(R::AmountLessReductions) * ElderlyCreditRate, Rule{"line 20 = 15% of line 19"});
}

void computeScheduleW() {
    setAmt(W::OtherEarnedYou, amt(W::EarnedIncomeYou) - amt(W::WagesYou),
           Rule{"line 2 = line 3 - line 1: the earned income other than wages", RuleForm::Difference});
    setAmt(W::OtherEarnedSpouse, amt(W::EarnedIncomeSpouse) - amt(W::WagesSpouse),
           Rule{"line 2 = line 3 - line 1: the earned income other than wages", RuleForm::Difference});
    float expensesYou = 0, expensesSpouse = 0;
    splitByOwner(Kind2106, F2106_Deductible, expensesYou, expensesSpouse, YourExpenses, SpouseExpenses);
    setGuarded(W::AdjustmentsYou, amt(f1040::IraYou) + amt(f1040::KeoghYou) + used(YourExpenses, expensesYou),
               Rule{"line 4 = your IRA and Keogh deductions and employee business expenses, added", RuleForm::Sum});
    setGuarded(W::AdjustmentsSpouse,
               amt(f1040::IraSpouse) + amt(f1040::KeoghSpouse) + used(SpouseExpenses, expensesSpouse),
               Rule{"line 4 = your spouse's IRA and Keogh deductions and employee business expenses, added",
                    RuleForm::Sum});
    // Each spouse is held at 0 separately, before the two are compared, so that adjustments above
    // one spouse's earnings do not produce a negative deduction.
    setAmt(W::QualifiedEarnedYou, positivePart(amt(W::EarnedIncomeYou) - amt(W::AdjustmentsYou)),
           Rule{"line 5 = line 3 - line 4, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(W::QualifiedEarnedSpouse, positivePart(amt(W::EarnedIncomeSpouse) - amt(W::AdjustmentsSpouse)),
           Rule{"line 5 = line 3 - line 4, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(W::SmallerQualified, lesser(lesser(amt(W::QualifiedEarnedYou), amt(W::QualifiedEarnedSpouse)), TwoEarnerLimit),
           Rule{"line 6 = the smaller of line 5 (a) and line 5 (b), but no more than 30,000"});
    setAmt(W::Deduction, amt(W::SmallerQualified) * TwoEarnerRate, Rule{"line 8 = 10% of line 6"});
}
