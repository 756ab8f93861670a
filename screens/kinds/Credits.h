// The forms of the credits and the minimum tax: Form 2441 (child care), Form 5695 (energy)
// and Form 6251 (alternative minimum tax), each one copy with lines it shares with the 1040.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/1040.h"
#include "screens/lines/2441.h"
#include "screens/lines/5695.h"
#include "screens/lines/6251.h"

namespace f2441 {
inline constexpr SharedLine Shared[] = {{TotalCredit, f1040::ChildCareCredit}};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "2441", .title = "CHILD CARE CREDIT", .sequenceNumber = 23, .maxCopies = 1,
    .textPoolSize = 750, .fieldCapacity = 15, .labelCapacity = 15, .boundFields = 13, .bindGroup = 2,
    .sharedLines = Shared, .printSelection = 13,
};
}  // namespace f2441

namespace f5695 {
inline constexpr SharedLine Shared[] = {
    {Tax, f1040::TaxAndAdditionalTaxes},
    {EnergyCredit, f1040::EnergyCredit},
    {CarryforwardUsed, f1040::EnergyCredit},
    {CarryforwardFrom, TotalCredit},
};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "5695", .title = "ENERGY CREDIT", .sequenceNumber = 30, .maxCopies = 1,
    .textPoolSize = 2200, .fieldCapacity = 42, .labelCapacity = 46, .boundFields = 40, .bindGroup = 2,
    .sharedLines = Shared, .printSelection = 15,
};
}  // namespace f5695

namespace f6251 {
inline constexpr SharedLine Shared[] = {
    {AdjustedGrossIncome, f1040::AdjustedGrossIncome},
    {MinimumTax, f1040::MinimumTax},
};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = "6251", .title = "ALTERNATIVE MIN TAX", .sequenceNumber = 32, .maxCopies = 1,
    .textPoolSize = 2000, .fieldCapacity = 35, .labelCapacity = 112, .boundFields = 35, .bindGroup = 2,
    .sharedLines = Shared, .printSelection = 16,
};
}  // namespace f6251
