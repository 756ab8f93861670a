// The blank return: every field of every form at its blank value, the copy counters at 0,
// the per-copy results cleared, and the return's name and description blank.
#include "model/BlankReturn.h"

#include <cstring>

#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/ReturnChanges.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/lines/1040.h"
#include "screens/lines/C.h"
#include "screens/Binding.h"

namespace {

// The lines a new return fills in, and with what.
struct ReturnDefault {
    FormKind kind;
    int field;
    char value;
};
constexpr ReturnDefault ReturnDefaults[] = {
    {f1040::FilingStatus.kind, f1040::FilingStatus.field, '1'},
    {f1040::ExemptYourself.kind, f1040::ExemptYourself.field, 'Y'},
    {sch_c::InventoryMethod.kind, sch_c::InventoryMethod.field, '1'},
    {sch_c::AccountingMethod.kind, sch_c::AccountingMethod.field, '1'},
};

}  // namespace

void setReturnDefaults() {
    for (const ReturnDefault& d : ReturnDefaults) {
        FieldDef& f = FormFields[d.kind][d.field];
        if (Value* held = valueOf(f)) held->text[0] = d.value;
    }
}

bool startsWithDefault(int kind, int field) {
    for (const ReturnDefault& d : ReturnDefaults)
        if (d.kind == kind && d.field == field) return true;
    return false;
}

void blankReturnName() {
    std::memset(openReturn().name, ' ', 8);
    openReturn().name[8] = 0;
    std::memset(openReturn().description, ' ', 25);
    openReturn().description[25] = 0;
    openReturn().fileName[0] = 0;
}

void blankReturn(TaxReturn& r) {
    const ReturnInUse use(r);
    // While the forms' screen files are still due, no return has been opened since start-up
    // and none can be before they are read, upon which the return is blanked: until then there
    // is nothing to blank (and the forms' variables are left untouched).
    if (formScreensDue()) {
        blankReturnName();
        markReturnUnchanged();
        return;
    }
    for (int kind = 0; kind < FormKinds; ++kind) {
        blankFormFields(kind);
        if (FormFields[kind][0].type == 0) {
            // Never loaded: no types to go by, so its variables are simply zero. (The count and
            // the fields are read once: a variable written here is neither of them.)
            const int bound = FormCatalogue[kind].boundFields < MaxFormFields ? FormCatalogue[kind].boundFields : MaxFormFields;
            const FieldDef* fields = FormFields[kind];
            static constexpr Value Zero{};
            for (int n = 0; n < bound; ++n)
                if (Value* v = valueOf(r.values, fields[n])) std::memcpy(static_cast<void*>(v), &Zero, sizeof Zero);
        }
        KindCopies& defCopies = copiesOf(kind);
        defCopies.copyCount = 0;
        defCopies.firstCopy = 0;
        defCopies.lastCopy = 0;
        defCopies.residentCopy = 0;
    }
    setReturnDefaults();
    clearCopyResults();
    blankReturnName();
    markReturnUnchanged();
    r.blankedWhole = true;
}

void blankUsedKinds(TaxReturn& r) {
    const ReturnInUse use(r);
    if (!r.blankedWhole || formScreensDue()) {
        blankReturn(r);
        return;
    }
    for (int kind = 0; kind < FormKinds; ++kind) {
        KindCopies& copies = copiesOf(kind);
        if (kind != Kind1040 && copies.copyCount == 0) continue;
        blankFormFields(kind);
        clearKindResults(kind);
        copies.copyCount = copies.firstCopy = copies.lastCopy = copies.residentCopy = 0;
    }
    setReturnDefaults();
    blankReturnName();
    markReturnUnchanged();
}
