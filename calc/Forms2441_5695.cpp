// Forms 2441 (child and dependent care credit) and 5695 (residential energy credit): one
// copy each, their credits shared with the Form 1040 lines they enter.
#include <initializer_list>
#include <string>

#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/5695.h"

namespace F = f1040;
namespace C = f2441;
namespace E = f5695;

namespace {

constexpr double CareLimitOnePerson = 2400;
constexpr double CareLimit = 4800;

// The credit percentage by adjusted gross income: the first row the income is below.
struct CarePercentRow {
    // An exclusive upper bound. The rows must stay in ascending order, because carePercent takes
    // the first one that fits.
    double incomeBelow;
    double percent;
};
constexpr CarePercentRow CarePercents[] = {
    {10000, 30}, {12000, 29}, {14000, 28}, {16000, 27}, {18000, 26},
    {20000, 25}, {22000, 24}, {24000, 23}, {26000, 22}, {28000, 21},
};
constexpr double CarePercentAbove = 20;

// The percentage, and while tracing the rule of line 6 with the row of the table it comes from.
double carePercent(double income) {
    // The lower end of the row being tested, 0 while on the first row. It serves the trace text
    // only and has no part in the percentage.
    double from = 0;
    for (const CarePercentRow& r : CarePercents) {
        // An income equal to a bound belongs to the next row: 10,000 fails the first test and gets
        // 29, while 9,999 or a negative income gets 30.
        if (income < r.incomeBelow) {
            if (Tracing) [[unlikely]]
                traceRuleText("line 6 = " + groupedAmount(r.percent, 0) + "%, the percentage for an adjusted gross income" +
                              (from == 0 ? " under " + groupedAmount(r.incomeBelow, 0)
                                         : " of " + groupedAmount(from, 0) + " but under " + groupedAmount(r.incomeBelow, 0)) +
                              " (Form 1040 line 32)");
            return r.percent;
        }
        from = r.incomeBelow;
    }
    if (Tracing) [[unlikely]]
        traceRuleText("line 6 = " + groupedAmount(CarePercentAbove, 0) + "%, the percentage for an adjusted gross income of " +
                      groupedAmount(from, 0) + " or more (Form 1040 line 32)");
    // Reached from 28,000 up, the bound of the last row.
    return CarePercentAbove;
}

// With no grants and no earlier costs, the limits and rates allow at most 2,000 x 15% = 300 for
// conservation and 10,000 x 40% = 4,000 for renewable sources.
constexpr double ConservationLimit = 2000;
constexpr double ConservationRate = 0.15;
constexpr double RenewableLimit = 10000;
constexpr double RenewableRate = 0.4;
constexpr double MinimumEnergyCredit = 10;

}  // namespace

void computeForm2441() {
    setGuarded(C::EarnedIncomeYou, amt(F::CompensationYou), Rule{"line 4a = your compensation on the Form 1040"});
    setGuarded(C::EarnedIncomeSpouse, amt(F::CompensationSpouse),
               Rule{"line 4b = your spouse's compensation on the Form 1040"});
    // The line is both entry and result: the capped amount is stored over what was entered, and a
    // repeated run leaves it unchanged.
    setAmt(C::ExpensesPaid, lesser(amt(C::ExpensesPaid), intVal(C::QualifyingPersons) == 1 ?
                            CareLimitOnePerson : CareLimit),
           Rule{"line 3 as entered, but no more than 2,400 for one qualifying person on line 1, else 4,800"});
    const char status = chr(F::FilingStatus);
    setAmt(C::SmallerEarnedIncome, status == '2' || status == '3' ? lesser(amt(C::EarnedIncomeYou),
                                   amt(C::EarnedIncomeSpouse)) : amt(C::EarnedIncomeYou),
           Rule{"line 4c = the smaller of line 4a and line 4b for a married couple (filing status 2 or 3), else line 4a"});
    setAmt(C::ExpensesAllowed, lesser(amt(C::SmallerEarnedIncome), amt(C::ExpensesPaid)),
           Rule{"line 5 = the smaller of line 3 and line 4c"});
    // No rule is passed here because carePercent records its own, with the row it chose, while the
    // argument is evaluated.
    setAmt(C::CreditPercentage, carePercent(amt(F::AdjustedGrossIncome)));
    // The percentage is held as a whole number such as 22, hence the division by 100.
    setAmt(C::Credit, amt(C::ExpensesAllowed) * amt(C::CreditPercentage) / 100,
           Rule{"line 7 = line 5 times the percentage of line 6"});
    setAmt(C::TotalCredit, amt(C::Credit) + amt(C::PriorYearCredit), Rule{"line 9 = line 7 + line 8", RuleForm::Sum});
}

