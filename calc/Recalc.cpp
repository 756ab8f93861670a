// The recalculation driver: the chain from one instance up to the Form 1040, the whole
// return computed until it settles, and the per-instance step with the itemized-list totals.
#include "calc/Recalc.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "calc/Trace.h"
#include "calc/TaxRates.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "model/WorkRecord.h"
#include "screens/Catalogue.h"
#include "screens/kinds/Kinds.h"
#include "screens/Binding.h"

namespace {

// Every kind's computation is registered with its descriptor before anything is computed.
[[maybe_unused]] const bool ComputationsRegistered = (registerComputations(), true);

bool validInstance(int i) { return i >= 0 && i <= openReturn().table.lastInstance && i < MaxInstances; }

// Brings the instance's copy into memory.
void bringIn(int i) {
    const int kind = openReturn().table.rec[i].kind;
    makeCurrent(kind, i);
}

// Each itemized list attached to the instance puts its total into the line it supports,
// when that line holds an amount or a number; no guard applies.
void takeListTotals(const FormInstance& inst) {
    if (inst.kind < 0 || inst.kind >= FormKinds) return;
    const int lists = copiesPresent(KindLIST);
    for (int n = 1; n <= lists; ++n) {
        const FormInstance* list = copyInstance(KindLIST, n);
        if (!list || list->parentKind != inst.kind || list->parentCopy != inst.copy) continue;
        const int field = list->parentField;
        if (field < 0 || field >= MaxFormFields) continue;
        FieldDef& f = FormFields[inst.kind][field];
        if ((f.type != '$' && f.type != 'N') || !valueOf(f)) continue;
        valueOf(f)->number = static_cast<float>(copyValue(KindLIST, LIST_Total, n));
        if (Tracing) [[unlikely]]
            traceWrite(linePlace(inst.kind, field), valueOf(f)->number, true,
                       Rule{"the total of the itemized list attached to the line", RuleForm::Sum});
    }
}

}  // namespace

// "the total of the 3 copies of W-2 INCOME attached to line 7a"
std::string copyTotalRule(int kind, int copies, const std::string& attachedTo) {
    std::string title = FormCatalogue[kind].title ? FormCatalogue[kind].title : formFileCode(kind);
    if (copies == 0) return "0: no copy of " + title + " is attached to " + attachedTo;
    if (copies == 1) return "the amount of the one copy of " + title + " attached to " + attachedTo;
    return "the total of the " + std::to_string(copies) + " copies of " + title + " attached to " + attachedTo;
}

