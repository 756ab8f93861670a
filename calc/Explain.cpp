// Why a line holds its value: the traced recalculation with the copies in memory kept, the
// step of a line turned into its form, copy, line, caption, value, rule and inputs, and text.
#include "calc/Explain.h"

#include <algorithm>
#include <cstring>

#include "calc/BenefitsWorksheet.h"
#include "calc/Recalc.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "platform/Platform.h"
#include "screens/PageIndex.h"
#include "screens/Video.h"
#include "screens/lines/1040.h"
#include "screens/Binding.h"

namespace {

bool validKind(int kind) { return kind >= 0 && kind < FormKinds; }
bool validField(int field) { return field >= 0 && field < MaxFormFields; }

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '.' || s.back() == ':')) s.pop_back();
    size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '.')) ++start;
    return s.substr(start);
}

// The value of a field as written in an explanation, by the field's type.
std::string valueText(int kind, int field, double v) {
    const char type = validKind(kind) && validField(field) ? FormFields[kind][field].type : '$';
    switch (type) {
        case 'I': return std::to_string(static_cast<int>(v));
        case 'B':
        case 'Y': {
            const char c = static_cast<char>(static_cast<int>(v));
            return c == ' ' || c == 0 ? std::string("blank") : std::string(1, c);
        }
        default: return groupedAmount(v, 2);
    }
}

// A caption that starts with the number of its line ("21a Social security benefits") when the
// screen names no line for the field: the number goes to the line, the words stay.
void splitLineNumber(std::string& caption, std::string& lineRef) {
    size_t n = 0;
    while (n < caption.size() && n < 2 && caption[n] >= '0' && caption[n] <= '9') ++n;
    if (n == 0) return;
    if (n < caption.size() && caption[n] >= 'a' && caption[n] <= 'z') ++n;
    if (n >= caption.size() || caption[n] != ' ') return;
    lineRef = caption.substr(0, n);
    caption = trimmed(caption.substr(n + 1));
}

LineView viewOfField(int kind, int instance, int field, double value) {
    LineView s;
    s.place = Place{PlaceKind::Line, static_cast<int16_t>(kind), static_cast<int16_t>(instance),
                    static_cast<int16_t>(field), nullptr};
    if (!validKind(kind) || !validField(field)) return s;
    s.form = FormCatalogue[kind].title ? FormCatalogue[kind].title : "";
    s.copy = instance >= 0 && instance < MaxInstances && instance <= openReturn().table.lastInstance
                 ? openReturn().table.rec[instance].copy
                 : 0;
    if (s.copy <= 0) s.copy = 1;
    const char* ref = FormFields[kind][field].lineRef;
    s.lineRef = ref ? trimmed(ref) : "";
    s.caption = lineCaption(kind, field);
    if (s.lineRef.empty()) splitLineNumber(s.caption, s.lineRef);
    s.value = valueText(kind, field, value);
    s.number = value;
    s.numeric = FormFields[kind][field].type != 'B' && FormFields[kind][field].type != 'Y';
    const char type = FormFields[kind][field].type;
    s.blank = type == 'A' ? false : (type == 'B' || type == 'Y') ? s.value == "blank" : value == 0;
    return s;
}

// A per-copy result is shown as the line of its copy it was taken from, when its step read
// that one line of the copy; otherwise as the result itself.
LineView shownResult(const Place& p, double value) {
    const TraceStep* step = lastStepOf(p);
    const int instance = findCopy(p.kind, p.instance);
    if (step && step->inputCount == 1) {
        const TracedRead& from = traceInputs()[static_cast<size_t>(step->firstInput)];
        if (from.place.what == PlaceKind::Line && from.place.kind == p.kind && from.place.instance == instance &&
            static_cast<float>(from.value) == static_cast<float>(value))
            return viewOfField(p.kind, instance, from.place.index, value);
    }
    LineView s;
    s.place = p;
    s.form = validKind(p.kind) && FormCatalogue[p.kind].title ? FormCatalogue[p.kind].title : "";
    s.copy = p.instance;
    s.caption = step && step->rule ? step->rule : "what the copy gives its form";
    s.value = groupedAmount(value, 2);
    s.number = value;
    return s;
}

