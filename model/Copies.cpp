// Creating, deleting and naming the copies of a return, and the supporting links that tie
// a copy to the line (or the pair of lines) of its parent.
#include "model/Copies.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/ReturnChanges.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/ScreenLoader.h"
#include "screens/TextRoutines.h"
#include "screens/kinds/Kinds.h"

namespace {

// An index out of range is skipped, not reported: pairedField can answer -1 for field 0, and a
// caller then simply has no partner line to touch.
bool validField(int field) { return field >= 0 && field < MaxFormFields; }

// Writes into the field table, which holds one copy of each kind, so the parent must have been
// made current first. A link of 0 means that no copy supports the line.
void setLink(int kind, int field, int instance) {
    if (validField(field)) linkOf(FormFields[kind][field]) = static_cast<int16_t>(instance);
}

// Works on the copy in memory. Text fields keep their value, and an unbound field has nothing to
// clear.
void zeroLine(int kind, int field) {
    if (!validField(field)) return;
    FieldDef& f = FormFields[kind][field];
    Value* v = valueOf(f);
    if (!v) return;
    switch (f.type) {
        case 'I': v->integer = 0; break;
        case '$':
        case 'N':
        case '%': v->number = 0.0f; break;
        default: break;
    }
}

// The copy before `instance` in its kind's chain, or -1 when it is the first.
int previousCopy(int kind, int instance) {
    int i = copiesOf(kind).firstCopy;
    for (int guard = 0; guard <= MaxInstances && i != instance; ++guard) {
        const int next = openReturn().table.rec[i].nextCopy;
        if (next == instance) return i;
        // The last copy points to itself, so reaching it without meeting `instance` ends the
        // search.
        if (next == i) break;
        i = next;
    }
    return -1;
}

// Takes the copy out of its kind's chain and closes the gap in the numbers. Removing copy 2 of 4
// turns copies 3 and 4 into 2 and 3, moves their results down with them and clears the results of
// number 4. It reads the number and next copy of the removed record, so that record must still be
// intact.
void renumberAfter(int kind, int instance) {
    KindCopies& defCopies = copiesOf(kind);
    FormInstance& gone = openReturn().table.rec[instance];
    const int prev = previousCopy(kind, instance);
    const bool wasLast = gone.nextCopy == instance;
    if (prev != -1) {
        openReturn().table.rec[prev].nextCopy = wasLast ? static_cast<int16_t>(prev) : gone.nextCopy;
        if (wasLast) defCopies.lastCopy = static_cast<int16_t>(prev);
    } else if (wasLast) {
        defCopies.firstCopy = 0;
        defCopies.lastCopy = 0;
    } else {
        defCopies.firstCopy = gone.nextCopy;
    }
    const int c = gone.copy;
    int highest = c;
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        FormInstance& r = openReturn().table.rec[i];
        if (i == instance || r.kind != kind || r.copy <= c) continue;
        if (r.copy > highest) highest = r.copy;
        const int old = r.copy;
        --r.copy;
        // Children name their parent by kind and number, so they follow it down. This relies on
        // lower numbers standing earlier in the table, as appending leaves them: were 4 lowered to
        // 3 before 3 became 2, the children of the old 4 would be lowered twice.
        for (int j = 0; j <= openReturn().table.lastInstance; ++j) {
            FormInstance& child = openReturn().table.rec[j];
            if (child.kind != -1 && child.parentKind == kind && child.parentCopy == old && j != 0)
                --child.parentCopy;
        }
    }
    // Results follow their copies down one number, in ascending order so none is lost.
    for (int n = c + 1; n <= highest && n <= MaxCopyNumber; ++n) moveCopyResults(kind, n + 0, n - 1);
    // The top number is now free; cleared, it leaves nothing for the next copy that receives it.
    if (highest <= MaxCopyNumber) {
        for (int s = 0; s < MaxResultSlots; ++s) copyResult(kind, s, highest) = 0.0f;
        copyOwner(kind, highest) = ' ';
    }
}

// Moving the parent's firstChild on to the next sibling is also what lets the loop in
// deleteInstance come to an end.
void unlinkFromParent(int instance, int parent) {
    FormInstance& r = openReturn().table.rec[instance];
    FormInstance& p = openReturn().table.rec[parent];
    if (p.firstChild == instance) p.firstChild = r.nextSibling;
    if (r.prevSibling != -1) openReturn().table.rec[r.prevSibling].nextSibling = r.nextSibling;
    if (r.nextSibling != -1) openReturn().table.rec[r.nextSibling].prevSibling = r.prevSibling;
    r.prevSibling = -1;
    r.nextSibling = -1;
}

