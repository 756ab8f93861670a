// Schedule E (supplemental income) and its worksheets: rents and royalties per property,
// partnerships and S corporations, estates and trusts; income and losses kept apart.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "screens/lines/E.h"
#include "screens/lines/WS10.h"
#include "screens/lines/WS11.h"
#include "screens/lines/WS9.h"

namespace E = sch_e;

namespace {

// The lines that gather worksheet copies are built up in the field, one copy at a time.
void addTo(Amount line, double v) { setAmt(line, amt(line) + v); }

void makeLoss(Amount line) {
    if (amt(line) > 0) setAmt(line, -amt(line));
}

// Every copy's sum into the loss line when negative and the income line otherwise; with no
// worksheet of the kind, a loss typed as a positive amount is made negative.
void splitWorksheets(int kind, int slot, Amount lossLine, Amount incomeLine) {
    if (!returnHolds(kind)) {
        makeLoss(lossLine);
        return;
    }
    setAmt(lossLine, 0);
    setAmt(incomeLine, 0);
    const int count = copiesPresent(kind);
    for (int c = 1; c <= count; ++c) {
        const double v = copyValue(kind, slot, c);
        addTo(v < 0 ? lossLine : incomeLine, v);
    }
}

}  // namespace

void computeRentWorksheet(int copy) {
    constexpr int K = KindWS9;
    setAmt(ws9::Expenses, sumLines(ws9::Advertising, ws9::OtherExpenses));
    if (isSupported(ws9::OtherDepreciation))
        setAmt(ws9::OtherDepreciation, sumChildCopies(KindWS13, K, copy, WS13_Depreciation));
    if (isSupported(ws9::Depreciation)) setAmt(ws9::Depreciation, sumChildCopies(Kind4562, K, copy, F4562_Dep));
    setAmt(ws9::DepreciationAndDepletion, amt(ws9::OtherDepreciation) + amt(ws9::Depreciation) +
                                          amt(ws9::Depletion));
    setAmt(ws9::TotalExpenses, amt(ws9::Expenses) + amt(ws9::DepreciationAndDepletion));
    setAmt(ws9::IncomeOrLoss, amt(ws9::Rents) + amt(ws9::Royalties) - amt(ws9::TotalExpenses));
    publishCopy(K, WS9_Rents, copy, amt(ws9::Rents));
    publishCopy(K, WS9_Royalties, copy, amt(ws9::Royalties));
    publishCopy(K, WS9_Expenses, copy, amt(ws9::Expenses));
    publishCopy(K, WS9_DepreciationAndDepletion, copy, amt(ws9::DepreciationAndDepletion));
    publishCopy(K, WS9_IncomeOrLoss, copy, amt(ws9::IncomeOrLoss));
}

void computePartnershipWorksheet(int copy) {
    constexpr int K = KindWS10;
    makeLoss(ws10::Loss);
    publishCopy(K, WS10_Sum, copy, amt(ws10::Loss) + amt(ws10::Income));
}

void computeEstateWorksheet(int copy) {
    constexpr int K = KindWS11;
    makeLoss(ws11::Loss);
    publishCopy(K, WS11_Sum, copy, amt(ws11::Loss) + amt(ws11::Income));
}

void computeScheduleE() {
    for (Amount l : {E::Rents, E::Royalties, E::Expenses, E::DepreciationAndDepletion, E::PropertyProfits,
                     E::PropertyLosses})
        setAmt(l, 0);
    const int properties = copiesPresent(KindWS9);
    for (int c = 1; c <= properties; ++c) {
        addTo(E::Rents, copyValue(KindWS9, WS9_Rents, c));
        addTo(E::Royalties, copyValue(KindWS9, WS9_Royalties, c));
        addTo(E::Expenses, copyValue(KindWS9, WS9_Expenses, c));
        addTo(E::DepreciationAndDepletion, copyValue(KindWS9, WS9_DepreciationAndDepletion, c));
        const double result = copyValue(KindWS9, WS9_IncomeOrLoss, c);
        addTo(result < 0 ? E::PropertyLosses : E::PropertyProfits, result);
    }
    setAmt(E::TotalExpenses, amt(E::Expenses) + amt(E::DepreciationAndDepletion));
    setAmt(E::NetRentalIncome, amt(E::PropertyProfits) + amt(E::PropertyLosses));
    setAmt(E::TotalRentalIncome, amt(E::NetRentalIncome) + amt(E::FarmRentalProfit));
    splitWorksheets(KindWS10, WS10_Sum, E::PartnershipLosses, E::PartnershipIncome);
    setAmt(E::PartnershipNet, amt(E::PartnershipLosses) + amt(E::PartnershipIncome));
    setAmt(E::PartnershipTotal, amt(E::PartnershipNet) + amt(E::Section179Deduction));
    splitWorksheets(KindWS11, WS11_Sum, E::EstateLosses, E::EstateIncome);
    setAmt(E::EstateTotal, amt(E::EstateLosses) + amt(E::EstateIncome));
    setAmt(E::WindfallProfitNet, amt(E::WindfallProfitCredit) + amt(E::WindfallProfitTaxWithheld));
    setAmt(E::TotalIncome, amt(E::TotalRentalIncome) + amt(E::PartnershipTotal) + amt(E::EstateTotal) +
                           amt(E::WindfallProfitNet));  // also Form 1040 line 18
}
