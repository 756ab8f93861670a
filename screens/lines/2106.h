// Form 2106, employee business expenses (one copy per person): its lines by name,
// each with the index of its field in data/2106.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace f2106 {

inline constexpr FormKind Kind = Kind2106;

inline constexpr Code Owner{Kind, 0, ""};                     // Whose expenses: 1 = yours, 2 = your spouse's
inline constexpr Text Occupation{Kind, 1, ""};                // Occupation in which expenses were incurred
inline constexpr Amount VehicleExpenses{Kind, 2, "3a"};       // Vehicle expenses (Part II, lines 15 and 22)
inline constexpr Amount Fares{Kind, 3, "1"};                  // Fares for airplane, boat, bus, taxi, train, etc.
inline constexpr Amount MealsAndLodging{Kind, 4, "2"};        // Meals and lodging while away from your tax home
inline constexpr Amount ParkingAndTolls{Kind, 5, "3b"};       // Parking fees and tolls
inline constexpr Amount SalespersonExpenses{Kind, 6, "4"};    // Outside salesperson's expenses
inline constexpr Amount OtherExpenses{Kind, 7, "5"};          // Other expenses
inline constexpr Amount TotalExpenses{Kind, 8, "6"};          // Add lines 1 through 5
inline constexpr Amount Reimbursements{Kind, 9, "7"};         // Employer's payments not included on Form W-2
inline constexpr Amount DeductibleExpenses{Kind, 10, "8"};    // Line 6 less line 7, to Form 1040 line 25
inline constexpr Amount ExcessReimbursements{Kind, 11, "9"};  // Line 7 less line 6 (excess), to Form 1040 line 7
inline constexpr YesNo HasEvidence{Kind, 12, "10"};           // Do you have evidence to support your deduction?
inline constexpr Number MilesUpTo15000{Kind, 13, "11"};       // Business miles up to 15,000
inline constexpr Number MilesOver15000{Kind, 14, "12"};       // Business miles over 15,000
inline constexpr Amount MileageAt21Cents{Kind, 15, "13"};     // Mileage amount at 21 cents
inline constexpr Amount MileageAt11Cents{Kind, 16, "14"};     // Mileage amount at 11 cents
inline constexpr Amount MileageAmount{Kind, 17, "15"};        // Mileage rate amount (add lines 13 and 14)
inline constexpr Amount Gasoline{Kind, 18, "16"};             // Gasoline, oil, repairs, insurance, etc.
inline constexpr Amount Rentals{Kind, 19, "17"};              // Vehicle rentals
inline constexpr Amount EmployerVehicle{Kind, 20, "18"};      // Value of employer-provided vehicle
inline constexpr Amount ActualCosts{Kind, 21, "19"};          // Add lines 16 through 18
inline constexpr Amount BusinessPart{Kind, 22, "20"};         // Business part of line 19
inline constexpr Amount Depreciation{Kind, 23, "21"};         // Depreciation and section 179 deduction
inline constexpr Amount ActualExpenses{Kind, 24, "22"};       // Actual expense amount (add lines 20 and 21)

}  // namespace f2106