// The variable of a line in memory, or nullptr while the field is unbound.
Value* valueOf(LineRef line) { return valueOf(FormFields[line.kind][line.field]); }

}  // namespace

const char* pairedLineLabel(int kind) {
    if (kind < 0 || kind >= FormKinds) return nullptr;
    return descriptorOf(kind).pairedLine;
}

// With the label on field 12, field 12 gives 13 and field 13 gives 12. The result is not checked
// against the form's range; setLink and zeroLine do that.
int pairedField(int kind, int parentKind, int field) {
    const char* label = pairedLineLabel(kind);
    if (!label || parentKind < 0 || parentKind >= FormKinds || !validField(field)) return field;
    const char* ref = FormFields[parentKind][field].lineRef;
    return ref && std::strcmp(ref, label) == 0 ? field + 1 : field - 1;
}

// The 0 returned on failure cannot be mistaken for a copy, since instance 0 is the Form 1040. It
// also answers a bad argument or a kind at its limit.
int addInstance(int kind, int parent, int field) {
    if (kind < 0 || kind >= FormKinds || parent < 0 || parent > openReturn().table.lastInstance) return 0;
    FormDef& def = FormCatalogue[kind];
    KindCopies& defCopies = copiesOf(kind);
    // A kind stops at its number of copies. A kind with a copy per supported line stops
    // at the highest copy number the per-copy results hold.
    const int limit = descriptorOf(kind).copyPerLine ? MaxCopyNumber : def.maxCopies;
    if (defCopies.copyCount >= limit || defCopies.copyCount >= MaxCopyNumber) {
        showMessage(MsgNoMoreForms);
        return 0;
    }
    // The supporting link goes into the parent's fields, so the parent is the copy in memory.
    makeCurrent(openReturn().table.rec[parent].kind, parent);
    const int n = appendInstance();
    if (n < 0) return 0;
    noteReturnChanged();
    FormInstance& p = openReturn().table.rec[parent];
    FormInstance& r = openReturn().table.rec[n];
    ++defCopies.copyCount;
    // Taking the next number keeps the copies of a kind numbered 1 to copyCount without gaps.
    r.copy = defCopies.copyCount;
    r.kind = static_cast<int16_t>(kind);
    r.parentKind = p.kind;
    r.parentCopy = p.copy;
    r.parentField = static_cast<int16_t>(field);
    // Pointing to itself marks the end of the chain.
    r.nextCopy = static_cast<int16_t>(n);
    r.depth = static_cast<int16_t>(p.depth + 1);
    std::memset(r.name, ' ', 20);
    r.name[20] = 0;
    r.firstChild = r.prevSibling = r.nextSibling = -1;
    // Nothing is stored for this copy yet, so makeCurrent blanks the form for it instead of
    // fetching a record.
    r.workPos = -1;
    r.printMark = 0;

    if (p.firstChild == -1) {
        p.firstChild = static_cast<int16_t>(n);
    } else {
        // The new copy goes to the end of the sibling list, which therefore stays in order of
        // addition.
        int s = p.firstChild;
        for (int guard = 0; openReturn().table.rec[s].nextSibling != -1 && guard < MaxInstances; ++guard)
            s = openReturn().table.rec[s].nextSibling;
        openReturn().table.rec[s].nextSibling = static_cast<int16_t>(n);
        r.prevSibling = static_cast<int16_t>(s);
    }

    const int pk = p.kind;
    // A line that already has a link keeps it; findSupportingCopies finds the further copies
    // through their own parentField and lineField.
    if (validField(field) && linkOf(FormFields[pk][field]) == 0) setLink(pk, field, n);
    if (pairedLineLabel(kind)) {
        const int partner = pairedField(kind, pk, field);
        setLink(pk, partner, n);
        r.lineField = static_cast<int16_t>(partner);
    } else {
        r.lineField = static_cast<int16_t>(field);
    }

    // A lastCopy of 0 means the kind had no copy. Otherwise the old last copy, which pointed to
    // itself, now leads to the new one.
    if (defCopies.lastCopy != 0) openReturn().table.rec[defCopies.lastCopy].nextCopy = static_cast<int16_t>(n);
    if (r.copy == 1) defCopies.firstCopy = static_cast<int16_t>(n);
    defCopies.lastCopy = static_cast<int16_t>(n);
    return n;
}

