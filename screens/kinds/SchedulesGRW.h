// Schedule G (income averaging), Schedule R (the credit for the elderly) and Schedule W (the
// married couple's deduction, on a joint return only): one copy each.
#pragma once

#include "screens/kinds/KindDescriptor.h"
#include "screens/lines/1040.h"
#include "screens/lines/G.h"
#include "screens/lines/R.h"
#include "screens/lines/W.h"

namespace sch_g {
// The first two owners are lines of the Form 1040 and need the `f1040::` prefix, because an
// unqualified `TaxableIncome` would name this schedule's own line. The last three repeat lines
// within the schedule; `BasePeriodIncome` with its two repeats is one variable standing at three
// places.
inline constexpr SharedLine Shared[] = {
    {TaxableIncome, f1040::TaxableIncome},
    {Tax, f1040::ScheduleGTax},
    {BasePeriodIncomeRepeated, BasePeriodIncome},
    {BasePeriodIncomeAgain, BasePeriodIncome},
    {CommunityIncomeRepeated, ExcessCommunityIncome},
};
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " G  ", .title = "SCHEDULE G", .sequenceNumber = 16, .maxCopies = 1,
    .textPoolSize = 2000, .fieldCapacity = 29, .labelCapacity = 30, .boundFields = 29, .bindGroup = 2,
    .sharedLines = Shared, .printSelection = 8,
};
}  // namespace sch_g

namespace sch_r {
inline constexpr SharedLine Shared[] = {
    {AdjustedGrossIncome, f1040::AdjustedGrossIncome},
    {Credit, f1040::ElderlyCredit},
};
// The schedule's file must define 20 fields, one fewer than the capacity of 21.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " R  ", .title = "SCHEDULE R", .sequenceNumber = 17, .maxCopies = 1,
    .textPoolSize = 2000, .fieldCapacity = 21, .labelCapacity = 26, .boundFields = 20, .bindGroup = 2,
    .sharedLines = Shared, .printSelection = 9,
};
}  // namespace sch_r

namespace sch_w {
inline constexpr SharedLine Shared[] = {
    {WagesYou, f1040::WagesYou},
    {WagesSpouse, f1040::WagesSpouse},
    {EarnedIncomeYou, f1040::CompensationYou},
    {EarnedIncomeSpouse, f1040::CompensationSpouse},
    {Deduction, f1040::MarriedCoupleDeduction},
};
// `jointReturnOnly` bars the whole schedule from other returns, whereas `ownerOnlyJointly` on
// other kinds only fixes the owner line. One copy covers both spouses, so there is no owner line.
inline constexpr KindDescriptor Descriptor{
    .kind = Kind, .code = " W  ", .title = "SCHEDULE W", .sequenceNumber = 20, .maxCopies = 1,
    .textPoolSize = 425, .fieldCapacity = 12, .labelCapacity = 9, .boundFields = 12, .bindGroup = 2,
    .sharedLines = Shared, .jointReturnOnly = true, .printSelection = 11,
};
}  // namespace sch_w
