// Schedule E, supplemental income, and its worksheets: rents and royalties of each property,
// partnerships and S corporations, estates and trusts.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/1040.h"
#include "screens/lines/E.h"
#include "screens/lines/WS10.h"
#include "screens/lines/WS11.h"
#include "screens/lines/WS9.h"

// The indexes run from 0 to 4 and fill the five `resultSlots` of the WS9 descriptor.
enum : int {
    WS9_Rents = 0, WS9_Royalties = 1, WS9_Expenses = 2, WS9_DepreciationAndDepletion = 3, WS9_IncomeOrLoss = 4,
};
// The sign of this sum also picks the parent's line, since the WS10 descriptor names it as its
// `pairSlot`.
enum : int { WS10_Sum = 0 };  // loss plus income
enum : int { WS11_Sum = 0 };  // loss plus income

namespace sch_e {
inline constexpr SharedLine Shared[] = {{TotalIncome, f1040::Rents}};
// No `resultSlots` are given: the total reaches the Form 1040 through the shared line, not through
// a per-copy result.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " E  ", .title = "SCHEDULE E", .sequenceNumber = 13, .maxCopies = 1,
    .textPoolSize = 3000, .fieldCapacity = 25, .labelCapacity = 30, .boundFields = 24, .bindGroup = 1,
    .sharedLines = Shared, .printSelection = 7,
};
}  // namespace sch_e

namespace ws9 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS9 ", .title = "RENT/ROYALTY INCOME", .sequenceNumber = 213, .maxCopies = 5,
    .textPoolSize = 1500, .fieldCapacity = 25, .labelCapacity = 80, .boundFields = 25, .bindGroup = 1,
    .nameLine = Property, .resultSlots = 5,
};
}  // namespace ws9

namespace ws10 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS10", .title = "PARTNERSHIP/S CORP", .sequenceNumber = 0, .maxCopies = 6,
    .textPoolSize = 900, .fieldCapacity = 6, .labelCapacity = 22, .boundFields = 6, .bindGroup = 1,
    .nameLine = Name, .resultSlots = 1,
    .pairedLine = "27a", .pairLine = PairLine::Sign, .pairSlot = WS10_Sum,
};
}  // namespace ws10

namespace ws11 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS11", .title = "ESTATE/TRUST WKSHEET", .sequenceNumber = 0, .maxCopies = 3,
    .textPoolSize = 900, .fieldCapacity = 4, .labelCapacity = 16, .boundFields = 4, .bindGroup = 1,
    .nameLine = Name, .resultSlots = 1,
    .pairedLine = "31a", .pairLine = PairLine::Sign, .pairSlot = WS11_Sum,
};
}  // namespace ws11
