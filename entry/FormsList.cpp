// The forms list: the return's copies in tree order with their depth as indentation, paging
// through them, the deletion pass over the D marks and opening the copy marked R.
#include "entry/FormsList.h"

#include <cstdio>

#include "calc/Recalc.h"
#include "entry/TotalsLine.h"
#include "entry/FormEditor.h"
#include "entry/ListRows.h"
#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "input/Question.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"

namespace {

struct FormsListState {
    int16_t entries[MaxInstances + 1];  // table indexes in tree order, entry 0 the Form 1040
    char marks[MaxInstances + 1];
    int count = 0;
    int first = 0;  // the entry on the first row shown
};

void build(FormsListState& s) {
    s.entries[0] = 0;
    // listDescendants fills from position 1, which here follows the Form 1040 at 0.
    s.count = 1 + listDescendants(s.entries, 0);
    for (int i = 0; i < s.count; ++i) s.marks[i] = '_';
    s.first = 0;
}

bool live(int instance) {
    return instance >= 0 && instance <= openReturn().table.lastInstance && openReturn().table.rec[instance].kind >= 0 &&
           openReturn().table.rec[instance].kind < FormKinds;
}

void bindRows(const FormsListState& s) {
    for (int row = 0; row < ListRowsShown; ++row) {
        const int e = s.first + row;
        ListRow r;
        if (e < s.count && live(s.entries[e])) {
            const FormInstance& c = openReturn().table.rec[s.entries[e]];
            r.used = true;
            r.mark = s.marks[e];
            r.depth = c.depth;
            r.title = FormCatalogue[c.kind].title;
            if (e > 0 && c.parentKind >= 0 && c.parentKind < FormKinds) {
                r.code = formFileCode(c.parentKind);
                selectForm(c.parentKind);
                const int pf = c.parentField;
                const char* ref = pf >= 0 && pf < MaxFormFields ? FormFields[c.parentKind][pf].lineRef : nullptr;
                r.line = ref ? ref : "";
            }
            r.name = c.name;
        }
        bindListRow(row, r);
    }
    bindListNote(FormsTitlePage, s.first + ListRowsShown < s.count ? "Continued on next page..." : "");
}

void keepMarks(FormsListState& s) {
    for (int row = 0; row < ListRowsShown && s.first + row < s.count; ++row) s.marks[s.first + row] = listMark(row);
}

// Asks before a copy goes, naming it as the list does and counting what goes with it.
bool confirmDeletion(int instance) {
    int16_t below[MaxInstances + 1];
    const int attached = listDescendants(below, instance);
    const FormInstance& c = openReturn().table.rec[instance];
    const char* title = FormCatalogue[c.kind].title;
    char prompt[128];
    if (attached == 0)
        std::snprintf(prompt, sizeof prompt, "Delete %s copy %d (Y/N)?", title, c.copy);
    else
        std::snprintf(prompt, sizeof prompt, "Delete %s copy %d and the %d form%s attached to it (Y/N)?", title,
                      c.copy, attached, attached == 1 ? "" : "s");
    return askYesNo(prompt) == 1;
}

// Whether `instance` lies below `above` in the tree of copies.
bool isBelow(int instance, int above) {
    int i = instance;
    for (int guard = 0; i > 0 && guard < MaxInstances; ++guard) {
        const FormInstance& r = openReturn().table.rec[i];
        i = findCopy(r.parentKind, r.parentCopy);
        if (i == above) return true;
    }
    return false;
}

// Deletes every copy marked D that the user confirms, with what is attached to it; a copy
// kept loses its mark. Every question is asked before anything goes, so no key is read while
// the table holds copies deleted but not yet removed. True when anything went.
bool deleteMarked(FormsListState& s) {
    int16_t confirmed[MaxInstances];
    int count = 0;
    for (int e = 1; e < s.count; ++e) {
        if (s.marks[e] != 'D') continue;
        const int i = s.entries[e];
        if (i <= 0 || !live(i)) continue;
        bool goesWithAnother = false;
        for (int n = 0; n < count && !goesWithAnother; ++n) goesWithAnother = isBelow(i, confirmed[n]);
        if (goesWithAnother) continue;
        if (!confirmDeletion(i)) {
            s.marks[e] = '_';
            continue;
        }
        confirmed[count++] = static_cast<int16_t>(i);
    }
    bool deleted = false;
    for (int n = 0; n < count; ++n) {
        showMessage(MsgWorking);
        deleteInstance(confirmed[n]);
        deleted = true;
    }
    if (!deleted) return false;
    compactInstances();
    recalcAll();
    return true;
}

}  // namespace

void showFormsList() {
    FormsListState s;
    build(s);
    for (;;) {
        const int extra[] = {KeyPgUp, KeyPgDn, 0};
        listKeyBar(extra);
        bindRows(s);
        drawListScreen(FormsTitlePage);
        const int key = fieldInputLoop(ListBodyPage);
        keepMarks(s);
        if (key == KeyPgDn) {
            if (s.first + ListRowsShown < s.count) s.first += ListRowsShown;
        } else if (key == KeyPgUp) {
            if (s.first > 0) s.first = s.first >= ListRowsShown ? s.first - ListRowsShown : 0;
        } else if (key == keyF(1)) {
            showHelp();
        } else if (key == keyF(2) || key == '+') {
            restoreListTitleColumns();
            if (deleteMarked(s)) build(s);
            int open = -1;
            for (int e = 1; e < s.count && open < 0; ++e)
                if (s.marks[e] == 'R' && live(s.entries[e])) open = s.entries[e];
            if (open > 0) {
                editForm(openReturn(), open);
                build(s);
            }
        } else if (key == keyF(10) || key == KeyEsc) {
            restoreListTitleColumns();
            discardTypedAhead();
            return;
        }
    }
}
