// The form catalogue's contents and the screen tables of every form and of the menus.
// selectForm switches the current tables; resetCatalogue gives every test a fresh start.
#include "screens/Catalogue.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "screens/FormLayout.h"
#include "screens/kinds/Kinds.h"

namespace {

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

thread_local constinit FieldDef* CurrentFields = nullptr;
thread_local constinit LabelDef* CurrentLabels = nullptr;
thread_local constinit ScreenIndex* CurrentIndex = nullptr;
thread_local constinit int CurrentKind = -1;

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
    std::fill(set.fields, set.fields + (menu ? MenuFieldCapacity : MaxFormFields), FieldDef{});
    std::fill(set.labels, set.labels + (menu ? MenuLabelCapacity : MaxFormLabels), LabelDef{});
    *set.index = ScreenIndex{};
    noteFieldTablesChanged();
}

namespace {
// Each form's row of the catalogue, from its descriptor, and its file code.
void setCatalogueRows() {
    for (int k = 0; k < FormKinds; ++k) {
        const KindDescriptor& r = descriptorOf(k);
        FormCatalogue[k] = FormDef{r.code, r.title, r.sequenceNumber, r.maxCopies, 0,
                                   r.textPoolSize, nullptr, r.fieldCapacity, r.labelCapacity,
                                   r.boundFields, r.bindGroup};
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
