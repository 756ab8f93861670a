// The table of form copies: switching the resident copy of a kind, lookup and pre-order
// traversal of the tree, appending records and compaction after a deletion pass.
#include "model/InstanceTable.h"

#include <initializer_list>

#include "model/WorkFile.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Binding.h"

Status makeCurrent(int kind, int instance) {
    if (kind < 0 || kind >= FormKinds) return {};
    KindCopies& copies = copiesOf(kind);
    if (FormCatalogue[kind].maxCopies <= 1) {
        copies.residentCopy = static_cast<int16_t>(instance);
        return {};
    }
    const int cur = copies.residentCopy;
    if (cur == 0) {
        // The values in the field table become this copy's values.
        copies.residentCopy = static_cast<int16_t>(instance);
        return {};
    }
    if (cur == instance) return {};
    Status status = storeCopy(cur);
    if (instance < 0 || instance >= MaxInstances || openReturn().table.rec[instance].workPos == -1) {
        blankFormFields(kind);
    } else if (Status fetched = fetchCopy(instance); status.ok()) {
        status = fetched;
    }
    copies.residentCopy = static_cast<int16_t>(instance);
    return status;
}

namespace {

// Whether record i is still copy n of the kind, as the hint of where it was last found (the
// return's copyHints) says: in a sound table the n-th record of the kind's chain, so the
// recalculation finds each copy at once instead of walking the chain from its first copy.
bool hintHolds(int kind, int copy, int i) {
    return i > 0 && i <= openReturn().table.lastInstance && i < MaxInstances && openReturn().table.rec[i].kind == kind &&
           openReturn().table.rec[i].copy == copy;
}

}  // namespace

int findCopy(int kind, int copy) {
    if (kind <= 0 || kind >= FormKinds) return 0;
    const bool hinted = copy >= 1 && copy <= MaxCopyHint;
    int16_t* hint = hinted ? &openReturn().copyHints[kind][copy] : nullptr;
    if (hinted && hintHolds(kind, copy, *hint)) return *hint;
    const int found = walkCopies(kind, copy);
    if (hinted && hintHolds(kind, copy, found)) *hint = static_cast<int16_t>(found);
    return found;
}

int walkCopies(int kind, int copy) {
    if (kind <= 0 || kind >= FormKinds) return 0;
    int i = copiesOf(kind).firstCopy;
    // The chain ends at a copy that points to itself, so walking past it stays there;
    // the bound also keeps a damaged chain from looping for ever.
    for (int step = 1; step < copy && step <= MaxInstances; ++step) {
        if (i < 0 || i >= MaxInstances) return 0;
        i = openReturn().table.rec[i].nextCopy;
    }
    return i;
}

namespace {

// Pre-order walk; `limit` keeps a damaged tree from writing past the caller's list.
int listFrom(int16_t* list, int instance, int limit, int depth) {
    if (depth > MaxInstances) return 0;
    int count = 0;
    int c = openReturn().table.rec[instance].firstChild;
    while (c != -1 && c >= 0 && c < MaxInstances && count < limit) {
        ++count;
        list[count] = static_cast<int16_t>(c);
        if (openReturn().table.rec[c].firstChild != -1)
            count += listFrom(list + count, c, limit - count, depth + 1);
        c = openReturn().table.rec[c].nextSibling;
    }
    return count;
}

// Removing record 5 turns 7 into 6 and leaves 3 and -1 alone; links to 5 itself have to be gone
// beforehand.
void lowerAbove(int16_t& index, int removed) {
    if (index > removed) --index;
}

void fixIndices(int removed, int inUse) {
    for (int i = 0; i <= inUse; ++i) {
        FormInstance& r = openReturn().table.rec[i];
        lowerAbove(r.nextCopy, removed);
        lowerAbove(r.firstChild, removed);
        lowerAbove(r.prevSibling, removed);
        lowerAbove(r.nextSibling, removed);
    }
    for (KindCopies& copies : openReturn().table.kinds) {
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
    int last = openReturn().table.lastInstance;
    int removed = 0;
    int i = 0;
    while (i <= last) {
        if (openReturn().table.rec[i].kind != -1) {
            ++i;
            continue;
        }
        for (int j = i; j < last; ++j) openReturn().table.rec[j] = openReturn().table.rec[j + 1];
        openReturn().table.rec[last] = FormInstance{};
        --last;
        ++removed;
        fixIndices(i, last);
    }
    if (removed == 0) return;
    openReturn().table.lastInstance = static_cast<int16_t>(last);
    for (int n = 1; n <= last; ++n) {
        const FormInstance& r = openReturn().table.rec[n];
        const int parentKind = r.parentKind;
        if (parentKind < 0 || parentKind >= FormKinds) continue;
        const int p = findCopy(parentKind, r.parentCopy);
        makeCurrent(parentKind, p);
        for (int f : {int(r.parentField), int(r.lineField)})
            if (f >= 0 && f < MaxFormFields) linkOf(FormFields[parentKind][f]) = static_cast<int16_t>(n);
    }
}

int appendInstance() {
    if (openReturn().table.lastInstance >= MaxInstances - 1) {
        showMessage(MsgNoMoreForms);
        return -1;
    }
    ++openReturn().table.lastInstance;
    openReturn().table.rec[openReturn().table.lastInstance] = FormInstance{};
    return openReturn().table.lastInstance;
}

void startNewReturnTable() {
    resetInstanceTable();
    FormInstance& root = openReturn().table.rec[0];
    root.kind = Kind1040;
    root.copy = 1;
    copiesOf(Kind1040).copyCount = 1;
}

void resetInstanceTable() {
    // Every record past the last is blank already: a record is only ever added as the last, and
    // one removed by compaction is blanked.
    InstanceTableData& table = openReturn().table;
    const int last = table.lastInstance < 0 ? 0 : table.lastInstance < MaxInstances ? table.lastInstance : MaxInstances - 1;
    for (int i = 0; i <= last; ++i) table.rec[i] = FormInstance{};
    openReturn().table.lastInstance = 0;
    for (KindCopies& copies : openReturn().table.kinds) copies = KindCopies{};
}
