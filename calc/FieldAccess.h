// How the computations read and write return variables: amounts rounded to single precision
// on every store, the calculated-field guard, counts, one-character codes and texts.
#pragma once

#include <cstring>

#include "calc/Trace.h"
#include "screens/Binding.h"
#include "screens/lines/Line.h"

// The variable of X:n in the return in use: every line the computation names is a bound form
// field, whose variable is where the binding puts it.
inline Value& lineVariable(int kind, int n) { return boundValues().variable[VariablePlaces[kind * MaxFormFields + n]]; }

// X:n as a double (the variable holds a single-precision value).
inline double amt(int kind, int n) {
    const double v = lineVariable(kind, n).number;
    if (Tracing) [[unlikely]]
        traceRead(linePlace(kind, n), v);
    return v;
}
// Stores X:n, rounding to single precision; the rule says in words how the value was found.
inline void setAmt(int kind, int n, double v, Rule rule = {}) {
    float& held = lineVariable(kind, n).number;
    held = static_cast<float>(v);
    if (Tracing) [[unlikely]]
        traceWrite(linePlace(kind, n), held, true, rule);
}
// The guard: a field is written by the computation only while it is neither overridden by
// the user nor supported by an attached copy (the flags of the copy in memory).
inline bool isCalculated(int kind, int n) {
    const ReturnValues& held = boundValues();
    const int place = kind * MaxFormFields + n;  // a bound form field's own place
    return held.overridden[place] != 'Y' && held.supportLink[place] == 0;
}
// A traced computation keeps what a guarded line would have been given.
inline void setGuarded(int kind, int n, double v, Rule rule = {}) {
    if (isCalculated(kind, n))
        setAmt(kind, n, v, rule);
    else if (Tracing) [[unlikely]]
        traceWrite(linePlace(kind, n), static_cast<float>(v), false, rule);
}
inline int intVal(int kind, int n) {
    const int v = lineVariable(kind, n).integer;
    if (Tracing) [[unlikely]]
        traceRead(linePlace(kind, n), v);
    return v;
}
inline void setInt(int kind, int n, int v, Rule rule = {}) {
    int16_t& held = lineVariable(kind, n).integer;
    held = static_cast<int16_t>(v);
    if (Tracing) [[unlikely]]
        traceWrite(linePlace(kind, n), held, true, rule);
}
// A one-character code is traced as its character's number.
inline char chr(int kind, int n) {
    const char c = lineVariable(kind, n).text[0];
    if (Tracing) [[unlikely]]
        traceRead(linePlace(kind, n), static_cast<unsigned char>(c), true);
    return c;
}
inline void setChr(int kind, int n, char c) {
    lineVariable(kind, n).text[0] = c;
    if (Tracing) [[unlikely]]
        traceWrite(linePlace(kind, n), static_cast<unsigned char>(c), true, {});
}
inline const char* txt(int kind, int n) { return lineVariable(kind, n).text; }
// A text field compared without its trailing blanks ("PRE" matches "PRE " of a wider field).
inline bool textIs(int kind, int n, const char* want) {
    const char* t = txt(kind, n);
    size_t len = std::strlen(t);
    while (len > 0 && t[len - 1] == ' ') --len;
    return len == std::strlen(want) && std::strncmp(t, want, len) == 0;
}

// The same by the name of the line (screens/lines/): an amount, percentage or other quantity
// reads and stores `number`, a count `integer`, a code or yes/no box its one character and a
// text its characters; the type of the name picks the member.
template <char T>
concept NumberLine = T != 'I' && T != 'B' && T != 'Y' && T != 'A';

template <char T>
    requires NumberLine<T>
inline double amt(FormLine<T> l) { return amt(l.kind, l.field); }
template <char T>
    requires NumberLine<T>
inline void setAmt(FormLine<T> l, double v, Rule rule = {}) { setAmt(l.kind, l.field, v, rule); }
template <char T>
    requires NumberLine<T>
inline void setGuarded(FormLine<T> l, double v, Rule rule = {}) { setGuarded(l.kind, l.field, v, rule); }
template <char T>
inline bool isCalculated(FormLine<T> l) { return isCalculated(l.kind, l.field); }
// The line's override flag as held ('Y' overridden with F9, 'N' not), and whether it is 'Y'.
template <char T>
inline char overrideFlag(FormLine<T> l) { return boundValues().overridden[l.kind * MaxFormFields + l.field]; }
template <char T>
inline bool isOverridden(FormLine<T> l) { return overrideFlag(l) == 'Y'; }
// Whether a copy of another form is attached to the line and supplies its amount.
template <char T>
inline bool isSupported(FormLine<T> l) { return boundValues().supportLink[l.kind * MaxFormFields + l.field] > 0; }
inline int intVal(Count l) { return intVal(l.kind, l.field); }
inline void setInt(Count l, int v, Rule rule = {}) { setInt(l.kind, l.field, v, rule); }
// The guard for a count: stored only while the line is the calculation's.
inline void setGuarded(Count l, int v, Rule rule = {}) {
    if (isCalculated(l))
        setInt(l, v, rule);
    else if (Tracing) [[unlikely]]
        traceWrite(linePlace(l.kind, l.field), static_cast<int16_t>(v), false, rule);
}
inline char chr(Code l) { return chr(l.kind, l.field); }
inline char chr(YesNo l) { return chr(l.kind, l.field); }
inline const char* txt(Text l) { return txt(l.kind, l.field); }
inline bool textIs(Text l, const char* want) { return textIs(l.kind, l.field, want); }

// Any line that holds a number, for tables that mix amounts with other quantities.
struct NumberField {
    FormKind kind;
    int field;
    template <char T>
        requires NumberLine<T>
    constexpr NumberField(FormLine<T> l) : kind(l.kind), field(l.field) {}
};
inline double amt(NumberField l) { return amt(l.kind, l.field); }

// The sum of the numbers from line `first` to line `last` of one form, in the order of its
// field table, and the storing of one value into each of them.
inline double sumLines(NumberField first, NumberField last) {
    double s = 0;
    for (int n = first.field; n <= last.field; ++n) s += amt(first.kind, n);
    return s;
}
inline void setLines(NumberField first, NumberField last, double v, Rule rule = {}) {
    for (int n = first.field; n <= last.field; ++n) setAmt(first.kind, n, v, rule);
}

// min(a, b) takes a when a is less than b, max(a, b) takes a when a is greater than b; both
// compare the values as they are held in double precision, before any store rounds them.
inline double lesser(double a, double b) { return a < b ? a : b; }
inline double greater(double a, double b) { return a > b ? a : b; }
// max(0, x): x when it is greater than 0, else 0.
inline double positivePart(double x) { return x > 0 ? x : 0; }
