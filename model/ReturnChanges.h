// Whether the return in memory holds changes that were never saved, and a count of its
// changes that lets a writer tell whether anything changed since it last wrote.
#pragma once

// A change of the return: a value typed or transferred, an override switched, a copy added
// or deleted.
void noteReturnChanged();
// Something changed since the return was last loaded or saved (a new return: since it began).
bool returnChanged();
// The return was loaded or saved, or is a new blank return: nothing unsaved. A return taken
// back from its recovery copy is marked changed instead, as it was never saved.
void markReturnUnchanged();
void markReturnChanged();
// Grows with every change and never goes back.
unsigned long returnChangeCount();
