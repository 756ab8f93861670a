// A form line by name: the form's kind, the index of its field in the form's field table and
// the line it stands on, typed by what the field holds, so the code reads like the form.
#pragma once

#include "screens/Catalogue.h"

// `line` is the line as the form numbers it ("1a", "17b", "A"); "" for an item of the form
// that carries no line number of its own (a heading, a worksheet line of this program).
// Type is the field's type letter in the screen file.
template <char Type>
struct FormLine {
    FormKind kind;
    int field;
    const char* line;
    static constexpr char type = Type;
};

using Amount = FormLine<'$'>;   // a sum of money, held in single precision
using Percent = FormLine<'%'>;  // a percentage, held in single precision
using Number = FormLine<'N'>;   // another quantity (miles, a fraction), held in single precision
using Count = FormLine<'I'>;    // a whole number (exemptions, months, years, a class)
using Code = FormLine<'B'>;     // a one-character code (filing status, whose copy)
using YesNo = FormLine<'Y'>;    // a yes/no box: 'Y', 'N' or blank
using Text = FormLine<'A'>;     // a text of the field's width

// The number fields: those whose value is `number`.
template <char Type>
constexpr bool holdsNumber(FormLine<Type>) { return Type != 'I' && Type != 'B' && Type != 'Y' && Type != 'A'; }
