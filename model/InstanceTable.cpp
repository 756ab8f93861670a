// The table of form copies: switching the resident copy of a kind, lookup and pre-order
// traversal of the tree, appending records and compaction after a deletion pass.
#include "model/InstanceTable.h"

#include <initializer_list>

#include "model/WorkFile.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Binding.h"

InstanceTableData InstanceTable;

int makeCurrent(int kind, int instance) {
    if (kind < 0 || kind >= FormKinds) return instance;
    KindCopies& copies = copiesOf(kind);
    if (FormCatalogue[kind].maxCopies <= 1) {
        copies.residentCopy = static_cast<int16_t>(instance);
        return instance;
    }
    const int cur = copies.residentCopy;
    if (cur == 0) {
        // The values in the field table become this copy's values.
        copies.residentCopy = static_cast<int16_t>(instance);
        return instance;
    }
    if (cur == instance) return instance;
    storeCopy(cur);
    if (instance < 0 || instance >= MaxInstances || InstanceTable.rec[instance].workPos == -1) {
        selectForm(kind);
        resetFields(FormFields[kind], &FormIndex[kind], 0);
    } else {
        fetchCopy(instance);
    }
    copies.residentCopy = static_cast<int16_t>(instance);
    return instance;
}

namespace {

// Where copy n of a kind was last found. A hint is taken only while that record is still
// copy n of the kind, which in a sound table is the n-th record of the kind's chain; so the
// recalculation finds each copy at once instead of walking the chain from its first copy.
int16_t CopyHints[FormKinds][MaxCopyHint + 1];

bool hintHolds(int kind, int copy, int i) {
    return i > 0 && i <= InstanceTable.lastInstance && i < MaxInstances && InstanceTable.rec[i].kind == kind &&
           InstanceTable.rec[i].copy == copy;
}

}  // namespace

int findCopy(int kind, int copy) {
    if (kind <= 0 || kind >= FormKinds) return 0;
    const bool hinted = copy >= 1 && copy <= MaxCopyHint;
    if (hinted && hintHolds(kind, copy, CopyHints[kind][copy])) return CopyHints[kind][copy];
    const int found = walkCopies(kind, copy);
    if (hinted && hintHolds(kind, copy, found)) CopyHints[kind][copy] = static_cast<int16_t>(found);
    return found;
}

int walkCopies(int kind, int copy) {
    if (kind <= 0 || kind >= FormKinds) return 0;
    int i = copiesOf(kind).firstCopy;
    // The chain ends at a copy that points to itself, so walking past it stays there;
    // the bound also keeps a damaged chain from looping for ever.
    for (int step = 1; step < copy && step <= MaxInstances; ++step) {
        if (i < 0 || i >= MaxInstances) return 0;
        i = InstanceTable.rec[i].nextCopy;
    }
    return i;
}

namespace {

// Pre-order walk; `limit` keeps a damaged tree from writing past the caller's list.
int listFrom(int16_t* list, int instance, int limit, int depth) {
    if (depth > MaxInstances) return 0;
    int count = 0;
    int c = InstanceTable.rec[instance].firstChild;
    while (c != -1 && c >= 0 && c < MaxInstances && count < limit) {
        ++count;
        list[count] = static_cast<int16_t>(c);
        if (InstanceTable.rec[c].firstChild != -1)
            count += listFrom(list + count, c, limit - count, depth + 1);
        c = InstanceTable.rec[c].nextSibling;
    }
    return count;
}

void lowerAbove(int16_t& index, int removed) {
    if (index > removed) --index;
}

void fixIndices(int removed, int inUse) {
    for (int i = 0; i <= inUse; ++i) {
        FormInstance& r = InstanceTable.rec[i];
        lowerAbove(r.nextCopy, removed);
        lowerAbove(r.firstChild, removed);
        lowerAbove(r.prevSibling, removed);
        lowerAbove(r.nextSibling, removed);
    }
    for (KindCopies& copies : InstanceTable.kinds) {
        lowerAbove(copies.firstCopy, removed);
        lowerAbove(copies.lastCopy, removed);
        lowerAbove(copies.residentCopy, removed);
    }
}

}  // namespace

int listDescendants(int16_t* list, int instance) {
    if (instance < 0 || instance >= MaxInstances) return 0;
    return listFrom(list, instance, MaxInstances - 1, 0);
}

void compactInstances() {
    int last = InstanceTable.lastInstance;
    int removed = 0;
    int i = 0;
    while (i <= last) {
        if (InstanceTable.rec[i].kind != -1) {
            ++i;
            continue;
        }
        for (int j = i; j < last; ++j) InstanceTable.rec[j] = InstanceTable.rec[j + 1];
        InstanceTable.rec[last] = FormInstance{};
        --last;
        ++removed;
        fixIndices(i, last);
    }
    if (removed == 0) return;
    InstanceTable.lastInstance = static_cast<int16_t>(last);
    for (int n = 1; n <= last; ++n) {
        const FormInstance& r = InstanceTable.rec[n];
        const int parentKind = r.parentKind;
        if (parentKind < 0 || parentKind >= FormKinds) continue;
        const int p = findCopy(parentKind, r.parentCopy);
        selectForm(parentKind);
        makeCurrent(parentKind, p);
        for (int f : {int(r.parentField), int(r.lineField)})
            if (f >= 0 && f < MaxFormFields) linkOf(FormFields[parentKind][f]) = static_cast<int16_t>(n);
    }
}

int appendInstance() {
    if (InstanceTable.lastInstance >= MaxInstances - 1) {
        showMessage(MsgNoMoreForms);
        return -1;
    }
    ++InstanceTable.lastInstance;
    InstanceTable.rec[InstanceTable.lastInstance] = FormInstance{};
    return InstanceTable.lastInstance;
}

void startNewReturnTable() {
    resetInstanceTable();
    FormInstance& root = InstanceTable.rec[0];
    root.kind = Kind1040;
    root.copy = 1;
    copiesOf(Kind1040).copyCount = 1;
}

void resetInstanceTable() {
    for (FormInstance& r : InstanceTable.rec) r = FormInstance{};
    InstanceTable.lastInstance = 0;
    for (KindCopies& copies : InstanceTable.kinds) copies = KindCopies{};
}
