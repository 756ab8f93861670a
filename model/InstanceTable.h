// The table of form copies that makes up the return being edited: a tree of supporting
// copies rooted at the Form 1040 (instance 0) and, per kind, a chain of copies.
#pragma once

#include <cstdint>

#include "screens/Catalogue.h"

constexpr int MaxInstances = 100;

struct FormInstance {
    int16_t kind = 0;         // -1: deleted, waiting for compaction
    int16_t copy = 0;
    int16_t parentKind = 0;
    int16_t parentCopy = 0;
    int16_t parentField = 0;
    int16_t lineField = 0;
    uint8_t printMark = 0;
    int16_t nextCopy = 0;
    int16_t depth = 0;
    char name[21] = {};
    int16_t firstChild = -1;
    int16_t prevSibling = -1;
    int16_t nextSibling = -1;
    int32_t workPos = -1;
};

// The copies of one kind in the return: how many, the chain's first and last instance, and
// the one whose values the field table holds (0: none yet).
struct KindCopies {
    int16_t copyCount = 0;
    int16_t firstCopy = 0;
    int16_t lastCopy = 0;
    int16_t residentCopy = 0;
};

struct InstanceTableData {
    FormInstance rec[MaxInstances];
    int16_t lastInstance = 0;
    KindCopies kinds[FormKinds];
};

extern InstanceTableData InstanceTable;

inline KindCopies& copiesOf(int kind) { return InstanceTable.kinds[kind]; }

// Makes `instance` the loaded copy of `kind` (its tables selected by the caller); returns it.
int makeCurrent(int kind, int instance);
// Instance index of copy `copy` (from 1) of the kind; 0 for kind 0 or a kind without copies.
int findCopy(int kind, int copy);
// The same found by walking the kind's chain from its first copy, without the hints findCopy keeps.
int walkCopies(int kind, int copy);
constexpr int MaxCopyHint = 50;  // the most copies a kind allows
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
