// The Form 1040 computation: income, adjustments, deductions, tax, credits, other taxes and
// payments, in a fixed order of steps that also runs the schedules whose results it needs.
#include <initializer_list>

#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "calc/LawFigures.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"

namespace F = f1040;

namespace {


// The most social security tax one person owes; any more withheld is credited.
constexpr double FicaMax = lawFigure(2791.80, 3);
constexpr double ExemptionAmount = 1040;
constexpr double IraLimit = 2000;
constexpr double IraLimitOneCompensation = 2250;
constexpr double KeoghRate = 0.25;
constexpr double KeoghLimit = 30000;
constexpr double DividendExclusion = 100;
constexpr double DividendExclusionJoint = 200;
constexpr YesNo ExemptionBoxes[] = {F::YouOver65, F::YouBlind, F::ExemptSpouse, F::SpouseOver65,
                                    F::SpouseBlind};

// The part of unemployment compensation above the base is taxable, by filing status.
struct UnemploymentBase {
    char status;
    double base;
};
constexpr UnemploymentBase UnemploymentBases[] = {
    {'1', 12000}, {'2', 18000}, {'3', 0}, {'4', 12000}, {'5', 12000},
};

double unemploymentBase(char status) {
    for (const UnemploymentBase& b : UnemploymentBases)
        if (b.status == status) return b.base;
    return 0;
}

// The working values of one computation, each an amount held in single precision.
struct Working {
    float businessYou = 0, businessSpouse = 0;
    float ec2106You = 0, ec2106Spouse = 0;
    float unemploymentTaxable = 0;
    float ficaYou = 0, ficaSpouse = 0, withheld = 0, excessFica = 0;
};

// Adds the terms to the field, storing (and so rounding) the running sum after each group.
void addInto(Amount line, std::initializer_list<Amount> terms) {
    double s = amt(line);
    for (Amount t : terms) s += amt(t);
    setAmt(line, s);
}

double sumFields(std::initializer_list<Amount> lines) {
    double s = 0;
    for (Amount l : lines) s += amt(l);
    return s;
}

void exemptions() {
    int boxes = 0;
    for (YesNo box : ExemptionBoxes)
        if (chr(box) == 'Y') ++boxes;
    setInt(F::BoxesChecked, 1 + boxes);
    if (returnHolds(KindWS2)) setInt(F::OtherDependents, copiesPresent(KindWS2));
    setInt(F::TotalExemptions, intVal(F::BoxesChecked) + intVal(F::ChildrenLivingWithYou) +
                                   intVal(F::ChildrenNotLivingWithYou) + intVal(F::OtherDependents));
}

// Adds a per-copy result of every copy of a kind to the taxpayer's or the spouse's amount.
void splitByOwner(int kind, int slot, float& you, float& spouse) {
    const int count = copiesPresent(kind);
    for (int c = 1; c <= count; ++c) {
        if (ownerOf(kind, c) == '1')
            you = static_cast<float>(you + copyValue(kind, slot, c));
        else
            spouse = static_cast<float>(spouse + copyValue(kind, slot, c));
    }
}

void dividendExclusion() {
    if (isCalculated(F::DividendExclusion) && amt(F::Dividends) > 0)
        setAmt(F::DividendExclusion,
               chr(F::FilingStatus) == '2' ? DividendExclusionJoint : DividendExclusion);
    setAmt(F::DividendExclusion, lesser(amt(F::DividendExclusion), amt(F::Dividends)));
    setAmt(F::NetDividends, amt(F::Dividends) - amt(F::DividendExclusion));
}

// Uses the adjustments of lines 25 to 27 of the previous computation: they are set in later steps.
void taxableUnemployment(Working& w) {
    w.unemploymentTaxable = 0;
    if (amt(F::UnemploymentTotal) > 0) {
        double income = sumFields({F::TotalWages, F::InterestIncome, F::NetDividends, F::TaxableRefunds,
                                   F::AlimonyReceived, F::BusinessIncome, F::CapitalGain,
                                   F::CapitalGainDistributions, F::OtherGains, F::FullyTaxablePensions,
                                   F::OtherPensionsTaxable, F::Rents, F::FarmIncome, F::OtherIncome});
        income -= sumFields({F::MovingExpense, F::EmployeeBusinessExpenses, F::IraYou, F::IraSpouse,
                             F::KeoghYou, F::KeoghSpouse, F::EarlyWithdrawalPenalty, F::AlimonyPaid});
        income -= unemploymentBase(chr(F::FilingStatus));
        w.unemploymentTaxable = static_cast<float>(positivePart(income / 2));
    }
    setGuarded(F::UnemploymentTaxable, w.unemploymentTaxable);
    setAmt(F::UnemploymentTaxable, lesser(amt(F::UnemploymentTotal), amt(F::UnemploymentTaxable)));
}

void totalIncome() {
    setAmt(F::TotalIncome, sumFields({F::TotalWages, F::InterestIncome, F::NetDividends, F::TaxableRefunds}));
    addInto(F::TotalIncome, {F::AlimonyReceived, F::BusinessIncome, F::CapitalGain,
                             F::CapitalGainDistributions});
    addInto(F::TotalIncome, {F::OtherGains, F::FullyTaxablePensions, F::OtherPensionsTaxable, F::Rents});
    addInto(F::TotalIncome, {F::FarmIncome, F::UnemploymentTaxable, F::SocialSecurityTaxable,
                            F::OtherIncome});
}

void iraDeductions() {
    if (isCalculated(F::IraYou)) {
        setAmt(F::IraYou, lesser(amt(F::CompensationYou) - amt(F::KeoghYou), amt(F::IraYou)));
        setAmt(F::IraYou, greater(amt(F::IraYou), 0));
        setAmt(F::IraYou, lesser(amt(F::IraYou), IraLimit));
    }
    if (isCalculated(F::IraSpouse)) {
        setAmt(F::IraSpouse, lesser(amt(F::IraSpouse), IraLimit));
        if (amt(F::CompensationSpouse) > 0)
            setAmt(F::IraSpouse, lesser(amt(F::CompensationSpouse) - amt(F::KeoghSpouse), amt(F::IraSpouse)));
        else
            setAmt(F::IraSpouse, lesser(IraLimitOneCompensation - amt(F::IraYou), amt(F::IraSpouse)));
        setAmt(F::IraSpouse, greater(amt(F::IraSpouse), 0));
    }
    setAmt(F::IraTotal, amt(F::IraYou) + amt(F::IraSpouse));
}

void keoghDeduction(Amount line, double earnings) {
    if (!isCalculated(line)) return;
    setAmt(line, lesser(KeoghRate * earnings, amt(line)));
    setAmt(line, greater(amt(line), 0));
    setAmt(line, lesser(amt(line), KeoghLimit));
}

// The contributions of line 34b are for a return that does not itemize.
void clearContributions() {
    for (Amount l : {F::CashGifts, F::NonCashGifts, F::TotalContributions,
            F::AllowableContributions}) setAmt(l, 0);
}

void deductions() {
    if (returnHolds(KindA)) {
        computeScheduleA();
        clearContributions();
    } else if (amt(F::ItemizedDeductions) == 0) {
        setAmt(F::TotalContributions, amt(F::CashGifts) + amt(F::NonCashGifts));
        setAmt(F::AllowableContributions, amt(F::TotalContributions) / 2);
    } else {
        clearContributions();
    }
}

void tax() {
    const double tax = taxOnIncome(amt(F::TaxableIncome), chr(F::FilingStatus));
    if (amt(F::TaxableIncome) > TaxTableLimit) {
        setAmt(F::ScheduleXYZTax, tax);
        setAmt(F::TaxTableTax, 0);
    } else {
        setAmt(F::TaxTableTax, tax);
        setAmt(F::ScheduleXYZTax, 0);
    }
    setAmt(F::Tax, greater(amt(F::TaxTableTax), amt(F::ScheduleXYZTax)));
    if (returnHolds(KindG)) {
        computeScheduleG();
        if (amt(F::ScheduleGTax) > 0) setAmt(F::Tax, lesser(amt(F::ScheduleGTax), amt(F::Tax)));
    }
}

double firstPositive(std::initializer_list<Amount> lines) {
    for (Amount l : lines)
        if (amt(l) > 0) return amt(l);
    return 0;
}

// Each copy of Schedule SE in turn is brought into memory and computed; the last one stays.
void selfEmploymentTax() {
    if (!returnHolds(KindSE)) return;
    setAmt(F::SelfEmploymentTax, 0);
    const int count = copiesPresent(KindSE);
    for (int c = 1; c <= count; ++c) {
        const int instance = findCopy(KindSE, c);
        if (instance <= 0 || instance > InstanceTable.lastInstance) continue;
        selectForm(KindSE);
        makeCurrent(KindSE, instance);
        computeScheduleSE(c);
        setAmt(F::SelfEmploymentTax, amt(F::SelfEmploymentTax) + copyValue(KindSE, SE_25, c));
    }
    selectForm(F::Kind);
}

double excessOver(double fica) { return fica > FicaMax ? fica - FicaMax : 0; }

void withholding(Working& w) {
    if (!returnHolds(KindWS1)) return;
    w.ficaYou = static_cast<float>(sumChildCopies(KindWS1, F::Kind, 1, WS1_FicaYou));
    w.ficaSpouse = static_cast<float>(sumChildCopies(KindWS1, F::Kind, 1, WS1_FicaSpouse));
    w.withheld = static_cast<float>(sumChildCopies(KindWS1, F::Kind, 1, WS1_4));
    w.excessFica = static_cast<float>(excessOver(w.ficaYou) + excessOver(w.ficaSpouse));
    setGuarded(F::TaxWithheld, w.withheld);
    setGuarded(F::ExcessFica, w.excessFica);
}

}  // namespace

