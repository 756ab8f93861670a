// Field tables made by hand for returns built in tests and benchmarks: every bound field an
// amount, except the codes, counts and texts that the computations read.
#pragma once

#include "screens/Catalogue.h"

// Gives the form tables usable types and widths without reading screen files. An entry of this
// type is one exception to the amount default, naming its field by kind and index. The function
// first makes the bound fields amounts, then lays the exceptions over them, so the catalogue must
// already have its bound-field counts when it runs.
struct FieldShape {
    int kind;
    int field;
    char type;
    int width;
};

// The fields that are not amounts.
inline const FieldShape NonAmountFields[] = {
    {Kind1040, 0, 'A', 25}, {Kind1040, 13, 'B', 1}, {Kind1040, 17, 'Y', 1}, {Kind1040, 18, 'Y', 1},
    {Kind1040, 19, 'Y', 1}, {Kind1040, 20, 'Y', 1}, {Kind1040, 21, 'Y', 1}, {Kind1040, 22, 'Y', 1},
    {Kind1040, 23, 'I', 2}, {Kind1040, 24, 'I', 2}, {Kind1040, 26, 'I', 2}, {Kind1040, 28, 'I', 2},
    {Kind1040, 29, 'I', 2},
    {KindC, 0, 'B', 1}, {KindC, 2, '%', 6}, {KindC, 3, 'A', 30}, {KindC, 5, 'N', 8}, {KindC, 7, 'B', 1},
    {KindSE, 0, 'B', 1}, {Kind2106, 0, 'B', 1}, {KindWS1, 0, 'B', 1}, {KindWS1, 1, 'A', 25},
    {KindWS2, 0, 'A', 25}, {Kind2441, 0, 'I', 2}, {Kind5695, 0, 'B', 1},
    {KindWS8, 0, 'A', 30}, {KindWS8, 1, 'I', 4}, {KindWS8, 2, 'I', 4}, {KindWS8, 4, 'A', 3},
    {KindWS8, 5, 'I', 3},
    {KindWS7, 1, 'I', 2}, {KindWS7, 2, 'I', 2}, {KindWS7, 4, 'I', 2}, {KindWS7, 5, 'A', 3},
    {KindWS13, 1, 'I', 2}, {KindWS13, 2, 'I', 2}, {KindWS13, 6, 'I', 2},
};

inline void shapeFormTables() {
    for (int k = 0; k < FormKinds; ++k) {
        // A kind with no bound fields gets -1 here: its field loop does not run and -1 is stored
        // as its last field index.
        const int last = FormCatalogue[k].boundFields - 1;
        for (int n = 0; n <= last; ++n) {
            FormFields[k][n].type = '$';
            FormFields[k][n].width = 12;
        }
        FormIndex[k].pageCount = 1;
        FormIndex[k].lastFieldIndex = static_cast<int16_t>(last);
        FormIndex[k].lastField[0] = static_cast<int16_t>(last);
    }
    for (int k : {KindR}) {
        for (int n = 0; n <= 8; ++n) FormFields[k][n].type = 'Y';
    }
    // Two blocks of 15 texts: fields 2, 4 and so on up to 30, then 34, 36 and so on up to 62. The
    // bound odd-numbered fields between them stay amounts.
    for (int k = 0; k < 15; ++k) {
        for (int n : {2 + 2 * k, 34 + 2 * k}) {
            FormFields[KindLIST][n].type = 'A';
            FormFields[KindLIST][n].width = 40;
        }
    }
    for (int n : {0, 32}) {
        FormFields[KindLIST][n].type = 'A';
        FormFields[KindLIST][n].width = 50;
    }
    // Runs last so that an entry of the list wins over the types and widths set above.
    for (const FieldShape& s : NonAmountFields) {
        FormFields[s.kind][s.field].type = s.type;
        FormFields[s.kind][s.field].width = static_cast<int16_t>(s.width);
    }
}
