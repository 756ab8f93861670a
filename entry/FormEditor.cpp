// The form editor loop: entry and set-up by form kind, each pass's page change, redraw, edit
// and validation, the keys of the editor, override of calculated lines and leaving.
#include "entry/FormEditor.h"

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/Forms.h"
#include "calc/Recalc.h"
#include "entry/TotalsLine.h"
#include "calc/Review.h"
#include "entry/Calculator.h"
#include "entry/FormsList.h"
#include "entry/ReviewList.h"
#include "entry/SupportingDetail.h"
#include "entry/Validation.h"
#include "entry/WhyWindow.h"
#include "input/KeyMap.h"
#include "input/LineEditor.h"
#include "input/Movement.h"
#include "input/Question.h"
#include "files/ReturnFile.h"
#include "files/SaveDialog.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "model/ReturnChanges.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/kinds/Kinds.h"
#include "screens/lines/1040.h"
#include "screens/Video.h"
#include "screens/lines/LIST.h"
#include "screens/lines/R.h"
#include "screens/Binding.h"

namespace {

constexpr const char* QuitPrompt = "OK to quit w/o saving return (Y/N)? ==>";
// Between the longest form title and the date of the header.
constexpr int ReviewCountColumn = 52;

int PendingMessage = -1;
std::string PendingText;  // a message made up at the time, shown as PendingMessage is
int OpenEditors = 0;
// The count of findings the editor shows and the change of the return it was found at.
unsigned long ReviewedAt = 0;
int ReviewCount = -1;

struct EditorNesting {
    EditorNesting() {
        if (OpenEditors++ == 0) ReviewCount = -1;
    }
    ~EditorNesting() { --OpenEditors; }
    EditorNesting(const EditorNesting&) = delete;
    EditorNesting& operator=(const EditorNesting&) = delete;
};

struct Editor {
    int instance = 0;
    int kind = 0;
    int copy = 0;
    int page = 1;
    int field = 0;
    bool redraw = true;
    bool withLabels = true;
    bool typed = false;  // a value of the copy changed while this editor ran
};

// The field itself when the cursor may stop on it, else the first one of its page.
int fieldToGoTo(int kind, int field) {
    const ScreenIndex& index = FormIndex[kind];
    if (field < 0 || field > index.lastFieldIndex || field >= MaxFormFields) return firstEnterableField(FormFields[kind], index, 1);
    if (FormFields[kind][field].protectFlag != 'Y') return field;
    return firstEnterableField(FormFields[kind], index, pageOf(index, field));
}

bool holds(const Editor& e) {
    if (e.instance < 0 || e.instance > openReturn().table.lastInstance) return false;
    const FormInstance& r = openReturn().table.rec[e.instance];
    return r.kind == e.kind && r.copy == e.copy;
}

// The owner line of a kind whose descriptor says so (Schedules C and SE, Form 2106) says whose
// form it is; only a joint return has a spouse to give it to.
void ownerField(LineRef owner) {
    FieldDef& f = FormFields[owner.kind][owner.field];
    if (filingStatus() == '2') {
        f.protectFlag = 'N';
        return;
    }
    if (Value* held = valueOf(f)) held->text[0] = '1';
    f.protectFlag = 'Y';
}

// The boxes of Schedule R open for the filing status: lines 3 to 7 on a joint return, 8 and 9
// when married filing separately, 1 and 2 otherwise.
void scheduleRBoxes() {
    const char status = filingStatus();
    for (int i = 0; i < sch_r::BoxCount; ++i) {
        const int line = i + 1;
        bool open;
        if (status == '2')
            open = line >= 3 && line <= 7;
        else if (status == '3')
            open = line >= 8;
        else
            open = line <= 2;
        FormFields[KindR][sch_r::Boxes[i].field].protectFlag = open ? 'N' : 'Y';
    }
}

void setUpByKind(const Editor& e) {
    const KindDescriptor& d = descriptorOf(e.kind);
    if (d.ownerOnlyJointly) ownerField(d.ownerLine);
    switch (e.kind) {
        case KindR: scheduleRBoxes(); break;
        case KindLIST: {
            FieldDef& heading = FormFields[KindLIST][item_list::Heading.field];
            if (Value* held = valueOf(heading)) supportedLineTitle(e.instance, held->text, heading.width);
            break;
        }
        case Kind2441: apply2441Answer(form2441AnswerField(), 0); break;
        default: break;
    }
}

void drawStatus(int page, int pageCount) {
    char number[NumberTextRoom(2)];
    setAttribute(brightAttribute(Settings.statusColour));
    writeText(23, 67, "PAGE ");
    formatInteger(static_cast<int16_t>(page), number, 2);
    writeText(23, 72, number);
    writeText(23, 74, " of ");
    formatInteger(static_cast<int16_t>(pageCount), number, 2);
    writeText(23, 78, number);
}

// The whole return computed until it settles, the editor's copy back in memory: every line
// on the page then shows what the return gives, wherever in the return a change was made.
void settle(const Editor& e) {
    recalcEveryInstance(openReturn());
    makeCurrent(e.kind, e.instance);
    selectForm(e.kind);
}

// A computation that still changed figures after its last pass: the page shows them, and says so.
constexpr const char* UnsettledNote = "Calculation did not settle";

// "REVIEW n" right of the title while the review finds anything. The review runs again only
// when the return changed since it last ran in this session of the editor.
void drawReviewCount() {
    if (ReviewCount < 0 || ReviewedAt != returnChangeCount()) {
        ReviewCount = static_cast<int>(reviewAsItStands().size());
        ReviewedAt = returnChangeCount();
    }
    char text[24] = "";
    if (ReviewCount > 0) std::snprintf(text, sizeof text, "REVIEW %d", ReviewCount);
    setAttribute(WhiteOnBlack);
    clearWindow(0, ReviewCountColumn, 0, ReviewCountColumn + 9);
    setAttribute(brightAttribute(Settings.statusColour));
    writeText(0, ReviewCountColumn, text);
}

void redrawPage(Editor& e) {
    e.redraw = false;
    settle(e);
    drawPage(CurrentFields, CurrentLabels, CurrentIndex, e.page, e.withLabels ? 1 : 0);
    const char* title = FormCatalogue[e.kind].title;
    const int length = static_cast<int>(std::strlen(title));
    setAttribute(brightAttribute(Settings.labelColour));
    writeText(0, (80 - length) / 2, title);
    drawStatus(e.page, CurrentIndex->pageCount);
    drawTotalsLine();
    drawReviewCount();
    // The totals took the message line: a message shown before is gone, and the line editor
    // must not clear the totals at the next key as if it were still there.
    MessageShown = false;
    if (PendingMessage >= 0) {
        showMessage(PendingMessage);
        PendingMessage = -1;
    } else if (!PendingText.empty()) {
        showMessageText(PendingText.c_str());
    } else if (!returnSettled()) {
        showMessageText(UnsettledNote);
    }
    PendingText.clear();
}

// The itemized list shows its total beside the heading as amounts are typed.
void showListTotal(const Editor& e) {
    computeItemizedList(e.copy);
    const FieldDef& total = FormFields[KindLIST][item_list::Total.field];
    const Value* held = valueOf(total);
    if (!held) return;
    char text[NumberTextRoom(99)];
    const int width = fieldTextWidth(total);
    formatAmount(held->number, text, width, 2);
    setAttribute(colourAttribute(Settings.fieldColour));
    writeText(total.position / 100 - 1, total.position % 100 - 1, text);
}

// Whether the marker cell of the field shows "C" (calculated) or "O" (overridden).
bool markedLine(const FieldDef& f) {
    const int row = f.position / 100 - 1;
    const int col = f.position % 100 - 1 - 3;
    if (col < 0) return false;
    setCursor(row, col);
    const char marker = readCharAtCursor();
    return marker == 'C' || marker == 'O';
}

// F9: only a line whose marker cell shows "C" (calculated) or "O" (overridden) switches.
void toggleOverride(const Editor& e) {
    FieldDef& f = FormFields[e.kind][e.field];
    const int row = f.position / 100 - 1;
    const int col = f.position % 100 - 1 - 3;
    if (!markedLine(f)) return;
    noteReturnChanged();
    if (overrideOf(f) == 'N') {
        overrideOf(f) = 'Y';
        setAttribute(brightAttribute(Settings.labelColour));
        writeCharAt(row, col, 'O');
        PendingMessage = MsgOverriding;
    } else {
        overrideOf(f) = 'N';
        setAttribute(colourAttribute(Settings.labelColour));
        writeCharAt(row, col, 'C');
        PendingMessage = MsgCalculated;
    }
}

bool sameValue(const Value& a, const Value& b) {
    return std::memcmp(&a.number, &b.number, sizeof a.number) == 0 && a.integer == b.integer &&
           std::memcmp(a.text, b.text, sizeof a.text) == 0;
}

// A line whose marker cell shows "C": the next recalculation replaces what is typed there.
bool calculatedLine(const FieldDef& f) {
    const int col = f.position % 100 - 1 - 3;
    return col >= 0 && overrideOf(f) != 'Y' && videoCharAt(f.position / 100 - 1, col) == 'C';
}

// Edits the field and notes a change of the return when its value or override came out
// different from what it held; `changed` tells the caller so.
int editTracked(const FieldDef& f, int kind, int field, bool* changed) {
    const Value before = valueOf(f) ? *valueOf(f) : Value{};
    const int k = editField(FormFields[kind], field, calculatedLine(f) ? CalculatedLineNote : nullptr);
    *changed = valueOf(f) && !sameValue(before, *valueOf(f));
    if (*changed) noteReturnChanged();
    return k;
}

// A field left by a movement key: a changed value is worked into the return at once, the
// calculated lines of the page and the totals line show the new figures, and the totals come
// back where the line editor cleared a message over them. A value typed over a calculated
// line is left for the next redraw, which puts the calculation back, and its note stays in sight.
void keepTotalsInSight(const Editor& e, int field, bool changed) {
    const FieldDef& f = FormFields[e.kind][field];
    if (changed && calculatedLine(f)) return;
    if (changed) {
        settle(e);
        drawPage(CurrentFields, CurrentLabels, CurrentIndex, e.page, 0);
    }
    if (!MessageShown) drawTotalsLine();
}

// A copy that holds nothing a save would keep: no value, override or supporting link.
bool holdsNothing(int kind) {
    unsigned char record[MaxFieldRecordLength];
    const int last = FormIndex[kind].lastFieldIndex;
    for (int n = 0; n <= last && n < MaxFormFields; ++n)
        if (encodeFieldRecord(record, n, FormFields[kind][n]) != 0) return false;
    return true;
}

// Rules of several forms read the filing status (the section 179 limits of Form 4562 and of the
// vehicle and listed-property worksheets among them): a new status recomputes every copy, and
// the page and totals line are drawn again from those figures.
// Esc or F10 on a field the checks refuse: a copy the user never typed into and that holds
// nothing (a new W-2 or Form 2106 whose owner is still blank) is removed, so the user is
// never held in it. True when it went and the editor is to close.
bool dropUntouchedCopy(const Editor& e, int key) {
    if (key != -KeyEsc && key != -keyF(10)) return false;
    if (e.instance <= 0 || e.typed) return false;
    recalcChain(openReturn(), e.instance);
    selectForm(e.kind);
    if (!holdsNothing(e.kind)) return false;
    deleteInstance(e.instance);
    compactInstances();
    recalcAll();
    return true;
}

void statusChanged(Editor& e) {
    recalcAll();
    e.redraw = true;
    e.withLabels = false;
}

void fullRedraw(Editor& e) {
    e.redraw = true;
    e.withLabels = true;
}

void clearBody() {
    setAttribute(WhiteOnBlack);
    clearWindow(2, 0, 21, 79);
}

// Acts on a movement key; false when the key is not one.
bool move(Editor& e, int key) {
    const FieldDef* fields = FormFields[e.kind];
    const ScreenIndex& index = FormIndex[e.kind];
    switch (key) {
        case KeyEnter: e.field = nextLine(fields, index, e.field, e.page); return true;
        case KeyTab:
        case KeyDown: e.field = nextField(fields, index, e.field, e.page); return true;
        case KeyUp:
        case KeyShiftTab: e.field = prevField(fields, index, e.field, e.page); return true;
        case KeyHome: e.field = firstEnterableField(fields, index, e.page); return true;
        case KeyEnd: e.field = lastEnterableField(fields, index, e.page); return true;
        case KeyPgDn: e.field = nextPage(fields, index, e.page); return true;
        case KeyPgUp: e.field = prevPage(fields, index, e.page); return true;
        default: return false;
    }
}

// F10 and Esc; true when the editor is to close. The Form 1040 asks first when the return
// holds a change that was never saved.
bool leave(Editor& e) {
    recalcChain(openReturn(), e.instance);
    nameCopy(e.kind, e.instance);
    // Only the outermost editor asks: one on the Form 1040 opened from the review returns to it.
    if (e.instance != 0 || OpenEditors > 1 || !returnChanged()) return true;
    if (askYesNo(QuitPrompt)) return true;
    fullRedraw(e);
    editorKeyBar();
    return false;
}

// ---- The editor's keys: each a named action, and one table that gives the key bar too ----

// Whether the editor goes on after an action or closes (its copy went, or the user left).
enum class After { Stay, Close };

After help(Editor& e) {
    showHelp();
    fullRedraw(e);
    clearBody();
    return After::Stay;
}

After save(Editor& e) {
    settle(e);
    saveDialog();
    editorKeyBar();
    fullRedraw(e);
    selectForm(e.kind);
    return After::Stay;
}

// The review of the return; Enter on a finding of this copy takes the cursor to its line.
After review(Editor& e) {
    makeCurrent(e.kind, e.instance);
    nameCopy(e.kind, e.instance);
    const int field = showReviewList(e.instance);
    if (!holds(e)) return After::Close;
    ensureFormScreens(e.kind);
    editorKeyBar();
    fullRedraw(e);
    if (field >= 0) e.field = fieldToGoTo(e.kind, field);
    return After::Stay;
}

After recalculate(Editor& e) {
    e.redraw = true;
    e.withLabels = false;
    return After::Stay;
}

// The calculator; a result transferred goes into an amount or number field.
After calculator(Editor& e) {
    fullRedraw(e);
    float cell = 0.0f;
    const int transfer = runCalculator(&cell);
    FieldDef& f = FormFields[e.kind][e.field];
    Value* held = valueOf(f);
    if (transfer == 1 && (f.type == '$' || f.type == 'N') && held && held->number != cell) {
        held->number = cell;
        noteReturnChanged();
    }
    editorKeyBar();
    return After::Stay;
}

After support(Editor& e) {
    recalcChain(openReturn(), e.instance);
    nameCopy(e.kind, e.instance);
    if (showSupport(e.instance, e.field) == 1) {
        // The copy may have gone while the nested screens ran (a deletion from the forms list
        // there); its editor must not go on writing into others.
        if (!holds(e)) return After::Close;
        ensureFormScreens(e.kind);
        settle(e);
        editorKeyBar();
        fullRedraw(e);
    }
    return After::Stay;
}

// Why this number: the calculated or overridden line under the cursor; from any other line the
// total tax that the totals line shows as TAX, whose inputs lead to every line the cursor
// cannot stop on.
After why(Editor& e) {
    nameCopy(e.kind, e.instance);
    // Line 21b is typed from the benefits worksheet, which its window works out.
    if (markedLine(FormFields[e.kind][e.field]) ||
        (e.kind == Kind1040 && e.field == f1040::SocialSecurityTaxable.field))
        showWhyWindow(e.instance, e.field);
    else
        showWhyWindow(0, f1040::TotalTax.field);
    if (!holds(e)) return After::Close;
    fullRedraw(e);
    return After::Stay;
}

After formsList(Editor& e) {
    makeCurrent(e.kind, e.instance);
    nameCopy(e.kind, e.instance);
    showFormsList();
    if (!holds(e)) return After::Close;
    ensureFormScreens(e.kind);
    editorKeyBar();
    fullRedraw(e);
    return After::Stay;
}

After overrideLine(Editor& e) {
    toggleOverride(e);
    e.redraw = true;
    e.withLabels = false;
    return After::Stay;
}

After leaveEditor(Editor& e) { return leave(e) ? After::Close : After::Stay; }

// A key of the editor: the key, the label the key bar shows for it (its slot is the function
// key's number; LabelNone for a key without one) and what it does.
struct EditorKey {
    int key;
    int label;
    After (*act)(Editor&);
};

constexpr EditorKey EditorKeys[] = {
    {keyF(1), LabelHelp, help},         {keyF(2), LabelSave, save},       {keyF(3), LabelReview, review},
    {keyF(4), LabelRecalc, recalculate}, {keyF(5), LabelCalc, calculator}, {keyF(6), LabelSupp, support},
    {keyF(7), LabelWhy, why},           {keyF(8), LabelStatus, formsList}, {keyF(9), LabelOvride, overrideLine},
    {keyF(10), LabelReturn, leaveEditor}, {KeyEsc, LabelNone, leaveEditor},
};

const EditorKey* editorKeyOf(int key) {
    for (const EditorKey& k : EditorKeys)
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace

void showAfterRedraw(int message) { PendingMessage = message; }

void editorKeyBar() {
    ScreenKeys keys{.exits = {KeyEsc}, .wrap = KeepWrap, .paging = true};
    for (const EditorKey& k : EditorKeys)
        if (k.label != LabelNone) keys.labels[k.key - keyF(1)] = static_cast<int16_t>(k.label);
    useScreenKeys(keys);
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
}

void supportedLineTitle(int listInstance, char* out, int width) {
    if (width < 0) width = 0;
    if (width > 99) width = 99;
    padText(out, "", width);
    if (listInstance < 0 || listInstance > openReturn().table.lastInstance) return;
    const FormInstance& r = openReturn().table.rec[listInstance];
    if (r.parentKind < 0 || r.parentKind >= FormKinds) return;
    const int selected = CurrentKind;
    selectForm(r.parentKind);
    const char* ref = r.parentField >= 0 && r.parentField < MaxFormFields ? CurrentFields[r.parentField].lineRef : nullptr;
    char text[128];
    std::snprintf(text, sizeof text, "%s Line %s", FormCatalogue[r.parentKind].title, ref ? ref : "");
    selectForm(selected);
    padText(out, text, width);
}

void editForm(TaxReturn& r, int instance, int startField) {
    const ReturnInUse use(r);
    if (instance < 0 || instance > r.table.lastInstance || instance >= MaxInstances) return;
    Editor e;
    e.instance = instance;
    e.kind = r.table.rec[instance].kind;
    if (e.kind < 0 || e.kind >= FormKinds) return;
    if (!ensureFormScreens(e.kind)) {
        // The editor it was opened from names the screen file once it has redrawn.
        PendingText = statusMessage(formScreensStatus(e.kind));
        return;
    }
    const EditorNesting nesting;
    // A switch of copies that fails is told after the redraw that ran it, which would otherwise
    // wipe its message; failures from before the editor opened had their own messages.
    WorkFileWatch failures;
    e.copy = r.table.rec[instance].copy;
    makeCurrent(e.kind, instance);
    setAttribute(WhiteOnBlack);
    clearScreen();
    editorKeyBar();
    setUpByKind(e);
    // The first field is chosen once the set-up has closed what this return does not use.
    e.field = firstEnterableField(FormFields[e.kind], FormIndex[e.kind], 1);
    if (startField >= 0) e.field = fieldToGoTo(e.kind, startField);

    for (;;) {
        selectForm(e.kind);
        const ScreenIndex& index = FormIndex[e.kind];
        if (!fieldOnPage(index, e.field, e.page)) {
            fullRedraw(e);
            e.page = pageOf(index, e.field);
            clearBody();
        }
        if (e.redraw) redrawPage(e);
        failures.tellUntold();

        const char statusBefore = filingStatus();
        const bool messageBefore = MessageShown;
        bool changed = false;
        const int k = editTracked(FormFields[e.kind][e.field], e.kind, e.field, &changed);
        if (changed) e.typed = true;
        if (k != -keyF(1) && k != -keyF(5) && !validateField(e.kind, e.field)) {
            if (dropUntouchedCopy(e, k)) return;
            continue;
        }
        if (e.kind == KindLIST) showListTotal(e);
        if (filingStatus() != statusBefore) statusChanged(e);

        const int key = std::abs(k);
        const int left = e.field;
        if (move(e, key)) {
            if (changed || (messageBefore && !MessageShown)) keepTotalsInSight(e, left, changed);
            continue;
        }
        const EditorKey* action = editorKeyOf(key);
        if (!action) {
            beep();
            continue;
        }
        if (action->act(e) == After::Close) return;
    }
}
