// Creating, deleting and naming the copies of a return, and the supporting links that tie
// a copy to the line (or the pair of lines) of its parent.
#pragma once

#include <cstdint>

// A copy of `kind` supporting field `field` of `parent` (which it puts in memory first, as the
// link is the parent's); returns its index, or 0 when the table is full.
int addInstance(int kind, int parent, int field);
// Deletes the copy and every copy below it, marking their records for compactInstances.
void deleteInstance(int instance);
// Sets the copy's name from its fields (it puts the copy in memory first).
void nameCopy(int kind, int instance);
// The lineRef of the parent field whose partner is the next field, for kinds whose copies
// support a pair of lines; nullptr for other kinds.
const char* pairedLineLabel(int kind);
// The field of the parent paired with `field` for a copy of `kind` (`field` itself when the
// kind supports single lines).
int pairedField(int kind, int parentKind, int field);
// Fills list[1..] with the copies of `kind` whose parent is `parent` and whose parentField
// or lineField is `field`, in copy-number order; returns their number.
int findSupportingCopies(int16_t* list, int parent, int kind, int field);
