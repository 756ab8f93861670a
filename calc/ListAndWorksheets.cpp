// The itemized list, the W-2 worksheet and the amortization worksheet: small multi-copy
// forms that leave their results in the per-copy arrays for the lines they support.
#include <initializer_list>

#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"
#include "screens/lines/LIST.h"
#include "screens/lines/WS1.h"
#include "screens/lines/WS8.h"

namespace {

}  // namespace

void computeItemizedList(int copy) {
    setAmt(item_list::Total, 0, Rule{"the total of the amounts listed", RuleForm::Sum});
    for (int k = 0; k < item_list::Items; ++k)
        setAmt(item_list::Total, amt(item_list::Total) + amt(item_list::itemAmount(k)));
    publishCopy(KindLIST, LIST_Total, copy, amt(item_list::Total), Rule{"the total of the amounts listed"});
}

void computeW2Worksheet(int copy) {
    constexpr int K = KindWS1;
    for (int slot : {WS1_WagesYou, WS1_WagesSpouse, WS1_FicaYou, WS1_FicaSpouse})
        publishCopy(K, slot, copy, 0, Rule{"0: this W-2 is the other one's"});
    const bool taxpayer = chr(ws1::Owner) == '1';
    publishOwner(K, copy, chr(ws1::Owner));  // whose wages: the statement the printout files it under
    publishCopy(K, taxpayer ? WS1_WagesYou : WS1_WagesSpouse, copy,
                amt(ws1::Wages) + amt(ws1::OtherCompensation),
                Rule{taxpayer ? "your wages: the wages plus the other compensation of this W-2"
                              : "your spouse's wages: the wages plus the other compensation of this W-2",
                     RuleForm::Sum});
    publishCopy(K, taxpayer ? WS1_FicaYou : WS1_FicaSpouse, copy, amt(ws1::FicaWithheld),
                Rule{"the social security tax withheld of this W-2"});
    publishCopy(K, WS1_FederalTaxWithheld, copy, amt(ws1::FederalTaxWithheld), Rule{"the federal income tax withheld of this W-2"});
    publishCopy(K, WS1_LocalTax, copy,
                amt(ws1::StateTaxWithheld) + amt(ws1::LocalTaxWithheld) + amt(ws1::OtherTaxWithheld),
                Rule{"the state and local taxes withheld on this W-2, added", RuleForm::Sum});
}

// The amortization percentage is straight line over the period, with no half-year rule.
void computeAmortizationWorksheet(int copy) {
    constexpr int K = KindWS8;
    // A percentage typed over keeps what the calculation gives in a traced run; a flag that is
    // neither Y nor N leaves the line as it is.
    if (overrideFlag(ws8::Percentage) == 'N' || isOverridden(ws8::Percentage))
        setGuarded(ws8::Percentage, straightLineRate(intVal(ws8::Period), 0));
    setAmt(ws8::Amortization, amt(ws8::Basis) * amt(ws8::Percentage) / 100,
           Rule{"the cost or other basis times the percentage"});
    publishCopy(K, WS8_Amortization, copy, amt(ws8::Amortization), Rule{"the amortization for this year of this worksheet"});
}
