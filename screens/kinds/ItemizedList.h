// The itemized list: one copy behind each line it itemizes, named by its total, whose
// heading and total stand again on its second page.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/LIST.h"

enum : int { LIST_Total = 0 };

namespace item_list {
inline constexpr SharedLine Shared[] = {{HeadingPage2, Heading}, {TotalPage2, Total}};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "LIST", .title = "ITEMIZED LIST", .sequenceNumber = 0, .maxCopies = 50,
    .textPoolSize = 525, .fieldCapacity = 64, .labelCapacity = 34, .boundFields = 64, .bindGroup = 2,
    .nameLine = Total, .sharedLines = Shared, .resultSlots = 1, .copyPerLine = true,
};
}  // namespace item_list
