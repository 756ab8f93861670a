// Schedules R (credit for the elderly and the disabled) and W (deduction for a married
// couple when both work): one copy each, results shared with the Form 1040.
#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"

namespace {

// The boxes of Schedule R: the first rule with a box holding 'Y' gives the initial amount
// and the income limit.
struct ElderlyRule {
    int boxes[3];
    int boxCount;
    double initialAmount;
    double incomeLimit;
};
constexpr ElderlyRule ElderlyRules[] = {
    {{0, 1}, 2, 5000, 7500},
    {{2, 4, 5}, 3, 7500, 10000},
    {{3, 6}, 2, 5000, 10000},
    {{7, 8}, 2, 3750, 5000},
};
constexpr double ElderlyCreditRate = 0.15;
constexpr double ElderlyIncomeWeight = 0.5;

constexpr double TwoEarnerRate = 0.1;
constexpr double TwoEarnerLimit = 30000;

}  // namespace

void computeScheduleR() {
    constexpr int R = KindR;
    setAmt(R, 9, 0);
    setAmt(R, 14, 0);
    bool found = false;
    for (const ElderlyRule& rule : ElderlyRules) {
        for (int i = 0; i < rule.boxCount && !found; ++i) found = chr(R, rule.boxes[i]) == 'Y';
        if (found) {
            setAmt(R, 9, rule.initialAmount);
            setAmt(R, 14, rule.incomeLimit);
            break;
        }
    }
    setAmt(R, 11, amt(R, 10) > 0 ? lesser(amt(R, 9), amt(R, 10)) : amt(R, 9));
    setAmt(R, 15, positivePart(amt(R, 13) - amt(R, 14)));
    setAmt(R, 16, amt(R, 15) * ElderlyIncomeWeight);
    setAmt(R, 17, amt(R, 16) + amt(R, 12));
    setAmt(R, 18, positivePart(amt(R, 11) - amt(R, 17)));
    setAmt(R, 19, amt(R, 18) * ElderlyCreditRate);
}

void computeScheduleW() {
    constexpr int W = KindW;
    setAmt(W, 2, amt(W, 4) - amt(W, 0));
    setAmt(W, 3, amt(W, 5) - amt(W, 1));
    double expensesYou = 0, expensesSpouse = 0;
    const int count = copiesPresent(Kind2106);
    for (int c = 1; c <= count; ++c) {
        if (ownerOf(Kind2106, c) == '1')
            expensesYou = static_cast<float>(expensesYou + copyValue(Kind2106, F2106_10, c));
        else
            expensesSpouse = static_cast<float>(expensesSpouse + copyValue(Kind2106, F2106_10, c));
    }
    setGuarded(W, 6, amt(Kind1040, 60) + amt(Kind1040, 63) + expensesYou);
    setGuarded(W, 7, amt(Kind1040, 61) + amt(Kind1040, 64) + expensesSpouse);
    setAmt(W, 8, positivePart(amt(W, 4) - amt(W, 6)));
    setAmt(W, 9, positivePart(amt(W, 5) - amt(W, 7)));
    setAmt(W, 10, lesser(amt(W, 8), amt(W, 9)));
    if (amt(W, 10) >= TwoEarnerLimit) setAmt(W, 10, TwoEarnerLimit);
    setAmt(W, 11, amt(W, 10) * TwoEarnerRate);
}
