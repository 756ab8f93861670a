// The Form 1040 computation: income, adjustments, deductions, tax, credits, other taxes and
// payments, in a fixed order of steps that also runs the schedules whose results it needs.
#include <initializer_list>

#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"

namespace {

constexpr int F = Kind1040;

// The most social security tax one person owes; any more withheld is credited.
constexpr double FicaMax = 2791.79999999999881765688769519329071044921875;
constexpr double ExemptionAmount = 1040;
constexpr double IraLimit = 2000;
constexpr double IraLimitOneCompensation = 2250;
constexpr double KeoghRate = 0.25;
constexpr double KeoghLimit = 30000;
constexpr double DividendExclusion = 100;
constexpr double DividendExclusionJoint = 200;
constexpr int ExemptionBoxes[] = {18, 19, 20, 21, 22};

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
void addInto(int n, std::initializer_list<int> terms) {
    double s = amt(F, n);
    for (int t : terms) s += amt(F, t);
    setAmt(F, n, s);
}

double sumFields(std::initializer_list<int> fields) {
    double s = 0;
    for (int n : fields) s += amt(F, n);
    return s;
}

void exemptions() {
    int boxes = 0;
    for (int n : ExemptionBoxes)
        if (chr(F, n) == 'Y') ++boxes;
    setInt(F, 23, 1 + boxes);
    if (returnHolds(KindWS2)) setInt(F, 28, copiesPresent(KindWS2));
    setInt(F, 29, intVal(F, 23) + intVal(F, 24) + intVal(F, 26) + intVal(F, 28));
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
    if (isCalculated(F, 36) && amt(F, 35) > 0)
        setAmt(F, 36, chr(F, 13) == '2' ? DividendExclusionJoint : DividendExclusion);
    setAmt(F, 36, lesser(amt(F, 36), amt(F, 35)));
    setAmt(F, 37, amt(F, 35) - amt(F, 36));
}

// Uses the adjustments 59 to 64 of the previous computation: they are set in later steps.
void taxableUnemployment(Working& w) {
    w.unemploymentTaxable = 0;
    if (amt(F, 49) > 0) {
        double income = sumFields({33, 34, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 53});
        income -= sumFields({58, 59, 60, 61, 63, 64, 66, 67});
        income -= unemploymentBase(chr(F, 13));
        w.unemploymentTaxable = static_cast<float>(positivePart(income / 2));
    }
    setGuarded(F, 50, w.unemploymentTaxable);
    setAmt(F, 50, lesser(amt(F, 49), amt(F, 50)));
}

void totalIncome() {
    setAmt(F, 54, sumFields({33, 34, 37, 38}));
    addInto(54, {39, 40, 41, 42});
    addInto(54, {43, 44, 46, 47});
    addInto(54, {48, 50, 52, 53});
}

void iraDeductions() {
    if (isCalculated(F, 60)) {
        setAmt(F, 60, lesser(amt(F, 55) - amt(F, 63), amt(F, 60)));
        setAmt(F, 60, greater(amt(F, 60), 0));
        setAmt(F, 60, lesser(amt(F, 60), IraLimit));
    }
    if (isCalculated(F, 61)) {
        setAmt(F, 61, lesser(amt(F, 61), IraLimit));
        if (amt(F, 56) > 0)
            setAmt(F, 61, lesser(amt(F, 56) - amt(F, 64), amt(F, 61)));
        else
            setAmt(F, 61, lesser(IraLimitOneCompensation - amt(F, 60), amt(F, 61)));
        setAmt(F, 61, greater(amt(F, 61), 0));
    }
    setAmt(F, 62, amt(F, 60) + amt(F, 61));
}

void keoghDeduction(int n, double earnings) {
    if (!isCalculated(F, n)) return;
    setAmt(F, n, lesser(KeoghRate * earnings, amt(F, n)));
    setAmt(F, n, greater(amt(F, n), 0));
    setAmt(F, n, lesser(amt(F, n), KeoghLimit));
}

void deductions() {
    if (returnHolds(KindA)) {
        computeScheduleA();
        for (int n : {73, 74, 75, 76}) setAmt(F, n, 0);
    } else if (amt(F, 72) == 0) {
        setAmt(F, 75, amt(F, 73) + amt(F, 74));
        setAmt(F, 76, amt(F, 75) / 2);
    } else {
        for (int n : {73, 74, 75, 76}) setAmt(F, n, 0);
    }
}

void tax() {
    const double tax = taxOnIncome(amt(F, 79), chr(F, 13));
    if (amt(F, 79) > TaxTableLimit) {
        setAmt(F, 81, tax);
        setAmt(F, 80, 0);
    } else {
        setAmt(F, 80, tax);
        setAmt(F, 81, 0);
    }
    setAmt(F, 83, greater(amt(F, 80), amt(F, 81)));
    if (returnHolds(KindG)) {
        computeScheduleG();
        if (amt(F, 82) > 0) setAmt(F, 83, lesser(amt(F, 82), amt(F, 83)));
    }
}

double firstPositive(std::initializer_list<int> fields) {
    for (int n : fields)
        if (amt(F, n) > 0) return amt(F, n);
    return 0;
}

// Each copy of Schedule SE in turn is brought into memory and computed; the last one stays.
void selfEmploymentTax() {
    if (!returnHolds(KindSE)) return;
    setAmt(F, 103, 0);
    const int count = copiesPresent(KindSE);
    for (int c = 1; c <= count; ++c) {
        const int instance = findCopy(KindSE, c);
        if (instance <= 0 || instance > InstanceTable.lastInstance) continue;
        selectForm(KindSE);
        makeCurrent(KindSE, instance);
        computeScheduleSE(c);
        setAmt(F, 103, amt(F, 103) + copyValue(KindSE, SE_25, c));
    }
    selectForm(F);
}

double excessOver(double fica) { return fica > FicaMax ? fica - FicaMax : 0; }

void withholding(Working& w) {
    if (!returnHolds(KindWS1)) return;
    w.ficaYou = static_cast<float>(sumChildCopies(KindWS1, F, 1, WS1_FicaYou));
    w.ficaSpouse = static_cast<float>(sumChildCopies(KindWS1, F, 1, WS1_FicaSpouse));
    w.withheld = static_cast<float>(sumChildCopies(KindWS1, F, 1, WS1_4));
    w.excessFica = static_cast<float>(excessOver(w.ficaYou) + excessOver(w.ficaSpouse));
    setGuarded(F, 109, w.withheld);
    setGuarded(F, 113, w.excessFica);
}

}  // namespace

