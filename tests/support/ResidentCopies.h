// Copies made resident the way the editor does (their kind's tables, then the switch), and
// new copies added under a line of their parent; nothing above the model.
#pragma once

#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"

inline void openCopy(int instance) {
    const int kind = openReturn().table.rec[instance].kind;
    selectForm(kind);
    makeCurrent(kind, instance);
}

// A new copy of `kind` supporting `field` of `parent`, left resident; returns its index, or 0
// (and the Form 1040 resident) when the table is full.
inline int addCopy(int kind, int parent, int field) {
    openCopy(parent);
    const int i = addInstance(kind, parent, field);
    openCopy(i);
    return i;
}
