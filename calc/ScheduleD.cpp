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
// Held as a negative amount like the losses themselves, so the greater of limit and loss is the
// smaller loss.
constexpr double LossLimit = -3000;
constexpr double LossLimitSeparate = -1500;  // married filing separately

// The columns of a sale on the short-term and the long-term worksheet.
struct SaleColumns {
    // The order matters: the two constants below fill these by position, and as all four have one
    // type, a swapped pair would still compile.
    Amount salesPrice, basis, loss, gain;
};
constexpr SaleColumns ShortTermSale{ws3::SalesPrice, ws3::Basis, ws3::Loss, ws3::Gain};
constexpr SaleColumns LongTermSale{ws4::SalesPrice, ws4::Basis, ws4::Loss, ws4::Gain};

// One transaction: a sale below its basis is a loss, anything else a gain.
void splitTransaction(const SaleColumns& sale, int lossSlot, int gainSlot, int copy) {
    // Both columns are written for each sale, the unused one as 0, so no figure stays behind when
    // a sale turns from gain to loss. A price of 1,000 on a basis of 1,200 gives gain 0 and loss
    // -200; equal amounts give 0 in both.
    setAmt(sale.gain, positivePart(amt(sale.salesPrice) - amt(sale.basis)),
           Rule{"column (g) = column (d) - column (e), when the sale is a gain; else 0",
                RuleForm::DifferenceAtLeastZero});
    setAmt(sale.loss, lesser(amt(sale.salesPrice) - amt(sale.basis), 0),
           Rule{"column (f) = column (d) - column (e), when the sale is a loss; else 0"});
    // The amount is read back from the line, so the slot carries what the line holds.
    // takeWorksheets adds up these same slots for Schedule D.
    publishCopy(sale.loss.kind, lossSlot, copy, amt(sale.loss), Rule{"the loss of column (f) of this sale"});
    publishCopy(sale.gain.kind, gainSlot, copy, amt(sale.gain), Rule{"the gain of column (g) of this sale"});
}

// A loss typed as a positive amount is held as a negative one.
void makeLoss(Amount line) {
    // Zero and negative amounts are left alone, so a recalculation doesn't flip the sign back: 500
    // becomes -500 and stays there.
    if (amt(line) > 0) setAmt(line, -amt(line), Rule{"the loss entered, held as a negative amount"});
}

// The worksheet totals into the loss and gain lines, or the typed loss made negative.
void takeWorksheets(int kind, int lossSlot, int gainSlot, Amount lossLine, Amount gainLine) {
    // Worksheet losses are already 0 or negative, so their sum needs no makeLoss. Without a
    // worksheet only the loss line is touched; the gain line stays as entered.
    if (returnHolds(kind)) {
        setAmt(lossLine, sumChildCopies(kind, D::Kind, 1, lossSlot));
        setAmt(gainLine, sumChildCopies(kind, D::Kind, 1, gainSlot));
    } else {
        makeLoss(lossLine);
    }
}

// Clears a run of neighbouring lines, so callers rely on the order in which the schedule's lines
// are declared.
void zeroLines(Amount first, Amount last, const char* why) { setLines(first, last, 0, Rule{why}); }

