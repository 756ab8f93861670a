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

// Limits the business miles of this year, while HighMileage below limits the miles of the vehicle
// over its life; a mile gets the full rate while it is within both.
constexpr double FirstMilesLimit = 15000;
constexpr double HighMileage = 60000;
// Dollars per mile, so the products are amounts that need no further scaling.
constexpr double MileageRate = lawFigure(0.21, 2);
constexpr double ReducedMileageRate = lawFigure(0.11, 3);

// What the worksheet publishes, by the field it copies.
struct VehicleResult {
    // `line` is where the value is read in the worksheet in memory, and `slot` is where it is
    // published for that copy.
    NumberField line;
    int slot;
};
// computeForm2106 totals these same slots. A further worksheet line totalled there needs a row
// here as well.
constexpr VehicleResult VehicleResults[] = {
    {ws5::MilesUpTo15000, WS5_MilesUpTo15000}, {ws5::MilesOver15000, WS5_MilesOver15000}, {ws5::MileageAt21Cents, WS5_MileageAt21Cents},
    {ws5::MileageAt11Cents, WS5_MileageAt11Cents}, {ws5::Gasoline, WS5_Gasoline}, {ws5::Rentals, WS5_Rentals},
    {ws5::EmployerVehicle, WS5_EmployerVehicle}, {ws5::BusinessPart, WS5_BusinessPart}, {ws5::Depreciation, WS5_Depreciation},
};

}  // namespace

