// Forms 2441 (child and dependent care credit) and 5695 (residential energy credit): one
// copy each, their credits shared with the Form 1040 lines they enter.
#include <initializer_list>

#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"

namespace {

constexpr double CareLimitOnePerson = 2400;
constexpr double CareLimit = 4800;

// The credit percentage by adjusted gross income: the first row the income is below.
struct CarePercentRow {
    double incomeBelow;
    double percent;
};
constexpr CarePercentRow CarePercents[] = {
    {10000, 30}, {12000, 29}, {14000, 28}, {16000, 27}, {18000, 26},
    {20000, 25}, {22000, 24}, {24000, 23}, {26000, 22}, {28000, 21},
};
constexpr double CarePercentAbove = 20;

double carePercent(double income) {
    for (const CarePercentRow& r : CarePercents)
        if (income < r.incomeBelow) return r.percent;
    return CarePercentAbove;
}

constexpr double ConservationLimit = 2000;
constexpr double ConservationRate = 0.15;
constexpr double RenewableLimit = 10000;
constexpr double RenewableRate = 0.4;
constexpr double MinimumEnergyCredit = 10;

}  // namespace

void computeForm2441() {
    constexpr int K = Kind2441;
    setGuarded(K, 5, amt(Kind1040, 55));
    setGuarded(K, 6, amt(Kind1040, 56));
    setAmt(K, 4, lesser(amt(K, 4), intVal(K, 0) == 1 ? CareLimitOnePerson : CareLimit));
    const char status = chr(Kind1040, 13);
    setAmt(K, 7, status == '2' || status == '3' ? lesser(amt(K, 5), amt(K, 6)) : amt(K, 5));
    setAmt(K, 8, lesser(amt(K, 7), amt(K, 4)));
    setAmt(K, 9, carePercent(amt(Kind1040, 71)));
    setAmt(K, 10, amt(K, 8) * amt(K, 9) / 100);
    setAmt(K, 12, amt(K, 10) + amt(K, 11));
}

// 5695:34 reads the Schedule R credit of the previous computation: the Form 1040 computes
// Schedule R after this form.
void computeForm5695() {
    constexpr int K = Kind5695;
    if (chr(K, 0) == 'N')
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 18, 19, 20}) setAmt(K, n, 0);
    double conservation = 0;
    for (int n = 1; n <= 8; ++n) conservation += amt(K, n);
    setAmt(K, 9, conservation);
    setAmt(K, 11, positivePart(amt(K, 9) - amt(K, 10)));
    setAmt(K, 13, positivePart(ConservationLimit - amt(K, 12)));
    setAmt(K, 15, positivePart(amt(K, 13) - amt(K, 14)));
    setAmt(K, 16, lesser(amt(K, 11), amt(K, 15)));
    setAmt(K, 17, amt(K, 16) * ConservationRate);
    setAmt(K, 21, amt(K, 18) + amt(K, 19) + amt(K, 20));
    setAmt(K, 23, positivePart(amt(K, 21) - amt(K, 22)));
    setAmt(K, 25, positivePart(RenewableLimit - amt(K, 24)));
    setAmt(K, 27, positivePart(amt(K, 25) - amt(K, 26)));
    setAmt(K, 28, lesser(amt(K, 23), amt(K, 27)));
    setAmt(K, 29, amt(K, 28) * RenewableRate);
    setAmt(K, 30, amt(K, 17) + amt(K, 29));
    if (amt(K, 30) < MinimumEnergyCredit) setAmt(K, 30, 0);
    setAmt(K, 32, amt(K, 30) + amt(K, 31));
    setAmt(K, 34, amt(Kind1040, 89) + amt(Kind1040, 90) + amt(Kind1040, 92));
    setAmt(K, 35, positivePart(amt(K, 33) - amt(K, 34)));
    setAmt(K, 36, lesser(amt(K, 32), amt(K, 35)));
    setAmt(K, 39, positivePart(amt(K, 32) - amt(K, 36)));
}
