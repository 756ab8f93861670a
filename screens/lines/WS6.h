// The section 179 worksheet of Form 4562 (one copy per property): its lines by name,
// each with the index of its field in data/WS6.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws6 {

inline constexpr FormKind Kind = KindWS6;

inline constexpr Text Description{Kind, 0, ""};  // Description of property
inline constexpr Amount Cost{Kind, 1, ""};       // Cost
inline constexpr Amount Elected{Kind, 2, ""};    // Expense deduction elected

}  // namespace ws6
