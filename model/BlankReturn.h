// The blank return: every field of every form at its blank value, the copy counters at 0,
// the per-copy results cleared, and the return's name and description blank.
#pragma once

#include "model/TaxReturn.h"

// The return's name, description and the file it was listed from are the open return's
// (openReturn().name, .description, .fileName); the save and load dialogs edit them.

// Also marks the return unchanged: a blank return holds nothing unsaved.
void blankReturn(TaxReturn& r);
// The same for a return blanked whole before and since then filled only through copies of its
// kinds, as a command's next file or the next household of taxsim: only the kinds it holds a
// copy of, and the Form 1040, are blanked (what they share with another form is blanked with
// them), which leaves the blank return blankReturn leaves. A return never blanked whole is.
void blankUsedKinds(TaxReturn& r);
// The defaults of a new return: filing status "1", the box "Yourself" of line 6a "Y", and the
// inventory and accounting methods of Schedule C (lines F and G) "1".
void setReturnDefaults();
// Whether field `field` of kind `kind` is one of those defaults (held by copy 1 of its kind).
bool startsWithDefault(int kind, int field);
// Name and description back to blanks, the listed file forgotten.
void blankReturnName();