// The carryovers to 1986 of the loss that the limit of line 25 leaves over.
void carryovers() {
    setAmt(D::ShortTermLossForCarryover, lesser(amt(D::NetShortTerm), 0),
           Rule{"line 26 = the loss of line 8; 0 when line 8 is not a loss"});
    if (amt(D::ShortTermLossForCarryover) == 0) {
        zeroLines(D::LongTermGainForCarryover, D::ShortTermCarryoverToNext, "0: there is no short-term loss on line 26");
        setAmt(D::LossAllowedNotUsed, amt(D::LossAllowed), Rule{"line 31 = line 25: no short-term loss used it"});
    } else {
        setAmt(D::LongTermGainForCarryover, positivePart(amt(D::NetLongTerm)),
               Rule{"line 27 = the gain of line 19; 0 when line 19 is not a gain"});
        setAmt(D::ShortTermCombined, lesser(amt(D::ShortTermLossForCarryover) + amt(D::LongTermGainForCarryover), 0),
               Rule{"line 28 = line 26 + line 27, when that is a loss; else 0"});
        // Both amounts are 0 or negative, so the greater is the loss nearer to 0: of -3,000 and
        // -1,000 it takes -1,000.
        setAmt(D::ShortTermLossUsed, greater(amt(D::LossAllowed), amt(D::ShortTermCombined)),
               Rule{"line 29 = the smaller loss of line 25 and line 28"});
        setAmt(D::ShortTermCarryoverToNext, amt(D::ShortTermCombined) - amt(D::ShortTermLossUsed),
               Rule{"line 30 = line 28 - line 29", RuleForm::Difference});
        setAmt(D::LossAllowedNotUsed, amt(D::LossAllowed) - amt(D::ShortTermLossUsed),
               Rule{"line 31 = line 25 - line 29", RuleForm::Difference});
    }
    setAmt(D::LongTermLossForCarryover, lesser(amt(D::NetLongTerm), 0),
           Rule{"line 32 = the loss of line 19; 0 when line 19 is not a loss"});
    if (amt(D::LongTermLossForCarryover) == 0) {
        zeroLines(D::ShortTermGainForCarryover, D::LongTermCarryoverToNext, "0: there is no long-term loss on line 32");
    } else {
        setAmt(D::ShortTermGainForCarryover, positivePart(amt(D::NetShortTerm)),
               Rule{"line 33 = the gain of line 8; 0 when line 8 is not a gain"});
        setAmt(D::LongTermCombined, lesser(amt(D::LongTermLossForCarryover) + amt(D::ShortTermGainForCarryover), 0),
               Rule{"line 34 = line 32 + line 33, when that is a loss; else 0"});
        setAmt(D::TwiceLossNotUsed, amt(D::LossAllowedNotUsed) + amt(D::LossAllowedNotUsed),
               Rule{"line 35 = twice line 31"});
        setAmt(D::LongTermCarryoverToNext, amt(D::LongTermCombined) - amt(D::TwiceLossNotUsed),
               Rule{"line 36 = line 34 - line 35", RuleForm::Difference});
    }
}

}  // namespace

// Runs once for each worksheet copy, and has to come before computeScheduleD, which adds up the
// published amounts.
void computeShortTermWorksheet(int copy) { splitTransaction(ShortTermSale, WS3_Loss, WS3_Gain, copy); }

void computeLongTermWorksheet(int copy) { splitTransaction(LongTermSale, WS4_Loss, WS4_Gain, copy); }

