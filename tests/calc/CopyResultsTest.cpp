// The per-copy results a computation leaves: stored in the slots each kind declares and no
// other, which is all the settling of a whole return compares of them.
#include "ComputeFixture.h"
#include "screens/kinds/Kinds.h"

namespace {

class CopyResults : public ComputeFixture {};

TEST_F(CopyResults, AResultIsStoredOnlyInASlotItsKindDeclares) {
    for (int kind = 0; kind < FormKinds; ++kind) {
        const int declared = descriptorOf(kind).resultSlots;
        for (int slot = 0; slot < MaxResultSlots; ++slot) {
            publishCopy(kind, slot, 1, 100.0 + slot);
            EXPECT_FLOAT_EQ(copyResult(kind, slot, 1), slot < declared ? 100.0f + slot : 0.0f)
                << formFileCode(kind) << " slot " << slot;
        }
    }
}

}  // namespace
