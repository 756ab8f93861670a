// The listed property worksheet of Form 4562 (one copy per property): its lines by name,
// each with the index of its field in data/WS12.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws12 {

inline constexpr FormKind Kind = KindWS12;

inline constexpr Text Description{Kind, 0, "(a)"};                // (a) Description of property
inline constexpr Count MonthPlaced{Kind, 1, "(b)"};               // (b) Month placed in service
inline constexpr Count YearPlaced{Kind, 2, "(b)"};                // Year placed in service (85 for 1985)
inline constexpr Percent BusinessUse{Kind, 3, "(c)"};             // (c) Business-use percentage
inline constexpr Amount Basis{Kind, 4, "(d)"};                    // (d) Cost or other basis
inline constexpr Count RecoveryPeriod{Kind, 5, "(e)"};            // (e) Recovery period (years)
inline constexpr Text Method{Kind, 6, "(f)"};                     // (f) Method (PRE = ACRS percentages)
inline constexpr Percent DepreciationPercentage{Kind, 7, "(f)"};  // Depreciation percentage
inline constexpr Amount Depreciation{Kind, 8, "(g)"};             // (g) Depreciation deduction
inline constexpr Amount Section179Expense{Kind, 9, "(h)"};        // (h) Section 179 expense
inline constexpr Number TotalMiles{Kind, 10, "(h)"};              // Total miles driven during the year
inline constexpr Number BusinessMiles{Kind, 11, "(h)"};           // Business miles
inline constexpr Number CommutingMiles{Kind, 12, "(h)"};          // Commuting miles
inline constexpr Number PersonalMiles{Kind, 13, "(h)"};           // Other personal miles
inline constexpr YesNo OffDutyUse{Kind, 14, "(h)"};               // Available for personal use off duty?
inline constexpr YesNo UsedMostlyByOwner{Kind, 15, "(h)"};        // Used mostly by a 5% owner or relative?
inline constexpr YesNo AnotherVehicle{Kind, 16, "(h)"};           // Another vehicle available for personal use?

}  // namespace ws12
