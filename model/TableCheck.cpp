// The invariants of the instance table, checked on a table that came from outside (a loaded
// file) and by tests after every change: chains, child lists, depths and indexes.
#include "model/TableCheck.h"

#include "model/InstanceTable.h"
#include "screens/Catalogue.h"

// Returns the first fault met. The order of the passes matters: the indexes are checked first so
// that the later passes can use them as subscripts, and the chains before the child lists, because
// findCopy walks the chains.
const char* instanceTableFault() {
    const int last = openReturn().table.lastInstance;
    if (last < 0 || last >= MaxInstances) return "more copies than a return holds";
    // Index 0 is refused because the root is never a child, a sibling or a member of a chain.
    auto inTable = [last](int i) { return i >= 1 && i <= last; };
    const FormInstance& root = openReturn().table.rec[0];
    if (root.kind != Kind1040 || root.copy != 1) return "the first copy is not the Form 1040 copy 1";
    for (int i = 0; i <= last; ++i) {
        const FormInstance& r = openReturn().table.rec[i];
        // A record still marked -1 fails here, so a table with deletions must be compacted before
        // it can pass.
        if (i > 0 && (r.kind <= 0 || r.kind >= FormKinds)) return "a form kind outside the catalogue";
        if (r.firstChild != -1 && !inTable(r.firstChild)) return "a first supporting copy outside the table";
        if (r.prevSibling != -1 && !inTable(r.prevSibling)) return "a previous sibling outside the table";
        if (r.nextSibling != -1 && !inTable(r.nextSibling)) return "a next sibling outside the table";
        if (i > 0 && !inTable(r.nextCopy)) return "a next copy outside the table";
        if (r.parentField < 0 || r.parentField >= MaxFormFields || r.lineField < 0 ||
            r.lineField >= MaxFormFields)
            return "a supported line outside the form's fields";
    }
    // Each kind's chain holds distinct records of the kind; all chains together hold every
    // record but the root, so no record is outside a chain.
    if (copiesOf(Kind1040).copyCount != 1) return "more than one Form 1040";
    int chained = 0;
    for (int k = 1; k < FormKinds; ++k) {
        const KindCopies& defCopies = copiesOf(k);
        if (defCopies.copyCount == 0) continue;
        // The chains must add up to the records after the root: with lastInstance 5, chains of 3
        // and 2 copies pass, while 3 and 1 leave a record outside.
        chained += defCopies.copyCount;
        int i = defCopies.firstCopy;
        for (int number = 1; number <= defCopies.copyCount; ++number) {
            if (!inTable(i)) return "a copy outside the table in a chain of copies";
            const FormInstance& r = openReturn().table.rec[i];
            if (r.kind != k || r.copy != number) return "a chain of copies out of order";
            if (number == defCopies.copyCount) {
                // The last copy has to point to itself, the end that walkCopies and previousCopy
                // rely on.
                if (r.nextCopy != i || i != defCopies.lastCopy)
                    return "a chain of copies that does not end at its last copy";
            } else {
                i = r.nextCopy;
            }
        }
    }
    if (chained != last) return "copies outside every chain of copies";
    bool seen[MaxInstances] = {};
    int reached = 0;
    for (int p = 0; p <= last; ++p) {
        int prev = -1;
        for (int c = openReturn().table.rec[p].firstChild; c != -1; c = openReturn().table.rec[c].nextSibling) {
            const FormInstance& r = openReturn().table.rec[c];
            // This also stops a sibling list that runs in a circle, since the walk returns to a
            // copy already seen.
            if (seen[c]) return "a copy on two lists of supporting copies";
            if (r.prevSibling != prev) return "a supporting copy whose previous sibling is wrong";
            seen[c] = true;
            ++reached;
            const FormInstance& parent = openReturn().table.rec[p];
            if (r.parentKind != parent.kind || r.parentCopy != parent.copy ||
                findCopy(r.parentKind, r.parentCopy) != p)
                return "a supporting copy on the list of another copy than its parent";
            // Rules out a ring of copies cut off from the root: two copies that were each other's
            // parent would each need a depth one more than the other's.
            if (r.depth != parent.depth + 1) return "a supporting copy whose depth is not its parent's and one";
            prev = c;
        }
    }
    // No copy is counted twice, so reaching `last` of them means that each record but the root has
    // its place on a list.
    return reached == last ? nullptr : "a copy on no list of supporting copies";
}

bool instanceTableSound() { return instanceTableFault() == nullptr; }
