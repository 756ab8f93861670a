// The itemized list, the W-2 worksheet and the amortization worksheet: small multi-copy
// forms that leave their results in the per-copy arrays for the lines they support.
#include <initializer_list>

#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"

namespace {

constexpr int ListItems = 30;
constexpr int ItemsPerPage = 15;

// Item k of a list: amounts 3, 5, ... 31 on the first page, 35, 37, ... 63 on the second.
constexpr int listItemAmountField(int k) { return k < ItemsPerPage ? 3 + 2 * k : 35 + 2 * (k - ItemsPerPage); }

}  // namespace

void computeItemizedList(int copy) {
    constexpr int L = KindLIST;
    setAmt(L, 1, 0);
    for (int k = 0; k < ListItems; ++k) setAmt(L, 1, amt(L, 1) + amt(L, listItemAmountField(k)));
    publishCopy(L, LIST_Total, copy, amt(L, 1));
}

void computeW2Worksheet(int copy) {
    constexpr int K = KindWS1;
    for (int slot : {WS1_WagesYou, WS1_WagesSpouse, WS1_FicaYou, WS1_FicaSpouse}) publishCopy(K, slot, copy, 0);
    const bool taxpayer = chr(K, 0) == '1';
    publishOwner(K, copy, chr(K, 0));  // whose wages: the statement the printout files it under
    publishCopy(K, taxpayer ? WS1_WagesYou : WS1_WagesSpouse, copy, amt(K, 2) + amt(K, 3));
    publishCopy(K, taxpayer ? WS1_FicaYou : WS1_FicaSpouse, copy, amt(K, 5));
    publishCopy(K, WS1_4, copy, amt(K, 4));
    publishCopy(K, WS1_LocalTax, copy, amt(K, 6) + amt(K, 7) + amt(K, 8));
}

// The amortization percentage is straight line over the period, with no half-year rule.
void computeAmortizationWorksheet(int copy) {
    constexpr int K = KindWS8;
    if (FormFields[K][6].overridden == 'N') setAmt(K, 6, straightLineRate(intVal(K, 5), 0));
    setAmt(K, 7, amt(K, 3) * amt(K, 6) / 100);
    publishCopy(K, WS8_7, copy, amt(K, 7));
}
