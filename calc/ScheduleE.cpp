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

// The lines that gather worksheet copies are built up in the field, one copy at a time; each
// addition continues the step of the line's first store, whose rule it keeps.
void addTo(Amount line, double v) { setAmt(line, amt(line) + v); }

// An amount that is already negative or 0 stays as it is, which lets this run on every
// recalculation without changing the sign again.
void makeLoss(Amount line) {
    if (amt(line) > 0) setAmt(line, -amt(line), Rule{"the loss entered, held as a negative amount"});
}

// Every copy's sum into the loss line when negative and the income line otherwise; with no
// worksheet of the kind, a loss typed as a positive amount is made negative.
void splitWorksheets(int kind, int slot, Amount lossLine, Amount incomeLine, Rule losses, Rule income) {
    // Without worksheets the income line keeps what was typed, and the function returns before the
    // resets below could erase it.
    if (!returnHolds(kind)) {
        makeLoss(lossLine);
        return;
    }
    // Both lines start again from 0 because addTo builds on the value in the field; otherwise a
    // second calculation would count the same copies twice.
    setAmt(lossLine, 0, losses);
    setAmt(incomeLine, 0, income);
    const int count = copiesPresent(kind);
    // Copies are numbered from 1, so the loop includes count itself.
    for (int c = 1; c <= count; ++c) {
        const double v = copyValue(kind, slot, c);
        // A copy goes wholly to one line by its sign, and 0 goes to income. Copies of -300, 500
        // and -200 give losses of -500 and income of 500; the two are netted later by the caller.
        addTo(v < 0 ? lossLine : incomeLine, v);
    }
}

}  // namespace

// Computes one property from the top down and then publishes five results. computeScheduleE reads
// those slots, so the worksheet copies must be computed before the schedule.
void computeRentWorksheet(int copy) {
    constexpr int K = KindWS9;
    setAmt(ws9::Expenses, sumLines(ws9::Advertising, ws9::OtherExpenses),
           Rule{"line 17 = the total of lines 4 through 16", RuleForm::Sum});
    if (isSupported(ws9::OtherDepreciation))
        setAmt(ws9::OtherDepreciation, sumChildCopies(KindWS13, K, copy, WS13_Depreciation));
    if (isSupported(ws9::Depreciation)) setAmt(ws9::Depreciation, sumChildCopies(Kind4562, K, copy, F4562_Dep));
    setAmt(ws9::DepreciationAndDepletion, amt(ws9::OtherDepreciation) + amt(ws9::Depreciation) +
                                          amt(ws9::Depletion),
           Rule{"line 18d = lines 18a, 18b and 18c added", RuleForm::Sum});
    setAmt(ws9::TotalExpenses, amt(ws9::Expenses) + amt(ws9::DepreciationAndDepletion),
           Rule{"line 19 = line 17 + line 18d", RuleForm::Sum});
    // Left negative when the expenses exceed the income, since computeScheduleE uses the sign to
    // tell a property loss from a profit.
    setAmt(ws9::IncomeOrLoss, amt(ws9::Rents) + amt(ws9::Royalties) - amt(ws9::TotalExpenses),
           Rule{"line 20 = line 3a + line 3b - line 19"});
    publishCopy(K, WS9_Rents, copy, amt(ws9::Rents), Rule{"the rents of line 3a of this worksheet"});
    publishCopy(K, WS9_Royalties, copy, amt(ws9::Royalties), Rule{"the royalties of line 3b of this worksheet"});
    publishCopy(K, WS9_Expenses, copy, amt(ws9::Expenses), Rule{"the expenses of line 17 of this worksheet"});
    publishCopy(K, WS9_DepreciationAndDepletion, copy, amt(ws9::DepreciationAndDepletion),
                Rule{"the depreciation and depletion of line 18d of this worksheet"});
    publishCopy(K, WS9_IncomeOrLoss, copy, amt(ws9::IncomeOrLoss),
                Rule{"the income or loss of line 20 of this worksheet"});
}

void computePartnershipWorksheet(int copy) {
    constexpr int K = KindWS10;
    // The sign is fixed before the sum below, so that a typed loss reduces the income. A loss of
    // 800 typed with income of 300 becomes -800 and publishes -500, which splitWorksheets then
    // counts as a loss.
    makeLoss(ws10::Loss);
    publishCopy(K, WS10_Sum, copy, amt(ws10::Loss) + amt(ws10::Income),
                Rule{"the loss of column (e) combined with the income of column (f)", RuleForm::Sum});
}

