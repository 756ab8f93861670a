// Bounded access to the per-copy result arrays and to the copies of a kind, as the
// multi-copy computations use them, and the storing of a text field blank-filled to its width.
#pragma once

#include <algorithm>
#include <cstring>

#include "calc/FieldAccess.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "screens/Binding.h"
#include "screens/kinds/Kinds.h"

// The number of copies of a kind that the result arrays can hold.
inline int copiesPresent(int kind) {
    if (kind < 0 || kind >= FormKinds) return 0;
    return std::clamp<int>(copiesOf(kind).copyCount, 0, MaxCopyNumber);
}
inline bool returnHolds(int kind) { return copiesPresent(kind) > 0; }

inline bool copyInRange(int copy) { return copy >= 1 && copy <= MaxCopyNumber; }

inline Place resultPlace(int kind, int slot, int copy) {
    return Place{PlaceKind::Result, static_cast<int16_t>(kind), static_cast<int16_t>(copy),
                 static_cast<int16_t>(slot), nullptr};
}
// Stores a result of copy `copy`, rounded to single precision; a slot the kind does not declare
// or a copy outside the arrays is ignored (the settling snapshot holds the declared slots alone).
inline void publishCopy(int kind, int slot, int copy, double v, Rule rule = {}) {
    if (kind < 0 || kind >= FormKinds || slot < 0 || slot >= descriptorOf(kind).resultSlots || !copyInRange(copy)) return;
    float& held = copyResult(kind, slot, copy);
    held = static_cast<float>(v);
    if (Tracing) [[unlikely]]
        traceWrite(resultPlace(kind, slot, copy), held, true, rule);
}
inline double copyValue(int kind, int slot, int copy) {
    if (kind < 0 || kind >= FormKinds || slot < 0 || slot >= MaxResultSlots || !copyInRange(copy)) return 0;
    const double v = copyResult(kind, slot, copy);
    if (Tracing) [[unlikely]]
        traceRead(resultPlace(kind, slot, copy), v);
    return v;
}
inline void publishOwner(int kind, int copy, char owner) {
    if (kind < 0 || kind >= FormKinds || !copyInRange(copy)) return;
    copyOwner(kind, copy) = owner;
}
inline char ownerOf(int kind, int copy) {
    if (kind < 0 || kind >= FormKinds || !copyInRange(copy)) return ' ';
    return copyOwner(kind, copy);
}

// Adds a per-copy result of every copy of a kind to the taxpayer's or the spouse's amount
// (each in the order of the copies); a traced computation names the two as working values.
inline void splitByOwner(int kind, int slot, float& you, float& spouse, const char* yours, const char* spouses) {
    const int count = copiesPresent(kind);
    for (int c = 1; c <= count; ++c)
        if (ownerOf(kind, c) == '1') you = static_cast<float>(you + copyValue(kind, slot, c));
    working(yours, you, Rule{"the total of the copies that are yours", RuleForm::Sum});
    for (int c = 1; c <= count; ++c)
        if (ownerOf(kind, c) != '1') spouse = static_cast<float>(spouse + copyValue(kind, slot, c));
    working(spouses, spouse, Rule{"the total of the copies that are your spouse's", RuleForm::Sum});
}

// The instance record of copy `copy` of a kind, or nullptr when the table gives none.
inline const FormInstance* copyInstance(int kind, int copy) {
    const int i = findCopy(kind, copy);
    if (i <= 0 || i >= MaxInstances || i > openReturn().table.lastInstance) return nullptr;
    return &openReturn().table.rec[i];
}

// Writes a text field blank-filled to its width (the text alone when the width is unknown).
inline void setTextField(int kind, int n, const char* s) {
    char* t = lineVariable(kind, n).text;
    const int room = static_cast<int>(sizeof(Value::text)) - 1;
    const int width = std::min<int>(FormFields[kind][n].width > 0 ? FormFields[kind][n].width
                                                                   : static_cast<int>(std::strlen(s)),
                                    room);
    int i = 0;
    for (; i < width && s[i]; ++i) t[i] = s[i];
    for (; i < width; ++i) t[i] = ' ';
    t[i] = 0;
}
inline void setTextField(Text l, const char* s) { setTextField(l.kind, l.field, s); }
