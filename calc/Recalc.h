// The recalculation driver: the chain from one instance up to the Form 1040, the whole
// return computed until it settles, and the per-instance step; nothing of it draws.
#pragma once

#include "model/TaxReturn.h"

#include <string>

// Registers the computation of every form kind with its descriptor (done before the first).
void registerComputations();
void recalcChain(TaxReturn& r, int instance);
// Passes over the whole return after the first two, at most, before it counts as unsettled.
constexpr int MaxSettlingPasses = 8;
// The whole return, without a word on the screen, computed until one more pass changes no
// value; false when it had not settled within the bound (its figures are then the last pass's).
bool recalcEveryInstance(TaxReturn& r);
// Whether the last whole-return computation settled.
bool returnSettled();
void computeInstance(TaxReturn& r, int instance);
double sumChildCopies(int kind, int parentKind, int parentCopy, int slot);
// The rule of a total over the copies of a kind attached to a line ("{line}" stands for it).
std::string copyTotalRule(int kind, int copies, const std::string& attachedTo = "{line}");
