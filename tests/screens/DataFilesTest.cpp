// Checks every delivered form screen file, read through the program's own loader: format,
// counts and capacities, pools, pages, the line references and types the rules key on,
// supporting kinds, and the "C" beside every calculated field. Reports `file:line: problem`.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "support/ScreenTables.h"

namespace {

// ---- What the files hold, as the loader read them ----

struct FieldRec {
    int line = 0;  // line number in the file, from 1
    // The page comes from the raw line, while row and col come from the loaded record's position,
    // so a field record mixes what the file says with what the loader made of it.
    int page = 0, row = 0, col = 0;
    char type = 0, prot = 0;
    // support is the kind of the supporting form; 0 means the line has none.
    int width = 0, support = 0;
    // Keeps a field without any reference apart from one whose reference is empty, since ref is an
    // empty string in both cases.
    bool hasRef = false;
    std::string ref;
    // The field's variable as valueOf gives it after binding. The tests use the address only as an
    // identity, to find fields that share one variable, and do not read through it.
    const Value* data = nullptr;
};

struct LabelRec {
    int line = 0;
    int page = 0, row = 0, col = 0;
    // The text as stored, with its repeat escapes still in it; drawInto expands them when the page
    // grid is built.
    std::string text;
};

// One page as its labels draw it: rows and columns from 1.
using Grid = std::array<std::string, 27>;

// One form kind with its file seen twice: the raw lines and the records the program's loader kept.
// Comparing the two shows lines that the loader dropped. An entry exists for a missing file too,
// with present false, so that the position in Forms equals the kind.
struct FormData {
    int kind = 0;
    std::string file;
    bool present = false;
    std::vector<std::string> raw;  // the lines without their line feeds
    // Stays true for a missing file, and is set to false for an empty one as well as for one whose
    // last line is unfinished.
    bool endsWithLineFeed = true;
    std::vector<FieldRec> fields;
    std::vector<LabelRec> labels;
    int pageCount = 0;
    // A copy of the program's index for this form, taken after loading and binding, so the tests
    // do not depend on the live table.
    ScreenIndex index;
    size_t labelBytes = 0;
    // Bytes the kept references need, counting one terminating zero for each: "7a" adds 3.
    size_t refBytes = 0;
    // Keyed by page number. A page gets a grid only when it has a label, so look pages up with
    // find and allow for none.
    std::map<int, Grid> grids;
    // Filled by drawInto while loading; LinesFollowTheFileFormat reports them later with the other
    // format problems.
    std::vector<std::string> gridErrors;
};

// Filled once for the suite by loadAll and indexed by kind. Pointers from fieldOf and formOf point
// into it, so it must not be refilled while a test holds one.
std::vector<FormData> Forms;
// The fill level of the line reference pool right after the last file was loaded, to be compared
// with the sum counted from the raw lines.
int LoadedRefFill = 0;

// The forms whose line references share the first 900 bytes of the pool.
const std::set<int> MainReturnKinds = {Kind1040, KindA,   KindB,   KindD,   KindG,  KindW,
                                       KindLIST, KindWS1, KindWS2, KindWS3, KindWS4};

// Reads two decimal digits at the given place: "07" gives 7. A string that ends too early or a
// character that is no digit gives -1, which callers can catch with their ordinary lower range
// check.
int twoDigits(const std::string& s, size_t at) {
    if (s.size() < at + 2) return -1;
    if (!isdigit(static_cast<unsigned char>(s[at])) || !isdigit(static_cast<unsigned char>(s[at + 1])))
        return -1;
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

// Draws a label text into the grid as the drawing code does, with the repeat escape
// "[nn]c": c a blank skips nn columns, any other c is written nn times.
void drawInto(Grid& grid, const LabelRec& label, std::vector<std::string>& errors,
              const std::string& file) {
    int col = label.col;
    const std::string& t = label.text;
    bool reported = false;
    // Writes one character and moves on. Outside columns 1 to 80 nothing is stored, which keeps
    // the index inside the row, and reported limits the complaint to one for each label.
    auto put = [&](char ch) {
        if (col < 1 || col > 80) {
            if (!reported) errors.push_back(file + ":" + std::to_string(label.line) + ": label runs past column 80");
            reported = true;
        } else {
            grid[label.row][col] = ch;
        }
        // The column advances even when the character was not stored, so the characters after it
        // keep their true places.
        ++col;
    };
    for (size_t i = 0; i < t.size();) {
        if (t[i] == '[') {
            // An escape is five characters, with the character to repeat at i + 4. "[05]" at the
            // end of a text lacks that character and is reported; "[05]-" is complete.
            if (i + 4 >= t.size()) {
                errors.push_back(file + ":" + std::to_string(label.line) +
                                 ": \"[\" without a complete repeat escape");
                // Drawing stops here, because the length of a broken escape is unknown and the
                // rest could land in wrong columns.
                break;
            }
            int n = twoDigits(t, i + 1);
            if (n < 0) {
                errors.push_back(file + ":" + std::to_string(label.line) +
                                 ": \"[\" not followed by two digits");
                break;
            }
            char fill = t[i + 4];
            // A blank only moves the column, so what another label drew in the skipped cells
            // stays. From column 10, "[03]-" writes columns 10 to 12, while "[03] X" puts the X in
            // column 13. Skipping past column 80 is reported only if a character follows.
            if (fill == ' ') col += n;
            else
                for (int k = 0; k < n; ++k) put(fill);
            i += 5;
            continue;
        }
        put(t[i]);
        ++i;
    }
}

// Builds Forms in two passes. The first reads each file raw and has the program load it; the
// second, after binding, pairs the raw lines with the loaded records and draws the labels into
// grids. The order matters because the records take their variable from valueOf, which is asked
// for only after both binding calls.
void loadAll() {
    resetScreenTables();
    useDataFolderAsDriveC();
    allocateTextPools();

    Forms.clear();
    for (int k = 0; k < FormKinds; ++k) {
        FormData f;
        f.kind = k;
        f.file = std::string(formFileCode(k)) + ".S85";
        std::filesystem::path path = std::filesystem::path(Q85_DATA_DIR) / f.file;
        // Binary mode keeps carriage returns and Ctrl-Z in the data on systems whose text mode
        // would translate them or stop there; the format test looks for both.
        std::ifstream in(path, std::ios::binary);
        f.present = static_cast<bool>(in);
        if (f.present) {
            std::stringstream all;
            all << in.rdbuf();
            std::string bytes = all.str();
            // The test for an empty file must come first, since back() on an empty string is
            // undefined.
            f.endsWithLineFeed = !bytes.empty() && bytes.back() == '\n';
            std::string line;
            for (char ch : bytes) {
                if (ch == '\n') {
                    f.raw.push_back(line);
                    line.clear();
                } else {
                    line += ch;
                }
            }
            // Keeps a last line that has no line feed, so that it is checked like the others. A
            // file that ends properly adds no empty line here.
            if (!line.empty()) f.raw.push_back(line);
            ensureFormScreens(k);
        }
        // A missing file is added as well; leaving it out would shift the later forms away from
        // their kinds.
        Forms.push_back(std::move(f));
    }
    // Read before binding, so that the number stands for what loading alone put into the pool.
    LoadedRefFill = LineRefFill;

    bindFields(1);
    bindFields(2);
    for (FormData& f : Forms) {
        if (!f.present) continue;
        f.index = FormIndex[f.kind];
        f.pageCount = f.index.pageCount;
        // Fields and labels are numbered separately in file order, and the nth line of each sort
        // is paired with the nth loaded record. With lines of types T, $, T, A the labels are 0
        // and 1 and the fields are 0 and 1.
        int fieldNo = 0;
        int labelNo = 0;
        for (size_t i = 0; i < f.raw.size(); ++i) {
            const std::string& s = f.raw[i];
            // Such a line has no type character at index 7. It takes no number here and is
            // reported by LinesFollowTheFileFormat.
            if (s.size() < 8) continue;
            int page = twoDigits(s, 0);
            if (s[7] == 'T') {
                // The capacity keeps the index inside the form's table, and lastLabelIndex keeps
                // out records the loader did not fill. Surplus lines leave no record, which
                // CountsFitTheCatalogue sees as a difference in the counts.
                if (labelNo < FormCatalogue[f.kind].labelCapacity && labelNo <= f.index.lastLabelIndex) {
                    const LabelDef& d = FormLabels[f.kind][labelNo];
                    LabelRec r;
                    r.line = static_cast<int>(i) + 1;
                    r.page = page;
                    // A position packs row and column as row * 100 + column: 1205 is row 12,
                    // column 5.
                    r.row = d.position / 100;
                    r.col = d.position % 100;
                    r.text = d.text ? d.text : "";
                    f.labelBytes += r.text.size() + 1;
                    f.labels.push_back(r);
                }
                // Counted even when no record was taken, so the number keeps following the file's
                // lines.
                ++labelNo;
            } else {
                // The same double limit as for labels: inside the table, and among the records the
                // loader filled.
                if (fieldNo < FormCatalogue[f.kind].fieldCapacity && fieldNo <= f.index.lastFieldIndex) {
                    const FieldDef& d = FormFields[f.kind][fieldNo];
                    FieldRec r;
                    r.line = static_cast<int>(i) + 1;
                    r.page = page;
                    r.row = d.position / 100;
                    r.col = d.position % 100;
                    r.type = d.type;
                    r.prot = d.protectFlag;
                    r.width = d.width;
                    r.support = d.supportKind;
                    // Asked before the text is copied, because the pointer may be null and a
                    // std::string cannot be built from null.
                    r.hasRef = d.lineRef != nullptr;
                    if (d.lineRef) r.ref = d.lineRef;
                    if (d.lineRef) f.refBytes += r.ref.size() + 1;
                    r.data = valueOf(d);
                    f.fields.push_back(r);
                }
                ++fieldNo;
            }
        }
        for (const LabelRec& l : f.labels) {
            // The first label of a page creates its grid with empty rows, which the next test
            // recognizes by row 1.
            Grid& g = f.grids[l.page];
            if (g[1].empty())
                for (std::string& row : g) row.assign(82, ' ');
            // Labels in other rows are not drawn, which keeps the row index inside the grid. The
            // format test reports their rows from the raw lines.
            if (l.row >= 1 && l.row <= 25) drawInto(g, l, f.gridErrors, f.file);
        }
    }
    // Ends the mapping of drive C to the data folder. The tests after this work on the copies in
    // Forms, and the printout test opens its files by their host path.
    dosResetDrives();
}

// Collects problems and reports them all at once.
class Problems {
public:
    // A line of 0 leaves the number out, for problems of a whole file: "LIST.S85: ..." instead of
    // "LIST.S85:12: ...".
    void add(const FormData& f, int line, const std::string& what) {
        list_.push_back(f.file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what);
    }
    // The field number n counts from 0, as in the rule tables, so a message can be matched with a
    // table entry directly.
    void add(const FormData& f, const FieldRec& r, int n, const std::string& what) {
        add(f, r.line, "field " + std::to_string(n) + ": " + what);
    }
    // For messages that already name their file and line, as those from drawInto do.
    void raw(const std::string& what) { list_.push_back(what); }
    std::string text() const {
        std::string all;
        for (const std::string& s : list_) all += s + "\n";
        return all;
    }
    bool empty() const { return list_.empty(); }

private:
    std::vector<std::string> list_;
};

// The list is streamed only when the expectation fails. One failure then shows all the problems a
// test collected, where an assertion at each check would give many separate ones.
#define EXPECT_NO_PROBLEMS(p) EXPECT_TRUE((p).empty()) << (p).text()

// Returns the label character three columns left of a field, the cell where "C" stands: for a
// field at column 20 that is column 17. A page without labels, a row outside 1 to 25 or a field
// left of column 4 gives a blank, so a caller that needs "C" reports the field as lacking it.
char markerAt(const FormData& f, const FieldRec& r) {
    auto g = f.grids.find(r.page);
    if (g == f.grids.end() || r.row < 1 || r.row > 25 || r.col - 3 < 1) return ' ';
    return g->second[r.row][r.col - 3];
}

// Takes field numbers from 0 and gives null for any outside the form, -1 included, so callers can
// ask for a neighbour such as n - 1 without a check of their own.
const FieldRec* fieldOf(const FormData& f, int n) {
    return n >= 0 && n < static_cast<int>(f.fields.size()) ? &f.fields[n] : nullptr;
}

// Gives null for a missing file as well as for a kind out of range. Most rule tests then pass over
// the form, and EveryFormHasItsFile reports the missing file.
const FormData* formOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(Forms.size()) && Forms[kind].present ? &Forms[kind] : nullptr;
}

std::string kindName(int kind) { return formFileCode(kind); }

// ---- What the rest of the program needs of the files ----

struct Calculated {
    int kind;
    // Field numbers from 0 in file order, not the line numbers of the paper form.
    std::vector<int> fields;
    // Read only for entries of CalculatedFields, through completeList; in OverridableFields it
    // stays false and has no effect.
    bool complete = false;  // every other field of the form is not calculated
};

// The fields the computation writes whatever the user typed. For the forms marked complete
// (all of them) a "C" beside any other field is wrong as well: the computation never writes it.
const std::vector<Calculated> CalculatedFields = {
    {Kind1040, {23, 29, 33, 36, 37, 50, 54, 55, 56, 57, 60, 61, 62, 63, 64, 65, 70, 71, 75, 76,
                77, 78, 79, 80, 81, 83, 87, 88, 93, 94, 100, 101, 102, 108, 109, 113, 116, 117,
                118, 120}, true},
    {KindA, {4, 5, 6, 7, 12, 17, 22, 27, 28, 29, 30}, true},
    {KindB, {3, 8, 9}, true},
    {KindD, {7,  8,  9,  11, 18, 19, 20, 23, 25, 26, 27, 28, 29, 30, 31, 33, 34,
             35, 36, 37, 38, 39, 40, 41, 42, 43, 50, 52, 59}, true},
    {KindG, {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, true},
    {KindW, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
    {KindLIST, {1, 33}, true},
    {KindWS1, {}, true},
    {KindWS2, {}, true},
    {KindWS3, {9, 10}, true},
    {KindWS4, {9, 10}, true},
    {KindC, {12, 18, 20, 21, 24, 50, 53, 54}, true},
    {KindSE, {3, 6, 10, 11, 14, 15, 16, 17, 18, 20, 21, 24, 25}, true},
    {KindE, {1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 15, 18, 21, 22}, true},
    {KindWS9, {18, 22, 23, 24}, true},
    {KindR, {9, 11, 13, 14, 15, 16, 17, 18, 19}, true},
    {Kind2106, {2, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, true},
    {KindWS5, {10, 14, 15, 17, 18, 19, 23, 24, 25, 26, 34}, true},
    {Kind2441, {7, 8, 9, 10, 12}, true},
    {Kind5695, {9, 11, 13, 15, 16, 17, 21, 23, 25, 27, 28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39}, true},
    {Kind6251, {0, 2, 3, 9, 13, 14, 15, 26, 27, 29, 30, 32, 34}, true},
    {Kind4562, {2, 3, 12, 21, 24}, true},  // 2 and 12 are Part III's h and g
    {KindWS7, {7}, true},
    {KindWS8, {7}, true},
    {KindWS12, {13}, true},
    {KindWS13, {8}, true},
    {KindWS6, {}, true},
    {KindWS10, {}, true},
    {KindWS11, {}, true},
};

// Calculated fields the user may override: they need a "C" and the cursor must reach them.
const std::vector<Calculated> OverridableFields = {
    {Kind1040, {36, 50, 55, 56, 60, 61, 63, 64, 77, 109, 113}},
    {KindA, {7}},
    {KindW, {6, 7}},
    {KindSE, {1, 4, 8, 12}},
    {Kind2441, {5, 6}},
    {Kind6251, {1, 4, 5, 6, 7, 8, 16, 28, 31, 33}},
    {KindWS5, {7, 16, 28, 31, 32}},
    {KindWS7, {4, 6}},
    {KindWS8, {6}},
    {KindWS12, {3, 7, 8}},
    {KindWS13, {7}},
};

// The first entry for the kind decides, so a list must hold one entry for each kind; the fields of
// a second one would be ignored. A kind without an entry has no listed fields.
bool inList(const std::vector<Calculated>& list, int kind, int n) {
    for (const Calculated& c : list)
        if (c.kind == kind) return std::find(c.fields.begin(), c.fields.end(), n) != c.fields.end();
    return false;
}
// A kind missing from CalculatedFields counts as incomplete, and then an unexpected "C" on that
// form is not reported.
bool completeList(int kind) {
    for (const Calculated& c : CalculatedFields)
        if (c.kind == kind) return c.complete;
    return false;
}

// A field whose type (and width) the computation or the rules depend on.
struct TypeRule {
    int kind;
    // Both ends are included and numbered from 0; a single field has first equal to last.
    int first, last;  // fields first..last
    // A set of type letters, not a sequence: "$%N" accepts any one of the three.
    const char* types;  // any of these
    int minWidth, maxWidth;  // 0: any
    // Put at the start of the message, to tell what the field is needed for.
    const char* why;
};

// Each rule is applied on its own, and a field number past the end of the form is skipped. For WS5
// field 29 with "A", 3, 4, a text field of width 5 is reported as too wide and one of width 2 as
// too narrow.
const std::vector<TypeRule> TypeRules = {
    {Kind1040, 13, 13, "B", 1, 1, "filing status"},
    {Kind1040, 17, 22, "Y", 1, 1, "exemption box"},
    {Kind1040, 23, 24, "I", 0, 0, "exemption count"},
    {Kind1040, 26, 26, "I", 0, 0, "dependent count"},
    {Kind1040, 28, 29, "I", 0, 0, "exemption count"},
    {Kind1040, 30, 67, "$", 0, 0, "amount"},
    {Kind1040, 69, 120, "$", 0, 0, "amount"},
    {KindA, 0, 30, "$", 0, 0, "amount"},
    {KindB, 0, 0, "$", 0, 0, "amount"},
    {KindB, 2, 9, "$", 0, 0, "amount"},
    {KindB, 1, 1, "A", 0, 0, "text"},
    {KindB, 11, 11, "A", 0, 0, "text"},
    {KindB, 10, 10, "YB", 1, 1, "one character"},
    {KindB, 12, 12, "YB", 1, 1, "one character"},
    {KindD, 0, 31, "$", 0, 0, "amount"},
    {KindD, 33, 43, "$", 0, 0, "amount"},
    {KindD, 46, 59, "$", 0, 0, "amount"},
    {KindD, 32, 32, "YB", 1, 1, "one character"},
    {KindD, 44, 45, "YB", 1, 1, "one character"},
    {KindG, 0, 27, "$", 0, 0, "amount"},
    {KindW, 0, 11, "$", 0, 0, "amount"},
    {KindR, 0, 8, "YB", 1, 1, "box"},
    {KindR, 9, 19, "$", 0, 0, "amount"},
    {KindLIST, 0, 0, "A", 0, 50, "list heading"},
    {KindLIST, 32, 32, "A", 0, 50, "list heading"},
    {KindLIST, 1, 1, "$", 0, 0, "list total"},
    {KindLIST, 33, 33, "$", 0, 0, "list total"},
    {KindWS1, 0, 0, "B", 1, 1, "owner code"},
    {KindWS1, 1, 1, "A", 20, 0, "copy name text"},
    {KindWS1, 2, 8, "$", 0, 0, "amount"},
    {KindWS2, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS3, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS3, 1, 6, "I", 0, 0, "date part"},
    {KindWS3, 7, 10, "$", 0, 0, "amount"},
    {KindWS4, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS4, 1, 6, "I", 0, 0, "date part"},
    {KindWS4, 7, 10, "$", 0, 0, "amount"},
    {KindC, 0, 0, "B", 1, 1, "owner code"},
    {KindC, 3, 3, "A", 20, 0, "copy name text"},
    {KindC, 10, 54, "$%N", 0, 0, "amount"},
    {KindSE, 0, 0, "B", 1, 1, "owner code"},
    {Kind2106, 0, 0, "B", 1, 1, "owner code"},
    {Kind2106, 2, 11, "$%N", 0, 0, "amount"},
    {Kind2106, 12, 12, "YB", 1, 1, "one character"},
    {Kind2106, 13, 24, "$%N", 0, 0, "amount"},
    {Kind2441, 0, 0, "I", 0, 0, "count"},
    {Kind2441, 4, 12, "$%N", 0, 0, "amount"},
    {KindE, 1, 22, "$%N", 0, 0, "amount"},
    {Kind4562, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS9, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS10, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS10, 4, 5, "$%N", 0, 0, "amount"},
    {KindWS11, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS11, 2, 3, "$%N", 0, 0, "amount"},
    {KindWS12, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS13, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS5, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS5, 1, 1, "I", 0, 0, "month"},
    {KindWS5, 3, 3, "I", 0, 0, "year"},
    {KindWS5, 30, 30, "I", 0, 0, "recovery period"},
    {KindWS5, 29, 29, "A", 3, 4, "depreciation method"},
    {KindWS6, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS7, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS7, 5, 5, "A", 3, 3, "method compared with PRE, SL , FP , RRB, TEO"},
    {KindWS8, 0, 0, "A", 20, 0, "copy name text"},
    {KindWS8, 1, 2, "I", 0, 0, "date"},
    {KindWS8, 5, 5, "I", 0, 0, "amortization period"},
    {KindWS12, 6, 6, "A", 3, 4, "depreciation method"},
    {KindE, 0, 0, "YB", 1, 1, "one character"},
    {KindE, 23, 23, "$%N", 0, 0, "amount"},
    {KindSE, 1, 6, "$%N", 0, 0, "amount"},
    {KindSE, 7, 7, "YB", 1, 1, "no-tax answer"},
    {KindSE, 8, 25, "$%N", 0, 0, "amount"},
    {Kind2441, 1, 2, "YB", 1, 1, "one character"},
    {Kind2441, 3, 3, "A", 0, 0, "text"},
    {Kind5695, 0, 0, "YB", 1, 1, "one character"},
    {Kind5695, 1, 39, "$%N", 0, 0, "amount"},
    {Kind6251, 0, 34, "$%N", 0, 0, "amount"},
    {Kind4562, 1, 27, "$%N", 0, 0, "amount"},
    {KindWS6, 1, 2, "$%N", 0, 0, "amount"},
    {KindWS7, 1, 2, "I", 0, 0, "month and year"},
    {KindWS7, 4, 4, "I", 0, 0, "recovery period"},
    {KindWS7, 3, 3, "$%N", 0, 0, "amount"},
    {KindWS7, 6, 7, "$%N", 0, 0, "amount"},
    {KindWS12, 1, 2, "I", 0, 0, "month and year"},
    {KindWS12, 5, 5, "I", 0, 0, "recovery period"},
    {KindWS12, 3, 4, "$%N", 0, 0, "amount"},
    {KindWS12, 7, 13, "$%N", 0, 0, "amount"},
    {KindWS13, 1, 2, "I", 0, 0, "month and year"},
    {KindWS13, 6, 6, "I", 0, 0, "recovery period"},
    {KindWS13, 3, 4, "$%N", 0, 0, "amount"},
    {KindWS13, 7, 8, "$%N", 0, 0, "amount"},
    {KindWS8, 3, 3, "$%N", 0, 0, "amount"},
    {KindWS8, 6, 7, "$%N", 0, 0, "amount"},
    {KindWS9, 1, 1, "YB", 1, 1, "one character"},
    {KindWS9, 2, 24, "$%N", 0, 0, "amount"},
};

// A line reference that a rule, a pair or the editor keys on, on a known field.
struct RefRule {
    int kind;
    int field;
    const char* ref;
};

// References are compared exactly, case included. One reference may stand on several fields, as
// "P4" does on fields 3, 4 and 68 of Form 1040; those that must be unique are listed in
// UniqueRefs. Inserting a field line in a form shifts the numbers of the fields after it, so these
// entries must then follow.
const std::vector<RefRule> RefRules = {
    {Kind1040, 13, "F1"}, {Kind1040, 36, "9b"}, {Kind1040, 46, "17b"},  {Kind1040, 50, "20b"},
    {Kind1040, 52, "21b"}, {Kind1040, 34, "8"}, {Kind1040, 30, "7a"},   {KindD, 1, "1f"},
    {KindD, 12, "9f"},    {KindC, 0, "EE"},     {KindSE, 0, "EE"},      {Kind2106, 0, "EE"},
    {KindWS1, 0, "EE"},   {KindWS7, 5, "e"},    {Kind1040, 3, "P4"},    {Kind1040, 4, "P4"},
    {Kind1040, 68, "P4"}, {KindWS2, 2, "mm"},   {KindWS3, 1, "mm"},     {KindWS3, 2, "dd"},
    {KindWS3, 4, "mm"},   {KindWS3, 5, "dd"},   {KindWS4, 1, "mm"},     {KindWS4, 2, "dd"},
    {KindWS4, 4, "mm"},   {KindWS4, 5, "dd"},   {KindWS5, 1, "mm"},     {KindWS7, 1, "mm"},
    {KindWS12, 1, "mm"},  {KindWS13, 1, "mm"},  {KindWS10, 3, "P4"},    {KindWS11, 1, "P4"},
};

// A line reference that exactly one field of a form carries, with the types it may have.
struct UniqueRef {
    int kind;
    const char* ref;
    const char* types;
};

// Searched for by reference alone, so these entries survive a change of field numbers. A reference
// found on no field fails just as one found on two does.
const std::vector<UniqueRef> UniqueRefs = {
    {Kind1040, "F1", "B"}, {KindC, "DE", "BA"}, {KindWS7, "e", "A"},
    {KindWS10, "b", "BA"}, {Kind2441, "2a", "Y"},
};

// Lines supported by a copy tied to two adjacent fields: the labelled field and the next one.
struct PairRule {
    int kind;       // the supported form
    int field;      // the labelled field, or -1 to find it by its reference
    const char* ref;
    // Both fields of the pair must carry this supporting kind.
    int support;
};

// Each supporting kind may appear only once here, because PairedLinesAreTwoAdjacentFields maps a
// kind to its one label. The entry for Form 1040 field 34 with "8" and KindB makes fields 34 and
// 35 a pair.
const std::vector<PairRule> PairRules = {
    {Kind1040, 34, "8", KindB},    {Kind1040, 30, "7a", KindWS1}, {KindD, 1, "1f", KindWS3},
    {KindD, 12, "9f", KindWS4},    {KindE, -1, "27a", KindWS10},  {KindE, -1, "31a", KindWS11},
    {Kind4562, -1, "Ag", KindWS12},
};

// A line that a form supports; field -1: some field of the form.
struct SupportRule {
    int kind;
    int field;
    int support;
};

// A fixed field number demands the support on exactly that field; -1 is satisfied by one or more
// fields anywhere on the form.
const std::vector<SupportRule> SupportRules = {
    {Kind1040, 28, KindWS2}, {Kind1040, 30, KindWS1},  {Kind1040, 31, KindWS1},
    {Kind1040, 34, KindB},   {Kind1040, 35, KindB},    {Kind1040, 40, KindC},
    {Kind1040, 41, KindD},   {Kind1040, 47, KindE},    {Kind1040, 59, Kind2106},
    {Kind1040, 69, KindW},   {Kind1040, 72, KindA},    {Kind1040, 82, KindG},
    {Kind1040, 89, Kind2441}, {Kind1040, 90, KindR},   {Kind1040, 91, Kind5695},
    {Kind1040, 103, KindSE}, {Kind1040, 104, Kind6251}, {KindD, 1, KindWS3},
    {KindD, 2, KindWS3},     {KindD, 12, KindWS4},     {KindD, 13, KindWS4},
    {KindC, 31, Kind4562},   {KindWS9, 20, Kind4562},  {KindWS9, 19, KindWS13},
    {KindE, -1, KindWS9},    {KindE, -1, KindWS10},    {KindE, -1, KindWS11},
    {Kind2106, -1, KindWS5}, {Kind4562, -1, KindWS6},  {Kind4562, -1, KindWS7},
    {Kind4562, -1, KindWS8}, {Kind4562, -1, KindWS12}, {KindA, -1, KindLIST},
    {KindC, -1, KindLIST},   {Kind1040, -1, KindLIST},
};

// The letters a field line may have at index 7. "T" is absent because it marks a label line, which
// the format test handles before it looks here.
const char FieldTypes[] = "$%NABYI";

class DataFiles : public ::testing::Test {
protected:
    // Loading runs once, before the first test of the suite. The tests only read Forms, so they
    // can run in any order or singly.
    static void SetUpTestSuite() { loadAll(); }
    // Puts the program's global tables back, since loading and binding changed them and other
    // suites in the same process may use them.
    static void TearDownTestSuite() {
        resetCatalogue();
        resetScreens();
        resetVariables();
    }
};

}  // namespace

// Names the missing files in one message, so that the other tests can skip those forms quietly.
TEST_F(DataFiles, EveryFormHasItsFile) {
    std::string missing;
    for (const FormData& f : Forms)
        if (!f.present) missing += " " + f.file;
    EXPECT_TRUE(missing.empty()) << "form screen files not delivered yet:" << missing;
}

// Works on the raw lines, so it can also judge lines from which no record was taken. Most problems
// do not end the checking of a line; only a line too short to index is left early.
TEST_F(DataFiles, LinesFollowTheFileFormat) {
    Problems p;
    for (const FormData& f : Forms) {
        if (!f.present) continue;
        // The number of lines is also the number of the last one. An empty file gives 0, and the
        // message then names just the file.
        if (!f.endsWithLineFeed) p.add(f, static_cast<int>(f.raw.size()), "last line does not end with a line feed");
        // The highest page so far. Starting from 0 makes the first page 1: a file that begins with
        // page 2 is reported as skipping, since 2 is more than 0 + 1.
        int lastPage = 0;
        for (size_t i = 0; i < f.raw.size(); ++i) {
            const std::string& s = f.raw[i];
            int n = static_cast<int>(i) + 1;
            // This character also fails the printable test below; the separate message names the
            // cause.
            if (s.find('\r') != std::string::npos) p.add(f, n, "carriage return in the line");
            if (s.find('\x1a') != std::string::npos) p.add(f, n, "Ctrl-Z ends the file here");
            if (s.size() > 79) p.add(f, n, "line is " + std::to_string(s.size()) + " characters, more than 79");
            // One message for each line is enough. The casts matter because a plain char may be
            // signed, which would turn bytes above 127 into negative numbers.
            for (char ch : s)
                if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126) {
                    p.add(f, n, "character outside printable ASCII");
                    break;
                }
            if (s.size() < 8) {
                p.add(f, n, "line shorter than its 8 leading columns");
                continue;
            }
            // The leading columns are page, row and column in two digits each, then the bright
            // digit and the type: "0105120T" is a label on page 1, row 5, column 12. Anything that
            // is no number becomes -1 and fails the range checks below.
            int page = twoDigits(s, 0), row = twoDigits(s, 2), col = twoDigits(s, 4);
            if (page < 1 || page > 15) p.add(f, n, "page must be 01..15");
            if (page < lastPage) p.add(f, n, "page " + std::to_string(page) + " after page " + std::to_string(lastPage));
            if (page > lastPage + 1) p.add(f, n, "page " + std::to_string(page) + " skips a page after " + std::to_string(lastPage));
            if (page > lastPage) lastPage = page;
            if (row < 3 || row > 22) p.add(f, n, "row " + std::to_string(row) + " outside the page body (rows 03..22)");
            if (col < 1 || col > 80) p.add(f, n, "column must be 01..80");
            if (!isdigit(static_cast<unsigned char>(s[6]))) p.add(f, n, "column 6 must be the bright digit");
            // A label's text follows from index 8 and has no further columns; the checks after
            // this are for field lines.
            if (s[7] == 'T') continue;
            // strchr also finds the zero that ends FieldTypes, so a zero byte in the file needs
            // the second test.
            if (!std::strchr(FieldTypes, s[7]) || s[7] == 0) p.add(f, n, std::string("unknown field type '") + s[7] + "'");
            if (s.size() < 11) {
                p.add(f, n, "field line needs protected flag and width (columns 8-10)");
                continue;
            }
            if (s[8] != 'Y' && s[8] != 'N') p.add(f, n, "protected flag must be Y or N");
            int width = twoDigits(s, 9);
            if (width < 1) p.add(f, n, "width must be two digits, at least 01");
            // The last cell is col + width - 1: a field at column 75 may be 6 wide and end at 80,
            // but not 7. The first two conditions keep a -1 from an unreadable number out of the
            // sum.
            if (col >= 1 && width >= 1 && col + width - 1 > 80) p.add(f, n, "field runs past column 80");
            // With 12 characters only one digit of the supporting kind is there. Eleven characters
            // are complete, because the kind may be left out.
            if (s.size() == 12) p.add(f, n, "supporting kind needs two digits (columns 11-12)");
            if (s.size() >= 13) {
                int kind = twoDigits(s, 11);
                if (kind < 0 || kind >= FormKinds) p.add(f, n, "supporting kind must be 00..28");
            }
            // The reference runs from index 13 to the end of the line, so a trailing blank is
            // reported too.
            if (s.size() > 13 && s.find(' ', 13) != std::string::npos) p.add(f, n, "blank inside the line reference");
        }
        for (const std::string& e : f.gridErrors) p.raw(e);
    }
    EXPECT_NO_PROBLEMS(p);
}

// Counts from the raw lines and compares them first with the catalogue's limits and then with the
// records the loader kept, so a surplus line shows even though it has no record.
TEST_F(DataFiles, CountsFitTheCatalogue) {
    Problems p;
    for (const FormData& f : Forms) {
        if (!f.present) continue;
        const FormDef& def = FormCatalogue[f.kind];
        int fieldLines = 0, labelLines = 0;
        for (const std::string& s : f.raw)
            if (s.size() >= 8) (s[7] == 'T' ? labelLines : fieldLines)++;
        // The count must match exactly: one field too few or too many changes which variable later
        // field numbers stand for.
        if (fieldLines != def.boundFields)
            p.add(f, 0, std::to_string(fieldLines) + " fields, the form binds exactly " + std::to_string(def.boundFields));
        if (fieldLines > def.fieldCapacity)
            p.add(f, 0, std::to_string(fieldLines) + " fields, more than the " + std::to_string(def.fieldCapacity) + " records of the form");
        if (labelLines > def.labelCapacity)
            p.add(f, 0, std::to_string(labelLines) + " labels, more than the " + std::to_string(def.labelCapacity) + " records of the form");
        // Texts are counted as stored, with escapes unexpanded and one byte added for the
        // terminating zero. A label line of 20 characters takes 20 - 8 + 1 = 13 bytes.
        size_t textBytes = 0;
        for (const std::string& s : f.raw)
            if (s.size() >= 8 && s[7] == 'T') textBytes += s.size() - 8 + 1;
        if (textBytes > def.textPoolSize)
            p.add(f, 0, "label texts take " + std::to_string(textBytes) + " bytes, the pool holds " + std::to_string(def.textPoolSize));
        if (static_cast<int>(f.fields.size()) != fieldLines || static_cast<int>(f.labels.size()) != labelLines)
            p.add(f, 0, "the loader kept " + std::to_string(f.fields.size()) + " fields and " +
                            std::to_string(f.labels.size()) + " labels of " + std::to_string(fieldLines) +
                            " and " + std::to_string(labelLines));
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            int w = r.width;
            if ((r.type == 'Y' || r.type == 'B') && w != 1) p.add(f, r, static_cast<int>(n), "one-character type must be 1 wide");
            if (r.type == 'A' && w > 99) p.add(f, r, static_cast<int>(n), "text wider than a variable holds");
            // Six characters hold the longest 16-bit value, -32768.
            if (r.type == 'I' && w > 6) p.add(f, r, static_cast<int>(n), "integer field wider than a 16-bit value");
        }
    }
    EXPECT_NO_PROBLEMS(p);
}

// Counts the reference bytes from the raw lines and holds them against two results of loading:
// each form's kept references and the pool's fill level.
TEST_F(DataFiles, LineReferencesFitTheirPool) {
    size_t all = 0, main = 0, other = 0;
    for (const FormData& f : Forms) {
        if (!f.present) continue;
        // A reference is what follows index 13, plus its zero: a line of 16 characters ending in
        // "17b" adds 4. A line of exactly 13 characters has no reference and adds nothing.
        size_t bytes = 0;
        for (const std::string& s : f.raw)
            if (s.size() > 13 && s[7] != 'T') bytes += s.size() - 13 + 1;
        EXPECT_EQ(bytes, f.refBytes) << f.file << ": the loader did not keep every line reference";
        all += bytes;
        (MainReturnKinds.count(f.kind) ? main : other) += bytes;
    }
    // Only the total against the pool size can fail. The shares of 900 and 800 bytes are printed
    // for information, so a group over its share passes while the whole still fits.
    EXPECT_LE(all, static_cast<size_t>(LineRefPoolSize)) << "line references of all files take " << all << " bytes";
    // Equality shows that loading stored each reference once and put nothing else into the pool.
    EXPECT_EQ(static_cast<size_t>(LoadedRefFill), all);
    std::cout << "line references: " << all << " of " << LineRefPoolSize << " bytes; 1040, A, B, D, G, W, LIST, WS1-WS4: "
              << main << " of 900" << (main > 900 ? " (over its share)" : "") << "; the other forms: " << other
              << " of 800" << (other > 800 ? " (over their share)" : "") << "\n";
}

TEST_F(DataFiles, PagesAreContiguousAndEachHasAnEnterableField) {
    Problems p;
    for (const FormData& f : Forms) {
        if (!f.present || f.fields.empty()) continue;
        const ScreenIndex& ix = f.index;
        // The field number the next page must start with. If page 1 holds fields 0 to 11, page 2
        // must begin at 12, and after the last page the value must equal the number of fields.
        int expectFirst = 0;
        for (int page = 1; page <= f.pageCount; ++page) {
            int first = ix.firstField[page], last = ix.lastField[page];
            // Fetched through fieldOf because the index may name a field that does not exist; the
            // null then counts as a page without fields.
            const FieldRec* head = fieldOf(f, first);
            int line = head ? head->line : 0;
            if (first != expectFirst || last < first || !head || head->page != page) {
                p.add(f, line, "page " + std::to_string(page) + " has no run of fields of its own");
                // expectFirst is left as it was, so the pages after a bad one may be reported as
                // well; mend the first reported page first.
                continue;
            }
            expectFirst = last + 1;
            bool enterable = false;
            for (int n = first; n <= last; ++n)
                if (f.fields[n].prot == 'N') enterable = true;
            if (!enterable) p.add(f, line, "page " + std::to_string(page) + " has no field the cursor can enter");
        }
        // Catches fields that belong to no page's run, which the loop over the pages cannot see.
        if (expectFirst != static_cast<int>(f.fields.size())) p.add(f, 0, "fields after the last page's run");

        // Nothing overlaps: fields with fields, and label characters with field cells.
        for (size_t a = 0; a < f.fields.size(); ++a) {
            const FieldRec& r = f.fields[a];
            // Starting after a tests each pair once and reports it at the later field.
            for (size_t b = a + 1; b < f.fields.size(); ++b) {
                const FieldRec& o = f.fields[b];
                // Each field covers the columns from col up to but not including col + width. A
                // field at 10 that is 5 wide ends at 14, so one starting at 15 does not overlap
                // it.
                if (o.page == r.page && o.row == r.row && o.col < r.col + r.width && r.col < o.col + o.width)
                    p.add(f, o, static_cast<int>(b), "overlaps field " + std::to_string(a));
            }
            auto g = f.grids.find(r.page);
            if (g == f.grids.end()) continue;
            // Only drawn characters count as an overlap; blanks that belong to a label's text
            // cannot be told from an empty cell. The loop stops at column 80, past which the
            // format test reports the field.
            for (int c = r.col; c < r.col + r.width && c <= 80; ++c)
                if (g->second[r.row][c] != ' ') {
                    p.add(f, r, static_cast<int>(a), "a label is drawn under the field at column " + std::to_string(c));
                    break;
                }
        }
    }
    EXPECT_NO_PROBLEMS(p);
}

TEST_F(DataFiles, FieldsHaveTheTypesTheirValuesNeed) {
    Problems p;
    for (const TypeRule& rule : TypeRules) {
        const FormData* f = formOf(rule.kind);
        if (!f) continue;
        for (int n = rule.first; n <= rule.last; ++n) {
            const FieldRec* r = fieldOf(*f, n);
            // A field that does not exist is passed over here, as CountsFitTheCatalogue already
            // reports a wrong number of fields.
            if (!r) continue;
            if (!std::strchr(rule.types, r->type) || r->type == 0)
                p.add(*f, *r, n, std::string(rule.why) + ": type '" + r->type + "', expected one of \"" + rule.types + "\"");
            if (rule.minWidth && r->width < rule.minWidth)
                p.add(*f, *r, n, std::string(rule.why) + ": width " + std::to_string(r->width) + ", at least " + std::to_string(rule.minWidth));
            if (rule.maxWidth && r->width > rule.maxWidth)
                p.add(*f, *r, n, std::string(rule.why) + ": width " + std::to_string(r->width) + ", at most " + std::to_string(rule.maxWidth));
        }
    }
    // Fields sharing one variable must store it the same way.
    std::map<const Value*, std::pair<int, int>> owner;
    // The first field met with a variable becomes its owner, and later fields with the same
    // variable are compared with that owner. If two fields disagree, the message stands at the
    // later one and names the earlier.
    for (const FormData& f : Forms) {
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            if (!r.data) continue;
            // emplace leaves an existing entry alone, so the owner does not change and it stays
            // the one standard for comparison.
            auto [it, fresh] = owner.emplace(r.data, std::make_pair(f.kind, static_cast<int>(n)));
            if (fresh) continue;
            const FieldRec* o = fieldOf(Forms[it->second.first], it->second.second);
            // For types other than text the width only affects the display, so different widths
            // may share a variable; text must agree in width as well.
            if (o && (o->type != r.type || (r.type == 'A' && o->width != r.width)))
                p.add(f, r, static_cast<int>(n),
                      "shares its variable with " + kindName(it->second.first) + ":" + std::to_string(it->second.second) +
                          " but not its type and width");
        }
    }
    EXPECT_NO_PROBLEMS(p);
}