// Line 27 reads the Schedule R credit of the previous computation: the Form 1040 computes
// Schedule R after this form.
void computeForm5695() {
    if (chr(E::BuiltBefore1977) == 'N')
        for (Amount l : {E::Insulation, E::StormWindows, E::Caulking, E::ReplacementBurner, E::FlueDevice,
                         E::FurnaceIgnition, E::SetbackThermostat, E::EnergyMeter, E::Solar, E::Geothermal,
                                 E::Wind})
            setAmt(l, 0, Rule{"0: line 1 says the home was not substantially built before April 20, 1977"});
    setAmt(E::ConservationCosts, sumLines(E::Insulation, E::EnergyMeter),
           Rule{"line 3 = the total of lines 2a through 2h", RuleForm::Sum});
    setAmt(E::ConservationNet, positivePart(amt(E::ConservationCosts) - amt(E::ConservationGrants)),
           Rule{"line 5 = line 3 - line 4, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(E::ConservationRoom, positivePart(ConservationLimit - amt(E::EarlierConservationCosts)),
           Rule{"line 8 = 2,000 (line 6) - line 7, but not less than 0"});
    setAmt(E::ConservationLimit, positivePart(amt(E::ConservationRoom) - amt(E::EarlierConservationGrants)),
           Rule{"line 10 = line 8 - line 9, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(E::ConservationAllowed, lesser(amt(E::ConservationNet), amt(E::ConservationLimit)),
           Rule{"line 11 = the smaller of line 5 and line 10"});
    setAmt(E::ConservationCredit, amt(E::ConservationAllowed) * ConservationRate, Rule{"line 12 = 15% of line 11"});
    // The renewable half repeats the conservation steps with its own limit and rate. Costs of
    // 12,000 less grants of 1,000 give 11,000; earlier costs of 3,000 leave 7,000 of the limit, so
    // the credit is 2,800.
    setAmt(E::RenewableCosts, amt(E::Solar) + amt(E::Geothermal) + amt(E::Wind),
           Rule{"line 13d = the total of lines 13a through 13c", RuleForm::Sum});
    setAmt(E::RenewableNet, positivePart(amt(E::RenewableCosts) - amt(E::RenewableGrants)),
           Rule{"line 15 = line 13d - line 14, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(E::RenewableRoom, positivePart(RenewableLimit - amt(E::EarlierRenewableCosts)),
           Rule{"line 18 = 10,000 (line 16) - line 17, but not less than 0"});
    setAmt(E::RenewableLimit, positivePart(amt(E::RenewableRoom) - amt(E::EarlierRenewableGrants)),
           Rule{"line 20 = line 18 - line 19, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(E::RenewableAllowed, lesser(amt(E::RenewableNet), amt(E::RenewableLimit)),
           Rule{"line 21 = the smaller of line 15 and line 20"});
    setAmt(E::RenewableCredit, amt(E::RenewableAllowed) * RenewableRate, Rule{"line 22 = 40% of line 21"});
    setAmt(E::CurrentCredit, amt(E::ConservationCredit) + amt(E::RenewableCredit),
           Rule{"line 23 = line 12 + line 22", RuleForm::Sum});
    // The minimum is tested before the carryover is added, so it applies to this year's credit
    // alone. A credit of exactly 10 is kept.
    if (amt(E::CurrentCredit) < MinimumEnergyCredit) setAmt(E::CurrentCredit, 0, Rule{"0 when it is less than 10"});
    setAmt(E::TotalCredit, amt(E::CurrentCredit) + amt(E::Carryover1984), Rule{"line 25 = line 23 + line 24", RuleForm::Sum});
    setAmt(E::OtherCredits, amt(F::ChildCareCredit) + amt(F::ElderlyCredit) + amt(F::PoliticalCredit),
           Rule{"line 27 = Form 1040 lines 41, 42 and 44 added", RuleForm::Sum});
    setAmt(E::TaxLessCredits, positivePart(amt(E::Tax) - amt(E::OtherCredits)),
           Rule{"line 28 = line 26 - line 27, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(E::EnergyCredit, lesser(amt(E::TotalCredit), amt(E::TaxLessCredits)),
           Rule{"line 29 = the smaller of line 25 and line 28"});
    setAmt(E::Carryforward, positivePart(amt(E::TotalCredit) - amt(E::EnergyCredit)),
           Rule{"line c = line 25 - line 29, but not less than 0", RuleForm::DifferenceAtLeastZero});
}
