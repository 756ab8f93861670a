// The invariants of the instance table, checked on a table that came from outside (a loaded
// file) and by tests after every change: chains, child lists, depths and indexes.
#include "model/TableCheck.h"

#include "model/InstanceTable.h"
#include "screens/Catalogue.h"

bool instanceTableSound() {
    const int last = InstanceTable.lastInstance;
    if (last < 0 || last >= MaxInstances) return false;
    auto inTable = [last](int i) { return i >= 1 && i <= last; };
    const FormInstance& root = InstanceTable.rec[0];
    if (root.kind != Kind1040 || root.copy != 1) return false;
    for (int i = 0; i <= last; ++i) {
        const FormInstance& r = InstanceTable.rec[i];
        if (i > 0 && (r.kind <= 0 || r.kind >= FormKinds)) return false;
        if (r.firstChild != -1 && !inTable(r.firstChild)) return false;
        if (r.prevSibling != -1 && !inTable(r.prevSibling)) return false;
        if (r.nextSibling != -1 && !inTable(r.nextSibling)) return false;
        if (i > 0 && !inTable(r.nextCopy)) return false;
        if (r.parentField < 0 || r.parentField >= MaxFormFields || r.lineField < 0 ||
            r.lineField >= MaxFormFields)
            return false;
    }
    // Each kind's chain holds distinct records of the kind; all chains together hold every
    // record but the root, so no record is outside a chain.
    if (FormCatalogue[Kind1040].copyCount != 1) return false;
    int chained = 0;
    for (int k = 1; k < FormKinds; ++k) {
        const FormDef& def = FormCatalogue[k];
        if (def.copyCount == 0) continue;
        chained += def.copyCount;
        int i = def.firstCopy;
        for (int number = 1; number <= def.copyCount; ++number) {
            if (!inTable(i)) return false;
            const FormInstance& r = InstanceTable.rec[i];
            if (r.kind != k || r.copy != number) return false;
            if (number == def.copyCount) {
                if (r.nextCopy != i || i != def.lastCopy) return false;
            } else {
                i = r.nextCopy;
            }
        }
    }
    if (chained != last) return false;
    bool seen[MaxInstances] = {};
    int reached = 0;
    for (int p = 0; p <= last; ++p) {
        int prev = -1;
        for (int c = InstanceTable.rec[p].firstChild; c != -1; c = InstanceTable.rec[c].nextSibling) {
            const FormInstance& r = InstanceTable.rec[c];
            if (seen[c] || r.prevSibling != prev) return false;
            seen[c] = true;
            ++reached;
            const FormInstance& parent = InstanceTable.rec[p];
            if (r.parentKind != parent.kind || r.parentCopy != parent.copy) return false;
            if (findCopy(r.parentKind, r.parentCopy) != p || r.depth != parent.depth + 1) return false;
            prev = c;
        }
    }
    return reached == last;
}

