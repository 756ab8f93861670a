// The amortization worksheet of Form 4562 (one copy per item): its lines by name,
// each with the index of its field in data/WS8.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws8 {

inline constexpr FormKind Kind = KindWS8;

inline constexpr Text Description{Kind, 0, ""};     // Description of costs
inline constexpr Count MonthAcquired{Kind, 1, ""};  // Month acquired
inline constexpr Count YearAcquired{Kind, 2, ""};   // Year acquired (85 for 1985)
inline constexpr Amount Basis{Kind, 3, ""};         // Cost or other basis
inline constexpr Text CodeSection{Kind, 4, ""};     // Code section
inline constexpr Count Period{Kind, 5, ""};         // Amortization period
inline constexpr Percent Percentage{Kind, 6, ""};   // Percentage
inline constexpr Amount Amortization{Kind, 7, ""};  // Amortization for this year

}  // namespace ws8
