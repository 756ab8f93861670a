// The layouts of the forms' values, one set per thread (a thread of the batch computation
// makes its own), each made again when its generation of the field tables has passed.
#include "screens/FormLayout.h"

#include <atomic>
#include <bitset>
#include <cstddef>

#include "screens/Binding.h"

namespace {

std::atomic<unsigned> FieldTablesGeneration{1};
thread_local constinit FormLayout LayoutOf[FormKinds];

bool holdsNumber(char type) { return type != 'A' && type != 'Y' && type != 'B' && type != 'I'; }

void makeLayout(int kind, FormLayout& layout) {
    const int last = FormIndex[kind].lastFieldIndex < MaxFormFields ? FormIndex[kind].lastFieldIndex : MaxFormFields - 1;
    const FieldDef* fields = FormFields[kind];
    layout.count = static_cast<int16_t>(last + 1);
    layout.atOwnPlaces = layout.allBound = true;
    // A variable two fields share is blanked and taken in the order of its fields.
    std::bitset<FormPlaces> seen, shared;
    for (int n = 0; n <= last; ++n) {
        const FieldDef& f = fields[n];
        if (f.place != kind * MaxFormFields + n || (f.variable < 0 && f.dialogValue)) layout.atOwnPlaces = false;
        layout.field[n] = FieldSlot{f.variable, f.type, static_cast<uint8_t>(f.type == 'A' ? fieldTextWidth(f) : 0)};
        if (f.variable < 0) {
            layout.allBound = false;
            continue;
        }
        const auto v = static_cast<size_t>(f.variable);
        if (seen.test(v)) shared.set(v);
        seen.set(v);
    }
    layout.numbers = layout.others = 0;
    for (int n = 0; n <= last; ++n) {
        const FieldDef& f = fields[n];
        if (f.variable < 0) continue;
        if (!shared.test(static_cast<size_t>(f.variable)) && holdsNumber(f.type))
            layout.numberAt[layout.numbers++] = static_cast<uint32_t>(f.variable) * sizeof(Value) + offsetof(Value, number);
        else
            layout.other[layout.others++] = layout.field[n];
    }
    layout.generation = FieldTablesGeneration.load(std::memory_order_relaxed);
}

}  // namespace

void noteFieldTablesChanged() { FieldTablesGeneration.fetch_add(1, std::memory_order_relaxed); }

const FormLayout& formLayout(int kind) {
    FormLayout& layout = LayoutOf[kind];
    if (layout.generation != FieldTablesGeneration.load(std::memory_order_relaxed) ||
        layout.count != FormIndex[kind].lastFieldIndex + 1)
        makeLayout(kind, layout);
    return layout;
}
