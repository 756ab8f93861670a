// The other depreciation worksheet of Schedule E (one copy per property): its lines by name,
// each with the index of its field in data/WS13.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws13 {

inline constexpr FormKind Kind = KindWS13;

inline constexpr Text Description{Kind, 0, ""};            // Description of property
inline constexpr Count MonthPlaced{Kind, 1, ""};           // Month placed in service
inline constexpr Count YearPlaced{Kind, 2, ""};            // Year placed in service (85 for 1985)
inline constexpr Amount Basis{Kind, 3, ""};                // Cost or other basis
inline constexpr Amount EarlierDepreciation{Kind, 4, ""};  // Depreciation in earlier years
inline constexpr Text Method{Kind, 5, ""};                 // Method
inline constexpr Count LifeYears{Kind, 6, ""};             // Life in years
inline constexpr Percent Percentage{Kind, 7, ""};          // Percentage
inline constexpr Amount Depreciation{Kind, 8, ""};         // Depreciation for this year

}  // namespace ws13