LineView shown(const Place& p, double value) {
    switch (p.what) {
        case PlaceKind::Line: return viewOfField(p.kind, p.instance, p.index, value);
        case PlaceKind::Result: return shownResult(p, value);
        case PlaceKind::Working: break;
    }
    LineView s;
    s.place = p;
    s.caption = p.name ? p.name : "";
    s.value = groupedAmount(value, 2);
    s.number = value;
    return s;
}

// The step that gave a place; a line without a step of its own is given by the step of a line
// that shares its variable (Schedule G's taxable income is the Form 1040's line 37).
const TraceStep* stepOf(const Place& p) {
    if (const TraceStep* step = lastStepOf(p)) return step;
    return p.what == PlaceKind::Line ? stepOfField(p.instance, p.index) : nullptr;
}

bool hasStep(const Place& p) { return stepOf(p) != nullptr; }

}  // namespace

namespace {

// Where a field stands: its page, its row and column counted from 0; false when off the screen.
bool fieldAt(int kind, int field, int& page, int& row, int& col) {
    const FieldDef& f = FormFields[kind][field];
    page = pageOf(FormIndex[kind], field);
    row = f.position / 100 - 1;
    col = f.position % 100 - 1;
    return page >= 1 && page < MaxPages && row >= 0 && row < ScreenRows && col >= 0 && col <= ScreenCols;
}

// The words left of the field on its row as the labels spell them.
std::string ownCaption(int kind, int field) {
    if (!validKind(kind) || !validField(field)) return "";
    const FieldDef& f = FormFields[kind][field];
    const ScreenIndex& index = FormIndex[kind];
    int page, row, col;
    if (!fieldAt(kind, field, page, row, col)) return "";
    char text[ScreenCols + 1];
    labelRowText(FormLabels[kind], &index, page, row, text);
    // The caption starts behind the field before this one on the row; the "C" of a
    // calculated line is no part of it.
    int from = 0;
    for (int n = index.firstField[page]; n <= index.lastField[page] && n < MaxFormFields; ++n) {
        const FieldDef& other = FormFields[kind][n];
        const int otherCol = other.position % 100 - 1;
        if (n != field && other.position / 100 - 1 == row && otherCol < col && otherCol + other.width > from)
            from = otherCol + other.width;
    }
    if (col - 3 >= 0 && text[col - 3] == 'C') text[col - 3] = ' ';
    std::string t = trimmed(std::string(text + from, text + col));
    std::string compact;
    for (char c : t)
        if (!(c == ' ' && !compact.empty() && compact.back() == ' ')) compact += c;
    // A caption that starts with the line's number keeps only its words.
    if (f.lineRef) {
        const std::string r = trimmed(f.lineRef);
        if (!r.empty() && compact.compare(0, r.size(), r) == 0 && compact.size() > r.size() && compact[r.size()] == ' ')
            compact = trimmed(compact.substr(r.size()));
    }
    return compact;
}

// The nearest field left of this one on its row, or -1.
int fieldToTheLeft(int kind, int field) {
    int page, row, col;
    if (!fieldAt(kind, field, page, row, col)) return -1;
    const ScreenIndex& index = FormIndex[kind];
    int best = -1, bestCol = -1;
    for (int n = index.firstField[page]; n <= index.lastField[page] && n < MaxFormFields; ++n) {
        int p, r, c;
        if (n == field || !fieldAt(kind, n, p, r, c) || r != row || c >= col || c <= bestCol) continue;
        best = n;
        bestCol = c;
    }
    return best;
}

// The heading of the field's column: the nearest row above it with words over the field and no
// field there, those words (a run of text with no two spaces in it) as the labels spell them.
std::string columnHeading(int kind, int field) {
    int page, row, col;
    if (!fieldAt(kind, field, page, row, col)) return "";
    const ScreenIndex& index = FormIndex[kind];
    const int end = std::min(col + static_cast<int>(FormFields[kind][field].width), static_cast<int>(ScreenCols));
    for (int above = row - 1; above >= 0; --above) {
        bool taken = false;
        for (int n = index.firstField[page]; n <= index.lastField[page] && n < MaxFormFields && !taken; ++n) {
            int p, r, c;
            taken = n != field && fieldAt(kind, n, p, r, c) && r == above && c < end &&
                    c + static_cast<int>(FormFields[kind][n].width) > col;
        }
        if (taken) continue;
        char text[ScreenCols + 1];
        labelRowText(FormLabels[kind], &index, page, above, text);
        std::string words;
        for (int i = col; i < end; ++i)
            if (text[i] != ' ') {
                int from = i, to = i;
                while (from > 0 && !(text[from - 1] == ' ' && (from < 2 || text[from - 2] == ' '))) --from;
                while (to + 1 < ScreenCols && text[to + 1] && !(text[to + 1] == ' ' && text[to + 2] == ' ')) ++to;
                words = trimmed(std::string(text + from, text + to + 1));
                break;
            }
        if (!words.empty()) return words;
    }
    return "";
}

}  // namespace