TEST_F(DataFiles, TheHeadingOfEveryItemizedListFits) {
    const FormData* list = formOf(KindLIST);
    if (!list) GTEST_SKIP() << "LIST.S85 not delivered yet";
    const FieldRec* heading = fieldOf(*list, 0);
    ASSERT_NE(heading, nullptr);
    Problems p;
    for (const FormData& f : Forms)
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            if (r.support != KindLIST) continue;
            // The heading to fit is the form's title, " Line " and the reference: a title of 10
            // characters with "17b" needs 10 + 6 + 3 = 19.
            std::string title = std::string(FormCatalogue[f.kind].title) + " Line " + r.ref;
            if (static_cast<int>(title.size()) > heading->width)
                p.add(f, r, static_cast<int>(n), "\"" + title + "\" does not fit the list heading");
        }
    EXPECT_NO_PROBLEMS(p);
}

// Checks references in three ways: on fixed fields, on exactly one field of a form, and by type
// wherever certain references stand. The last catches a new field that is given such a reference
// with a type that does not suit it.
TEST_F(DataFiles, RulesFindTheLineReferencesTheyKeyOn) {
    Problems p;
    for (const RefRule& rule : RefRules) {
        const FormData* f = formOf(rule.kind);
        if (!f) continue;
        const FieldRec* r = fieldOf(*f, rule.field);
        if (r && r->ref != rule.ref)
            p.add(*f, *r, rule.field, "line reference \"" + r->ref + "\", the rules need \"" + rule.ref + "\"");
    }
    for (const UniqueRef& rule : UniqueRefs) {
        const FormData* f = formOf(rule.kind);
        if (!f) continue;
        // Matches with a wrong type are counted too, so a type problem is not also reported as a
        // missing field.
        int count = 0;
        for (size_t n = 0; n < f->fields.size(); ++n) {
            const FieldRec& r = f->fields[n];
            if (r.ref != rule.ref) continue;
            ++count;
            if (!std::strchr(rule.types, r.type))
                p.add(*f, r, static_cast<int>(n), std::string("\"") + rule.ref + "\" on a field of type '" + r.type + "'");
        }
        if (count != 1)
            p.add(*f, 0, std::string("\"") + rule.ref + "\" is on " + std::to_string(count) + " fields, the rule needs exactly one");
    }
    // Wherever these references stand, the value must suit the test made on it.
    for (const FormData& f : Forms)
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            int i = static_cast<int>(n);
            if ((r.ref == "mm" || r.ref == "dd") && r.type != 'I') p.add(f, r, i, "\"" + r.ref + "\" needs an integer field");
            if (r.ref == "P4" && r.type != 'A') p.add(f, r, i, "\"P4\" needs a text field");
            if (r.ref == "EE" && !(r.type == 'B' || r.type == 'A')) p.add(f, r, i, "\"EE\" needs a character field");
            if (f.kind == Kind1040 && (r.ref == "9b" || r.ref == "17b" || r.ref == "20b" || r.ref == "21b") && r.type != '$')
                p.add(f, r, i, "\"" + r.ref + "\" needs an amount");
        }
    // The nine boxes of Schedule R: references that sort at or before "9".
    if (const FormData* r = formOf(KindR)) {
        for (int n = 0; n <= 8; ++n) {
            const FieldRec* box = fieldOf(*r, n);
            // Strings compare character by character, not as numbers: "10" sorts before "9" and is
            // accepted, while "9a" sorts after it and is reported.
            if (box && (!box->hasRef || box->ref > std::string("9")))
                p.add(*r, *box, n, "box needs a line reference sorting at or before \"9\"");
        }
    }
    EXPECT_NO_PROBLEMS(p);
}

