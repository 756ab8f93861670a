// The itemized list behind a line (up to 30 items): its lines by name,
// each with the index of its field in data/LIST.S85 and the line of the form it stands on.
#pragma once

#include "screens/lines/Line.h"

namespace item_list {

inline constexpr FormKind Kind = KindLIST;

inline constexpr Text Heading{Kind, 0, ""};        // the line the list stands behind (page 1)
inline constexpr Amount Total{Kind, 1, ""};        // Total
inline constexpr Text FirstItem{Kind, 2, ""};      // 1.
inline constexpr Amount FirstAmount{Kind, 3, ""};  // 1.
inline constexpr Text HeadingPage2{Kind, 32, ""};  // the heading again on page 2 (the same variable)
inline constexpr Amount TotalPage2{Kind, 33, ""};  // Total on page 2 (the same variable)
inline constexpr Text Item16{Kind, 34, ""};        // 16.
inline constexpr Amount Amount16{Kind, 35, ""};    // 16.

// The items: each a description and an amount, 15 on page 1 and 15 on page 2.
inline constexpr int Items = 30;
inline constexpr int ItemsPerPage = 15;

// Item k (0 to 29): its description and its amount.
constexpr Text itemText(int k) {
    return {Kind, k < ItemsPerPage ? FirstItem.field + 2 * k : Item16.field + 2 * (k - ItemsPerPage), ""};
}
constexpr Amount itemAmount(int k) {
    return {Kind, k < ItemsPerPage ? FirstAmount.field + 2 * k : Amount16.field + 2 * (k - ItemsPerPage), ""};
}
static_assert(itemAmount(0).field == 3 && itemAmount(14).field == 31 && itemAmount(15).field == 35 &&
              itemAmount(29).field == 63);

}  // namespace item_list
