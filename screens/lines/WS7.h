// The ACRS worksheet of Form 4562 (one copy per asset): its lines by name,
// each with the index of its field in data/WS7.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws7 {

inline constexpr FormKind Kind = KindWS7;

inline constexpr Text Description{Kind, 0, ""};      // Description of property
inline constexpr Count MonthPlaced{Kind, 1, ""};     // Month placed in service
inline constexpr Count YearPlaced{Kind, 2, ""};      // Year placed in service (85 for 1985)
inline constexpr Amount Basis{Kind, 3, ""};          // Cost or other basis
inline constexpr Count RecoveryPeriod{Kind, 4, ""};  // Recovery period (years)
inline constexpr Text Method{Kind, 5, ""};           // Method: PRE, SL, FP, RRB or TEO
inline constexpr Percent Percentage{Kind, 6, ""};    // Percentage
inline constexpr Amount Deduction{Kind, 7, ""};      // Deduction

}  // namespace ws7