// Checks pairs in both directions: each rule must find its two fields, and each field with a
// paired kind must belong to a proper pair.
TEST_F(DataFiles, PairedLinesAreTwoAdjacentFields) {
    Problems p;
    std::map<int, std::string> labelOfPair;
    for (const PairRule& rule : PairRules) labelOfPair[rule.support] = rule.ref;
    for (const PairRule& rule : PairRules) {
        const FormData* f = formOf(rule.kind);
        if (!f) continue;
        int at = rule.field;
        // Without a fixed number the field is searched for by its reference. If none matches, at
        // stays -1 and fieldOf gives null for the first field, although at + 1 would be the valid
        // field 0.
        if (at < 0)
            for (size_t n = 0; n < f->fields.size(); ++n)
                if (f->fields[n].ref == rule.ref) at = static_cast<int>(n);
        const FieldRec* first = fieldOf(*f, at);
        const FieldRec* second = fieldOf(*f, at + 1);
        if (!first || !second) {
            p.add(*f, 0, std::string("no field with line reference \"") + rule.ref + "\" and a field after it");
            continue;
        }
        // Can fail only for a rule with a fixed field number, as a searched field has the
        // reference already.
        if (first->ref != rule.ref)
            p.add(*f, *first, at, std::string("needs line reference \"") + rule.ref + "\"");
        for (const FieldRec* r : {first, second})
            if (r->support != rule.support)
                p.add(*f, *r, r == first ? at : at + 1,
                      "paired line needs supporting kind " + std::to_string(rule.support) + " (" + kindName(rule.support) + ")");
        if (!second->hasRef || second->ref == rule.ref)
            p.add(*f, *second, at + 1, "second field of a paired line needs a line reference of its own");
    }
    // Supp on a field of a paired kind links the field and its partner; the partner of a
    // field without the pair's label is the field before it, which must carry the label.
    for (const FormData& f : Forms)
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            auto pair = labelOfPair.find(r.support);
            // Passes over fields that are in no pair and those that carry the label themselves;
            // what is left must be the second field of a pair.
            if (pair == labelOfPair.end() || r.ref == pair->second) continue;
            // For field 0 this asks for -1 and gets null, which is reported as a missing partner.
            // Form 1040 field 35 passes because field 34 before it has "8" and the same kind.
            const FieldRec* before = fieldOf(f, static_cast<int>(n) - 1);
            if (!before || before->ref != pair->second || before->support != r.support)
                p.add(f, r, static_cast<int>(n),
                      "supported by " + kindName(r.support) + " but not the field after one labelled \"" + pair->second + "\"");
        }
    EXPECT_NO_PROBLEMS(p);
}

