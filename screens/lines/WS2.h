// The other dependents worksheet (one copy per dependent): its lines by name,
// each with the index of its field in data/WS2.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace ws2 {

inline constexpr FormKind Kind = KindWS2;

inline constexpr Text Name{Kind, 0, ""};               // Dependent's name
inline constexpr Text Relationship{Kind, 1, ""};       // Relationship
inline constexpr Count MonthsInYourHome{Kind, 2, ""};  // Months lived in your home
inline constexpr YesNo IncomeOver1040{Kind, 3, ""};    // Income of $1,040 or more? (Y/N)
inline constexpr YesNo HalfOfSupport{Kind, 4, ""};     // Did you provide over half of support? (Y/N)

}  // namespace ws2
