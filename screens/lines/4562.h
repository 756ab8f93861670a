// Form 4562, depreciation and amortization (one copy per business or property): its lines by name,
// each with the index of its field in data/4562.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace f4562 {

inline constexpr FormKind Kind = Kind4562;

inline constexpr Text Activity{Kind, 0, ""};                        // Business or activity this form is for
inline constexpr Amount Section179Elected{Kind, 1, "1"};            // Expense deduction elected (section 179 worksheets)
inline constexpr Amount ListedSection179{Kind, 2, "2"};             // Listed property: section 179 from Part III
inline constexpr Amount Section179Total{Kind, 3, "3"};              // Total ($5,000 limit; $2,500 married filing separately)
inline constexpr Amount Acrs3Year{Kind, 4, "4a"};                   // 3-year property
inline constexpr Amount Acrs5Year{Kind, 5, "4b"};                   // 5-year property
inline constexpr Amount Acrs10Year{Kind, 6, "4c"};                  // 10-year property
inline constexpr Amount Acrs15YearUtility{Kind, 7, "4d"};           // 15-year public utility property
inline constexpr Amount Acrs15YearHousing{Kind, 8, "4e"};           // 15-year low-income housing
inline constexpr Amount Acrs15YearReal{Kind, 9, "4f"};              // 15-year real property
inline constexpr Amount Acrs18YearReal{Kind, 10, "4g"};             // 18-year real property
inline constexpr Amount AcrsOtherRecovery{Kind, 11, "4h"};          // Other recovery property (straight line)
inline constexpr Amount ListedDepreciation{Kind, 12, "5"};          // Listed property: depreciation from Part III
inline constexpr Amount Prior3Year{Kind, 13, "6a"};                 // 3-year property
inline constexpr Amount Prior5Year{Kind, 14, "6b"};                 // 5-year property
inline constexpr Amount Prior10Year{Kind, 15, "6c"};                // 10-year property
inline constexpr Amount Prior15YearUtility{Kind, 16, "6d"};         // 15-year public utility property
inline constexpr Amount Prior15YearHousing{Kind, 17, "6e"};         // 15-year low-income housing
inline constexpr Amount Prior15YearReal{Kind, 18, "6f"};            // 15-year real property
inline constexpr Amount Prior18YearReal{Kind, 19, "6g"};            // 18-year real property
inline constexpr Amount PriorOtherRecovery{Kind, 20, "6h"};         // Other recovery property (straight line)
inline constexpr Amount PriorTotal{Kind, 21, "6i"};                 // Add lines 6a through 6h
inline constexpr Amount Pre1981Property{Kind, 22, "7a"};            // Property placed in service before 1981
inline constexpr Amount NonAcrsProperty{Kind, 23, "7b"};            // Other property not depreciated under ACRS
inline constexpr Amount TotalDepreciation{Kind, 24, "8"};           // Total depreciation (lines 3 through 7b)
inline constexpr Amount Amortization{Kind, 25, "9"};                // Amortization for this year (amortization worksheets)
inline constexpr Amount ListedPropertyDepreciation{Kind, 26, "g"};  // Depreciation
inline constexpr Amount ListedPropertySection179{Kind, 27, "h"};    // Section 179 expense
inline constexpr YesNo HasEvidence{Kind, 28, "h"};                  // Do you have evidence to support the business use claimed?
inline constexpr YesNo EvidenceWritten{Kind, 29, "h"};              // If yes, is the evidence written?
inline constexpr YesNo VehicleOffDuty{Kind, 30, "h"};               // Was a vehicle available for personal use off duty?
inline constexpr YesNo AnotherVehicle{Kind, 31, "h"};               // Is another vehicle available for personal use?
inline constexpr Text UsedMostlyBy{Kind, 32, "h"};                  // Used mostly by (5% owner or relative)

}  // namespace f4562