// Checks the listed supports first, then what holds for any supported line, and last the cell that
// its marker needs.
TEST_F(DataFiles, SupportedLinesNameTheirSupportingForms) {
    Problems p;
    for (const SupportRule& rule : SupportRules) {
        const FormData* f = formOf(rule.kind);
        if (!f) continue;
        if (rule.field >= 0) {
            const FieldRec* r = fieldOf(*f, rule.field);
            if (r && r->support != rule.support)
                p.add(*f, *r, rule.field, "supporting kind " + std::to_string(r->support) + ", needs " +
                                              std::to_string(rule.support) + " (" + kindName(rule.support) + ")");
        } else {
            bool found = false;
            for (const FieldRec& r : f->fields) found = found || r.support == rule.support;
            if (!found) p.add(*f, 0, "no line is supported by " + kindName(rule.support));
        }
    }
    for (const FormData& f : Forms)
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            int i = static_cast<int>(n);
            if (r.support == 0) continue;
            if (r.support == f.kind) p.add(f, r, i, "a form cannot support its own line");
            if (r.support == Kind1040) p.add(f, r, i, "Form 1040 supports no line");
            if (!r.hasRef) p.add(f, r, i, "a supported line needs a line reference for its statement");
            if (r.prot != 'N') p.add(f, r, i, "a supported line must be enterable to press Supp on it");
            if (r.support == KindLIST && r.type != '$' && r.type != 'N')
                p.add(f, r, i, "the list total goes only into an amount");
        }
    // The "*" and "O" markers are drawn three columns left of the field: that cell must be
    // on the screen and free of captions and of other fields.
    for (const FormData& f : Forms)
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            int i = static_cast<int>(n);
            // Only these fields can get a marker: supported ones, or ones the user may override.
            if (r.support == 0 && !inList(OverridableFields, f.kind, i)) continue;
            // Column 4 is the leftmost that works, with its marker in column 1.
            if (r.col < 4) {
                p.add(f, r, i, "no room for its marker three columns left");
                continue;
            }
            char marker = markerAt(f, r);
            // A "C" may stand in the cell, since a calculated field has its own marker there; any
            // other character would belong to a caption.
            if (marker != ' ' && marker != 'C')
                p.add(f, r, i, std::string("its marker would overwrite the caption character '") + marker + "'");
            for (size_t m = 0; m < f.fields.size(); ++m) {
                const FieldRec& o = f.fields[m];
                // With r at column 20 the marker is in column 17: a field at 10 that is 8 wide
                // covers it, one that is 7 wide does not. A field cannot match itself, as its own
                // start lies right of its marker.
                if (o.page == r.page && o.row == r.row && o.col <= r.col - 3 && r.col - 3 < o.col + o.width)
                    p.add(f, r, i, "its marker would overwrite field " + std::to_string(m));
            }
        }
    EXPECT_NO_PROBLEMS(p);
}