std::string lineCaption(int kind, int field) {
    if (!validKind(kind) || !validField(field)) return "";
    std::string own = ownCaption(kind, field);
    if (!own.empty()) return own;
    // A field with no words of its own (the second column of a line) is named by the line's
    // words before it and the heading of its column: "Wages, salaries, tips, (b) Spouse".
    std::string line;
    for (int left = fieldToTheLeft(kind, field); left >= 0 && line.empty(); left = fieldToTheLeft(kind, left))
        line = ownCaption(kind, left);
    const std::string heading = columnHeading(kind, field);
    if (line.empty()) return heading;
    return heading.empty() ? line : line + ", " + heading;
}

const TraceStep* stepOfField(int instance, int field) {
    if (instance < 0 || instance > openReturn().table.lastInstance || instance >= MaxInstances || !validField(field)) return nullptr;
    const int kind = openReturn().table.rec[instance].kind;
    if (!validKind(kind)) return nullptr;
    auto placeOf = [&](int n) {
        return Place{PlaceKind::Line, static_cast<int16_t>(kind), static_cast<int16_t>(instance), static_cast<int16_t>(n),
                     nullptr};
    };
    if (const TraceStep* step = lastStepOf(placeOf(field))) return step;
    const Value* shared = valueOf(FormFields[kind][field]);
    for (int n = 0; shared && n < MaxFormFields; ++n)
        if (n != field && valueOf(FormFields[kind][n]) == shared)
            if (const TraceStep* step = lastStepOf(placeOf(n))) return step;
    // A variable that a single-copy form shares with another form (Schedule G's taxable income
    // is the Form 1040's line 37) is given by the other form's step.
    for (int k = 0; shared && k < FormKinds; ++k) {
        if (k == kind || (k > 0 && FormCatalogue[k].maxCopies > 1)) continue;
        const int16_t other = static_cast<int16_t>(k == 0 ? 0 : findCopy(k, 1));
        for (int n = 0; n < MaxFormFields; ++n)
            if (valueOf(FormFields[k][n]) == shared)
                if (const TraceStep* step = lastStepOf(Place{PlaceKind::Line, static_cast<int16_t>(k), other,
                                                             static_cast<int16_t>(n), nullptr}))
                    return step;
    }
    return nullptr;
}

namespace {

// The rule of a step as the window of a line of form `shownKind` states it: a step of another
// form's computation (Form 1040 line 43 is Form 5695's credit) names that form first, since its
// line numbers are that form's.
std::string ruleOf(const TraceStep& step, int shownKind) {
    std::string rule = step.rule ? step.rule : "";
    const int from = step.target.kind;
    if (rule.empty() || step.target.what == PlaceKind::Working || from == shownKind || !validKind(from) ||
        !FormCatalogue[from].title)
        return rule;
    std::string name = trimmed(FormCatalogue[from].title);
    const std::string code = formFileCode(from);
    if (!code.empty() && code.find_first_not_of("0123456789") == std::string::npos && name.find(code) == std::string::npos)
        name += " (Form " + code + ")";
    return name + ": " + rule;
}

}  // namespace