void computeEstateWorksheet(int copy) {
    constexpr int K = KindWS11;
    // As on the partnership worksheet, the loss must be negative before it is combined with the
    // income in the published sum.
    makeLoss(ws11::Loss);
    publishCopy(K, WS11_Sum, copy, amt(ws11::Loss) + amt(ws11::Income),
                Rule{"the loss of column (c) combined with the income of column (d)", RuleForm::Sum});
}

void computeScheduleE() {
    // Each total over the rent and royalty worksheets starts at 0; the copies are added in turn.
    constexpr struct {
        Amount line;
        Rule rule;
    } Totals[] = {
        {E::Rents, Rule{"line 3a = the total of line 3a of the rent and royalty worksheets", RuleForm::Sum}},
        {E::Royalties, Rule{"line 3b = the total of line 3b of the rent and royalty worksheets", RuleForm::Sum}},
        {E::Expenses, Rule{"line 17 = the total of line 17 of the rent and royalty worksheets", RuleForm::Sum}},
        {E::DepreciationAndDepletion,
         Rule{"line 18 = the total of line 18d of the rent and royalty worksheets", RuleForm::Sum}},
        {E::PropertyProfits,
         Rule{"line 21 = the total of line 20 of the rent and royalty worksheets with a profit", RuleForm::Sum}},
        {E::PropertyLosses,
         Rule{"line 22 = the total of line 20 of the rent and royalty worksheets with a loss", RuleForm::Sum}},
    };
    // These lines are reset whether or not a worksheet exists, so with no rent worksheet they are
    // 0. That differs from the partnership and estate lines, where a typed figure is kept.
    for (const auto& t : Totals) setAmt(t.line, 0, t.rule);
    const int properties = copiesPresent(KindWS9);
    for (int c = 1; c <= properties; ++c) {
        addTo(E::Rents, copyValue(KindWS9, WS9_Rents, c));
        addTo(E::Royalties, copyValue(KindWS9, WS9_Royalties, c));
        addTo(E::Expenses, copyValue(KindWS9, WS9_Expenses, c));
        addTo(E::DepreciationAndDepletion, copyValue(KindWS9, WS9_DepreciationAndDepletion, c));
        const double result = copyValue(KindWS9, WS9_IncomeOrLoss, c);
        addTo(result < 0 ? E::PropertyLosses : E::PropertyProfits, result);
    }
    setAmt(E::TotalExpenses, amt(E::Expenses) + amt(E::DepreciationAndDepletion),
           Rule{"line 19 = line 17 + line 18", RuleForm::Sum});
    setAmt(E::NetRentalIncome, amt(E::PropertyProfits) + amt(E::PropertyLosses),
           Rule{"line 23 = line 21 + line 22", RuleForm::Sum});
    setAmt(E::TotalRentalIncome, amt(E::NetRentalIncome) + amt(E::FarmRentalProfit),
           Rule{"line 25 = line 23 + line 24", RuleForm::Sum});
    splitWorksheets(KindWS10, WS10_Sum, E::PartnershipLosses, E::PartnershipIncome,
                    Rule{"line 27a = the total of the partnership and S corporation worksheets with a loss", RuleForm::Sum},
                    Rule{"line 27b = the total of the partnership and S corporation worksheets with income", RuleForm::Sum});
    setAmt(E::PartnershipNet, amt(E::PartnershipLosses) + amt(E::PartnershipIncome),
           Rule{"line 28 = line 27a + line 27b", RuleForm::Sum});
    setAmt(E::PartnershipTotal, amt(E::PartnershipNet) + amt(E::Section179Deduction),
           Rule{"line 30 = line 28 + line 29", RuleForm::Sum});
    splitWorksheets(KindWS11, WS11_Sum, E::EstateLosses, E::EstateIncome,
                    Rule{"line 31a = the total of the estate and trust worksheets with a loss", RuleForm::Sum},
                    Rule{"line 31b = the total of the estate and trust worksheets with income", RuleForm::Sum});
    setAmt(E::EstateTotal, amt(E::EstateLosses) + amt(E::EstateIncome),
           Rule{"line 32 = line 31a + line 31b", RuleForm::Sum});
    setAmt(E::WindfallProfitNet, amt(E::WindfallProfitCredit) + amt(E::WindfallProfitTaxWithheld),
           Rule{"line 35 = line 33 + line 34", RuleForm::Sum});
    // Must come last, as it reads the four group totals stored above. It is not held at 0, so an
    // overall loss stays negative.
    setAmt(E::TotalIncome, amt(E::TotalRentalIncome) + amt(E::PartnershipTotal) + amt(E::EstateTotal) +
                           amt(E::WindfallProfitNet),  // also Form 1040 line 18
           Rule{"line 36 = lines 25, 30, 32 and 35 added", RuleForm::Sum});
}
