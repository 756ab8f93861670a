// Form 2106, employee business expenses (one copy for you and one for your spouse), and the
// vehicle expense worksheet behind its vehicle lines.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/2106.h"
#include "screens/lines/WS5.h"

enum : int { F2106_Deductible = 0, F2106_ExcessReimbursements = 1 };
enum : int {
    WS5_MilesUpTo15000 = 0, WS5_MilesOver15000 = 1, WS5_MileageAt21Cents = 2, WS5_MileageAt11Cents = 3,
    WS5_Gasoline = 4, WS5_Rentals = 5, WS5_EmployerVehicle = 6, WS5_BusinessPart = 7, WS5_Depreciation = 8,
};

namespace f2106 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "2106", .title = "EMPLOYEE BUS. EXPENSE", .sequenceNumber = 54, .maxCopies = 2,
    .textPoolSize = 2000, .fieldCapacity = 26, .labelCapacity = 30, .boundFields = 25, .bindGroup = 2,
    .ownerLine = Owner, .ownerOnlyJointly = true, .resultSlots = 2, .printSelection = 12,
};
}  // namespace f2106

namespace ws5 {
inline constexpr SharedLine Shared[] = {{DepreciationAndSection179, Depreciation}};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS5", .title = "VEHICLE EXPENSE WKSHEET", .sequenceNumber = 254, .maxCopies = 5,
    .textPoolSize = 2500, .fieldCapacity = 35, .labelCapacity = 118, .boundFields = 35, .bindGroup = 2,
    .nameLine = Description, .sharedLines = Shared, .resultSlots = 9,
};
}  // namespace ws5
