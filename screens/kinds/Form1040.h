// The Form 1040 and the worksheets that stand behind its lines alone: the W-2 income of
// lines 7a and 7b and the other dependents of line 6e.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/1040.h"
#include "screens/lines/WS1.h"
#include "screens/lines/WS2.h"

// The results each W-2 leaves, by its owner.
enum : int {
    WS1_WagesYou = 0, WS1_WagesSpouse = 1, WS1_FicaYou = 2, WS1_FicaSpouse = 3,
    WS1_FederalTaxWithheld = 4,
    WS1_LocalTax = 5,  // state, local and other tax withheld
};

namespace f1040 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "1040", .title = "FORM 1040", .sequenceNumber = 0, .maxCopies = 1,
    .textPoolSize = 5400, .fieldCapacity = 123, .labelCapacity = 139, .boundFields = 122, .bindGroup = 1,
    .printSelection = 2,
};
}  // namespace f1040

namespace ws1 {
inline constexpr LineRef Cleared[] = {f1040::WagesYou, f1040::WagesSpouse};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS1 ", .title = "W-2 INCOME", .sequenceNumber = 0, .maxCopies = 5,
    .textPoolSize = 325, .fieldCapacity = 9, .labelCapacity = 9, .boundFields = 9, .bindGroup = 2,
    .nameLine = EmployerName, .ownerLine = Owner, .resultSlots = 6,
    .pairedLine = "7a", .pairLine = PairLine::Owner, .clearedWithCopy = Cleared,
};
}  // namespace ws1

namespace ws2 {
inline constexpr LineRef Cleared[] = {f1040::OtherDependents};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS2 ", .title = "OTHER DEPENDENTS", .sequenceNumber = 0, .maxCopies = 5,
    .textPoolSize = 300, .fieldCapacity = 5, .labelCapacity = 5, .boundFields = 5, .bindGroup = 2,
    .nameLine = Name, .clearedWithCopy = Cleared,
};
}  // namespace ws2
