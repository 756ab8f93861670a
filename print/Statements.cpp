// Supporting statements: the statement number of a supported line, the "+" reference that
// marks the supporting copies for printing, the statement keywords and the itemized list.
#include "print/Statements.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"
#include "print/StatementNumbers.h"
#include "screens/Catalogue.h"
#include "screens/NumberText.h"
#include "screens/lines/LIST.h"
#include "screens/Binding.h"

namespace {

constexpr int ListFirstPair = item_list::FirstItem.field;
constexpr int ListSkippedPair = item_list::HeadingPage2.field;
constexpr int ListStars = 75;
// The columns of an itemized list's lines: its number and point, the description, the amount
// and, on the total line, the word TOTAL before it.
constexpr int ListNumberColumn = 0, ListPointColumn = 2, ListDescriptionColumn = 6, ListAmountColumn = 60,
              ListTotalWordColumn = 50;

const char* refText(const char* lineRef) { return lineRef ? lineRef : ""; }

bool validCopy(int index) { return index > 0 && index <= openReturn().table.lastInstance; }

// For a copy whose figure goes to one line of its pair: that line's field in `field`.
bool oneLineOfPair(const FormInstance& r, int first, int second, int* field) {
    if (r.copy < 1 || r.copy > MaxCopyNumber || r.kind < 0 || r.kind >= FormKinds) return false;
    // W-2 wages go to the owner's line, a sale or a partnership's figure to its loss or gain line.
    const KindDescriptor& d = descriptorOf(r.kind);
    switch (d.pairLine) {
        case PairLine::Owner: *field = copyOwner(r.kind, r.copy) == '1' ? first : second; return true;
        case PairLine::Sign: *field = copyResult(r.kind, d.pairSlot, r.copy) < 0 ? first : second; return true;
        case PairLine::Both: break;
    }
    return false;
}

// Whether supporting copy `index` gives line `field` of its parent a figure.
bool feedsLine(int index, int field) {
    const FormInstance& r = openReturn().table.rec[index];
    if (r.parentField != field && r.lineField != field) return false;
    const int first = std::min(r.parentField, r.lineField);
    const int second = std::max(r.parentField, r.lineField);
    int line = field;
    return first == second || !oneLineOfPair(r, first, second, &line) || line == field;
}

// The copy `index`'s parent kind, copy and the line reference its statement is named by; 0
// for the Form 1040 copy, which has no parent.
int parentLine(int index, int* kind, int* copy, const char** lineRef) {
    const FormInstance& r = openReturn().table.rec[index];
    if (index == 0 || r.parentKind < 0 || r.parentKind >= FormKinds) return 0;
    *kind = r.parentKind;
    *copy = r.parentCopy;
    const int field = statementField(index);
    *lineRef = field >= 0 && field < MaxFormFields ? refText(FormFields[r.parentKind][field].lineRef) : "";
    return 1;
}

// The field of printed copy `index` whose statement line `field` refers to: the statement of
// the first supporting copy that gives the line a figure; -1 when none does.
int referredField(int index, int field) {
    const FormInstance& p = openReturn().table.rec[index];
    int guard = 0;
    for (int c = p.firstChild; validCopy(c) && guard < MaxInstances; c = openReturn().table.rec[c].nextSibling, ++guard) {
        const FormInstance& r = openReturn().table.rec[c];
        if (r.parentKind == p.kind && r.parentCopy == p.copy && feedsLine(c, field)) return statementField(c);
    }
    return -1;
}

void twoColumns(char* out, int n) {
    char text[NumberTextRoom(2)];
    formatInteger(static_cast<int16_t>(n), text, 2);
    std::strcat(out, text);
}

}  // namespace

bool statementLine(int index, int* carrier, int* field) {
    if (!validCopy(index)) return false;
    const FormInstance& r = openReturn().table.rec[index];
    if (r.parentKind < 0 || r.parentKind >= FormKinds) return false;
    *carrier = r.parentKind == Kind1040 ? 0 : findCopy(r.parentKind, r.parentCopy);
    *field = statementField(index);
    return *carrier >= 0;
}

int statementOf(int index) {
    int carrier = 0, field = 0;
    return statementLine(index, &carrier, &field) ? findStatementNumber(carrier, field) : 0;
}

