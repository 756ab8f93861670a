// Form 4562, depreciation (one copy for each line it supports), and its worksheets: the
// section 179 election, ACRS, amortization, listed property and other depreciation.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/4562.h"
#include "screens/lines/WS12.h"
#include "screens/lines/WS13.h"
#include "screens/lines/WS6.h"
#include "screens/lines/WS7.h"
#include "screens/lines/WS8.h"

// Each enumerator is the index of a per-copy result, so it has to stay below the `resultSlots` of
// its kind's descriptor.
enum : int { F4562_Dep = 0 };  // total depreciation plus amortization
enum : int { WS6_Elected = 0 };
enum : int { WS7_Deduction = 0 };
enum : int { WS8_Amortization = 0 };
// Two results here, so the WS12 descriptor gives `resultSlots` as 2; a third would need that count
// raised with it.
enum : int { WS12_Depreciation = 0, WS12_Section179 = 1 };
enum : int { WS13_Depreciation = 0 };

namespace f4562 {
// Both owners are unqualified names, so they are lines of this same form: each pair is one
// variable seen at two places within a copy. The repeating line comes first and its owner second.
inline constexpr SharedLine Shared[] = {
    {ListedPropertySection179, ListedSection179},
    {ListedPropertyDepreciation, ListedDepreciation},
};
// With `copyPerLine` each supported line opens its own copy, up to 18. `resultsKeptWhenBlank`
// spares their result when a blank return clears the others, which holds only while it is computed
// before it is read. The form's file must define 33 fields, and there is room for 35.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "4562", .title = "DEPRECIATION", .sequenceNumber = 67, .maxCopies = 18,
    .textPoolSize = 2500, .fieldCapacity = 35, .labelCapacity = 47, .boundFields = 33, .bindGroup = 2,
    .nameLine = Activity, .sharedLines = Shared, .resultSlots = 1, .resultsKeptWhenBlank = true,
    .copyPerLine = true, .printSelection = 14,
};
}  // namespace f4562

namespace ws6 {
// No `pairedLine` is given, so a copy supports single lines, and `printSelection` stays 0, so no
// print choice prints this worksheet alone.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS6", .title = "SEC. 179 EXPENSES", .sequenceNumber = 0, .maxCopies = 10,
    .textPoolSize = 300, .fieldCapacity = 3, .labelCapacity = 9, .boundFields = 3, .bindGroup = 2,
    .nameLine = Description, .resultSlots = 1,
};
}  // namespace ws6

namespace ws7 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS7", .title = "ACRS-NONLISTED", .sequenceNumber = 0, .maxCopies = 30,
    .textPoolSize = 500, .fieldCapacity = 8, .labelCapacity = 22, .boundFields = 8, .bindGroup = 2,
    .nameLine = Description, .resultSlots = 1,
};
}  // namespace ws7

namespace ws8 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS8", .title = "AMORTIZATION WKSHEET", .sequenceNumber = 0, .maxCopies = 5,
    .textPoolSize = 500, .fieldCapacity = 8, .labelCapacity = 22, .boundFields = 8, .bindGroup = 2,
    .nameLine = Description, .resultSlots = 1,
};
}  // namespace ws8

namespace ws12 {
// `pairLine` is left at its default, `Both`: a copy counts for the line "Ag" and for the field
// after it, and no result's sign chooses between them.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS12", .title = "AUTO/LISTED PROP", .sequenceNumber = 0, .maxCopies = 10,
    .textPoolSize = 900, .fieldCapacity = 17, .labelCapacity = 57, .boundFields = 17, .bindGroup = 2,
    .nameLine = Description, .resultSlots = 2, .pairedLine = "Ag",
};
}  // namespace ws12

namespace ws13 {
// Bound at the end of start-up (group 1), unlike the other kinds of this header, which wait for
// the binding phase.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS13", .title = "OTHER DEPRECIATION", .sequenceNumber = 0, .maxCopies = 15,
    .textPoolSize = 500, .fieldCapacity = 9, .labelCapacity = 25, .boundFields = 9, .bindGroup = 1,
    .nameLine = Description, .resultSlots = 1,
};
}  // namespace ws13
