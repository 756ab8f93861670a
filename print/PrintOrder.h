// Which copies of the loaded return a print run prints, and in what order: the support tree
// from the Form 1040 down, filtered by the print selection and the statement marks.
#pragma once

#include <cstdint>

constexpr int MaxPrintSelection = 17;
// The code that prints the review of the return alone; the entire return prints it last.
constexpr int ReviewSelection = 18;

// order[0] := 0 (the Form 1040), then every other copy, each followed by its supporting
// copies; returns the number of entries.
int buildPrintOrder(int16_t* order);
// The selection code of a form kind (2 to 16), or 0 for the kinds without a code of their own.
int selectionCodeOf(int kind);
// Whether copy `index` prints under the selection code, its statement mark or its parent's.
bool copySelected(int index, int selection);
// Whether supporting copy `index` is left out of the printout: it gives nothing to the lines
// it supports and holds no entry (or it is a Schedule G with no averageable income).
bool copyLeftOut(int index);
// Numbers the statements 1, 2, 3 in the order the run will print them: the copies the
// selection takes, with the marks their references set, as printReturn goes through them.
void numberStatements(const int16_t* order, int count, int selection);
// Prints the loaded return's selected copies in print order, and then the review of the
// return for the entire return or the review's own code; returns Esc when the user stopped,
// and stops as well when the printer has failed.
int printReturn(int selection);
