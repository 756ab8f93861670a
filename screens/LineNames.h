// The form lines named in screens/lines/, listed at run time: a field found by its name
// ("sch_c::GrossReceipts") or by its line on the form, and the name of a field.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct LineName {
    const char* name;  // "namespace::Name" as the code writes it
    int16_t kind;
    int16_t field;
    const char* line;  // the line of the form ("1a"), "" for none
    char type;         // the type letter the name gives the field
};

// Every name of every header, in the order of the headers' file names and their declarations.
std::span<const LineName> lineNames();
// The name of field `field` of a kind, or nullptr when the code gives it none.
const LineName* lineNameOf(int kind, int field);
// The name written whole ("f1040::WagesYou"), or nullptr.
const LineName* findLineName(std::string_view name);

// The field that alone stands on a line of the form ("1a", "37"): the index, or -1 with
// `error` saying why (no such line, or the fields that share it).
int fieldOfLine(int kind, std::string_view line, std::string* error);
// The field a text names on a form: its index ("79"), its name ("f1040::TaxableIncome", or
// "TaxableIncome" within the form's own names), or its line, written "line37" or, where the
// line is no number, as it stands ("1a"). The index, or -1 with `error` saying why.
int fieldOnForm(int kind, std::string_view text, std::string* error);