void computeForm1040() {
    Working w;
    const char status = chr(F, 13);
    ZeroBracketAmount = static_cast<float>(zeroBracketAmount(status));
    exemptions();
    if (returnHolds(KindWS1)) {
        setAmt(F, 30, sumChildCopies(KindWS1, F, 1, WS1_WagesYou));
        setAmt(F, 31, sumChildCopies(KindWS1, F, 1, WS1_WagesSpouse));
    }
    if (returnHolds(Kind2106)) {
        splitByOwner(Kind2106, F2106_11, w.ec2106You, w.ec2106Spouse);
        setAmt(F, 32, static_cast<double>(w.ec2106You) + w.ec2106Spouse);
    }
    setAmt(F, 33, sumFields({30, 31, 32}));
    if (returnHolds(KindB)) computeScheduleB();
    dividendExclusion();
    if (returnHolds(KindC)) {
        splitByOwner(KindC, C_54, w.businessYou, w.businessSpouse);
        setAmt(F, 40, static_cast<double>(w.businessYou) + w.businessSpouse);
    }
    if (returnHolds(KindD)) computeScheduleD();
    if (amt(F, 45) >= 0)
        setAmt(F, 46, lesser(amt(F, 45), amt(F, 46)));
    else
        setAmt(F, 46, greater(amt(F, 45), amt(F, 46)));
    taxableUnemployment(w);
    setAmt(F, 52, lesser(amt(F, 51), amt(F, 52)));
    totalIncome();
    setGuarded(F, 55, amt(F, 30) + w.businessYou + w.ec2106You + amt(F, 48));
    setGuarded(F, 56, amt(F, 31) + w.businessSpouse + w.ec2106Spouse);
    setAmt(F, 57, amt(F, 54) - (amt(F, 55) + amt(F, 56)));
    if (returnHolds(Kind2106)) setAmt(F, 59, sumChildCopies(Kind2106, F, 1, F2106_10));
    iraDeductions();
    keoghDeduction(63, static_cast<double>(w.businessYou) + amt(F, 48));
    keoghDeduction(64, w.businessSpouse);
    setAmt(F, 65, amt(F, 63) + amt(F, 64));
    if (returnHolds(KindW)) computeScheduleW();
    setAmt(F, 70, sumFields({58, 59, 62, 65, 66, 67, 69}));
    setAmt(F, 71, positivePart(amt(F, 54) - amt(F, 70)));
    deductions();
    setGuarded(F, 77, amt(F, 71) - (amt(F, 72) + amt(F, 76)));
    setAmt(F, 78, ExemptionAmount * intVal(F, 29));
    setAmt(F, 79, positivePart(amt(F, 77) - amt(F, 78)));
    tax();
    setAmt(F, 87, sumFields({84, 85, 86}));
    setAmt(F, 88, amt(F, 83) + amt(F, 87));
    if (returnHolds(Kind2441)) computeForm2441();
    if (returnHolds(Kind5695)) computeForm5695();
    if (returnHolds(KindR)) computeScheduleR();
    setAmt(F, 93, sumFields({89, 90, 91, 92}));
    setAmt(F, 94, positivePart(amt(F, 88) - amt(F, 93)));
    setAmt(F, 100, firstPositive({96, 97, 98, 99}));
    setAmt(F, 101, amt(F, 95) + amt(F, 100));
    setAmt(F, 102, positivePart(amt(F, 94) - amt(F, 101)));
    selfEmploymentTax();
    // The minimum tax is worked out from this form's income and regular tax, so it is run
    // here, once both are final, rather than only when its own copy is computed: a change
    // on the Form 1040 would otherwise leave line 52 and the total tax behind.
    if (returnHolds(Kind6251)) computeForm6251();
    setAmt(F, 108, sumFields({102, 103, 104, 105, 106, 107}));
    withholding(w);
    setAmt(F, 116, sumFields({109, 110, 111, 112, 113, 114, 115}));
    setAmt(F, 117, positivePart(amt(F, 116) - amt(F, 108)));
    setAmt(F, 119, lesser(amt(F, 117), amt(F, 119)));
    setAmt(F, 118, amt(F, 117) - amt(F, 119));
    setAmt(F, 120, positivePart(amt(F, 108) - amt(F, 116)));
}