// Holds three things against each other for each field: the two lists, the "C" on the screen and
// the protected flag. A change to one of them needs the matching change in the others.
TEST_F(DataFiles, CalculatedFieldsShowTheirMarker) {
    Problems p;
    for (const FormData& f : Forms)
        for (size_t n = 0; n < f.fields.size(); ++n) {
            const FieldRec& r = f.fields[n];
            int i = static_cast<int>(n);
            bool overridable = inList(OverridableFields, f.kind, i);
            bool listed = completeList(f.kind);
            // A field counts as calculated when it is in either list, so an overridable one need
            // not be repeated in CalculatedFields; SE field 1 stands only in OverridableFields.
            bool calculated = overridable || inList(CalculatedFields, f.kind, i);
            char marker = markerAt(f, r);
            if (calculated && marker != 'C')
                p.add(f, r, i, std::string("calculated, needs \"C\" three columns left (found '") + marker + "')");
            if (overridable && r.prot != 'N') p.add(f, r, i, "can be overridden, so the cursor must reach it");
            // A supported line stays enterable so that Supp can be pressed on it.
            bool supported = r.support != 0;
            // If the cursor could enter such a field, the user could type a value that the
            // computation then replaces.
            if (calculated && !overridable && !supported && r.prot != 'Y')
                p.add(f, r, i, "calculated and not overridable: must be protected");
            // The reverse check, starting from the screen: it also catches a "C" on forms whose
            // list is not complete.
            if (marker == 'C' && !overridable && !supported && r.prot == 'N')
                p.add(f, r, i, "\"C\" on an enterable field that cannot be overridden");
            if (marker == 'C' && listed && !calculated) p.add(f, r, i, "\"C\" beside a field that is not calculated");
        }
    EXPECT_NO_PROBLEMS(p);
}