// Computes the worksheet in memory; `copy` serves to publish its results under the right number.
// It has to run before the Form 2106 it belongs to, which reads the published values.
void computeVehicleWorksheet(int copy) {
    constexpr int K = KindWS5;
    // The entries are limited one after the other so that the personal miles cannot go negative.
    // With 10,000 total, 7,000 business and 5,000 commuting miles, commuting is cut to 3,000 and
    // personal miles are 0.
    setAmt(ws5::BusinessMiles, lesser(amt(ws5::BusinessMiles), amt(ws5::TotalMiles)),
           Rule{"line 4 as entered, but no more than line 3"});
    // Held as a percentage, 70 for 7,000 of 10,000 miles, so later uses divide by 100. The test
    // for 0 avoids a division by zero on an empty worksheet.
    setGuarded(ws5::BusinessUse, amt(ws5::TotalMiles) == 0 ? 0 : amt(ws5::BusinessMiles) * 100 / amt(ws5::TotalMiles),
               Rule{"line 6 = line 4 divided by line 3, as a percentage (0 without miles on line 3)"});
    setAmt(ws5::CommutingMiles, lesser(amt(ws5::CommutingMiles), amt(ws5::TotalMiles) - amt(ws5::BusinessMiles)),
           Rule{"line 8 as entered, but no more than line 3 - line 4"});
    setAmt(ws5::PersonalMiles, amt(ws5::TotalMiles) - (amt(ws5::BusinessMiles) + amt(ws5::CommutingMiles)),
           Rule{"line 9 = line 3 - line 4 - line 8", RuleForm::Difference});
    // Business miles of 20,000 split into 15,000 here and 5,000 on the next line.
    setAmt(ws5::MilesUpTo15000, lesser(amt(ws5::BusinessMiles), FirstMilesLimit),
           Rule{"line 13 = line 4, but no more than 15,000"});
    setAmt(ws5::MilesOver15000, amt(ws5::BusinessMiles) - amt(ws5::MilesUpTo15000),
           Rule{"line 14 = line 4 - line 13", RuleForm::Difference});
    // Miles typed over line 15 are held to line 13 as they are, before the calculation reads
    // what it needs, so that its reads stay with its own step.
    if (!isCalculated(ws5::MilesAt21Cents))
        setAmt(ws5::MilesAt21Cents, lesser(amt(ws5::MilesAt21Cents), amt(ws5::MilesUpTo15000)),
               Rule{"the miles on the line, but no more than line 13"});
    const double prior = amt(ws5::OdometerAtYearEnd) - amt(ws5::TotalMiles);  // miles before this year
    // A vehicle already past the limit gets 0 instead of a negative number of miles.
    const float miles = static_cast<float>(prior > HighMileage ? 0 : lesser(HighMileage - prior, amt(ws5::MilesUpTo15000)));
    setGuarded(ws5::MilesAt21Cents, lesser(miles, amt(ws5::MilesUpTo15000)),
               Rule{"line 15 = 60,000 less the miles driven before 1985 (line 5 - line 3), but not less than 0 and no "
                    "more than line 13"});
    setAmt(ws5::MileageAt21Cents, amt(ws5::MilesAt21Cents) * MileageRate, Rule{"line 16 = line 15 times 21 cents"});
    // Covers every business mile not paid at the full rate, whichever limit excluded it. If all
    // 20,000 miles above are business miles, 12,000 give 2,520 and the other 8,000 give 880,
    // together 3,400.
    setAmt(ws5::MileageAt11Cents, (amt(ws5::BusinessMiles) - amt(ws5::MilesAt21Cents)) * ReducedMileageRate,
           Rule{"line 17 = line 4 - line 15, times 11 cents"});
    setAmt(ws5::MileageAmount, amt(ws5::MileageAt21Cents) + amt(ws5::MileageAt11Cents),
           Rule{"line 18 = line 16 + line 17", RuleForm::Sum});
    setAmt(ws5::ActualCosts, amt(ws5::Gasoline) + amt(ws5::Rentals) + amt(ws5::EmployerVehicle),
           Rule{"line 22 = the total of lines 19 through 21", RuleForm::Sum});
    // Costs of 4,000 at 70 percent business use give 2,800.
    setAmt(ws5::BusinessPart, amt(ws5::ActualCosts) * amt(ws5::BusinessUse) / 100,
           Rule{"line 23 = line 22 times the business-use percentage of line 6"});
    setGuarded(ws5::BusinessBasis, amt(ws5::Basis) * amt(ws5::BusinessUse) / 100,
               Rule{"line 27 = line 26 times the business-use percentage of line 6"});
    // Gathered after the business use is settled, because that percentage is part of what the
    // depreciation is worked out from.
    DepreciableAsset asset = loadAsset(amt(ws5::Basis), amt(ws5::BusinessUse), intVal(ws5::RecoveryPeriod), intVal(ws5::YearPlaced),
              intVal(ws5::MonthPlaced), txt(ws5::Method));
    // Stored before the deduction, whose step is handed this line.
    setGuarded(ws5::DepreciationPercentage, depreciationRate(asset));
    // The last argument tells the calculation whether the deduction line is its own or holds an
    // overridden or supported amount.
    setGuarded(ws5::DepreciationDeduction,
               limitedDepreciation(asset, LimitedLines{ws5::BusinessUse, ws5::DepreciationPercentage, ws5::Section179Expense},
                                   isCalculated(ws5::DepreciationDeduction)));
    // The Section 179 expense joins the depreciation here, so the published figure includes both.
    setAmt(ws5::Depreciation, amt(ws5::DepreciationDeduction) + amt(ws5::Section179Expense),
           Rule{"line 24 = line 31 + line 32", RuleForm::Sum});
    setAmt(ws5::ActualExpenses, amt(ws5::BusinessPart) + amt(ws5::Depreciation),
           Rule{"line 25 = line 23 + line 24", RuleForm::Sum});
    // Any actual expenses above 0 replace the mileage amount, even a larger one; the two are not
    // compared. The lines are cleared before publishing, so a vehicle does not reach its Form 2106
    // under both methods.
    if (amt(ws5::ActualExpenses) > 0)  // actual expenses are claimed
        setLines(ws5::MilesUpTo15000, ws5::MileageAmount, 0,
                 Rule{"0: the actual expenses of line 25 are claimed instead of the mileage rate"});
    // Runs last so that the cleared mileage lines are published as zeros.
    for (const VehicleResult& r : VehicleResults)
        publishCopy(K, r.slot, copy, amt(r.line), Rule{"the line of this vehicle worksheet that its Form 2106 totals"});
}

