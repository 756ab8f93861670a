// Schedule E (supplemental income) and its worksheets: rents and royalties per property,
// partnerships and S corporations, estates and trusts; income and losses kept apart.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"

namespace {

// The lines that gather worksheet copies are built up in the field, one copy at a time.
void addTo(int n, double v) { setAmt(KindE, n, amt(KindE, n) + v); }

void makeLoss(int kind, int n) {
    if (amt(kind, n) > 0) setAmt(kind, n, -amt(kind, n));
}

// Every copy's sum into the loss line when negative and the income line otherwise; with no
// worksheet of the kind, a loss typed as a positive amount is made negative.
void splitWorksheets(int kind, int slot, int lossLine, int incomeLine) {
    constexpr int E = KindE;
    if (!returnHolds(kind)) {
        makeLoss(E, lossLine);
        return;
    }
    setAmt(E, lossLine, 0);
    setAmt(E, incomeLine, 0);
    const int count = copiesPresent(kind);
    for (int c = 1; c <= count; ++c) {
        const double v = copyValue(kind, slot, c);
        addTo(v < 0 ? lossLine : incomeLine, v);
    }
}

}  // namespace

void computeRentWorksheet(int copy) {
    constexpr int K = KindWS9;
    double expenses = 0;
    for (int n = 4; n <= 17; ++n) expenses += amt(K, n);
    setAmt(K, 18, expenses);
    if (FormFields[K][19].supportLink > 0) setAmt(K, 19, sumChildCopies(KindWS13, K, copy, WS13_8));
    if (FormFields[K][20].supportLink > 0) setAmt(K, 20, sumChildCopies(Kind4562, K, copy, F4562_Dep));
    setAmt(K, 22, amt(K, 19) + amt(K, 20) + amt(K, 21));
    setAmt(K, 23, amt(K, 18) + amt(K, 22));
    setAmt(K, 24, amt(K, 2) + amt(K, 3) - amt(K, 23));
    publishCopy(K, WS9_2, copy, amt(K, 2));
    publishCopy(K, WS9_3, copy, amt(K, 3));
    publishCopy(K, WS9_18, copy, amt(K, 18));
    publishCopy(K, WS9_22, copy, amt(K, 22));
    publishCopy(K, WS9_24, copy, amt(K, 24));
}

void computePartnershipWorksheet(int copy) {
    constexpr int K = KindWS10;
    makeLoss(K, 4);
    publishCopy(K, WS10_Sum, copy, amt(K, 4) + amt(K, 5));
}

void computeEstateWorksheet(int copy) {
    constexpr int K = KindWS11;
    makeLoss(K, 2);
    publishCopy(K, WS11_Sum, copy, amt(K, 2) + amt(K, 3));
}

void computeScheduleE() {
    constexpr int E = KindE;
    for (int n : {1, 2, 3, 4, 6, 7}) setAmt(E, n, 0);
    const int properties = copiesPresent(KindWS9);
    for (int c = 1; c <= properties; ++c) {
        addTo(1, copyValue(KindWS9, WS9_2, c));
        addTo(2, copyValue(KindWS9, WS9_3, c));
        addTo(3, copyValue(KindWS9, WS9_18, c));
        addTo(4, copyValue(KindWS9, WS9_22, c));
        const double result = copyValue(KindWS9, WS9_24, c);
        addTo(result < 0 ? 7 : 6, result);
    }
    setAmt(E, 5, amt(E, 3) + amt(E, 4));
    setAmt(E, 8, amt(E, 6) + amt(E, 7));
    setAmt(E, 10, amt(E, 8) + amt(E, 9));
    splitWorksheets(KindWS10, WS10_Sum, 11, 12);
    setAmt(E, 13, amt(E, 11) + amt(E, 12));
    setAmt(E, 15, amt(E, 13) + amt(E, 14));
    splitWorksheets(KindWS11, WS11_Sum, 16, 17);
    setAmt(E, 18, amt(E, 16) + amt(E, 17));
    setAmt(E, 21, amt(E, 19) + amt(E, 20));
    setAmt(E, 22, amt(E, 10) + amt(E, 15) + amt(E, 18) + amt(E, 21));  // also 1040:47
}