// The record stays in its place, marked -1, so the indexes of the other copies hold until
// compactInstances runs. Instance 0, the root, cannot be deleted.
void deleteInstance(int instance) {
    if (instance <= 0 || instance > openReturn().table.lastInstance) return;
    if (openReturn().table.rec[instance].kind < 0) return;
    noteReturnChanged();
    // Copies below go first, while this record can still be found as their parent. Each call
    // unlinks its copy, so firstChild moves on until it is -1.
    for (int guard = 0; openReturn().table.rec[instance].firstChild != -1 && guard < MaxInstances; ++guard)
        deleteInstance(openReturn().table.rec[instance].firstChild);

    FormInstance& r = openReturn().table.rec[instance];
    const int k = r.kind;
    const int parentKind = r.parentKind;
    // Looked up before the renumbering, while the parent's number and this record still agree.
    const int p = findCopy(parentKind, r.parentCopy);
    const int f = r.parentField;
    const int g = r.lineField;

    makeCurrent(k, instance);
    blankFormFields(k);

    // From here to the clearing of the links the parent has to stay in memory, as its lines and
    // links are changed in the field table.
    makeCurrent(parentKind, p);
    for (const LineRef& line : descriptorOf(k).clearedWithCopy) zeroLine(line.kind, line.field);
    // A numeric line loses its amount along with the copy that supported it; a text line keeps
    // what it says.
    if (validField(f)) {
        const char type = FormFields[parentKind][f].type;
        if (type == 'I' || type == '$' || type == 'N' || type == '%') {
            zeroLine(parentKind, f);
            zeroLine(parentKind, g);
        }
    }

    renumberAfter(k, instance);
    unlinkFromParent(instance, p);
    // Cleared even if another copy supports the same line: compactInstances writes the links anew
    // from the records that remain.
    setLink(parentKind, f, 0);
    setLink(parentKind, g, 0);

    KindCopies& defCopies = copiesOf(k);
    --defCopies.copyCount;
    // The field table must not stay assigned to the deleted copy. It passes to the kind's first
    // copy, or to 0 when none is left.
    makeCurrent(k, defCopies.firstCopy);
    r.kind = -1;
}

void nameCopy(int kind, int instance) {
    if (kind < 0 || kind >= FormKinds || instance < 0 || instance >= MaxInstances) return;
    if (FormCatalogue[kind].maxCopies <= 1) return;
    makeCurrent(kind, instance);
    char* name = openReturn().table.rec[instance].name;
    const KindDescriptor& d = descriptorOf(kind);
    if (!d.nameLine.present() && d.ownerLine.present()) {  // "Your 2106", "Spouse's SE"
        const Value* owner = valueOf(d.ownerLine);
        // Any owner code but '1', and an unbound field too, counts as the spouse's.
        const bool yours = owner && owner->text[0] == '1';
        const std::string whose = std::string(yours ? "Your " : "Spouse's ") + formFileCode(kind);
        // Pads or cuts to exactly 20 characters and a NUL: "Your 2106" is followed by 11 blanks.
        std::snprintf(name, 21, "%-20s", whose.c_str());
        return;
    }
    // Without a name line the copy is named by its first field.
    const LineRef line = d.nameLine.present() ? d.nameLine : LineRef{Text{static_cast<FormKind>(kind), 0, ""}};
    const Value* v = valueOf(line);
    if (line.type == '$') {  // an amount by its figure
        char text[NumberTextRoom(20)];
        formatAmount(v ? v->number : 0.0f, text, 20, 2);
        std::memcpy(name, text, 20);
        name[20] = 0;
        return;
    }
    // The text holds its width and a NUL; a field narrower than 20 gives blanks after it.
    if (v) padText(name, v->text, 20);
}

// Entry 0 of the list is left alone and at most MaxInstances - 1 copies are entered, so a list of
// MaxInstances entries is enough.
int findSupportingCopies(int16_t* list, int parent, int kind, int field) {
    if (parent < 0 || parent > openReturn().table.lastInstance || kind <= 0 || kind >= FormKinds) return 0;
    const FormInstance& p = openReturn().table.rec[parent];
    int count = 0;
    for (int number = 1; number <= copiesOf(kind).copyCount && count < MaxInstances - 1; ++number) {
        const int c = findCopy(kind, number);
        const FormInstance& r = openReturn().table.rec[c];
        // A copy for the pair of fields 12 and 13 holds one in parentField and the other in
        // lineField, so it is found from either line.
        if (r.parentKind == p.kind && r.parentCopy == p.copy && (r.parentField == field || r.lineField == field))
            list[++count] = static_cast<int16_t>(c);
    }
    return count;
}
