// Schedule D, capital gains and losses, and its worksheets of short-term and long-term
// sales, each copy giving its figure to the loss or the gain line of its pair.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/B.h"
#include "screens/lines/D.h"
#include "screens/lines/WS3.h"
#include "screens/lines/WS4.h"

enum : int { WS3_Loss = 0, WS3_Gain = 1 };
enum : int { WS4_Loss = 0, WS4_Gain = 1 };

namespace sch_d {
inline constexpr SharedLine Shared[] = {
    {CapitalGainDistributions, sch_b::CapitalGainDistributions},
    {Form1099BSalesPrice, ReportedSalesPrice},
    {ElectOutInstallmentMethod, ElectOutOfInstallment},
};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " D  ", .title = "SCHEDULE D", .sequenceNumber = 12, .maxCopies = 1,
    .textPoolSize = 3000, .fieldCapacity = 60, .labelCapacity = 65, .boundFields = 60, .bindGroup = 1,
    .sharedLines = Shared, .printSelection = 6,
};
}  // namespace sch_d

namespace ws3 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS3 ", .title = "SHORT-TERM GAIN/LOSS", .sequenceNumber = 0, .maxCopies = 10,
    .textPoolSize = 300, .fieldCapacity = 11, .labelCapacity = 7, .boundFields = 11, .bindGroup = 2,
    .nameLine = Description, .resultSlots = 2,
    .pairedLine = "1f", .pairLine = PairLine::Sign, .pairSlot = WS3_Loss,
};
}  // namespace ws3

namespace ws4 {
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "WS4 ", .title = "LONG-TERM GAIN/LOSS", .sequenceNumber = 0, .maxCopies = 10,
    .textPoolSize = 300, .fieldCapacity = 11, .labelCapacity = 7, .boundFields = 11, .bindGroup = 2,
    .nameLine = Description, .resultSlots = 2,
    .pairedLine = "9f", .pairLine = PairLine::Sign, .pairSlot = WS4_Loss,
};
}  // namespace ws4
