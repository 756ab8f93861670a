// The print order of the loaded return and the selection rule, and the printing of the
// selected copies one after the other.
#include "print/PrintOrder.h"

#include "input/KeyMap.h"
#include "model/InstanceTable.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"
#include "print/ReviewPage.h"
#include "screens/Catalogue.h"

namespace {

// The codes of the print options page beside those of the forms: the entire return, and the
// first of the codes that print one form other than the Form 1040 (2) each.
constexpr int EntireReturnSelection = 1;
constexpr int FirstOtherFormSelection = 3;

}  // namespace

int buildPrintOrder(int16_t* order) {
    order[0] = 0;
    return 1 + listDescendants(order, 0);
}

int selectionCodeOf(int kind) {
    switch (kind) {
        case Kind1040: return 2;
        case KindA: return 3;
        case KindB: return 4;
        case KindC: return 5;
        case KindD: return 6;
        case KindE: return 7;
        case KindG: return 8;
        case KindR: return 9;
        case KindSE: return 10;
        case KindW: return 11;
        case Kind2106: return 12;
        case Kind2441: return 13;
        case Kind4562: return 14;
        case Kind5695: return 15;
        case Kind6251: return 16;
        default: return 0;
    }
}

bool copySelected(int index, int selection) {
    if (selection == EntireReturnSelection) return true;
    const FormInstance& r = InstanceTable.rec[index];
    if (r.printMark) return true;
    if (index != 0) {
        const int parent = r.parentKind == 0 ? 0 : findCopy(r.parentKind, r.parentCopy);
        if (InstanceTable.rec[parent].printMark) return true;
    }
    const int code = selectionCodeOf(r.kind);
    if (code == 0) return false;
    return code == selection || (selection == MaxPrintSelection && code >= FirstOtherFormSelection);
}

int printReturn(int selection) {
    int16_t order[MaxInstances + 1];
    const int count = buildPrintOrder(order);
    int key = 0;
    for (int n = 0; n < count && selection != ReviewSelection; ++n) {
        const int index = order[n];
        if (!copySelected(index, selection)) continue;
        key = printCopy(index);
        if (key == KeyEsc || printerFailed() || layoutReadFailed()) return key;
    }
    if (selection == EntireReturnSelection || selection == ReviewSelection) key = printReviewPage();
    return key;
}
