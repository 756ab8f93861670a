// The binding of every form field to a place among a return's values, with the variables that
// several lines share, and the values of the return this thread works on.
#pragma once

#include <array>
#include <cstdint>

#include "screens/Catalogue.h"
#include "screens/kinds/Kinds.h"

constexpr int FormPlaces = FormKinds * MaxFormFields;

// The place of the variable each form field is bound to, by the field's own place: its own,
// or for a line that stands in several places the place of its first (its descriptor names
// it). Known when the program is built, so a named line's variable is a fixed place.
consteval std::array<int16_t, FormPlaces> variablePlaces() {
    std::array<int16_t, FormPlaces> places{};
    for (int p = 0; p < FormPlaces; ++p) places[p] = static_cast<int16_t>(p);
    for (const KindDescriptor* d : KindDescriptors)
        for (const SharedLine& s : d->sharedLines)
            places[s.line.kind * MaxFormFields + s.line.field] =
                static_cast<int16_t>(s.owner.kind * MaxFormFields + s.owner.field);
    return places;
}
inline constexpr std::array<int16_t, FormPlaces> VariablePlaces = variablePlaces();

consteval bool sharedLinesAreBound() {
    for (const KindDescriptor* d : KindDescriptors)
        for (const SharedLine& s : d->sharedLines)
            if (s.line.field >= d->boundFields || s.owner.field >= KindDescriptors[s.owner.kind]->boundFields)
                return false;
    return true;
}
static_assert(sharedLinesAreBound(), "a shared line and its owner are bound fields of their forms");

// What a return holds for its form fields, in the copy of each kind that is in memory: the
// variable of field n of kind k at [k * MaxFormFields + n] (unless the field shares the
// variable of another), its override flag ('Y' typed over the calculation) and the instance
// of the copy attached to it (0: none).
struct ReturnValues {
    Value variable[FormPlaces]{};
    char overridden[FormPlaces]{};
    int16_t supportLink[FormPlaces]{};
    // Known when the program is built, so a return with static storage costs nothing to start.
    constexpr ReturnValues() {
        for (char& c : overridden) c = 'N';
    }
    // Every variable zero bytes; flags and links left as they are.
    void zeroVariables();
};

// The values of the program's first return, built with the program.
extern constinit ReturnValues FirstValues;
// The values the screens, the field checks and the computation reach on this thread: those of
// the return in use (the model binds it); a thread that has bound none reaches the first
// return's, so a thread of its own binds its return before it touches a field.
extern thread_local constinit ReturnValues* BoundValues;
inline ReturnValues& boundValues() { return *BoundValues; }
// Makes `values` the ones in use on this thread.
void bindValues(ReturnValues& values);

// A field's value: a form field's among `values`, a dialog field's as its screen bound it;
// nullptr when the field is bound to none. A field's override flag and supporting link, of
// the copy in memory for a form field. Loops over many fields take the values once.
inline Value* valueOf(ReturnValues& values, const FieldDef& f) {
    return f.variable >= 0 ? &values.variable[f.variable] : f.dialogValue;
}
inline char& overrideOf(ReturnValues& values, FieldDef& f) {
    return f.place >= 0 ? values.overridden[f.place] : f.dialogOverride;
}
inline char overrideOf(ReturnValues& values, const FieldDef& f) {
    return f.place >= 0 ? values.overridden[f.place] : f.dialogOverride;
}
inline int16_t& linkOf(ReturnValues& values, FieldDef& f) {
    return f.place >= 0 ? values.supportLink[f.place] : f.dialogLink;
}
inline int16_t linkOf(ReturnValues& values, const FieldDef& f) {
    return f.place >= 0 ? values.supportLink[f.place] : f.dialogLink;
}
// The same in the return in use.
inline Value* valueOf(const FieldDef& f) { return valueOf(boundValues(), f); }
inline char& overrideOf(FieldDef& f) { return overrideOf(boundValues(), f); }
inline char overrideOf(const FieldDef& f) { return overrideOf(boundValues(), f); }
inline int16_t& linkOf(FieldDef& f) { return linkOf(boundValues(), f); }
inline int16_t linkOf(const FieldDef& f) { return linkOf(boundValues(), f); }

// Binds every field of the forms of group 1 or group 2. Never fails and never reads files.
// While the forms' screen files are due, the group is bound when they are read.
void bindFields(int group);
// The groups asked for while the files were due, in their order (the screen loader's part).
void bindDueFields();

// The variables of the return in use back to zero bytes and every form field unbound.
void resetVariables();

// The variable bound to field n of kind k (the kind's resident copy for multi-copy kinds).
inline Value& var(int kind, int n) { return *valueOf(FormFields[kind][n]); }
