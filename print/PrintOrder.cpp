// The print order of the loaded return and the selection rule, and the printing of the
// selected copies one after the other.
#include "print/PrintOrder.h"

#include <set>
#include <utility>

#include "calc/Explain.h"
#include "calc/FieldAccess.h"
#include "input/KeyMap.h"
#include "model/InstanceTable.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"
#include "print/ReviewPage.h"
#include "print/StatementNumbers.h"
#include "print/Statements.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/kinds/Kinds.h"
#include "screens/lines/G.h"
#include "screens/Binding.h"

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
    if (kind < 0 || kind >= FormKinds) return 0;
    return descriptorOf(kind).printSelection;
}

bool copySelected(int index, int selection) {
    if (selection == EntireReturnSelection) return true;
    const FormInstance& r = openReturn().table.rec[index];
    if (r.printMark) return true;
    if (index != 0) {
        const int parent = r.parentKind == 0 ? 0 : findCopy(r.parentKind, r.parentCopy);
        if (openReturn().table.rec[parent].printMark) return true;
    }
    const int code = selectionCodeOf(r.kind);
    if (code == 0) return false;
    return code == selection || (selection == MaxPrintSelection && code >= FirstOtherFormSelection);
}

namespace {

bool blankValue(const FieldDef& f) {
    const Value* v = valueOf(f);
    if (!v) return true;
    switch (f.type) {
        case 'A':
            for (const char* t = v->text; *t; ++t)
                if (*t != ' ') return false;
            return true;
        case 'B':
        case 'Y': return v->text[0] == ' ' || v->text[0] == '_' || v->text[0] == 0;
        case 'I': return v->integer == 0;
        default: return v->number == 0.0f;
    }
}

// Whether the copy holds nothing typed: every line that the form does not mark as calculated
// is blank.
bool holdsNoEntry(int index) {
    const int kind = openReturn().table.rec[index].kind;
    ensureFormScreens(kind);
    makeCurrent(kind, index);
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n)
        if (!markedCalculated(kind, n) && !blankValue(FormFields[kind][n])) return false;
    return true;
}

// Whether the lines of its parent that the copy supports hold nothing.
bool givesNothing(int index) {
    const FormInstance& r = openReturn().table.rec[index];
    const int parentKind = r.parentKind;
    if (parentKind < 0 || parentKind >= FormKinds) return false;
    const int parent = parentKind == Kind1040 ? 0 : findCopy(parentKind, r.parentCopy);
    ensureFormScreens(parentKind);
    makeCurrent(parentKind, parent);
    for (int f : {int(r.parentField), int(r.lineField)})
        if (f >= 0 && f < MaxFormFields && f <= FormIndex[parentKind].lastFieldIndex && !blankValue(FormFields[parentKind][f]))
            return false;
    return true;
}

}  // namespace

bool copyLeftOut(int index) {
    if (index <= 0 || index > openReturn().table.lastInstance) return false;
    const int kind = openReturn().table.rec[index].kind;
    if (kind < 0 || kind >= FormKinds || !givesNothing(index)) return false;
    // Schedule G with no averageable income elects no averaging, whatever base years it holds.
    if (kind == KindG) {
        ensureFormScreens(kind);
        makeCurrent(kind, index);
        if (amt(sch_g::AverageableIncome) == 0) return true;
    }
    return holdsNoEntry(index);
}

void numberStatements(const int16_t* order, int count, int selection) {
    resetStatementNumbers();
    std::set<std::pair<int, int>> referred;  // the lines a printed reference names
    for (int n = 0; n < count; ++n) {
        const int index = order[n];
        if (!copySelected(index, selection) || copyLeftOut(index)) continue;
        int carrier = 0, field = 0;
        if (statementLine(index, &carrier, &field) && referred.count({carrier, field}))
            statementNumberOf(carrier, field);
        const int kind = openReturn().table.rec[index].kind;
        ensureFormScreens(kind);
        makeCurrent(kind, index);
        for (int f : layoutReferenceFields(kind))
            if (const int named = markReferencedCopies(f, index); named >= 0) referred.insert({index, named});
    }
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) openReturn().table.rec[i].printMark = 0;
}

int printReturn(int selection) {
    int16_t order[MaxInstances + 1];
    const int count = buildPrintOrder(order);
    numberStatements(order, count, selection);
    int key = 0;
    for (int n = 0; n < count && selection != ReviewSelection; ++n) {
        const int index = order[n];
        if (!copySelected(index, selection) || copyLeftOut(index)) continue;
        key = printCopy(openReturn(), index);
        if (key == KeyEsc || printerFailed() || layoutReadFailed()) return key;
    }
    if (selection == EntireReturnSelection || selection == ReviewSelection) key = printReviewPage();
    return key;
}
