// Binds each form field to its return variable: field n of kind k to [k][n], except the
// lines that stand in several places, which share the variable of their first place.
#include "screens/Binding.h"

#include <algorithm>
#include <cstring>

#include "screens/ScreenLoader.h"

Value ReturnVariables[FormKinds][MaxFormFields];

namespace {

struct FieldRef {
    int16_t kind;
    int16_t field;
};

// Each row: the owner of the variable first, then the fields that share it.
struct Sharing {
    FieldRef owner;
    FieldRef others[2];
    int count;
};

constexpr Sharing Sharings[] = {
    {{Kind1040, 30}, {{KindW, 0}}, 1},
    {{Kind1040, 31}, {{KindW, 1}}, 1},
    {{Kind1040, 34}, {{KindB, 3}}, 1},
    {{Kind1040, 35}, {{KindB, 9}}, 1},
    {{Kind1040, 47}, {{KindE, 22}}, 1},
    {{Kind1040, 55}, {{KindW, 4}}, 1},
    {{Kind1040, 56}, {{KindW, 5}}, 1},
    {{Kind1040, 69}, {{KindW, 11}}, 1},
    {{Kind1040, 71}, {{KindR, 13}, {Kind6251, 0}}, 2},
    {{Kind1040, 72}, {{KindA, 30}}, 1},
    {{Kind1040, 79}, {{KindG, 7}}, 1},
    {{Kind1040, 82}, {{KindG, 27}}, 1},
    {{Kind1040, 88}, {{Kind5695, 33}}, 1},
    {{Kind1040, 89}, {{Kind2441, 12}}, 1},
    {{Kind1040, 90}, {{KindR, 19}}, 1},
    {{Kind1040, 91}, {{Kind5695, 36}, {Kind5695, 38}}, 2},
    {{Kind1040, 104}, {{Kind6251, 34}}, 1},
    {{KindB, 5}, {{KindD, 21}}, 1},
    {{KindD, 0}, {{KindD, 48}}, 1},
    {{KindD, 32}, {{KindD, 44}}, 1},
    {{KindG, 6}, {{KindG, 12}, {KindG, 15}}, 2},
    {{KindG, 10}, {{KindG, 17}}, 1},
    {{Kind4562, 2}, {{Kind4562, 27}}, 1},
    {{Kind4562, 12}, {{Kind4562, 26}}, 1},
    {{Kind5695, 32}, {{Kind5695, 37}}, 1},
    {{KindWS5, 25}, {{KindWS5, 34}}, 1},
    {{KindLIST, 0}, {{KindLIST, 32}}, 1},
    {{KindLIST, 1}, {{KindLIST, 33}}, 1},
};

int DueGroups = 0;  // groups left to bind when the forms' files are read (a bit per group)

}  // namespace

void bindFields(int group) {
    // Nothing uses a form's fields before its file is read: a group bound while the files are
    // due is bound when they are read, in the same order.
    if (formScreensDue()) {
        if (group == 1 || group == 2) DueGroups |= 1 << group;
        return;
    }
    for (int k = 0; k < FormKinds; ++k) {
        if (FormCatalogue[k].bindGroup != group) continue;
        for (int n = 0; n < FormCatalogue[k].boundFields; ++n) FormFields[k][n].data = &ReturnVariables[k][n];
    }
    // A shared field takes its owner's variable when the field's form is in this group; the
    // owner's own binding is always the plain one, so the order of the groups does not matter.
    for (const Sharing& s : Sharings) {
        for (int i = 0; i < s.count; ++i) {
            const FieldRef& f = s.others[i];
            if (FormCatalogue[f.kind].bindGroup == group)
                FormFields[f.kind][f.field].data = &ReturnVariables[s.owner.kind][s.owner.field];
        }
    }
}

void bindDueFields() {
    const int due = DueGroups;
    DueGroups = 0;
    for (int group = 1; group <= 2; ++group)
        if (due & (1 << group)) bindFields(group);
}

void resetVariables() {
    DueGroups = 0;
    std::memset(static_cast<void*>(ReturnVariables), 0, sizeof ReturnVariables);
    for (auto& table : FormFields)
        for (FieldDef& f : table) f.data = nullptr;
}
