// Schedules A (itemized deductions) and B (interest and dividends): one copy each, their
// totals the lines of the Form 1040 they carry to.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/1040.h"
#include "screens/lines/A.h"
#include "screens/lines/B.h"

namespace sch_a {
inline constexpr SharedLine Shared[] = {{ItemizedDeductions, f1040::ItemizedDeductions}};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " A  ", .title = "SCHEDULE A", .sequenceNumber = 7, .maxCopies = 1,
    .textPoolSize = 1650, .fieldCapacity = 31, .labelCapacity = 38, .boundFields = 31, .bindGroup = 1,
    .sharedLines = Shared, .printSelection = 3,
};
}  // namespace sch_a

namespace sch_b {
inline constexpr SharedLine Shared[] = {
    {TotalInterest, f1040::InterestIncome},
    {TaxableDividends, f1040::Dividends},
};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " B  ", .title = "SCHEDULE B", .sequenceNumber = 8, .maxCopies = 1,
    .textPoolSize = 1000, .fieldCapacity = 13, .labelCapacity = 20, .boundFields = 13, .bindGroup = 1,
    .sharedLines = Shared, .pairedLine = "8", .printSelection = 4,
};
}  // namespace sch_b
