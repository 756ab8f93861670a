// The itemized list behind a line (up to 30 items): its lines by name,
// each with the index of its field in data/LIST.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace item_list {

inline constexpr FormKind Kind = KindLIST;

inline constexpr Text Title{Kind, 0, ""};    // Total
inline constexpr Amount Total{Kind, 1, ""};  // Total

}  // namespace item_list
