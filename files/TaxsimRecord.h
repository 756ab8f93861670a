// Households in the CSV form of the TAXSIM model: the named input variables, the return each
// record becomes, and the output columns computed from it (income tax, FICA, marginal rates).
#pragma once

#include "model/TaxReturn.h"

#include <string>
#include <string_view>
#include <vector>

// The input variables this program knows, in the order of the model's documentation.
enum TaxsimVariable : int {
    TsId, TsYear, TsState, TsMstat, TsPage, TsSage, TsDepx, TsDep13, TsDep17, TsDep18,
    TsAge1, TsAge2, TsAge3, TsPwages, TsSwages, TsPsemp, TsSsemp, TsDividends, TsIntrec,
    TsStcg, TsLtcg, TsOtherprop, TsNonprop, TsPensions, TsGssi, TsUi, TsPui, TsSui,
    TsTransfers, TsRentpaid, TsProptax, TsOtheritem, TsChildcare, TsMortgage, TsScorp,
    TsPbusinc, TsPprofinc, TsSbusinc, TsSprofinc, TsIdtl, TsMtr,
    TaxsimVariables
};

// One household: every variable's value (0 where its column is missing or empty) and the
// identifier's text as it was given, written back unchanged.
struct TaxsimInput {
    double value[TaxsimVariables] = {};
    std::string id;
};

// A form line the caller asked for as a further column: its form and field.
struct ExtraColumn {
    std::string heading;
    int kind;
    int field;
};

// The columns of the output, fixed by the input's header, the first record's idtl and the
// extra lines.
struct TaxsimColumns {
    std::vector<int> inputVariable;  // per input column, its variable
    bool detail = false;             // idtl 2: the v-columns the 1985 return gives
    std::vector<ExtraColumn> extra;
};

// Reads the header row: every name must be a variable of the model. False with `error`
// naming the unknown or repeated columns.
bool readTaxsimHeader(std::string_view line, TaxsimColumns* columns, std::string* error);
// Reads one record of the header's columns; false with `error` saying which value is wrong.
bool readTaxsimRecord(std::string_view line, const TaxsimColumns& columns, TaxsimInput* in, std::string* error);
// Adds an extra column for each item of a list such as "1040:37,G:27,sch_c::GrossReceipts"
// (a form code and a field index, name or unique line, or a name written whole).
bool addLineColumns(std::string_view list, TaxsimColumns* columns, std::string* error);

// The output header row, ending with a newline.
std::string taxsimHeader(const TaxsimColumns& columns);
// Computes the household on the return in memory and appends its output row (with a
// newline); false with `error` saying why it cannot be computed, after appending a row that
// holds the identifier, year and state and leaves the other columns empty.
bool computeTaxsimRecord(TaxReturn& r, const TaxsimInput& in, const TaxsimColumns& columns, std::string* out, std::string* error);
// The row of a record that could not be read: its identifier (when it was read) and empty cells.
void appendUnreadRow(const std::string& id, const TaxsimColumns& columns, std::string* out);