void computeForm2106(int copy) {
    constexpr int K = Kind2106;
    // Adds one published slot over the vehicle worksheets that belong to this copy of the form,
    // leaving out those of another person's copy.
    auto vehicles = [copy](int slot) { return sumChildCopies(KindWS5, K, copy, slot); };
    setAmt(F2106::MilesUpTo15000, vehicles(WS5_MilesUpTo15000),
           Rule{"line 11 = the total of line 13 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::MilesOver15000, vehicles(WS5_MilesOver15000),
           Rule{"line 12 = the total of line 14 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::MileageAt21Cents, vehicles(WS5_MileageAt21Cents),
           Rule{"line 13 = the total of line 16 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::MileageAt11Cents, vehicles(WS5_MileageAt11Cents),
           Rule{"line 14 = the total of line 17 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::MileageAmount, amt(F2106::MileageAt21Cents) + amt(F2106::MileageAt11Cents),
           Rule{"line 15 = line 13 + line 14", RuleForm::Sum});
    setAmt(F2106::Gasoline, vehicles(WS5_Gasoline),
           Rule{"line 16 = the total of line 19 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::Rentals, vehicles(WS5_Rentals),
           Rule{"line 17 = the total of line 20 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::EmployerVehicle, vehicles(WS5_EmployerVehicle),
           Rule{"line 18 = the total of line 21 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::ActualCosts, amt(F2106::Gasoline) + amt(F2106::Rentals) + amt(F2106::EmployerVehicle),
           Rule{"line 19 = the total of lines 16 through 18", RuleForm::Sum});
    setAmt(F2106::BusinessPart, vehicles(WS5_BusinessPart),
           Rule{"line 20 = the total of line 23 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::Depreciation, vehicles(WS5_Depreciation),
           Rule{"line 21 = the total of line 24 of the vehicle worksheets of this form", RuleForm::Sum});
    setAmt(F2106::ActualExpenses, amt(F2106::BusinessPart) + amt(F2106::Depreciation),
           Rule{"line 22 = line 20 + line 21", RuleForm::Sum});
    // Both parts can be above 0 when one vehicle uses the mileage rate and another its actual
    // expenses. Each vehicle has put its amount in one of them.
    setAmt(F2106::VehicleExpenses, amt(F2106::MileageAmount) + amt(F2106::ActualExpenses),
           Rule{"line 3a = line 15 + line 22", RuleForm::Sum});
    // Adds every field from the first to the last in the order of the field table, so a field
    // placed between them would join the total.
    setAmt(F2106::TotalExpenses, sumLines(F2106::VehicleExpenses, F2106::OtherExpenses),
           Rule{"line 6 = lines 1, 2, 3a, 3b, 4 and 5 added", RuleForm::Sum});
    // Line 8 is what line 7 leaves of line 6, line 9 what line 7 pays beyond it.
    const bool excess = amt(F2106::Reimbursements) > amt(F2106::TotalExpenses);
    setAmt(F2106::DeductibleExpenses, excess ? 0 : amt(F2106::TotalExpenses) - amt(F2106::Reimbursements),
           Rule{"line 8 = line 6 - line 7, but not less than 0", RuleForm::DifferenceAtLeastZero});
    const double over = amt(F2106::Reimbursements) - amt(F2106::TotalExpenses);
    setAmt(F2106::ExcessReimbursements, excess ? over : 0,
           Rule{"line 9 = line 7 - line 6, but not less than 0", RuleForm::DifferenceAtLeastZero});
    // The Form 1040 deducts this as an adjustment, while the excess published next goes into its
    // wages line.
    publishCopy(K, F2106_Deductible, copy, amt(F2106::DeductibleExpenses),
                Rule{"the deductible expenses of line 8 of this Form 2106"});
    publishCopy(K, F2106_ExcessReimbursements, copy, amt(F2106::ExcessReimbursements),
                Rule{"the excess reimbursements of line 9 of this Form 2106"});
    // Publishes whose form this is, since the Form 1040 splits the excess reimbursements between
    // the two people by owner.
    publishOwner(K, copy, chr(F2106::Owner));
}