// Lines whose amount is added with its sign although the paper form asks for a loss in
// parentheses: the caption tells the user to type the loss as a negative amount.
TEST_F(DataFiles, LinesThatTakeALossAsANegativeAmountSaySo) {
    struct LossLine {
        int kind;
        int field;
    };
    const LossLine lines[] = {
        {KindD, 10},    // 7 short-term capital loss carryover
        {KindD, 24},    // 18 long-term capital loss carryover
        {KindE, 14},    // 29 section 179 expense deduction
        {KindE, 20},    // 34 windfall profit tax withheld
        {KindWS10, 4},  // (e) loss of a partnership
        {KindWS11, 2},  // (c) loss of an estate or trust
    };
    Problems p;
    for (const LossLine& l : lines) {
        const FormData* f = formOf(l.kind);
        const FieldRec* r = f ? fieldOf(*f, l.field) : nullptr;
        if (!r) {
            // Here a missing form or field fails at once, where other rule tests pass over it, so
            // a caption cannot go unchecked.
            ADD_FAILURE() << formFileCode(l.kind) << " has no field " << l.field;
            continue;
        }
        auto g = f->grids.find(r->page);
        // The whole screen row is searched, so the words may stand on either side of the field but
        // must be on its own row. A page without labels gives an empty caption and is reported.
        const std::string caption = g == f->grids.end() ? "" : g->second[r->row];
        if (caption.find("(enter as a loss)") == std::string::npos)
            p.add(*f, *r, l.field, "takes a loss as a negative amount: the caption must say \"(enter as a loss)\"");
    }
    EXPECT_NO_PROBLEMS(p);
}

