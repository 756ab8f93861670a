// Supp: the refusals, going straight to a line's single or linked copy, creating the first
// copy, and the supporting-copies page with its Ins key for a further copy.
#include "entry/SupportingDetail.h"

#include <cstring>

#include "entry/FormEditor.h"
#include "entry/ListRows.h"
#include "entry/Validation.h"
#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "input/LineEditor.h"
#include "model/CopyResults.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/Binding.h"

namespace {

// Binds the rows to the copies and returns how many are shown.
int bindCopies(const int16_t* list, int count, int kind, int parentKind, int field) {
    const FieldDef& line = FormFields[parentKind][field];
    int shown = 0;
    for (int row = 0; row < ListRowsShown; ++row) {
        ListRow r;
        if (row < count) {
            const FormInstance& c = openReturn().table.rec[list[row + 1]];
            r.used = true;
            r.title = FormCatalogue[kind].title;
            if (row == 0) {
                r.code = formFileCode(parentKind);
                r.line = line.lineRef ? line.lineRef : "";
            }
            r.name = c.name;
            ++shown;
        }
        bindListRow(row, r);
    }
    return shown;
}

// A copy tied to a pair of lines that gives its figure to one of them by its owner (a W-2
// worksheet: "1" the taxpayer's line 7a, any other the spouse's 7b) is listed by that line
// alone: each line lists the copies whose figure it takes.
int keepCopiesOfTheLine(int16_t* list, int count, int kind, int parentKind, int field) {
    if (kind < 0 || kind >= FormKinds) return count;
    const KindDescriptor& d = descriptorOf(kind);
    if (d.pairLine != PairLine::Owner) return count;
    const char* ref = FormFields[parentKind][field].lineRef;
    const bool yours = ref && std::strcmp(ref, d.pairedLine) == 0;
    int kept = 0;
    for (int i = 1; i <= count; ++i)
        if ((copyOwner(kind, openReturn().table.rec[list[i]].copy) == '1') == yours) list[++kept] = list[i];
    return kept;
}

// A page with no copy to mark has no field to stop on: the input loop would hand on to a
// field of another page and draw that page over this one. Only keys are read here, with the
// cursor on the first row, until an exit or function key of the page ends them.
int waitOnEmptyList() {
    FieldDef none = MenuFields[MenuIndex.firstField[ListBodyPage]];
    none.width = 0;
    none.type = 'A';
    for (;;) {
        const int r = editField(&none, 0);
        if (r < 0) return -r;
    }
}

}  // namespace

int chooseSupportingCopy(int kind, int parent, int field) {
    int16_t list[MaxInstances + 1];
    const int parentKind = openReturn().table.rec[parent].kind;
    const int found = findSupportingCopies(list, parent, kind, field);
    const int count = keepCopiesOfTheLine(list, found, kind, parentKind, field);
    restoreListTitleColumns();
    for (;;) {
        const int shown = bindCopies(list, count, kind, parentKind, field);
        const bool another = copiesOf(kind).copyCount < FormCatalogue[kind].maxCopies;
        // Ins is taken even when no copy can be added, so that it says so instead of
        // switching insert mode.
        const int extra[] = {KeyIns, 0};
        listKeyBar(extra);
        bindListNote(SupportTitlePage, another ? "Use INS key for a new copy" : "");
        drawListScreen(SupportTitlePage);
        if (!another) showMessage(MsgNoMoreForms);
        const int key = shown > 0 ? fieldInputLoop(ListBodyPage) : waitOnEmptyList();
        if (key == KeyIns) {
            if (another) return addInstance(kind, parent, field);
            continue;
        }
        if (key == KeyEsc || key == keyF(10)) return -1;
        if (key == keyF(2) || key == '+') {
            for (int row = 0; row < shown; ++row)
                if (listMark(row) == 'Y') return list[row + 1];
        } else if (key == keyF(1)) {
            showHelp();
        }
    }
}

int showSupport(int instance, int field) {
    if (instance < 0 || instance > openReturn().table.lastInstance || field < 0 || field >= MaxFormFields) return 0;
    const int parentKind = openReturn().table.rec[instance].kind;
    if (parentKind < 0 || parentKind >= FormKinds) return 0;
    const FieldDef& f = FormFields[parentKind][field];
    const int kind = f.supportKind;
    if (kind <= 0 || kind >= FormKinds) {
        showMessage(MsgNoSupport);
        return 0;
    }
    if (descriptorOf(kind).jointReturnOnly && filingStatus() != '2') {
        showMessage(MsgNotJoint);
        return 0;
    }
    int target;
    if (linkOf(f) > 0) {
        const bool single = FormCatalogue[kind].maxCopies <= 1 || descriptorOf(kind).copyPerLine;
        if (single) {
            target = linkOf(f);
        } else {
            target = chooseSupportingCopy(kind, instance, field);
            // The page was shown, so the editor redraws; a refused new copy is told after that.
            if (target == 0) showAfterRedraw(MsgNoMoreForms);
        }
    } else {
        target = addInstance(kind, instance, field);
        if (target == 0) return 0;  // message 16 stays on the unchanged page
    }
    if (target > 0) editForm(openReturn(), target);
    return 1;
}
