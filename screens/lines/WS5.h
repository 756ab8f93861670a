// The vehicle expense worksheet of Form 2106 (one copy per vehicle): its lines by name,
// each with the index of its field in data/WS5.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws5 {

inline constexpr FormKind Kind = KindWS5;

inline constexpr Text Description{Kind, 0, "1"};                    // Description of the vehicle
inline constexpr Count MonthPlaced{Kind, 1, "2"};                   // Date placed in service: month
inline constexpr Count DayPlaced{Kind, 2, "2"};                     // day
inline constexpr Count YearPlaced{Kind, 3, "2"};                    // year (85 for 1985)
inline constexpr Number TotalMiles{Kind, 4, "3"};                   // Total miles the vehicle was driven in 1985
inline constexpr Number BusinessMiles{Kind, 5, "4"};                // Business miles included on line 3
inline constexpr Number OdometerAtYearEnd{Kind, 6, "5"};            // Miles on the vehicle at the end of 1985
inline constexpr Percent BusinessUse{Kind, 7, "6"};                 // Business-use percentage (line 4 divided by line 3)
inline constexpr Number CommutingDistance{Kind, 8, "7"};            // Average daily round-trip commuting distance
inline constexpr Number CommutingMiles{Kind, 9, "8"};               // Commuting miles included on line 3
inline constexpr Number PersonalMiles{Kind, 10, "9"};               // Other personal miles
inline constexpr YesNo AnotherVehicle{Kind, 11, "10"};              // Is another vehicle available for personal use?
inline constexpr YesNo OffDutyUse{Kind, 12, "11"};                  // Was this vehicle available for use off duty?
inline constexpr YesNo EvidenceWritten{Kind, 13, "12"};             // Is the evidence for this vehicle written?
inline constexpr Number MilesUpTo15000{Kind, 14, "13"};             // Business miles up to 15,000
inline constexpr Number MilesOver15000{Kind, 15, "14"};             // Business miles over 15,000
inline constexpr Number MilesAt21Cents{Kind, 16, "15"};             // Miles at 21 cents (not past 60,000 on the vehicle)
inline constexpr Amount MileageAt21Cents{Kind, 17, "16"};           // Line 15 times 21 cents
inline constexpr Amount MileageAt11Cents{Kind, 18, "17"};           // Other business miles times 11 cents
inline constexpr Amount MileageAmount{Kind, 19, "18"};              // Mileage rate amount (add lines 16 and 17)
inline constexpr Amount Gasoline{Kind, 20, "19"};                   // Gasoline, oil, repairs, insurance, etc.
inline constexpr Amount Rentals{Kind, 21, "20"};                    // Vehicle rentals
inline constexpr Amount EmployerVehicle{Kind, 22, "21"};            // Value of employer-provided vehicle
inline constexpr Amount ActualCosts{Kind, 23, "22"};                // Add lines 19 through 21
inline constexpr Amount BusinessPart{Kind, 24, "23"};               // Line 22 times the business-use percentage
inline constexpr Amount Depreciation{Kind, 25, "24"};               // Depreciation and section 179 (line 33)
inline constexpr Amount ActualExpenses{Kind, 26, "25"};             // Actual expense amount (add lines 23 and 24)
inline constexpr Amount Basis{Kind, 27, "26"};                      // Cost or other basis
inline constexpr Amount BusinessBasis{Kind, 28, "27"};              // Business basis (line 26 times line 6)
inline constexpr Text Method{Kind, 29, "28"};                       // Method (PRE = ACRS percentages)
inline constexpr Count RecoveryPeriod{Kind, 30, "29"};              // Recovery period (years)
inline constexpr Percent DepreciationPercentage{Kind, 31, "30"};    // Depreciation percentage
inline constexpr Amount DepreciationDeduction{Kind, 32, "31"};      // Depreciation deduction
inline constexpr Amount Section179Expense{Kind, 33, "32"};          // Section 179 expense
inline constexpr Amount DepreciationAndSection179{Kind, 34, "33"};  // Depreciation and section 179 (lines 31 and 32)

}  // namespace ws5