// The parts and sections of a printed form carry the names the screen gives them: each
// "Part I    Title" or "Section A--Title" heading of a print layout (its title up to a
// parenthesis or a run of blanks) stands on some row of the form's screen.
TEST_F(DataFiles, PrintedPartsAndSectionsHaveTheScreensNames) {
    // Reduces runs of blanks to one and trims both ends, so that different spacing on screen and
    // paper does not matter: "  Part  I " becomes "Part I".
    auto collapse = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    Problems p;
    for (const FormData& f : Forms) {
        if (!f.present) continue;
        // A form without a print layout opens no stream; the loop then reads nothing and the form
        // passes.
        std::ifstream in(std::string(Q85_DATA_DIR) + "/" + formFileCode(f.kind) + ".P85", std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // rfind with position 0 tests only the start of the line, so an indented heading or
            // the word within a sentence is not taken.
            const bool part = line.rfind("Part ", 0) == 0, section = line.rfind("Section ", 0) == 0;
            if (!part && !section) continue;
            // Finds the end of the numeral or letter after the first blank: index 6 in "Part I
            // Income" and index 9 in "Section A--Title". A line with nothing after it has no title
            // to compare and is skipped.
            const size_t keyEnd = line.find_first_of(" -", line.find(' ') + 1);
            if (keyEnd == std::string::npos) continue;
            std::string rest = line.substr(keyEnd);
            rest.erase(0, rest.find_first_not_of(" -"));
            // Cuts at whichever comes first; when neither is found both are npos and the whole
            // rest stays. "Income   Amount" becomes "Income", and so does "Income (see below)".
            rest = rest.substr(0, std::min(rest.find("   "), rest.find(" (")));
            // Rebuilds the heading in the screen's form: "Part I    Income   Amount" gives "Part I
            // Income", and "Section A--Title" keeps its two dashes.
            const std::string heading = collapse(line.substr(0, keyEnd) + (section ? "--" : " ") + rest);
            bool shown = false;
            // The heading may stand on any page and anywhere within a row, but one broken over two
            // rows is not found.
            for (const auto& page : f.grids)
                for (const std::string& row : page.second)
                    if (collapse(row).find(heading) != std::string::npos) shown = true;
            if (!shown) p.add(f, 0, "the printout's heading \"" + heading + "\" is not on the screen");
        }
    }
    EXPECT_NO_PROBLEMS(p);
}