Explanation explainTraced(const Place& place) {
    Explanation e;
    const TraceStep* step = stepOf(place);
    if (!step) {
        e.line = shown(place, 0);
        return e;
    }
    e.calculated = true;
    e.line = shown(place, step->held);
    e.overridden = step->heldBack && step->overridden;
    e.supported = (step->heldBack && !step->overridden) || step->supplied;
    if (step->heldBack) e.calculationNumber = step->value;
    if (step->supplied) e.calculationNumber = step->calculation;
    if (step->heldBack || step->supplied) e.calculation = shown(place, e.calculationNumber).value;
    e.rule = ruleOf(*step, place.what == PlaceKind::Working ? -1 : place.kind);
    for (int i = 0; i < step->inputCount; ++i) {
        const TracedRead& read = traceInputs()[static_cast<size_t>(step->firstInput + i)];
        ExplainedInput in;
        in.line = shown(read.place, read.value);
        // A step that reads its own line (21b = the lesser of 21a and 21b) read what was typed.
        in.calculated = hasStep(in.line.place) && !(in.line.place == step->target);
        e.inputs.push_back(in);
    }
    return e;
}

Explanation explainLine(TaxReturn& r, int instance, int field) {
    const ReturnInUse use(r);
    Explanation e;
    if (instance < 0 || instance > r.table.lastInstance || instance >= MaxInstances || !validField(field)) return e;
    const int kind = r.table.rec[instance].kind;
    if (!validKind(kind)) return e;
    int16_t resident[FormKinds];
    for (int k = 0; k < FormKinds; ++k) resident[k] = copiesOf(k).residentCopy;

    traceBegin();
    recalcEveryInstance(r);
    traceEnd();

    makeCurrent(kind, instance);
    const FieldDef& f = FormFields[kind][field];
    if (const TraceStep* step = stepOfField(instance, field)) {
        e = explainTraced(step->target);
        e.line = viewOfField(kind, instance, field, step->held);
        e.rule = ruleOf(*step, kind);
    } else if (const Value* held = valueOf(f)) {
        const double v = f.type == 'I' ? held->integer
                         : (f.type == 'B' || f.type == 'Y') ? static_cast<unsigned char>(held->text[0])
                                                             : static_cast<double>(held->number);
        e.line = viewOfField(kind, instance, field, v);
        e.overridden = overrideOf(f) == 'Y';
    }

    if (kind == Kind1040 && field == f1040::SocialSecurityTaxable.field) e.note = benefitsWorksheetNote();

    for (int k = 0; k < FormKinds; ++k) {
        if (FormCatalogue[k].maxCopies <= 1 || resident[k] == copiesOf(k).residentCopy || resident[k] == 0) continue;
        makeCurrent(k, resident[k]);
    }
    return e;
}

std::vector<std::string> explanationText(const Explanation& e) {
    auto lineWords = [](const LineView& s) {
        std::string t;
        if (!s.form.empty()) t = trimmed(s.form) + " " + std::to_string(s.copy) + ", ";
        if (!s.lineRef.empty()) t += "line " + s.lineRef + " ";
        t += s.caption.empty() ? std::string("(no caption)") : s.caption;
        return t + ": " + s.value;
    };
    std::vector<std::string> out;
    out.push_back(lineWords(e.line));
    if (e.overridden) out.push_back("typed over the calculation; the calculation gives " + e.calculation + " now");
    if (e.supported) out.push_back("supplied by an attached copy; the calculation would give " + e.calculation);
    if (!e.calculated) {
        out.push_back(e.line.blank ? "blank" : "entered");
        if (!e.note.empty()) out.push_back(e.note);
        return out;
    }
    out.push_back("rule: " + (e.rule.empty() ? std::string("worked out from the values below") : e.rule));
    if (!e.note.empty()) out.push_back(e.note);
    for (const ExplainedInput& in : e.inputs) {
        const bool typed = !in.calculated && in.line.place.what == PlaceKind::Line;
        out.push_back("  " + lineWords(in.line) + (typed ? (in.line.blank ? "  blank" : "  entered") : ""));
    }
    return out;
}