int statementField(int index) {
    if (!validCopy(index)) return -1;
    const FormInstance& r = openReturn().table.rec[index];
    const int first = std::min(r.parentField, r.lineField);
    const int second = std::max(r.parentField, r.lineField);
    if (first == second) return r.parentField;
    int line = first;
    oneLineOfPair(r, first, second, &line);
    return line;
}

namespace {

// The field whose statement line `field` of copy `index` (its kind selected) refers to, or -1
// when the line has no reference: no supporting copy gives it a figure, or it prints no amount.
int referenceTarget(int field, int index) {
    if (!CurrentFields || field < 0 || field >= MaxFormFields) return -1;
    const int link = linkOf(CurrentFields[field]);
    if (link <= 0 || link > openReturn().table.lastInstance) return -1;
    const int named = referredField(index, field);
    if (named < 0 || named >= MaxFormFields) return -1;
    char text[PrintTextRoom];
    const int len = formatField(field, text);
    bool amount = false;
    for (int i = 0; i < len && !amount; ++i) amount = text[i] != ' ';
    return amount ? named : -1;
}

}  // namespace

int statementReference(int field, int index, char* out) {
    out[0] = 0;
    const int named = referenceTarget(field, index);
    if (named < 0) return 0;
    std::snprintf(out, PrintTextRoom, "(See Statement %d)", statementNumberOf(index, named));
    markSupportingCopies(index, linkOf(CurrentFields[field]));
    return 1;
}

int markReferencedCopies(int field, int index) {
    const int named = referenceTarget(field, index);
    if (named >= 0) markSupportingCopies(index, linkOf(CurrentFields[field]));
    return named;
}

void markSupportingCopies(int index, int link) {
    const FormInstance& printed = openReturn().table.rec[index];
    const int kind = openReturn().table.rec[link].kind;
    if (kind < 0 || kind >= FormKinds) return;
    int c = copiesOf(kind).firstCopy;
    for (int n = 0; n < copiesOf(kind).copyCount && c >= 0 && c <= openReturn().table.lastInstance; ++n) {
        FormInstance& r = openReturn().table.rec[c];
        if (r.parentKind == printed.kind && r.parentCopy == printed.copy) r.printMark = 1;
        c = r.nextCopy;
    }
}

void itemPosition(int index, int* position, int* count) {
    *position = 0;
    *count = 0;
    const FormInstance& me = openReturn().table.rec[index];
    if (index == 0) return;
    const int parent = findCopy(me.parentKind, me.parentCopy);
    const int line = statementField(index);
    int guard = 0;
    for (int c = openReturn().table.rec[parent].firstChild; c >= 0 && c <= openReturn().table.lastInstance && guard < MaxInstances;
         c = openReturn().table.rec[c].nextSibling, ++guard) {
        const FormInstance& r = openReturn().table.rec[c];
        if (r.kind == me.kind && r.parentKind == me.parentKind && r.parentCopy == me.parentCopy &&
            statementField(c) == line) {
            ++*count;
            if (c == index) *position = *count;
        }
    }
}

namespace {

// The itemized list as it prints, line ends included: made once per copy and print run, so a
// layout that names the list again sends the same bytes without formatting every item again.
struct PrintedList {
    unsigned run = 0;  // the printer run it was made in; 0 never
    int index = -1;
    std::string bytes;
};
PrintedList List;

void appendListLine(std::string& bytes, const char* line) {
    bytes.append(line, PrintColumns);
    bytes.append("\r\n", 2);
}

// The items with a description, numbered, each with its amount; then a blank line, the total
// and an empty line. Nothing when no item has a description.
void formatItemizedList(std::string& bytes) {
    bytes.clear();
    int items = 0;
    const int last = CurrentIndex ? CurrentIndex->lastFieldIndex : 0;
    for (int d = ListFirstPair; d < last; d += 2) {
        if (d == ListSkippedPair) continue;
        char description[PrintTextRoom];
        const int dlen = formatField(d, description);
        bool blank = true;
        for (int i = 0; i < dlen; ++i)
            if (description[i] != ' ') blank = false;
        if (blank) continue;
        ++items;
        char line[PrintColumns + 1];
        std::memset(line, ' ', PrintColumns);
        char number[NumberTextRoom(2)];
        formatInteger(static_cast<int16_t>(items), number, 2);
        writeOverLine(line, ListNumberColumn, number, 2);
        writeOverLine(line, ListPointColumn, ".", 1);
        writeOverLine(line, ListDescriptionColumn, description, dlen);
        char amount[PrintTextRoom];
        writeOverLine(line, ListAmountColumn, amount, formatField(d + 1, amount));
        appendListLine(bytes, line);
    }
    if (items > 0) {
        char line[PrintColumns + 1];
        std::memset(line, ' ', PrintColumns);
        appendListLine(bytes, line);
        writeOverLine(line, ListTotalWordColumn, "TOTAL", 5);
        char total[PrintTextRoom];
        writeOverLine(line, ListAmountColumn, total, formatField(item_list::Total.field, total));
        appendListLine(bytes, line);
        bytes.append("\r\n", 2);
    }
}

}  // namespace

