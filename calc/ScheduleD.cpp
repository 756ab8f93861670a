// Schedule D (capital gains and losses) with the short-term and long-term worksheets that
// split each transaction into a gain or a loss: netting, the 60% deduction, the loss limit, carryovers.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "screens/lines/1040.h"
#include "screens/lines/D.h"
#include "screens/lines/WS3.h"
#include "screens/lines/WS4.h"

namespace D = sch_d;

namespace {

constexpr double LongTermDeduction = 0.6;
constexpr double LossWeight = 0.5;
constexpr double LossLimit = -3000;
constexpr double LossLimitSeparate = -1500;  // married filing separately

// The columns of a sale on the short-term and the long-term worksheet.
struct SaleColumns {
    Amount salesPrice, basis, loss, gain;
};
constexpr SaleColumns ShortTermSale{ws3::SalesPrice, ws3::Basis, ws3::Loss, ws3::Gain};
constexpr SaleColumns LongTermSale{ws4::SalesPrice, ws4::Basis, ws4::Loss, ws4::Gain};

// One transaction: a sale below its basis is a loss, anything else a gain.
void splitTransaction(const SaleColumns& sale, int lossSlot, int gainSlot, int copy) {
    const double result = amt(sale.salesPrice) - amt(sale.basis);
    if (amt(sale.salesPrice) < amt(sale.basis)) {
        setAmt(sale.gain, 0);
        setAmt(sale.loss, result);
    } else {
        setAmt(sale.gain, result);
        setAmt(sale.loss, 0);
    }
    publishCopy(sale.loss.kind, lossSlot, copy, amt(sale.loss));
    publishCopy(sale.gain.kind, gainSlot, copy, amt(sale.gain));
}

// A loss typed as a positive amount is held as a negative one.
void makeLoss(Amount line) {
    if (amt(line) > 0) setAmt(line, -amt(line));
}

// The worksheet totals into the loss and gain lines, or the typed loss made negative.
void takeWorksheets(int kind, int lossSlot, int gainSlot, Amount lossLine, Amount gainLine) {
    if (returnHolds(kind)) {
        setAmt(lossLine, sumChildCopies(kind, D::Kind, 1, lossSlot));
        setAmt(gainLine, sumChildCopies(kind, D::Kind, 1, gainSlot));
    } else {
        makeLoss(lossLine);
    }
}

void zeroLines(Amount first, Amount last) { setLines(first, last, 0); }

void carryovers() {
    const double shortTerm = amt(D::NetShortTerm);
    const double longTerm = amt(D::NetLongTerm);
    setAmt(D::ShortTermLossForCarryover, shortTerm < 0 ? shortTerm : 0);
    if (amt(D::ShortTermLossForCarryover) == 0) {
        zeroLines(D::LongTermGainForCarryover, D::ShortTermCarryoverToNext);
        setAmt(D::LossAllowedNotUsed, amt(D::LossAllowed));
    } else {
        setAmt(D::LongTermGainForCarryover, longTerm > 0 ? longTerm : 0);
        const double net = amt(D::ShortTermLossForCarryover) + amt(D::LongTermGainForCarryover);
        setAmt(D::ShortTermCombined, net < 0 ? net : 0);
        setAmt(D::ShortTermLossUsed, amt(D::LossAllowed) > amt(D::ShortTermCombined) ? amt(D::LossAllowed) :
                                     amt(D::ShortTermCombined));
        setAmt(D::ShortTermCarryoverToNext, amt(D::ShortTermCombined) - amt(D::ShortTermLossUsed));
        setAmt(D::LossAllowedNotUsed, amt(D::LossAllowed) - amt(D::ShortTermLossUsed));
    }
    setAmt(D::LongTermLossForCarryover, longTerm < 0 ? longTerm : 0);
    if (amt(D::LongTermLossForCarryover) == 0) {
        zeroLines(D::ShortTermGainForCarryover, D::LongTermCarryoverToNext);
    } else {
        setAmt(D::ShortTermGainForCarryover, shortTerm > 0 ? shortTerm : 0);
        const double net = amt(D::LongTermLossForCarryover) + amt(D::ShortTermGainForCarryover);
        setAmt(D::LongTermCombined, net < 0 ? net : 0);
        setAmt(D::TwiceLossNotUsed, amt(D::LossAllowedNotUsed) + amt(D::LossAllowedNotUsed));
        setAmt(D::LongTermCarryoverToNext, amt(D::LongTermCombined) - amt(D::TwiceLossNotUsed));
    }
}

}  // namespace

