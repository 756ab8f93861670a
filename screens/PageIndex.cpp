// The page of a field in its screen set and the marker of a calculated line, read from the
// page index and the label rows the screen file gave.
#include "screens/PageIndex.h"

#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"

namespace {

int clampPage(int page) { return page < 0 ? 0 : (page >= MaxPages ? MaxPages - 1 : page); }

}  // namespace

bool fieldOnPage(const ScreenIndex& index, int field, int page) {
    page = clampPage(page);
    return index.firstField[page] <= field && field <= index.lastField[page];
}

int pageOf(const ScreenIndex& index, int field) {
    int page = 1;
    while (page < MaxPages && !fieldOnPage(index, field, page)) ++page;
    return page > index.pageCount ? index.pageCount : page;
}

bool markedCalculated(int kind, int field) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return false;
    const FieldDef& f = FormFields[kind][field];
    const int page = pageOf(FormIndex[kind], field);
    const int row = f.position / 100 - 1;
    const int col = f.position % 100 - 1 - 3;
    if (page < 1 || page >= MaxPages || row < 0 || row >= ScreenRows || col < 0 || col >= ScreenCols) return false;
    char text[ScreenCols + 1];
    labelRowText(FormLabels[kind], &FormIndex[kind], page, row, text);
    return text[col] == 'C';
}
