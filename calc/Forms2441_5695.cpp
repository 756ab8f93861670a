// Forms 2441 (child and dependent care credit) and 5695 (residential energy credit): one
// copy each, their credits shared with the Form 1040 lines they enter.
#include <initializer_list>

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
    double incomeBelow;
    double percent;
};
constexpr CarePercentRow CarePercents[] = {
    {10000, 30}, {12000, 29}, {14000, 28}, {16000, 27}, {18000, 26},
    {20000, 25}, {22000, 24}, {24000, 23}, {26000, 22}, {28000, 21},
};
constexpr double CarePercentAbove = 20;

double carePercent(double income) {
    for (const CarePercentRow& r : CarePercents)
        if (income < r.incomeBelow) return r.percent;
    return CarePercentAbove;
}

constexpr double ConservationLimit = 2000;
constexpr double ConservationRate = 0.15;
constexpr double RenewableLimit = 10000;
constexpr double RenewableRate = 0.4;
constexpr double MinimumEnergyCredit = 10;

}  // namespace

void computeForm2441() {
    setGuarded(C::EarnedIncomeYou, amt(F::CompensationYou));
    setGuarded(C::EarnedIncomeSpouse, amt(F::CompensationSpouse));
    setAmt(C::ExpensesPaid, lesser(amt(C::ExpensesPaid), intVal(C::QualifyingPersons) == 1 ?
                            CareLimitOnePerson : CareLimit));
    const char status = chr(F::FilingStatus);
    setAmt(C::SmallerEarnedIncome, status == '2' || status == '3' ? lesser(amt(C::EarnedIncomeYou),
                                   amt(C::EarnedIncomeSpouse)) : amt(C::EarnedIncomeYou));
    setAmt(C::ExpensesAllowed, lesser(amt(C::SmallerEarnedIncome), amt(C::ExpensesPaid)));
    setAmt(C::CreditPercentage, carePercent(amt(F::AdjustedGrossIncome)));
    setAmt(C::Credit, amt(C::ExpensesAllowed) * amt(C::CreditPercentage) / 100);
    setAmt(C::TotalCredit, amt(C::Credit) + amt(C::PriorYearCredit));
}

// Line 27 reads the Schedule R credit of the previous computation: the Form 1040 computes
// Schedule R after this form.
void computeForm5695() {
    if (chr(E::BuiltBefore1977) == 'N')
        for (Amount l : {E::Insulation, E::StormWindows, E::Caulking, E::ReplacementBurner, E::FlueDevice,
                         E::FurnaceIgnition, E::SetbackThermostat, E::EnergyMeter, E::Solar, E::Geothermal,
                                 E::Wind})
            setAmt(l, 0);
    setAmt(E::ConservationCosts, sumLines(E::Insulation, E::EnergyMeter));
    setAmt(E::ConservationNet, positivePart(amt(E::ConservationCosts) - amt(E::ConservationGrants)));
    setAmt(E::ConservationRoom, positivePart(ConservationLimit - amt(E::EarlierConservationCosts)));
    setAmt(E::ConservationLimit, positivePart(amt(E::ConservationRoom) - amt(E::EarlierConservationGrants)));
    setAmt(E::ConservationAllowed, lesser(amt(E::ConservationNet), amt(E::ConservationLimit)));
    setAmt(E::ConservationCredit, amt(E::ConservationAllowed) * ConservationRate);
    setAmt(E::RenewableCosts, amt(E::Solar) + amt(E::Geothermal) + amt(E::Wind));
    setAmt(E::RenewableNet, positivePart(amt(E::RenewableCosts) - amt(E::RenewableGrants)));
    setAmt(E::RenewableRoom, positivePart(RenewableLimit - amt(E::EarlierRenewableCosts)));
    setAmt(E::RenewableLimit, positivePart(amt(E::RenewableRoom) - amt(E::EarlierRenewableGrants)));
    setAmt(E::RenewableAllowed, lesser(amt(E::RenewableNet), amt(E::RenewableLimit)));
    setAmt(E::RenewableCredit, amt(E::RenewableAllowed) * RenewableRate);
    setAmt(E::CurrentCredit, amt(E::ConservationCredit) + amt(E::RenewableCredit));
    if (amt(E::CurrentCredit) < MinimumEnergyCredit) setAmt(E::CurrentCredit, 0);
    setAmt(E::TotalCredit, amt(E::CurrentCredit) + amt(E::Carryover1984));
    setAmt(E::OtherCredits, amt(F::ChildCareCredit) + amt(F::ElderlyCredit) + amt(F::PoliticalCredit));
    setAmt(E::TaxLessCredits, positivePart(amt(E::Tax) - amt(E::OtherCredits)));
    setAmt(E::EnergyCredit, lesser(amt(E::TotalCredit), amt(E::TaxLessCredits)));
    setAmt(E::Carryforward, positivePart(amt(E::TotalCredit) - amt(E::EnergyCredit)));
}