void computeScheduleD() {
    takeWorksheets(KindWS3, WS3_Loss, WS3_Gain, D::ShortTermLoss, D::ShortTermGain);
    makeLoss(D::ShortTermPartnershipLoss);
    setAmt(D::ShortTermLosses, amt(D::ShortTermLoss) + amt(D::ShortTermPartnershipLoss),
           Rule{"line 5 = line 1 + line 4 in column (f), the losses", RuleForm::Sum});
    setAmt(D::ShortTermGains, amt(D::ShortTermGain) + amt(D::ShortTermResidenceGain) +
                              amt(D::ShortTermInstallmentGain) + amt(D::ShortTermPartnershipGain),
           Rule{"line 5 = the total of lines 1 through 4 in column (g), the gains", RuleForm::Sum});
    setAmt(D::ShortTermNet, amt(D::ShortTermLosses) + amt(D::ShortTermGains),
           Rule{"line 6 = the losses of line 5 combined with its gains", RuleForm::Sum});
    makeLoss(D::ShortTermCarryover);  // "enter as a loss"
    setAmt(D::NetShortTerm, amt(D::ShortTermNet) + amt(D::ShortTermCarryover),
           Rule{"line 8 = line 6 + line 7", RuleForm::Sum});
    takeWorksheets(KindWS4, WS4_Loss, WS4_Gain, D::LongTermLoss, D::LongTermGain);
    makeLoss(D::LongTermPartnershipLoss);
    setAmt(D::LongTermLosses, amt(D::LongTermLoss) + amt(D::LongTermPartnershipLoss),
           Rule{"line 13 = line 9 + line 12 in column (f), the losses", RuleForm::Sum});
    setAmt(D::LongTermGains, amt(D::LongTermGain) + amt(D::LongTermResidenceGain) +
                             amt(D::LongTermInstallmentGain) + amt(D::LongTermPartnershipGain),
           Rule{"line 13 = the total of lines 9 through 12 in column (g), the gains", RuleForm::Sum});
    setAmt(D::LongTermNet, amt(D::LongTermLosses) + amt(D::LongTermGains),
           Rule{"line 14 = the losses of line 13 combined with its gains", RuleForm::Sum});
    setAmt(D::LongTermTotal, amt(D::LongTermNet) + amt(D::CapitalGainDistributions) + amt(D::Form4797Gain),
           Rule{"line 17 = the total of lines 14 through 16", RuleForm::Sum});
    makeLoss(D::LongTermCarryover);  // "enter as a loss"
    setAmt(D::NetLongTerm, amt(D::LongTermTotal) + amt(D::LongTermCarryover),
           Rule{"line 19 = line 17 + line 18", RuleForm::Sum});
    setAmt(D::NetGainOrLoss, amt(D::NetShortTerm) + amt(D::NetLongTerm),
           Rule{"line 20 = line 8 + line 19", RuleForm::Sum});

    // A result of exactly 0 takes this branch too.
    if (amt(D::NetGainOrLoss) >= 0) {
        setAmt(D::GainForDeduction, lesser(amt(D::NetLongTerm), amt(D::NetGainOrLoss)),
               Rule{"line 21 = the smaller of line 19 and line 20"});
        setAmt(D::CapitalGainDeduction, amt(D::GainForDeduction) * LongTermDeduction,
               Rule{"line 22 = 60% of line 21"});
        setAmt(D::TaxableGain, amt(D::NetGainOrLoss) - amt(D::CapitalGainDeduction),
               Rule{"line 23 = line 20 - line 22", RuleForm::Difference});
        setAmt(f1040::CapitalGain, amt(D::TaxableGain), Rule{"line 13 = the taxable gain of Schedule D line 23"});
        constexpr Rule Gain{"0: line 20 is a gain"};
        setAmt(D::NetLossByRule, 0, Gain);
        setAmt(D::LossAllowed, 0, Gain);
    } else {
        zeroLines(D::GainForDeduction, D::TaxableGain, "0: line 20 is a loss");
        if (amt(D::NetShortTerm) >= 0)
            setAmt(D::NetLossByRule, amt(D::NetGainOrLoss) * LossWeight,
                   Rule{"line 24 = 50% of the loss of line 20, line 8 being no loss"});
        else if (amt(D::NetLongTerm) >= 0)
            setAmt(D::NetLossByRule, amt(D::NetGainOrLoss),
                   Rule{"line 24 = the loss of line 20, line 19 being no loss"});
        else
            setAmt(D::NetLossByRule, amt(D::NetLongTerm) * LossWeight + amt(D::NetShortTerm),
                   Rule{"line 24 = 50% of the loss of line 19 + the loss of line 8"});
        const bool separate = chr(f1040::FilingStatus) == '3';
        setAmt(D::LossAllowed, greater(amt(D::NetLossByRule), separate ? LossLimitSeparate : LossLimit),
               separate ? Rule{"line 25 = line 24, but a loss of no more than 1,500 (married filing separately)"}
                        : Rule{"line 25 = line 24, but a loss of no more than 3,000"});
        setAmt(f1040::CapitalGain, amt(D::LossAllowed), Rule{"line 13 = the loss allowed on Schedule D line 25"});
    }

    if (amt(D::NetLossByRule) < amt(D::LossAllowed))
        carryovers();
    else
        zeroLines(D::ShortTermLossForCarryover, D::LongTermCarryoverToNext,
                  "0: the whole loss of line 24 is allowed on line 25, none is carried over");

    setAmt(D::Form1099BTotal, amt(D::Form1099BSalesPrice) + amt(D::OtherForm1099BSales),
           Rule{"line 39 = line 37 + line 38", RuleForm::Sum});
    setAmt(D::Form1099BNotReported, amt(D::Form1099BTotal) - amt(D::SalesOnThisSchedule),
           Rule{"line 41 = line 39 - line 40", RuleForm::Difference});
    setAmt(D::SalesOnOtherForms, amt(D::Form2119Sales) + amt(D::Form4684Sales) + amt(D::Form4797Sales) +
                                 amt(D::Form6252Sales) + amt(D::Form6781Sales) + amt(D::OtherFormsSales),
           Rule{"line 48 = the total of lines 42 through 47", RuleForm::Sum});
}