// The line or pair of lines of its form a copy is attached to ("lines 7a and 7b"); "{line}",
// the line stored, when the form does not name them.
static std::string attachedLines(const FormInstance& copy) {
    auto ref = [&](int field) -> std::string {
        if (copy.parentKind < 0 || copy.parentKind >= FormKinds || field < 0 || field >= MaxFormFields) return "";
        const char* r = FormFields[copy.parentKind][field].lineRef;
        std::string t = r ? r : "";
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    const int low = copy.parentField < copy.lineField ? copy.parentField : copy.lineField;
    const int high = copy.parentField < copy.lineField ? copy.lineField : copy.parentField;
    const std::string first = ref(low), second = ref(high);
    if (first.empty()) return "{line}";
    if (second.empty() || second == first) return "line " + first;
    return "lines " + first + " and " + second;
}

void computeInstance(TaxReturn& r, int instance) {
    const ReturnInUse use(r);
    if (!validInstance(instance)) return;
    const FormInstance& inst = r.table.rec[instance];
    if (Tracing) [[unlikely]]
        traceNewRun();
    if (inst.firstChild > 0) takeListTotals(inst);
    if (inst.kind < 0 || inst.kind >= FormKinds)
        computeForm1040();
    else
        computationOf(inst.kind)(inst.copy);
}

void recalcChain(TaxReturn& r, int start) {
    const ReturnInUse use(r);
    if (!validInstance(start)) return;
    int i = start;
    // Each step goes one level up; the bound keeps a damaged tree from looping.
    for (int steps = 0; steps < MaxInstances; ++steps) {
        bringIn(i);
        computeInstance(r, i);
        if (i == 0) break;
        const FormInstance& inst = r.table.rec[i];
        const int parent = findCopy(inst.parentKind, inst.parentCopy);
        if (!validInstance(parent) || parent == i) break;
        i = parent;
    }
    bringIn(start);
}

namespace {

// What a snapshot of a return of a few forms takes, so that it seldom grows.
constexpr size_t InitialSnapshotRoom = 32768;

// Everything a pass of the computation reads that an earlier pass may have written: the values
// of every copy, the per-copy results of the kinds present (in the slots each declares) and the
// zero bracket amount the Form 1040 leaves for Schedule A. A kind of one copy, always in memory,
// is taken as the bytes its record is made from, and so is a kind that has several copies but
// holds one. A copy of a kind that holds several is taken as its record (from the field table
// for the copy in memory, from the stored record for the others), so the snapshot does not
// depend on which copy a pass left in memory; a mark before each copy says which of the two it
// is, so that equal snapshots mean equal records.
void takeSnapshot(SnapshotBytes& out) {
    size_t used = 0;
    const auto room = [&out, &used](size_t n) {
        if (used + n > out.room) {
            const size_t grown = std::max({out.room * 2, used + n, InitialSnapshotRoom});
            std::unique_ptr<unsigned char[]> bytes(new unsigned char[grown]);
            if (used) std::memcpy(bytes.get(), out.bytes.get(), used);
            out.bytes = std::move(bytes);
            out.room = grown;
        }
        return out.bytes.get() + used;
    };
    const auto append = [&](const void* bytes, size_t n) {
        std::memcpy(room(n), bytes, n);
        used += n;
    };
    const auto appendRecord = [&](int kind) { used += encodeWorkRecord(kind, room(MaxWorkRecordSize)); };
    const auto appendFields = [&](int kind) { used += takeRecordSource(kind, room(recordSourceRoom(kind))); };
    // A kind the return holds no copy of is never computed, and what other forms write into
    // the lines it shares with them is in their own records.
    for (int kind = 0; kind < FormKinds; ++kind) {
        if (copiesOf(kind).copyCount <= 0) continue;
        if (FormCatalogue[kind].maxCopies <= 1)
            appendFields(kind);
        else if (copiesOf(kind).residentCopy == 0)
            appendRecord(kind);
        // The slots the kind declares: no computation stores into another (publishCopy).
        append(openReturn().results.value[kind], descriptorOf(kind).resultSlots * sizeof openReturn().results.value[kind][0]);
        append(openReturn().results.owner[kind], sizeof openReturn().results.owner[kind]);
    }
    size_t stored = 0;
    const unsigned char* image = workFileImage(&stored);
    const int last = openReturn().table.lastInstance < MaxInstances ? openReturn().table.lastInstance : MaxInstances - 1;
    for (int i = 1; i <= last; ++i) {
        const FormInstance& r = openReturn().table.rec[i];
        if (r.kind < 0 || r.kind >= FormKinds || FormCatalogue[r.kind].maxCopies <= 1) continue;
        const KindCopies& copies = copiesOf(r.kind);
        const bool alone = copies.copyCount == 1;
        *room(1) = alone && copies.residentCopy == i ? 'F' : 'R';
        ++used;
        if (copies.residentCopy == i) {
            if (alone)
                appendFields(r.kind);
            else
                appendRecord(r.kind);
        } else {
            const size_t n = workRecordSize(r.kind);
            if (image && r.workPos >= 0 && static_cast<size_t>(r.workPos) + n <= stored) append(image + r.workPos, n);
        }
    }
    append(&openReturn().computed.zeroBracketAmount, sizeof openReturn().computed.zeroBracketAmount);
    out.size = used;
}

// One pass: every copy below its parent first, the Form 1040 last.
void computeUpwards(int last) {
    for (int i = last; i >= 0; --i) {
        bringIn(i);
        computeInstance(openReturn(), i);
    }
}

}  // namespace

bool recalcEveryInstance(TaxReturn& r) {
    const ReturnInUse use(r);
    const int last = r.table.lastInstance < MaxInstances ? r.table.lastInstance : MaxInstances - 1;
    computeUpwards(last);
    for (int i = 1; i <= last; ++i) {
        bringIn(i);
        computeInstance(r, i);
    }
    // Several rules read what the previous computation left (taxable unemployment, the
    // listed-property section 179 amount of Form 4562, the credits limited by the tax): the
    // return is computed again until a pass changes nothing, so its figures never depend on
    // how many passes happened to run before.
    SnapshotBytes& before = r.computed.before;
    SnapshotBytes& after = r.computed.after;
    takeSnapshot(before);
    for (int pass = 0; pass < MaxSettlingPasses; ++pass) {
        computeUpwards(last);
        takeSnapshot(after);
        if (after.size == before.size && std::memcmp(after.bytes.get(), before.bytes.get(), after.size) == 0)
            return r.computed.settled = true;
        std::swap(before, after);
    }
    return r.computed.settled = false;
}

bool returnSettled() { return openReturn().computed.settled; }

double sumChildCopies(int kind, int parentKind, int parentCopy, int slot) {
    double sum = 0;
    int copies = 0;
    if (parentKind < 0 || parentKind >= FormKinds) return 0;
    const bool singleParent = FormCatalogue[parentKind].maxCopies <= 1;
    const int count = copiesPresent(kind);
    std::string attachedTo = "{line}";
    for (int c = 1; c <= count; ++c) {
        if (!singleParent || Tracing) {
            const FormInstance* child = copyInstance(kind, c);
            if (!singleParent && (!child || child->parentKind != parentKind || child->parentCopy != parentCopy)) continue;
            if (Tracing && child && copies == 0) attachedTo = attachedLines(*child);
        }
        sum += copyValue(kind, slot, c);
        ++copies;
    }
    if (Tracing) [[unlikely]]
        traceRuleText(copyTotalRule(kind, copies, attachedTo), RuleForm::Sum);
    return sum;
}
