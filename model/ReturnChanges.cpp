// The changed flag of the return in memory and its count of changes: set by every change,
// cleared by a load, a save and a new return.
#include "model/ReturnChanges.h"

namespace {

bool Changed = false;
unsigned long Count = 0;

}  // namespace

void noteReturnChanged() {
    Changed = true;
    ++Count;
}

bool returnChanged() { return Changed; }
void markReturnUnchanged() { Changed = false; }
void markReturnChanged() { Changed = true; }
unsigned long returnChangeCount() { return Count; }
