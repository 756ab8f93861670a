// How the computations read and write return variables: amounts rounded to single precision
// on every store, the calculated-field guard, counts, one-character codes and texts.
#pragma once

#include <cstring>

#include "screens/Binding.h"

// X:n as a double (the variable holds a single-precision value).
inline double amt(int kind, int n) { return FormFields[kind][n].data->number; }
// Stores X:n, rounding to single precision.
inline void setAmt(int kind, int n, double v) { FormFields[kind][n].data->number = static_cast<float>(v); }
// The guard: a field is written by the computation only while it is neither overridden by
// the user nor supported by an attached copy (the flags of the copy in memory).
inline bool isCalculated(int kind, int n) {
    const FieldDef& f = FormFields[kind][n];
    return f.overridden != 'Y' && f.supportLink == 0;
}
inline void setGuarded(int kind, int n, double v) {
    if (isCalculated(kind, n)) setAmt(kind, n, v);
}
inline int intVal(int kind, int n) { return FormFields[kind][n].data->integer; }
inline void setInt(int kind, int n, int v) { FormFields[kind][n].data->integer = static_cast<int16_t>(v); }
inline char chr(int kind, int n) { return FormFields[kind][n].data->text[0]; }
inline void setChr(int kind, int n, char c) { FormFields[kind][n].data->text[0] = c; }
inline const char* txt(int kind, int n) { return FormFields[kind][n].data->text; }
// A text field compared without its trailing blanks ("PRE" matches "PRE " of a wider field).
inline bool textIs(int kind, int n, const char* want) {
    const char* t = txt(kind, n);
    size_t len = std::strlen(t);
    while (len > 0 && t[len - 1] == ' ') --len;
    return len == std::strlen(want) && std::strncmp(t, want, len) == 0;
}

// min(a, b) takes a when a is less than b, max(a, b) takes a when a is greater than b; both
// compare the values as they are held in double precision, before any store rounds them.
inline double lesser(double a, double b) { return a < b ? a : b; }
inline double greater(double a, double b) { return a > b ? a : b; }
// max(0, x): x when it is greater than 0, else 0.
inline double positivePart(double x) { return x > 0 ? x : 0; }
