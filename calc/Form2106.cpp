// Form 2106 (employee business expenses, one copy per person) and the vehicle expense
// worksheet: standard mileage or actual expenses with depreciation, per vehicle.
#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/Forms.h"
#include "calc/LawFigures.h"
#include "calc/Recalc.h"
#include "screens/lines/2106.h"
#include "screens/lines/WS5.h"

namespace F2106 = f2106;

namespace {

constexpr double FirstMilesLimit = 15000;
constexpr double HighMileage = 60000;
constexpr double MileageRate = lawFigure(0.21, 2);
constexpr double ReducedMileageRate = lawFigure(0.11, 3);

// What the worksheet publishes, by the field it copies.
struct VehicleResult {
    NumberField line;
    int slot;
};
constexpr VehicleResult VehicleResults[] = {
    {ws5::MilesUpTo15000, WS5_MilesUpTo15000}, {ws5::MilesOver15000, WS5_MilesOver15000}, {ws5::MileageAt21Cents, WS5_MileageAt21Cents},
    {ws5::MileageAt11Cents, WS5_MileageAt11Cents}, {ws5::Gasoline, WS5_Gasoline}, {ws5::Rentals, WS5_Rentals},
    {ws5::EmployerVehicle, WS5_EmployerVehicle}, {ws5::BusinessPart, WS5_BusinessPart}, {ws5::Depreciation, WS5_Depreciation},
};

}  // namespace

void computeVehicleWorksheet(int copy) {
    constexpr int K = KindWS5;
    setAmt(ws5::BusinessMiles, lesser(amt(ws5::BusinessMiles), amt(ws5::TotalMiles)));
    if (!isOverridden(ws5::BusinessUse))
        setAmt(ws5::BusinessUse, amt(ws5::TotalMiles) == 0 ? 0 : amt(ws5::BusinessMiles) * 100 / amt(ws5::TotalMiles));
    setAmt(ws5::CommutingMiles, lesser(amt(ws5::CommutingMiles), amt(ws5::TotalMiles) - amt(ws5::BusinessMiles)));
    setAmt(ws5::PersonalMiles, amt(ws5::TotalMiles) - (amt(ws5::BusinessMiles) + amt(ws5::CommutingMiles)));
    setAmt(ws5::MilesUpTo15000, lesser(amt(ws5::BusinessMiles), FirstMilesLimit));
    setAmt(ws5::MilesOver15000, amt(ws5::BusinessMiles) - amt(ws5::MilesUpTo15000));
    const double prior = amt(ws5::OdometerAtYearEnd) - amt(ws5::TotalMiles);  // miles before this year
    setGuarded(ws5::MilesAt21Cents,
               prior > HighMileage ? 0 : lesser(HighMileage - prior, amt(ws5::MilesUpTo15000)));
    setAmt(ws5::MilesAt21Cents, lesser(amt(ws5::MilesAt21Cents), amt(ws5::MilesUpTo15000)));
    setAmt(ws5::MileageAt21Cents, amt(ws5::MilesAt21Cents) * MileageRate);
    setAmt(ws5::MileageAt11Cents, (amt(ws5::BusinessMiles) - amt(ws5::MilesAt21Cents)) * ReducedMileageRate);
    setAmt(ws5::MileageAmount, amt(ws5::MileageAt21Cents) + amt(ws5::MileageAt11Cents));
    setAmt(ws5::ActualCosts, amt(ws5::Gasoline) + amt(ws5::Rentals) + amt(ws5::EmployerVehicle));
    setAmt(ws5::BusinessPart, amt(ws5::ActualCosts) * amt(ws5::BusinessUse) / 100);
    setGuarded(ws5::BusinessBasis, amt(ws5::Basis) * amt(ws5::BusinessUse) / 100);
    loadAsset(amt(ws5::Basis), amt(ws5::BusinessUse), intVal(ws5::RecoveryPeriod), intVal(ws5::YearPlaced),
              intVal(ws5::MonthPlaced), txt(ws5::Method));
    if (!isOverridden(ws5::DepreciationPercentage)) setAmt(ws5::DepreciationPercentage, depreciationRate());
    if (!isOverridden(ws5::DepreciationDeduction))
        setAmt(ws5::DepreciationDeduction,
               limitedDepreciation(heldAmount(ws5::Section179Expense), amt(ws5::DepreciationPercentage)));
    setAmt(ws5::Depreciation, amt(ws5::DepreciationDeduction) + amt(ws5::Section179Expense));
    setAmt(ws5::ActualExpenses, amt(ws5::BusinessPart) + amt(ws5::Depreciation));
    if (amt(ws5::ActualExpenses) > 0)  // actual expenses are claimed
        setLines(ws5::MilesUpTo15000, ws5::MileageAmount, 0);
    for (const VehicleResult& r : VehicleResults) publishCopy(K, r.slot, copy, amt(r.line));
}

void computeForm2106(int copy) {
    constexpr int K = Kind2106;
    auto vehicles = [copy](int slot) { return sumChildCopies(KindWS5, K, copy, slot); };
    setAmt(F2106::MilesUpTo15000, vehicles(WS5_MilesUpTo15000));
    setAmt(F2106::MilesOver15000, vehicles(WS5_MilesOver15000));
    setAmt(F2106::MileageAt21Cents, vehicles(WS5_MileageAt21Cents));
    setAmt(F2106::MileageAt11Cents, vehicles(WS5_MileageAt11Cents));
    setAmt(F2106::MileageAmount, amt(F2106::MileageAt21Cents) + amt(F2106::MileageAt11Cents));
    setAmt(F2106::Gasoline, vehicles(WS5_Gasoline));
    setAmt(F2106::Rentals, vehicles(WS5_Rentals));
    setAmt(F2106::EmployerVehicle, vehicles(WS5_EmployerVehicle));
    setAmt(F2106::ActualCosts, amt(F2106::Gasoline) + amt(F2106::Rentals) + amt(F2106::EmployerVehicle));
    setAmt(F2106::BusinessPart, vehicles(WS5_BusinessPart));
    setAmt(F2106::Depreciation, vehicles(WS5_Depreciation));
    setAmt(F2106::ActualExpenses, amt(F2106::BusinessPart) + amt(F2106::Depreciation));
    setAmt(F2106::VehicleExpenses, amt(F2106::MileageAmount) + amt(F2106::ActualExpenses));
    setAmt(F2106::TotalExpenses, sumLines(F2106::VehicleExpenses, F2106::OtherExpenses));
    if (amt(F2106::Reimbursements) > amt(F2106::TotalExpenses)) {
        setAmt(F2106::DeductibleExpenses, 0);
        setAmt(F2106::ExcessReimbursements, amt(F2106::Reimbursements) - amt(F2106::TotalExpenses));
    } else {
        setAmt(F2106::DeductibleExpenses, amt(F2106::TotalExpenses) - amt(F2106::Reimbursements));
        setAmt(F2106::ExcessReimbursements, 0);
    }
    publishCopy(K, F2106_Deductible, copy, amt(F2106::DeductibleExpenses));
    publishCopy(K, F2106_ExcessReimbursements, copy, amt(F2106::ExcessReimbursements));
    publishOwner(K, copy, chr(F2106::Owner));
}
