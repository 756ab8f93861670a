// Schedule C (one copy per business) and Schedule SE (one for you and one for your spouse):
// each says whose it is on its owner line.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/C.h"
#include "screens/lines/SE.h"

enum : int { C_GrossIncome = 0, C_NetProfit = 1 };
enum : int { SE_Tax = 0 };

namespace sch_c {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " C  ", .title = "SCHEDULE C", .sequenceNumber = 9, .maxCopies = 5,
    .textPoolSize = 2700, .fieldCapacity = 56, .labelCapacity = 62, .boundFields = 56, .bindGroup = 1,
    .nameLine = BusinessName, .ownerLine = Owner, .ownerOnlyJointly = true, .resultSlots = 2,
    .printSelection = 5,
};
}  // namespace sch_c

namespace sch_se {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " SE ", .title = "SCHEDULE SE", .sequenceNumber = 18, .maxCopies = 2,
    .textPoolSize = 2000, .fieldCapacity = 26, .labelCapacity = 32, .boundFields = 26, .bindGroup = 2,
    .ownerLine = Owner, .ownerOnlyJointly = true, .resultSlots = 1, .printSelection = 10,
};
}  // namespace sch_se
