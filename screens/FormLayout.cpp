// The layouts of the forms' values, one set per thread (a thread of the batch computation
// makes its own), each made again when its generation of the field tables has passed.
#include "screens/FormLayout.h"

#include <atomic>
#include <cstddef>
#include <memory>

#include "screens/Binding.h"

namespace {

std::atomic<unsigned> FieldTablesGeneration{1};

// A thread's layouts, each made when the thread first wants the form's.
struct Layouts {
    std::unique_ptr<FormLayout> of[FormKinds];
};
thread_local Layouts LayoutsOfThread;

bool holdsNumber(char type) { return type != 'A' && type != 'Y' && type != 'B' && type != 'I'; }

void makeLayout(int kind, FormLayout& layout) {
    const int last = FormIndex[kind].lastFieldIndex < MaxFormFields ? FormIndex[kind].lastFieldIndex : MaxFormFields - 1;
    const FieldDef* fields = FormFields[kind];
    const int base = kind * MaxFormFields;
    layout.count = static_cast<int16_t>(last + 1);
    layout.atOwnPlaces = layout.allBound = true;
    // Only a field bound elsewhere than at its own place (a line that stands in several places)
    // can share its variable: with the field at that place, or with another such field.
    int16_t elsewhere[MaxFormFields];
    int moved = 0;
    for (int n = 0; n <= last; ++n) {
        const FieldDef& f = fields[n];
        if (f.place != base + n || (f.variable < 0 && f.dialogValue)) layout.atOwnPlaces = false;
        layout.field[n] = FieldSlot{f.variable, f.type, static_cast<uint8_t>(f.type == 'A' ? fieldTextWidth(f) : 0)};
        if (f.variable < 0)
            layout.allBound = false;
        else if (f.variable != base + n)
            elsewhere[moved++] = f.variable;
    }
    int16_t shared[MaxFormFields];
    int sharedCount = 0;
    for (int i = 0; i < moved; ++i) {
        const int v = elsewhere[i];
        bool twice = v >= base && v <= base + last && fields[v - base].variable == v;
        for (int j = 0; j < i && !twice; ++j) twice = elsewhere[j] == v;
        if (twice) shared[sharedCount++] = static_cast<int16_t>(v);
    }
    const auto isShared = [&](int v) {
        for (int i = 0; i < sharedCount; ++i)
            if (shared[i] == v) return true;
        return false;
    };
    layout.numbers = layout.others = 0;
    for (int n = 0; n <= last; ++n) {
        const FieldDef& f = fields[n];
        if (f.variable < 0) continue;
        if (holdsNumber(f.type) && !isShared(f.variable))
            layout.numberAt[layout.numbers++] = static_cast<uint32_t>(f.variable) * sizeof(Value) + offsetof(Value, number);
        else
            layout.other[layout.others++] = layout.field[n];
    }
    layout.generation = FieldTablesGeneration.load(std::memory_order_relaxed);
}

}  // namespace

void noteFieldTablesChanged() { FieldTablesGeneration.fetch_add(1, std::memory_order_relaxed); }

const FormLayout& formLayout(int kind) {
    std::unique_ptr<FormLayout>& held = LayoutsOfThread.of[kind];
    if (!held) held.reset(new FormLayout);
    FormLayout& layout = *held;
    if (layout.generation != FieldTablesGeneration.load(std::memory_order_relaxed) ||
        layout.count != FormIndex[kind].lastFieldIndex + 1)
        makeLayout(kind, layout);
    return layout;
}
