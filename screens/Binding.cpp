// Binds each form field to its place among a return's values: field n of kind k to [k][n],
// except the lines that stand in several places, which share the variable of their first place.
#include "screens/Binding.h"

#include <algorithm>
#include <cstring>

#include "screens/FormLayout.h"
#include "screens/ScreenLoader.h"
#include "screens/kinds/Kinds.h"

void ReturnValues::zeroVariables() { std::memset(static_cast<void*>(variable), 0, sizeof variable); }

namespace {

int DueGroups = 0;  // groups left to bind when the forms' files are read (a bit per group)

int16_t placeOf(int kind, int field) { return static_cast<int16_t>(kind * MaxFormFields + field); }

}  // namespace

constinit ReturnValues FirstValues;
thread_local constinit ReturnValues* BoundValues = &FirstValues;

void bindValues(ReturnValues& values) { BoundValues = &values; }

void bindFields(int group) {
    // Nothing uses a form's fields before its file is read: a group bound while the files are
    // due is bound when they are read, in the same order.
    if (formScreensDue()) {
        if (group == 1 || group == 2) DueGroups |= 1 << group;
        return;
    }
    // A shared line takes its owner's variable (each descriptor names its own shared lines, all
    // of them bound fields); an owner is no shared line, so the order of the groups does not matter.
    for (int k = 0; k < FormKinds; ++k) {
        if (FormCatalogue[k].bindGroup != group) continue;
        for (int n = 0; n < FormCatalogue[k].boundFields; ++n) {
            FormFields[k][n].place = placeOf(k, n);
            FormFields[k][n].variable = VariablePlaces[placeOf(k, n)];
        }
    }
    noteFieldTablesChanged();
}

void bindDueFields() {
    const int due = DueGroups;
    DueGroups = 0;
    for (int group = 1; group <= 2; ++group)
        if (due & (1 << group)) bindFields(group);
}

void resetVariables() {
    DueGroups = 0;
    boundValues().zeroVariables();
    for (auto& table : FormFields)
        for (FieldDef& f : table) f.variable = -1;
    noteFieldTablesChanged();
}
