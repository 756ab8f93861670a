// Schedule D (capital gains and losses) with the short-term and long-term worksheets that
// split each transaction into a gain or a loss: netting, the 60% deduction, the loss limit, carryovers.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"

namespace {

constexpr double LongTermDeduction = 0.6;
constexpr double LossWeight = 0.5;
constexpr double LossLimit = -3000;
constexpr double LossLimitSeparate = -1500;  // married filing separately

// One transaction: a sale below its basis is a loss, anything else a gain.
void splitTransaction(int kind, int lossSlot, int gainSlot, int copy) {
    const double result = amt(kind, 7) - amt(kind, 8);
    if (amt(kind, 7) < amt(kind, 8)) {
        setAmt(kind, 10, 0);
        setAmt(kind, 9, result);
    } else {
        setAmt(kind, 10, result);
        setAmt(kind, 9, 0);
    }
    publishCopy(kind, lossSlot, copy, amt(kind, 9));
    publishCopy(kind, gainSlot, copy, amt(kind, 10));
}

// A loss typed as a positive amount is held as a negative one.
void makeLoss(int n) {
    if (amt(KindD, n) > 0) setAmt(KindD, n, -amt(KindD, n));
}

// The worksheet totals into the loss and gain lines, or the typed loss made negative.
void takeWorksheets(int kind, int lossSlot, int gainSlot, int lossLine, int gainLine) {
    if (returnHolds(kind)) {
        setAmt(KindD, lossLine, sumChildCopies(kind, KindD, 1, lossSlot));
        setAmt(KindD, gainLine, sumChildCopies(kind, KindD, 1, gainSlot));
    } else {
        makeLoss(lossLine);
    }
}

void zeroLines(int first, int last) {
    for (int n = first; n <= last; ++n) setAmt(KindD, n, 0);
}

void carryovers() {
    constexpr int D = KindD;
    const double shortTerm = amt(D, 11);
    const double longTerm = amt(D, 25);
    setAmt(D, 33, shortTerm < 0 ? shortTerm : 0);
    if (amt(D, 33) == 0) {
        zeroLines(34, 37);
        setAmt(D, 38, amt(D, 31));
    } else {
        setAmt(D, 34, longTerm > 0 ? longTerm : 0);
        const double net = amt(D, 33) + amt(D, 34);
        setAmt(D, 35, net < 0 ? net : 0);
        setAmt(D, 36, amt(D, 31) > amt(D, 35) ? amt(D, 31) : amt(D, 35));
        setAmt(D, 37, amt(D, 35) - amt(D, 36));
        setAmt(D, 38, amt(D, 31) - amt(D, 36));
    }
    setAmt(D, 39, longTerm < 0 ? longTerm : 0);
    if (amt(D, 39) == 0) {
        zeroLines(40, 43);
    } else {
        setAmt(D, 40, shortTerm > 0 ? shortTerm : 0);
        const double net = amt(D, 39) + amt(D, 40);
        setAmt(D, 41, net < 0 ? net : 0);
        setAmt(D, 42, amt(D, 38) + amt(D, 38));
        setAmt(D, 43, amt(D, 41) - amt(D, 42));
    }
}

}  // namespace

void computeShortTermWorksheet(int copy) { splitTransaction(KindWS3, WS3_9, WS3_10, copy); }

void computeLongTermWorksheet(int copy) { splitTransaction(KindWS4, WS4_9, WS4_10, copy); }

void computeScheduleD() {
    constexpr int D = KindD;
    takeWorksheets(KindWS3, WS3_9, WS3_10, 1, 2);
    makeLoss(5);
    setAmt(D, 7, amt(D, 1) + amt(D, 5));
    setAmt(D, 8, amt(D, 2) + amt(D, 3) + amt(D, 4) + amt(D, 6));
    setAmt(D, 9, amt(D, 7) + amt(D, 8));
    setAmt(D, 11, amt(D, 9) + amt(D, 10));
    takeWorksheets(KindWS4, WS4_9, WS4_10, 12, 13);
    makeLoss(16);
    setAmt(D, 18, amt(D, 12) + amt(D, 16));
    setAmt(D, 19, amt(D, 13) + amt(D, 14) + amt(D, 15) + amt(D, 17));
    setAmt(D, 20, amt(D, 18) + amt(D, 19));
    setAmt(D, 23, amt(D, 20) + amt(D, 21) + amt(D, 22));
    setAmt(D, 25, amt(D, 23) + amt(D, 24));
    setAmt(D, 26, amt(D, 11) + amt(D, 25));

    const double shortTerm = amt(D, 11);
    const double longTerm = amt(D, 25);
    const double net = amt(D, 26);
    if (net >= 0) {
        setAmt(D, 27, longTerm < net ? longTerm : net);
        setAmt(D, 28, amt(D, 27) * LongTermDeduction);
        setAmt(D, 29, net - amt(D, 28));
        setAmt(Kind1040, 41, amt(D, 29));
        setAmt(D, 30, 0);
        setAmt(D, 31, 0);
    } else {
        zeroLines(27, 29);
        if (shortTerm >= 0)
            setAmt(D, 30, net * LossWeight);
        else if (longTerm >= 0)
            setAmt(D, 30, net);
        else
            setAmt(D, 30, longTerm * LossWeight + shortTerm);
        const double limit = chr(Kind1040, 13) == '3' ? LossLimitSeparate : LossLimit;
        setAmt(D, 31, amt(D, 30) > limit ? amt(D, 30) : limit);
        setAmt(Kind1040, 41, amt(D, 31));
    }

    if (amt(D, 30) < amt(D, 31))
        carryovers();
    else
        zeroLines(33, 43);

    setAmt(D, 50, amt(D, 48) + amt(D, 49));
    setAmt(D, 52, amt(D, 50) - amt(D, 51));
    setAmt(D, 59, amt(D, 53) + amt(D, 54) + amt(D, 55) + amt(D, 56) + amt(D, 57) + amt(D, 58));
}