void computeForm1040() {
    Working w;
    const char status = chr(F::FilingStatus);
    ZeroBracketAmount = static_cast<float>(zeroBracketAmount(status));
    exemptions();
    if (returnHolds(KindWS1)) {
        setAmt(F::WagesYou, sumChildCopies(KindWS1, F::Kind, 1, WS1_WagesYou));
        setAmt(F::WagesSpouse, sumChildCopies(KindWS1, F::Kind, 1, WS1_WagesSpouse));
    }
    if (returnHolds(Kind2106)) {
        splitByOwner(Kind2106, F2106_11, w.ec2106You, w.ec2106Spouse);
        setAmt(F::ExcessReimbursements, static_cast<double>(w.ec2106You) + w.ec2106Spouse);
    }
    setAmt(F::TotalWages, sumFields({F::WagesYou, F::WagesSpouse, F::ExcessReimbursements}));
    if (returnHolds(KindB)) computeScheduleB();
    dividendExclusion();
    if (returnHolds(KindC)) {
        splitByOwner(KindC, C_54, w.businessYou, w.businessSpouse);
        setAmt(F::BusinessIncome, static_cast<double>(w.businessYou) + w.businessSpouse);
    }
    if (returnHolds(KindD)) computeScheduleD();
    if (amt(F::OtherPensionsTotal) >= 0)
        setAmt(F::OtherPensionsTaxable, lesser(amt(F::OtherPensionsTotal), amt(F::OtherPensionsTaxable)));
    else
        setAmt(F::OtherPensionsTaxable, greater(amt(F::OtherPensionsTotal), amt(F::OtherPensionsTaxable)));
    taxableUnemployment(w);
    setAmt(F::SocialSecurityTaxable, lesser(amt(F::SocialSecurityTotal), amt(F::SocialSecurityTaxable)));
    totalIncome();
    setGuarded(F::CompensationYou, amt(F::WagesYou) + w.businessYou + w.ec2106You + amt(F::FarmIncome));
    setGuarded(F::CompensationSpouse, amt(F::WagesSpouse) + w.businessSpouse + w.ec2106Spouse);
    setAmt(F::IncomeLessCompensation,
           amt(F::TotalIncome) - (amt(F::CompensationYou) + amt(F::CompensationSpouse)));
    if (returnHolds(Kind2106))
        setAmt(F::EmployeeBusinessExpenses, sumChildCopies(Kind2106, F::Kind, 1, F2106_10));
    iraDeductions();
    keoghDeduction(F::KeoghYou, static_cast<double>(w.businessYou) + amt(F::FarmIncome));
    keoghDeduction(F::KeoghSpouse, w.businessSpouse);
    setAmt(F::KeoghTotal, amt(F::KeoghYou) + amt(F::KeoghSpouse));
    if (returnHolds(KindW)) computeScheduleW();
    setAmt(F::TotalAdjustments, sumFields({F::MovingExpense, F::EmployeeBusinessExpenses, F::IraTotal,
                                           F::KeoghTotal, F::EarlyWithdrawalPenalty, F::AlimonyPaid,
                                           F::MarriedCoupleDeduction}));
    setAmt(F::AdjustedGrossIncome, positivePart(amt(F::TotalIncome) - amt(F::TotalAdjustments)));
    deductions();
    setGuarded(F::IncomeLessDeductions,
               amt(F::AdjustedGrossIncome) - (amt(F::ItemizedDeductions) + amt(F::AllowableContributions)));
    setAmt(F::ExemptionDeduction, ExemptionAmount * intVal(F::TotalExemptions));
    setAmt(F::TaxableIncome, positivePart(amt(F::IncomeLessDeductions) - amt(F::ExemptionDeduction)));
    tax();
    setAmt(F::AdditionalTaxes, sumFields({F::Form4970Tax, F::Form4972Tax, F::OtherAdditionalTax}));
    setAmt(F::TaxAndAdditionalTaxes, amt(F::Tax) + amt(F::AdditionalTaxes));
    if (returnHolds(Kind2441)) computeForm2441();
    if (returnHolds(Kind5695)) computeForm5695();
    if (returnHolds(KindR)) computeScheduleR();
    setAmt(F::TotalCredits, sumFields({F::ChildCareCredit, F::ElderlyCredit, F::EnergyCredit,
                                       F::PoliticalCredit}));
    setAmt(F::TaxLessCredits, positivePart(amt(F::TaxAndAdditionalTaxes) - amt(F::TotalCredits)));
    setAmt(F::BusinessCredit, firstPositive({F::Form3800Credit, F::Form3468Credit, F::Form5884Credit,
                                             F::Form6478Credit}));
    setAmt(F::OtherCredits, amt(F::ForeignTaxCredit) + amt(F::BusinessCredit));
    setAmt(F::TaxLessAllCredits, positivePart(amt(F::TaxLessCredits) - amt(F::OtherCredits)));
    selfEmploymentTax();
    // The minimum tax is worked out from this form's income and regular tax, so it is run
    // here, once both are final, rather than only when its own copy is computed: a change
    // on the Form 1040 would otherwise leave line 52 and the total tax behind.
    if (returnHolds(Kind6251)) computeForm6251();
    setAmt(F::TotalTax, sumFields({F::TaxLessAllCredits, F::SelfEmploymentTax, F::MinimumTax,
                                   F::InvestmentCreditRecapture, F::TipsSocialSecurityTax, F::IraTax}));
    withholding(w);
    setAmt(F::TotalPayments, sumFields({F::TaxWithheld, F::EstimatedPayments, F::EarnedIncomeCredit,
                                        F::Form4868Payment, F::ExcessFica, F::FuelsCredit,
                                        F::RegulatedInvestmentCredit}));
    setAmt(F::Overpaid, positivePart(amt(F::TotalPayments) - amt(F::TotalTax)));
    setAmt(F::AppliedToEstimatedTax, lesser(amt(F::Overpaid), amt(F::AppliedToEstimatedTax)));
    setAmt(F::Refund, amt(F::Overpaid) - amt(F::AppliedToEstimatedTax));
    setAmt(F::AmountOwed, positivePart(amt(F::TotalTax) - amt(F::TotalPayments)));
}
