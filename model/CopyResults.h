// The per-copy result arrays: what the computation of a multi-copy kind leaves for its
// parents, indexed by copy number, so a parent sums its copies without loading them.
#pragma once

#include "model/TaxReturn.h"
#include "screens/Catalogue.h"
#include "screens/kinds/Kinds.h"

// The slots of each kind are named in its descriptor's file (screens/kinds/), each for the
// line of the copy it holds; the descriptor says how many the kind uses.

consteval bool resultSlotsFit() {
    for (const KindDescriptor* d : KindDescriptors)
        if (d->resultSlots < 0 || d->resultSlots > MaxResultSlots) return false;
    return true;
}
static_assert(resultSlotsFit(), "every kind's result slots fit the arrays");

inline float& copyResult(int kind, int slot, int copy) { return openReturn().results.value[kind][slot][copy]; }
inline char& copyOwner(int kind, int copy) { return openReturn().results.owner[kind][copy]; }

// A blank return: every entry 0 and every owner blank, except the entries of a kind whose
// descriptor keeps them (Form 4562).
void clearCopyResults();
// The same for the copies of one kind.
void clearKindResults(int kind);
// Everything 0, the Form 4562 entries too (a fresh start).
void resetCopyResults();
// Copy `from` of the kind takes copy `to`'s place (renumbering after a removal).
void moveCopyResults(int kind, int from, int to);
