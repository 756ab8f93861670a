// The recalculation driver: the chain from one instance up to the Form 1040, the whole
// return in two passes, the per-instance step and the totals line on row 23.
#pragma once

#include <string>

void recalcChain(int instance);
void recalcAll();
// The whole return in two passes, without a word on the screen.
void recalcEveryInstance();
void computeInstance(int instance);
double sumChildCopies(int kind, int parentKind, int parentCopy, int slot);
// The rule of a total over the copies of a kind attached to a line ("{line}" stands for it).
std::string copyTotalRule(int kind, int copies, const std::string& attachedTo = "{line}");
void drawTotalsLine();