void computeShortTermWorksheet(int copy) { splitTransaction(ShortTermSale, WS3_Loss, WS3_Gain, copy); }

void computeLongTermWorksheet(int copy) { splitTransaction(LongTermSale, WS4_Loss, WS4_Gain, copy); }

void computeScheduleD() {
    takeWorksheets(KindWS3, WS3_Loss, WS3_Gain, D::ShortTermLoss, D::ShortTermGain);
    makeLoss(D::ShortTermPartnershipLoss);
    setAmt(D::ShortTermLosses, amt(D::ShortTermLoss) + amt(D::ShortTermPartnershipLoss));
    setAmt(D::ShortTermGains, amt(D::ShortTermGain) + amt(D::ShortTermResidenceGain) +
                              amt(D::ShortTermInstallmentGain) + amt(D::ShortTermPartnershipGain));
    setAmt(D::ShortTermNet, amt(D::ShortTermLosses) + amt(D::ShortTermGains));
    setAmt(D::NetShortTerm, amt(D::ShortTermNet) + amt(D::ShortTermCarryover));
    takeWorksheets(KindWS4, WS4_Loss, WS4_Gain, D::LongTermLoss, D::LongTermGain);
    makeLoss(D::LongTermPartnershipLoss);
    setAmt(D::LongTermLosses, amt(D::LongTermLoss) + amt(D::LongTermPartnershipLoss));
    setAmt(D::LongTermGains, amt(D::LongTermGain) + amt(D::LongTermResidenceGain) +
                             amt(D::LongTermInstallmentGain) + amt(D::LongTermPartnershipGain));
    setAmt(D::LongTermNet, amt(D::LongTermLosses) + amt(D::LongTermGains));
    setAmt(D::LongTermTotal, amt(D::LongTermNet) + amt(D::CapitalGainDistributions) + amt(D::Form4797Gain));
    setAmt(D::NetLongTerm, amt(D::LongTermTotal) + amt(D::LongTermCarryover));
    setAmt(D::NetGainOrLoss, amt(D::NetShortTerm) + amt(D::NetLongTerm));

    const double shortTerm = amt(D::NetShortTerm);
    const double longTerm = amt(D::NetLongTerm);
    const double net = amt(D::NetGainOrLoss);
    if (net >= 0) {
        setAmt(D::GainForDeduction, longTerm < net ? longTerm : net);
        setAmt(D::CapitalGainDeduction, amt(D::GainForDeduction) * LongTermDeduction);
        setAmt(D::TaxableGain, net - amt(D::CapitalGainDeduction));
        setAmt(f1040::CapitalGain, amt(D::TaxableGain), Rule{"the taxable gain of Schedule D"});
        setAmt(D::NetLossByRule, 0);
        setAmt(D::LossAllowed, 0);
    } else {
        zeroLines(D::GainForDeduction, D::TaxableGain);
        if (shortTerm >= 0)
            setAmt(D::NetLossByRule, net * LossWeight);
        else if (longTerm >= 0)
            setAmt(D::NetLossByRule, net);
        else
            setAmt(D::NetLossByRule, longTerm * LossWeight + shortTerm);
        const double limit = chr(f1040::FilingStatus) == '3' ? LossLimitSeparate : LossLimit;
        setAmt(D::LossAllowed, amt(D::NetLossByRule) > limit ? amt(D::NetLossByRule) : limit);
        setAmt(f1040::CapitalGain, amt(D::LossAllowed), Rule{"the loss Schedule D allows"});
    }

    if (amt(D::NetLossByRule) < amt(D::LossAllowed))
        carryovers();
    else
        zeroLines(D::ShortTermLossForCarryover, D::LongTermCarryoverToNext);

    setAmt(D::Form1099BTotal, amt(D::Form1099BSalesPrice) + amt(D::OtherForm1099BSales));
    setAmt(D::Form1099BNotReported, amt(D::Form1099BTotal) - amt(D::SalesOnThisSchedule));
    setAmt(D::SalesOnOtherForms, amt(D::Form2119Sales) + amt(D::Form4684Sales) + amt(D::Form4797Sales) +
                                 amt(D::Form6252Sales) + amt(D::Form6781Sales) + amt(D::OtherFormsSales));
}
