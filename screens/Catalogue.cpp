// The form catalogue's contents and the screen tables of every form and of the menus.
// selectForm switches the current tables; resetCatalogue gives every test a fresh start.
#include "screens/Catalogue.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Copies a constant table of the forms into the writable catalogue and owns the field, label and
// index tables of the forms and menus. The rows are copied during static initialization and again
// by resetCatalogue, which also empties the tables. selectForm points the Current variables at one
// form's tables, while screenSetOf hands out a form's or the menus' tables without changing that
// selection.
struct CatalogueRow {
    const char* code;
    const char* title;
    int16_t sequenceNumber;
    int16_t maxCopies;
    uint16_t textPoolSize;
    int16_t fieldCapacity;
    int16_t labelCapacity;
    // bindFields binds fields 0 to boundFields - 1, which can be fewer than the capacity: Form
    // 1040 has room for 123 and binds 122. The count must stay within MaxFormFields.
    int16_t boundFields;
    int8_t bindGroup;
};

// A row's position is its kind, so the order must match the FormKind enum: row 5 is KindA. A row
// missing at the end would leave a null code, which setCatalogueRows reads through.
constexpr CatalogueRow Rows[FormKinds] = {
    {"1040", "FORM 1040", 0, 1, 5400, 123, 139, 122, 1},
    {"2106", "EMPLOYEE BUS. EXPENSE", 54, 2, 2000, 26, 30, 25, 2},
    {"2441", "CHILD CARE CREDIT", 23, 1, 750, 15, 15, 13, 2},
    {"4562", "DEPRECIATION", 67, 18, 2500, 35, 47, 33, 2},
    {"5695", "ENERGY CREDIT", 30, 1, 2200, 42, 46, 40, 2},
    {" A  ", "SCHEDULE A", 7, 1, 1650, 31, 38, 31, 1},
    {" B  ", "SCHEDULE B", 8, 1, 1000, 13, 20, 13, 1},
    {" C  ", "SCHEDULE C", 9, 5, 2700, 56, 62, 56, 1},
    {" D  ", "SCHEDULE D", 12, 1, 3000, 60, 65, 60, 1},
    {" E  ", "SCHEDULE E", 13, 1, 3000, 25, 30, 24, 1},
    {" G  ", "SCHEDULE G", 16, 1, 2000, 29, 30, 29, 2},
    {" R  ", "SCHEDULE R", 17, 1, 2000, 21, 26, 20, 2},
    {" SE ", "SCHEDULE SE", 18, 2, 2000, 26, 32, 26, 2},
    {" W  ", "SCHEDULE W", 20, 1, 425, 12, 9, 12, 2},
    {"LIST", "ITEMIZED LIST", 0, 50, 525, 64, 34, 64, 2},
    {"WS1 ", "W-2 INCOME", 0, 5, 325, 9, 9, 9, 2},
    {"WS2 ", "OTHER DEPENDENTS", 0, 5, 300, 5, 5, 5, 2},
    {"WS3 ", "SHORT-TERM GAIN/LOSS", 0, 10, 300, 11, 7, 11, 2},
    {"WS4 ", "LONG-TERM GAIN/LOSS", 0, 10, 300, 11, 7, 11, 2},
    {"WS9 ", "RENT/ROYALTY INCOME", 213, 5, 1500, 25, 80, 25, 1},
    {"WS10", "PARTNERSHIP/S CORP", 0, 6, 900, 6, 22, 6, 1},
    {"WS11", "ESTATE/TRUST WKSHEET", 0, 3, 900, 4, 16, 4, 1},
    {"WS12", "AUTO/LISTED PROP", 0, 10, 900, 17, 57, 17, 2},
    {"WS13", "OTHER DEPRECIATION", 0, 15, 500, 9, 25, 9, 1},
    {"WS5", "VEHICLE EXPENSE WKSHEET", 254, 5, 2500, 35, 118, 35, 2},
    {"WS6", "SEC. 179 EXPENSES", 0, 10, 300, 3, 9, 3, 2},
    {"WS7", "ACRS-NONLISTED", 0, 30, 500, 8, 22, 8, 2},
    {"WS8", "AMORTIZATION WKSHEET", 0, 5, 500, 8, 22, 8, 2},
    {"6251", "ALTERNATIVE MIN TAX", 32, 1, 2000, 35, 112, 35, 2},
};

