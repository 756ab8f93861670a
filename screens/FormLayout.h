// Where the values of a form's fields lie among a return's values, by what they hold: made
// once per thread for each form's field table as it stands, made again after it changes.
#pragma once

#include <cstdint>

#include "screens/Catalogue.h"

// A field's variable, its type and a text's width.
struct FieldSlot {
    int16_t variable;
    char type;
    uint8_t width;
};

// Fields 0..count-1 of a form: the byte offsets (among a return's variables) of the numbers of
// the fields that hold one, then the other bound fields in their order. Fields that share a
// variable keep their order: they are among the others. `atOwnPlaces` unless a
// field's flag and link lie elsewhere than at its own place or an unbound field shows a value
// of a dialog (then the field table is to be gone through field by field). `allBound` when every
// field is bound to a variable; `field` holds every field in its order.
struct FormLayout {
    unsigned generation = 0;
    int16_t count = 0;
    bool atOwnPlaces = false;
    bool allBound = false;
    int16_t numbers = 0;
    int16_t others = 0;
    uint32_t numberAt[MaxFormFields];
    FieldSlot other[MaxFormFields];
    FieldSlot field[MaxFormFields];
};

// The form's layout for its field table as it stands now.
const FormLayout& formLayout(int kind);
// Called by whatever changes the types, widths or bindings of the forms' field tables.
void noteFieldTablesChanged();