void printItemizedList(int index, char* out) {
    if (List.run != printerRun() || List.index != index) {
        formatItemizedList(List.bytes);
        List.run = printerRun();
        List.index = index;
    }
    sendToPrinter(List.bytes.data(), List.bytes.size());
    std::memset(out, '*', ListStars);
    out[ListStars] = 0;
}

namespace {

enum class StatementKey { List, Stmt, Item, Supp, Line, Wse5, C0, S0, None };
struct NamedKey {
    const char* name;
    StatementKey key;
};
constexpr NamedKey StatementKeys[] = {
    {"LIST", StatementKey::List}, {"STMT", StatementKey::Stmt}, {"ITEM", StatementKey::Item},
    {"SUPP", StatementKey::Supp}, {"L", StatementKey::Line},    {"WSE5", StatementKey::Wse5},
    {"C0", StatementKey::C0},     {"S0", StatementKey::S0}};

// Which statement keyword the text is; a whole comparison only for a name that starts alike.
StatementKey statementKeyOf(const char* key) {
    for (const NamedKey& k : StatementKeys)
        if (key[0] == k.name[0] && std::strcmp(key, k.name) == 0) return k.key;
    return StatementKey::None;
}

}  // namespace

int statementKeyword(const char* key, int index, char* out) {
    out[0] = 0;
    const StatementKey which = statementKeyOf(key);
    if (which == StatementKey::None) return 0;
    if (which == StatementKey::List) {
        printItemizedList(index, out);
        return 1;
    }
    const FormInstance& r = openReturn().table.rec[index];
    if (which == StatementKey::C0) {
        std::strcpy(out, "(");
        twoColumns(out, r.copy);
        std::strcat(out, ")");
        return 1;
    }
    int kind = 0, copy = 0;
    const char* lineRef = "";
    if (!parentLine(index, &kind, &copy, &lineRef)) return 0;
    switch (which) {
        case StatementKey::Stmt: {
            // A statement no printed line refers to (its line has no amount) has no number.
            const int n = statementOf(index);
            if (n == 0) return 0;
            std::snprintf(out, PrintTextRoom, "STATEMENT %d", n);
            break;
        }
        case StatementKey::Item: {
            int position = 0, count = 0;
            itemPosition(index, &position, &count);
            twoColumns(out, position);
            std::strcat(out, " of ");
            twoColumns(out, count);
            break;
        }
        case StatementKey::Supp:
            // The copy is named when the return holds more than one of its form.
            if (copiesOf(kind).copyCount > 1)
                std::snprintf(out, PrintTextRoom, "%s COPY %d, LINE %.60s", FormCatalogue[kind].title, copy, lineRef);
            else
                std::snprintf(out, PrintTextRoom, "%s, LINE %.60s", FormCatalogue[kind].title, lineRef);
            break;
        case StatementKey::Line: std::snprintf(out, PrintTextRoom, "%.60s", lineRef); break;
        case StatementKey::Wse5: {
            const int n = statementOf(index);
            if (n == 0) return 0;
            std::snprintf(out, PrintTextRoom, "%d", n);
            break;
        }
        default: {  // S0
            char number[NumberTextRoom(1)];
            formatInteger(static_cast<int16_t>(copy), number, 1);
            std::snprintf(out, PrintTextRoom, "(%s)", number);
        }
    }
    return 1;
}
