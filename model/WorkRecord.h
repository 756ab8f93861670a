// The bytes of one copy's record in the work file: per field its type letter, override
// flag, supporting link and value. Pure conversions between a kind's fields and bytes.
#pragma once

#include <cstddef>

#include "screens/Catalogue.h"

// Largest record any kind can have: every field a text of the widest width.
constexpr size_t MaxWorkRecordSize = MaxFormFields * (4 + 99);

// Bytes the value of a field of this type and width takes.
size_t fieldValueSize(char type, int width);
// Bytes of a whole record of the kind (fields 0 to its lastFieldIndex).
size_t workRecordSize(int kind);
// Writes the value of the field's bound variable into out (fieldValueSize bytes).
void encodeFieldValue(const FieldDef& field, unsigned char* out);
// Reads n value bytes into the field's bound variable; a text's NUL is left as it is.
void decodeFieldValue(const FieldDef& field, const unsigned char* in, size_t n);
// The kind's record as it stands in its field table; returns its size.
size_t encodeWorkRecord(int kind, unsigned char* out);
// What the kind's record is made from, taken quickly: per field its override flag, its link and
// the first bytes of its variable (a number, a count or a code's character), a text's
// characters too. Where two takes are equal the records are equal (the reverse need not hold).
// Returns its size, at most recordSourceRoom(kind).
size_t takeRecordSource(int kind, unsigned char* out);
size_t recordSourceRoom(int kind);
// Loads a record of `size` available bytes into the kind's fields, resynchronising on the
// next byte when a type letter does not match; false when anything did not fit or match.
bool decodeWorkRecord(int kind, const unsigned char* in, size_t size);