// The longest codes have four characters, as in WS10, so five bytes leave room for the ending NUL.
char FileCodes[FormKinds][5];

}  // namespace

FormDef FormCatalogue[FormKinds];
FieldDef FormFields[FormKinds][MaxFormFields];
LabelDef FormLabels[FormKinds][MaxFormLabels];
ScreenIndex FormIndex[FormKinds];

FieldDef MenuFields[MenuFieldCapacity];
LabelDef MenuLabels[MenuLabelCapacity];
ScreenIndex MenuIndex;

FieldDef* CurrentFields = nullptr;
LabelDef* CurrentLabels = nullptr;
ScreenIndex* CurrentIndex = nullptr;
int CurrentKind = -1;

void selectForm(int kind) {
    // An unknown kind, MenuKind included, keeps the earlier selection, so the pointers and
    // CurrentKind still agree.
    if (kind < 0 || kind >= FormKinds) return;
    CurrentFields = FormFields[kind];
    CurrentLabels = FormLabels[kind];
    CurrentIndex = &FormIndex[kind];
    CurrentKind = kind;
}

ScreenSet screenSetOf(int kind) {
    if (kind < 0 || kind >= FormKinds)
        return {MenuFields, MenuLabels, &MenuIndex, MenuFieldCapacity, MenuLabelCapacity};
    // The capacities come from the catalogue, not from the array sizes: KindB gets 13 fields and
    // 20 labels out of arrays of 123 and 139.
    return {FormFields[kind], FormLabels[kind], &FormIndex[kind],
            FormCatalogue[kind].fieldCapacity, FormCatalogue[kind].labelCapacity};
}

const char* formFileCode(int kind) {
    if (kind < 0 || kind >= FormKinds) return "SCREENS";
    return FileCodes[kind];
}

void clearScreenTables(int kind) {
    const bool menu = kind < 0 || kind >= FormKinds;
    const ScreenSet set = screenSetOf(kind);
    // Clears the whole array, even beyond the form's own capacity. Records are replaced entirely,
    // data pointer included, so a form's fields must be bound again before var is used on them.
    std::fill(set.fields, set.fields + (menu ? MenuFieldCapacity : MaxFormFields), FieldDef{});
    std::fill(set.labels, set.labels + (menu ? MenuLabelCapacity : MaxFormLabels), LabelDef{});
    *set.index = ScreenIndex{};
}

namespace {
// Each form's row of the catalogue and its file code.
void setCatalogueRows() {
    for (int k = 0; k < FormKinds; ++k) {
        const CatalogueRow& r = Rows[k];
        // The initializer goes by position and must follow the member order of FormDef; the five
        // zeros are the copy words and screensLoaded.
        FormCatalogue[k] = FormDef{r.code, r.title, r.sequenceNumber, r.maxCopies, 0, 0, 0, 0, 0,
                                   r.textPoolSize, nullptr, r.fieldCapacity, r.labelCapacity,
                                   r.boundFields, r.bindGroup};
        // Drops the padding blanks, so " A  " becomes "A".
        char* out = FileCodes[k];
        for (const char* p = r.code; *p; ++p)
            if (*p != ' ') *out++ = *p;
        *out = 0;
    }
}
}  // namespace

void resetCatalogue() {
    setCatalogueRows();
    for (int k = 0; k < FormKinds; ++k) clearScreenTables(k);
    clearScreenTables(MenuKind);
    CurrentFields = nullptr;
    CurrentLabels = nullptr;
    CurrentIndex = nullptr;
    CurrentKind = -1;
}

namespace {
// The catalogue holds its constants from the first moment, before any test resets it. The
// screen tables begin as cleared ones (their records' initial values), so they are not
// written, nor their memory touched, before a file is read into them.
struct InitCatalogue {
    InitCatalogue() { setCatalogueRows(); }
} initCatalogue;
}  // namespace
