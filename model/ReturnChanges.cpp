// The changed flag of the return in memory and its count of changes: set by every change,
// cleared by a load, a save and a new return.
#include "model/ReturnChanges.h"

#include "model/TaxReturn.h"

void noteReturnChanged() {
    TaxReturn& r = openReturn();
    r.changed = true;
    ++r.changeCount;
}

bool returnChanged() { return openReturn().changed; }
void markReturnUnchanged() { openReturn().changed = false; }
void markReturnChanged() { openReturn().changed = true; }
unsigned long returnChangeCount() { return openReturn().changeCount; }
