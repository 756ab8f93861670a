// The table of form copies that makes up the return being edited: a tree of supporting
// copies rooted at the Form 1040 (instance 0) and, per kind, a chain of copies.
#pragma once

#include <cstdint>

#include "model/TaxReturn.h"

inline KindCopies& copiesOf(int kind) { return openReturn().table.kinds[kind]; }

// Makes `instance` the copy of `kind` whose values the return holds in memory, storing the
// copy that was there and fetching this one; done, or the failure of the store or the fetch
// (the work file has shown its message, and every open WorkFileWatch learns of it).
Status makeCurrent(int kind, int instance);
// Instance index of copy `copy` (from 1) of the kind; 0 for kind 0 or a kind without copies.
int findCopy(int kind, int copy);
// The same found by walking the kind's chain from its first copy, without the hints findCopy keeps.
int walkCopies(int kind, int copy);
// Fills list[1..] with every instance below `instance`, pre-order; returns their number.
int listDescendants(int16_t* list, int instance);
// Removes the records marked -1 and fixes every index and supporting link.
void compactInstances();
// Appends a blank record at lastInstance + 1; returns its index, or -1 (message 16) when full.
int appendInstance();
// A one-instance return: the Form 1040 as instance 0, its copyCount 1.
void startNewReturnTable();
// An empty table (lastInstance 0, instance 0 blank) as after start-up.
void resetInstanceTable();
