// Checks every delivered print layout against its form as the screen files define it: marker
// syntax, field indexes, supported lines, keywords, room for what each marker writes, pages.
// Problems are reported as `file:line: what is wrong`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Recalc.h"
#include "model/BlankReturn.h"
#include "screens/lines/1040.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "support/DeliveredForms.h"
#include "support/DeliveredReturn.h"
#include "support/PrinterFile.h"
#include "support/ResidentCopies.h"

namespace {

// The Form 1040's working lines, which are no lines of the 1985 form and are not printed: the
// compensation of each spouse and the total income less it (for the IRA, Keogh and Schedule W
// limits).
bool workingLine(int kind, int field) {
    // Only the never-printed check in checkLayout asks this. A working line that can be supported
    // would still need its "+" reference.
    return kind == Kind1040 && (field == f1040::CompensationYou.field || field == f1040::CompensationSpouse.field ||
                                field == f1040::IncomeLessCompensation.field);
}

constexpr int Columns = 80;
constexpr int PageLines = 66;    // 11 inches at 6 lines to the inch
// checkLayout adds these to the one line the marker itself stands on, so a line with !LIST counts
// 34 lines toward the page.
constexpr int ListLines = 33;    // what the itemized list sends itself: 30 items, a blank, TOTAL, an empty line
constexpr int FailedKeyword = 8; // blanks written for an unknown keyword or one whose condition fails

// What the checks need of a loaded field. A support of 0 means the line takes no supporting form,
// and an empty ref means the screen file gave the line no reference.
struct FieldInfo {
    char type = 0;
    int width = 0;
    int support = 0;
    std::string ref;
};

// A field's position in the vector is its index on the form, the number a "#" or "+" marker
// writes. The code also names the layout file: code B has B.P85.
struct FormInfo {
    std::string code;
    std::vector<FieldInfo> fields;
};

// The forms as the program's own loader reads the delivered screen files.
std::vector<FormInfo> Forms;
std::set<int> SupportingKinds;  // kinds that some line of some form names as its support
// The longest line reference and the longest title over all forms. keywordTextLength uses them as
// worst cases, because a supporting form's heading can name a line of another form.
size_t LongestRef = 0;
size_t LongestTitle = 0;

// Fills Forms, SupportingKinds and the two longest lengths once; later calls return at once, so
// both fixtures may call it. The checks read Forms by kind and must not run before it.
void loadForms() {
    if (!Forms.empty()) return;
    resetScreenTables();
    useDataFolderAsDriveC();
    allocateTextPools();
    // Sized for all kinds before any is read, so Forms[k] exists even for a form whose screens do
    // not load.
    Forms.resize(FormKinds);
    for (int k = 0; k < FormKinds; ++k) {
        FormInfo& f = Forms[k];
        f.code = formFileCode(k);
        LongestTitle = std::max(LongestTitle, std::strlen(FormCatalogue[k].title));
        // A form that fails to load keeps its code and an empty field list. The loop goes on, and
        // ScreenFilesGiveEveryFormItsFields shows the wrong count.
        if (!ensureFormScreens(k)) continue;
        // lastFieldIndex is itself a valid index, hence "<=".
        for (int n = 0; n <= FormIndex[k].lastFieldIndex; ++n) {
            const FieldDef& d = FormFields[k][n];
            FieldInfo i;
            i.type = d.type;
            i.width = d.width;
            i.support = d.supportKind;
            // The reference may be a null pointer, from which a std::string must not be built; the
            // field then keeps its empty ref.
            if (d.lineRef) i.ref = d.lineRef;
            LongestRef = std::max(LongestRef, i.ref.size());
            if (i.support > 0) SupportingKinds.insert(i.support);
            f.fields.push_back(i);
        }
    }
    // Ends the mapping of drive C to the data folder made above, so a fixture that needs another
    // folder has to map it after this call.
    dosResetDrives();
}

// Shortest and longest text a "#" marker writes for a field.
std::pair<int, int> fieldTextLength(const FieldInfo& f) {
    // checkLine tests the longest text against column 80 and the neighbouring text, and moves on
    // by the shortest one.
    switch (f.type) {
    case 'A': return {f.width, f.width};
    case 'Y': return {3, 4};  // "NO]", or "YES]" and "   ]" (unanswered)
    case 'B': return {1, 1};
    case 'I': {
        // A whole number takes at least the four columns of its own marker: a width of 2 gives 4
        // columns, or 5 when negative, and a width of 6 gives 6 or 7.
        const int w = std::max(f.width, 4);
        return {w, w + 1};  // a negative value takes one column more
    }
    case '$': return {12, 12};  // seven whole-number digits take a 13th column, past the column
    default: return {f.width, f.width};
    }
}

int width1040(int n) {
    const std::vector<FieldInfo>& f = Forms[Kind1040].fields;
    // An index past the list counts as width 0, so the sums below still work when the Form 1040
    // did not load.
    return n < static_cast<int>(f.size()) ? f[n].width : 0;
}

// The longest text a keyword writes (at least the keyword itself, "!" included), or -1 when the
// keyword is unknown.
int keywordTextLength(const std::string& key) {
    // Stays -1 unless one of the names below matches, and -1 is how the caller learns that the
    // keyword is unknown.
    int n = -1;
    const bool z = key.size() == 2 && key[0] == 'Z' && key[1] >= '0' && key[1] <= '6';
    const bool r = key.size() == 2 && key[0] == 'R' && key[1] >= '1' && key[1] <= '9';
    const int ref = static_cast<int>(LongestRef);
    // Sums of full field widths plus the fixed text between them. The widths come from the Form
    // 1040 whichever layout is checked, since these keywords print its names, numbers and city on
    // every form.
    if (key == "NAME") n = width1040(0) + 3 + width1040(1) + 1 + width1040(2);
    else if (key == "CITY") n = width1040(6) + 2 + width1040(7) + 3 + width1040(8);
    else if (key == "SSN") n = width1040(3);
    else if (key == "SS2") n = width1040(4);
    else if (z) n = key[1] <= '4' ? FailedKeyword : 3;
    else if (key == "C1") n = std::max({width1040(0), width1040(1)}) + 1 + width1040(2);
    else if (key == "C2") n = std::max(width1040(3), width1040(4));
    else if (key == "C3" || key == "C4") n = 3;
    else if (r) n = FailedKeyword;
    else if (key == "STMT") n = 10 + 7 + ref;
    else if (key == "ITEM") n = 8;
    else if (key == "SUPP") n = static_cast<int>(LongestTitle) + 7 + ref;
    else if (key == "L") n = ref;
    else if (key == "WSE5") n = 9;
    else if (key == "C0") n = 4;
    else if (key == "S0") n = 3;
    else if (key == "LIST") n = 75;
    if (n < 0) return -1;
    // These keywords have no condition that can fail, so the eight blanks need no room. C3 stays
    // at 3 columns, while S0, also 3 columns of text, is raised to 8.
    const bool alwaysHolds = (z && key[1] >= '5') || key == "C3" || key == "C4" || key == "LIST";
    if (!alwaysHolds) n = std::max(n, FailedKeyword);
    // The marker's own columns are the lower limit: "!LIST" takes 5, an "!" and four letters.
    return std::max(n, static_cast<int>(key.size()) + 1);
}

// Columns where a keyword puts an "x".
std::vector<int> tickColumns(const std::string& key) {
    // These are columns of the whole line, counted from 0, and not offsets from the keyword.
    // checkLine compares them with the line as it stands, so moving a caption or its box breaks
    // the match.
    if (key == "Z0" || key == "Z1" || key == "Z2" || key == "Z3" || key == "Z4") return {21};
    if (key == "Z5" || key == "Z6") return {6, 25, 48};
    if (key == "C3") return {10, 29, 63};
    if (key == "C4") return {29, 45, 63};
    return {};
}

// Fields whose values a keyword prints, by the layout's kind.
std::vector<int> keywordFields(const std::string& key, int kind) {
    // On other layouts NAME, CITY, SSN and SS2 print values of the Form 1040, so they count for no
    // field of the layout's own form; the kind is tested for that reason.
    if (key == "NAME" && kind == Kind1040) return {0, 1, 2};
    if (key == "CITY" && kind == Kind1040) return {6, 7, 8};
    if (key == "SSN" && kind == Kind1040) return {3};
    if (key == "SS2" && kind == Kind1040) return {4};
    if (key.size() == 2 && key[0] == 'Z' && kind == Kind1040) {
        // Z0 to Z4 all depend on field 13, so any one of them is enough to count that field as
        // printed.
        if (key[1] <= '4') return {13};
        if (key[1] == '5') return {17, 18, 19};
        return {20, 21, 22};
    }
    // No kind is tested here. checkKeywordPlaces reports C1 or C2 on a form whose field 0 is no
    // owner code.
    if (key == "C1" || key == "C2") return {0};
    if (key == "C3" && kind == KindC) return {6};
    if (key == "C4" && kind == KindC) return {7};
    // The digit is one more than the field index: R1 prints field 0 and R9 prints field 8.
    if (key.size() == 2 && key[0] == 'R' && kind == KindR) return {key[1] - '1'};
    if (key == "LIST" && kind == KindLIST) {
        std::vector<int> all;
        // Field 0 is left out, so the layout must print it with a marker of its own. Indexes past
        // the form's last field do no harm, because checkLayout looks up only fields the form has.
        for (int n = 1; n < 64; ++n) all.push_back(n);
        return all;
    }
    return {};
}

// A field index in `count` columns: leading blanks, then at least one digit, nothing else.
int readIndex(const std::string& line, size_t from, size_t count) {
    // A marker too close to the end of the line has no full index, and the characters past the end
    // must not be read.
    if (from + count > line.size()) return -1;
    size_t i = from;
    while (i < from + count && line[i] == ' ') ++i;
    // Blanks alone are no index, so "#   " is refused instead of being read as field 0.
    if (i == from + count) return -1;
    int v = 0;
    for (; i < from + count; ++i) {
        // Once a digit has been met, a blank is refused as well: " 11" is 11, but "11 " and "1 2"
        // give -1. Indexes must be set flush right.
        if (line[i] < '0' || line[i] > '9') return -1;
        v = v * 10 + (line[i] - '0');
    }
    return v;
}

// Gathers the problems of one layout instead of stopping at the first, so that a single run shows
// them all.
class Problems {
public:
    explicit Problems(std::string file) : file_(std::move(file)) {}
    void add(int line, const std::string& what) {
        // Line numbers count from 1. A line of 0 marks a problem of the whole file and leaves the
        // number out: "B.P85:3: ..." against "B.P85: ...".
        list_.push_back(file_ + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what);
    }
    const std::vector<std::string>& list() const { return list_; }

private:
    std::string file_;
    std::vector<std::string> list_;
};

// Nothing the marker at `from` writes may land on layout text from `clear` to `end`.
void mustBeBlank(const std::string& line, int clear, int end, int lineNo, const std::string& what,
                 Problems& p) {
    // `end` is not included. Columns past the end of the line count as blank, and dots may be
    // overwritten because they are only leaders.
    for (int c = clear; c < end && c < static_cast<int>(line.size()); ++c) {
        if (line[c] != ' ' && line[c] != '.') {
            p.add(lineNo, what + " overwrites \"" + line.substr(c, 1) + "\" at column " + std::to_string(c));
            // One report for each overlap is enough; the rest of the same word would only repeat
            // it.
            return;
        }
    }
}

// What one layout uses, gathered while its lines are checked.
struct Usage {
    // Fields printed by "#" or by a keyword go into `printed`, fields named by "+" into
    // `referenced`, and only known keywords into `keywords`. Whether something is absent can be
    // judged only after the last line, so one Usage serves the whole layout.
    std::set<int> printed;
    std::set<int> referenced;
    std::set<std::string> keywords;
};

// Walks the line from left to right and, at each marker, jumps past what the marker prints, so the
// columns it covers are not read as markers again. After a faulty marker the walk usually goes on,
// so later faults on the line are found too.
void checkLine(const std::string& line, int lineNo, int kind, Usage& use, Problems& p) {
    const FormInfo& form = Forms[kind];
    const int fieldCount = static_cast<int>(form.fields.size());
    if (line.size() > static_cast<size_t>(Columns))
        p.add(lineNo, "line is " + std::to_string(line.size()) + " characters, longer than 80");
    for (unsigned char ch : line)
        if (ch < 32 || ch > 126) {
            p.add(lineNo, "holds a character that is not printable ASCII");
            // One report for each line, however many such characters it holds.
            break;
        }
    // An "@" anywhere makes the line a page break. Its other markers are neither checked nor
    // counted, so a field placed there is still reported as never printed.
    const size_t at = line.find('@');
    if (at != std::string::npos && line != "@")
        p.add(lineNo, "text beside the new-page marker is never printed");
    if (at != std::string::npos) return;

    // Markers beyond column 80 are not looked at; a line that long has been reported above.
    const int size = static_cast<int>(std::min(line.size(), static_cast<size_t>(Columns)));
    for (int c = 0; c < size;) {
        const char ch = line[c];
        if (ch == '#') {
            const int f = readIndex(line, c + 1, 3);
            if (f < 0) {
                p.add(lineNo, "\"#\" at column " + std::to_string(c) + " is not followed by a field index in 3 columns");
                // Steps over the "#" alone, since what follows it may be a marker in its own
                // right.
                ++c;
                continue;
            }
            if (f >= fieldCount) {
                p.add(lineNo, "field " + std::to_string(f) + " is not a field of " + form.code + " (it has " +
                                  std::to_string(fieldCount) + ")");
                c += 4;
                continue;
            }
            use.printed.insert(f);
            const auto [shortest, longest] = fieldTextLength(form.fields[f]);
            // A text may end exactly at the edge: an amount at column 68 fits, as 68 + 12 = 80,
            // and one at column 69 does not.
            if (c + longest > Columns)
                p.add(lineNo, "field " + std::to_string(f) + " needs " + std::to_string(longest) +
                                  " columns from column " + std::to_string(c) + ", past column 80");
            // Begins after the four columns of the marker, which the value replaces.
            mustBeBlank(line, c + 4, c + longest, lineNo, "field " + std::to_string(f), p);
            // A one-letter code is shorter than its marker, so at least the marker's four columns
            // are skipped; otherwise the digits of the index would be walked through again.
            c += std::max(shortest, 4);
            continue;
        }
        if (ch == '+') {
            // "#" allows leading blanks in its index but "+" does not, so field 0 is "#  0" in one
            // and "+00" in the other. This case gets its own message because the general one would
            // not explain the cure.
            if (c + 1 < size && line[c + 1] == ' ') {
                p.add(lineNo, "\"+\" at column " + std::to_string(c) +
                                  ": write the field index with a leading zero, a blank breaks the dot leader");
                ++c;
                continue;
            }
            // Three digits hold a field index from 100 on; otherwise two columns hold it.
            const bool wide = readIndex(line, c + 1, 3) >= 0 && line[c + 1] != ' ';
            // In "+103 " all three columns are digits, so the marker is 4 wide. In "+11..." the
            // third column is a dot, so it is 3 wide. A digit right behind a two-digit index is
            // therefore read as part of it: "+004" names field 4.
            const int marker = wide ? 4 : 3;
            const int f = readIndex(line, c + 1, marker - 1);
            if (f < 0) {
                p.add(lineNo, "\"+\" at column " + std::to_string(c) + " is not followed by a field index in 2 columns");
                ++c;
                continue;
            }
            if (f >= fieldCount) {
                p.add(lineNo, "field " + std::to_string(f) + " is not a field of " + form.code);
                c += marker;
                continue;
            }
            // Recorded before the two checks below, so a reference with a fault is not reported a
            // second time as missing.
            use.referenced.insert(f);
            const FieldInfo& info = form.fields[f];
            if (info.support == 0)
                p.add(lineNo, "\"+\" names field " + std::to_string(f) + ", a line that cannot be supported");
            if (info.ref.empty())
                p.add(lineNo, "\"+\" names field " + std::to_string(f) + ", which has no line reference");
            // "(See Statement SSS-CC-" + line reference + ")"
            const int length = 22 + static_cast<int>(info.ref.size()) + 1;
            // With the reference "1" the length is 22 + 1 + 1 = 24, so such a marker can stand no
            // further right than column 56.
            if (c + length > Columns)
                p.add(lineNo, "the reference of field " + std::to_string(f) + " needs " + std::to_string(length) +
                                  " columns from column " + std::to_string(c) + ", past column 80");
            mustBeBlank(line, c + marker, c + length, lineNo, "the reference of field " + std::to_string(f), p);
            // Without a supporting copy every character up to the next blank becomes a dot.
            int next = c + marker;
            while (next < size && line[next] != ' ') {
                if (line[next] != '.') {
                    p.add(lineNo, "the dot leader of field " + std::to_string(f) + " turns \"" +
                                      line.substr(next, 1) + "\" at column " + std::to_string(next) + " into a dot");
                    break;
                }
                ++next;
            }
            while (next < size && line[next] != ' ') ++next;
            // Goes on after the dot leader or the reference text, whichever reaches further,
            // because either one may be printed there.
            c = std::max(next, c + length);
            continue;
        }
        if (ch == '!') {
            int end = c + 1;
            while (end < size && line[end] != ' ') ++end;
            // The name ends at a blank or at the end of a shorter line, so "!SSN" may close a
            // line. Only a name that runs up to column 80 is refused, and nothing is left to check
            // after it.
            if (end >= Columns) {
                p.add(lineNo, "keyword at column " + std::to_string(c) + " does not end before column 80");
                break;
            }
            const std::string key = line.substr(c + 1, end - c - 1);
            const int length = keywordTextLength(key);
            if (length < 0) {
                p.add(lineNo, "unknown keyword \"" + key + "\"");
                c = end;
                continue;
            }
            use.keywords.insert(key);
            // The names and the city are joined from trimmed parts and rarely reach their
            // longest; what passes column 80 is dropped, so only fixed texts must fit.
            const bool joinedText = key == "NAME" || key == "CITY" || key == "C1" || key == "LIST";
            if (c + length > Columns && !joinedText)
                p.add(lineNo, "keyword " + key + " needs " + std::to_string(length) + " columns from column " +
                                  std::to_string(c) + ", past column 80");
            // Begins at the blank after the name, since the name's own columns are replaced. The
            // cap at column 80 is for the joined texts, whose excess is dropped.
            mustBeBlank(line, end, std::min(c + length, Columns), lineNo, "keyword " + key, p);
            // The box must lie outside the columns the keyword writes and inside the line, and
            // must be blank. On "Filing status  1 Single !Z0" column 21 holds the "l" of "Single",
            // so the tick would land on the caption.
            for (int tick : tickColumns(key)) {
                if (tick >= c && tick < c + length)
                    p.add(lineNo, "keyword " + key + " blanks its own \"x\" at column " + std::to_string(tick));
                else if (tick >= size || line[tick] != ' ')
                    p.add(lineNo, "keyword " + key + " puts its \"x\" at column " + std::to_string(tick) +
                                      ", which holds no blank box");
            }
            // Counts these fields as printed, so they need no "#" marker of their own.
            for (int f : keywordFields(key, kind)) use.printed.insert(f);
            c += length;
            continue;
        }
        ++c;
    }
}

bool isOwnerField(int kind) {
    const std::vector<FieldInfo>& f = Forms[kind].fields;
    // An owner code is a one-character field 0 whose line reference is "EE". The empty test comes
    // first because a form that did not load has no field 0.
    return !f.empty() && f[0].type == 'B' && f[0].ref == "EE";
}

// Rules on where a keyword makes sense.
void checkKeywordPlaces(int kind, const Usage& use, Problems& p) {
    // The set does not keep where a keyword stood, so these problems carry no line number and
    // appear once for each keyword.
    for (const std::string& key : use.keywords) {
        // These five make sense only on a form that supports a line of another form.
        const bool statement = key == "STMT" || key == "ITEM" || key == "SUPP" || key == "L" || key == "S0";
        if ((key == "C1" || key == "C2") && !isOwnerField(kind))
            p.add(0, "keyword " + key + " needs an owner code in field 0, which this form lacks");
        if ((key == "C3" || key == "C4") && kind != KindC) p.add(0, "keyword " + key + " reads Schedule C fields");
        if (key[0] == 'R' && key.size() == 2 && kind != KindR) p.add(0, "keyword " + key + " reads Schedule R fields");
        if (key == "LIST" && kind != KindLIST) p.add(0, "keyword LIST prints the itemized list's fields");
        if (key == "WSE5" && kind != KindWS5) p.add(0, "keyword WSE5 belongs to the vehicle expense worksheet");
        if (key == "C0" && FormCatalogue[kind].maxCopies < 2) p.add(0, "keyword C0 on a form with one copy");
        if (statement && !SupportingKinds.count(kind))
            p.add(0, "keyword " + key + " on a form that never supports a line");
    }
}

// Reads a layout as the engine does (line feeds end lines, nothing may follow the last one) and
// checks it whole; `content` is the file's bytes.
std::vector<std::string> checkLayout(int kind, const std::string& content) {
    // The order matters: first the bytes of the file, then line by line while Usage fills, and
    // last the rules on what the whole layout must hold.
    Problems p(Forms[kind].code + ".P85");
    if (content.empty()) {
        p.add(0, "the layout is empty");
        // Returns here because content.back() below needs at least one character.
        return p.list();
    }
    if (content.back() != '\n') p.add(0, "the last line does not end with a line feed and is never printed");
    if (content.find('\r') != std::string::npos) p.add(0, "holds carriage returns; lines end with a line feed alone");
    if (content.find('\x1a') != std::string::npos) p.add(0, "holds a Ctrl-Z, which ends the layout early");

    std::vector<std::string> lines;
    std::string current;
    // Text after the last line feed stays in `current` and is dropped, just as it is never
    // printed; the missing line feed has been reported.
    for (char ch : content) {
        if (ch == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }

    Usage use;
    int pageLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        checkLine(lines[i], lineNo, kind, use, p);
        // The count starts again only at a line that is a lone "@", and that line takes no room on
        // the page itself.
        if (lines[i] == "@") {
            pageLines = 0;
            continue;
        }
        pageLines += 1 + (lines[i].find("!LIST ") != std::string::npos ? ListLines : 0);
        if (pageLines == PageLines + 1) p.add(lineNo, "the page runs past 66 lines without a new-page line");
    }
    // The empty test protects back(): a file without any line feed has content but no lines.
    if (lines.empty() || lines.back() != "@")
        p.add(static_cast<int>(lines.size()), "the layout does not end its page with a new-page line");

    checkKeywordPlaces(kind, use, p);
    const int fieldCount = static_cast<int>(Forms[kind].fields.size());
    // Looks from the form's side: each field must have been printed somewhere, and each line that
    // can be supported must have its reference. This catches a field added to a screen file but
    // forgotten in the layout.
    for (int f = 0; f < fieldCount; ++f) {
        if (!use.printed.count(f) && !workingLine(kind, f))
            p.add(0, "field " + std::to_string(f) + " (line " + Forms[kind].fields[f].ref + ") is never printed");
        if (Forms[kind].fields[f].support > 0 && !use.referenced.count(f))
            p.add(0, "field " + std::to_string(f) + " (line " + Forms[kind].fields[f].ref +
                         ") can be supported but has no \"+\" reference");
    }
    const bool id = use.keywords.count("NAME") || use.keywords.count("C1");
    const bool number = use.keywords.count("SSN") || use.keywords.count("C2");
    if (!id || !number) p.add(0, "the heading lacks the names (NAME or C1) or the number (SSN or C2)");
    // Rests on the order of the kind numbers: everything from KindWS1 up is taken for a supporting
    // form. A new kind numbered in that range needs STMT or WSE5 unless it is exempted here, as
    // Kind6251 is.
    const bool worksheet = kind == KindLIST || kind >= KindWS1;
    if (worksheet && kind != Kind6251 && !use.keywords.count("STMT") && !use.keywords.count("WSE5"))
        p.add(0, "a supporting form's heading lacks its statement number (STMT)");
    if (kind == KindLIST && !use.keywords.count("LIST")) p.add(0, "the itemized list never prints its items (LIST)");
    return p.list();
}

std::string joined(const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& s : list) all += s + "\n";
    return all;
}

bool mentions(const std::vector<std::string>& list, const std::string& part) {
    // Looks for a part of a message, so a test need not repeat file name, line number and the full
    // wording.
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

// A file that cannot be opened gives an empty string and sets `found` to false, which tells it
// from an empty file. Binary mode keeps carriage returns and Ctrl-Z, which checkLayout and the
// printout test have to see.
std::string readFile(const std::filesystem::path& path, bool* found) {
    std::ifstream in(path, std::ios::binary);
    *found = static_cast<bool>(in);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class LayoutFilesTest : public ::testing::Test {
protected:
    // Once for the suite is enough, as its tests only read the loaded forms.
    static void SetUpTestSuite() { loadForms(); }
};

// ---- The checker finds the faults it is meant to find ----

struct BadLayout {
    // `what` names the case when it fails, and `message` is the part of a problem text that must
    // turn up.
    const char* what;
    int kind;
    std::string content;
    const char* message;
};

// Two cases on field 0 of form B share the "+" at column 12. With 25 dots from column 15 the "#"
// stands at column 40 inside the leader and would become a dot. With four dots and a blank it
// stands at column 20, inside the 24 columns (12 to 35) of the reference.
const BadLayout BadLayouts[] = {
    {"index past the form", KindW, "  #999\n@\n", "field 999 is not a field of W"},
    {"index not a number", KindW, "  # x1\n@\n", "not followed by a field index in 3 columns"},
    {"reference on an unsupported line", KindW, "  +11..........\n@\n", "a line that cannot be supported"},
    {"reference with a blank before its digit", KindB, "  + 0.......... #  0\n@\n", "leading zero"},
    {"dot leader running into an amount", KindB, "1  Interest +00.........................#  0\n@\n",
     "the dot leader of field 0 turns \"#\" at column 40 into a dot"},
    {"reference running over an amount", KindB, "1  Interest +00.... #  0\n@\n", "the reference of field 0 overwrites \"#\""},
    {"amount past column 80", KindW, std::string(74, ' ') + "# 11\n@\n", "past column 80"},
    {"text written over by a field", Kind1040, "#  6 Address\n@\n", "field 6 overwrites \"A\""},
    {"unknown keyword", KindW, "!NAMES \n@\n", "unknown keyword \"NAMES\""},
    {"keyword text over a caption", KindW, "!SSN Social security number\n@\n", "keyword SSN overwrites \"S\""},
    {"tick with no box", Kind1040, "Filing status  1 Single !Z0\n@\n", "holds no blank box"},
    {"new page marker with text", KindW, "@ page two\n", "text beside the new-page marker"},
    {"line too long", KindW, std::string(81, '-') + "\n@\n", "longer than 80"},
    {"no line feed at the end", KindW, "@\n-----", "does not end with a line feed"},
    {"no new page at the end", KindW, "-----\n", "does not end its page"},
    {"page too long", KindW, std::string(67 * 2, '\n') + "@\n", "runs past 66 lines"},
    {"supported line without a reference", KindB, "#  0\n@\n", "field 0 (line 1) can be supported but has no"},
    {"field never printed", KindW, "!NAME \n@\n", "field 11 (line ) is never printed"},
    {"statement keyword on Form 1040", Kind1040, "!STMT \n@\n", "on a form that never supports a line"},
    {"owner keyword on a form without owners", KindA, "!C1 \n@\n", "needs an owner code in field 0"},
    {"worksheet without a statement heading", KindWS6, "!NAME  !SSN \n@\n", "lacks its statement number"},
    {"heading without names", KindWS6, "!STMT \n@\n", "lacks the names"},
};

TEST_F(LayoutFilesTest, CheckerReportsEachFault) {
    for (const BadLayout& bad : BadLayouts) {
        const std::vector<std::string> found = checkLayout(bad.kind, bad.content);
        // These layouts are far too small to pass as a whole, so the expected message need only be
        // among those found. Changing the wording of a problem means changing it in the table too.
        EXPECT_TRUE(mentions(found, bad.message)) << bad.what << ": expected \"" << bad.message << "\" in\n"
                                                  << joined(found);
    }
}

TEST_F(LayoutFilesTest, CheckerAcceptsMarkersThatFit) {
    // A reference with room before its amount, a yes/no answer, a heading: nothing to report
    // but the fields this small layout leaves out.
    const std::string layout =
        "!NAME                                                       !SSN\n"
        "1  Interest +00.............................. #  0\n"
        "10a Foreign account? [# 10\n"
        "@\n";
    const std::vector<std::string> found = checkLayout(KindB, layout);
    // The layout leaves most of form B out, so the two kinds of message about absent fields are
    // expected. Any other message means the checker objects to a marker that fits.
    for (const std::string& s : found)
        EXPECT_TRUE(s.find("is never printed") != std::string::npos ||
                    s.find("has no \"+\" reference") != std::string::npos)
            << s;
}

// ---- The delivered layouts ----

TEST_F(LayoutFilesTest, EveryFormHasItsLayout) {
    // Missing files are looked for here alone, because the check of the contents passes over them.
    for (int k = 0; k < FormKinds; ++k) {
        const std::filesystem::path path = std::filesystem::path(Q85_DATA_DIR) / (Forms[k].code + ".P85");
        EXPECT_TRUE(std::filesystem::exists(path)) << path.filename() << " is missing";
    }
}

TEST_F(LayoutFilesTest, ScreenFilesGiveEveryFormItsFields) {
    // Compares the number of fields read from the screen files with the number the catalogue
    // binds. The index checks on the layouts depend on these lists being complete.
    for (int k = 0; k < FormKinds; ++k)
        EXPECT_EQ(static_cast<int>(Forms[k].fields.size()), FormCatalogue[k].boundFields) << Forms[k].code;
}

TEST_F(LayoutFilesTest, DeliveredLayoutsPassEveryCheck) {
    // Gathers the problems of all layouts into one failure message.
    std::vector<std::string> all;
    for (int k = 0; k < FormKinds; ++k) {
        bool found = false;
        const std::string content =
            readFile(std::filesystem::path(Q85_DATA_DIR) / (Forms[k].code + ".P85"), &found);
        if (!found) continue;  // reported by EveryFormHasItsLayout
        for (const std::string& s : checkLayout(k, content)) all.push_back(s);
    }
    EXPECT_TRUE(all.empty()) << joined(all);
}

TEST_F(LayoutFilesTest, NoLayoutForAnUnknownForm) {
    std::set<std::string> known;
    // The reverse of EveryFormHasItsLayout: a layout left behind by a renamed or dropped form
    // would otherwise go unnoticed.
    for (const FormInfo& f : Forms) known.insert(f.code + ".P85");
    for (const auto& entry : std::filesystem::directory_iterator(Q85_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".P85") {
            EXPECT_TRUE(known.count(name)) << name << " belongs to no form";
        }
    }
}

// ---- Every layout printed through the engine, on a return holding a copy of every kind ----

class DeliveredLayoutsPrint : public DeliveredReturnTest {
protected:
    DeliveredLayoutsPrint() : DeliveredReturnTest("layouts", ReturnStart::WithDefaults) {}
    // Built from the folder of the base class, which is constructed first; the printout is read
    // back from PRN.TXT in it.
    PrinterFile printer{folder};

    void SetUp() override {
        // Must come before mapDriveC: on its first run it maps drive C to the data folder and then
        // resets the drives, which would undo the test's own mapping.
        loadForms();
        folder.mapDriveC();
        DeliveredReturnTest::SetUp();
    }

    // Every field of the resident copy of `kind` gets a value of its type: amounts that need
    // commas, texts that fill the width, "Y" answers, owner and method codes "1".
    static void fillCopy(int kind, int instance) {
        // Makes the copy resident first, because valueOf leads to the values of the resident copy.
        open(instance);
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            Value* v = valueOf(f);
            // A field without a stored value has nothing to fill.
            if (!v) continue;
            switch (f.type) {
            case 'A': {
                // With `width` X's at the end the string is never shorter than the field, so the
                // copy below stays inside it. Field 12 with width 8 gets "TEXT 12X". The text
                // holds no marker character, which the search for leftover markers relies on.
                const std::string t = "TEXT " + std::to_string(n) + std::string(f.width, 'X');
                std::memcpy(v->text, t.data(), f.width);
                v->text[f.width] = 0;
                break;
            }
            case 'Y': v->text[0] = 'Y'; v->text[1] = 0; break;
            case 'B': v->text[0] = '1'; v->text[1] = 0; break;
            // Gives 1 to 12 and never zero: field 11 gets 12, and field 12 starts again at 1.
            case 'I': v->integer = static_cast<int16_t>(n % 12 + 1); break;
            // Even fields are positive and odd ones negative. Field 0 gets 123456.78 and field 1
            // gets -123457.78, two figures the printout test looks for. A float of this size has
            // steps of 1/128, fine enough to keep the cents.
            default: v->number = (n % 2 ? -1.0f : 1.0f) * (123456.78f + n); break;
            }
        }
    }

    // A copy of every kind, each hung on the first line of an existing copy that it can support.
    static void buildEveryKind() {
        fillCopy(Kind1040, 0);
        std::set<int> present = {Kind1040};
        // A kind can be attached only once a kind it supports is present, and that one may have a
        // higher number. The rounds repeat until all are in; the limit on rounds ends the search
        // if some kind finds no place.
        for (int round = 0; round < FormKinds && present.size() < FormKinds; ++round) {
            for (int k = 1; k < FormKinds; ++k) {
                if (present.count(k)) continue;
                // Ends as soon as the kind is attached, so each kind gets one copy.
                for (int p = 0; p <= openReturn().table.lastInstance && !present.count(k); ++p) {
                    const int pk = openReturn().table.rec[p].kind;
                    for (int n = 0; n < static_cast<int>(Forms[pk].fields.size()); ++n) {
                        if (Forms[pk].fields[n].support != k) continue;
                        // The parent is made resident before the copy is added to it; fillCopy
                        // then opens the new copy.
                        open(p);
                        const int i = addInstance(k, p, n);
                        // Number 0 is the Form 1040, so a new copy must have a number above it.
                        ASSERT_GT(i, 0);
                        fillCopy(k, i);
                        present.insert(k);
                        break;
                    }
                }
            }
        }
        ASSERT_EQ(present.size(), static_cast<size_t>(FormKinds)) << "some kind supports no line";
    }

    std::string printEveryCopy() {
        int16_t order[MaxInstances + 1] = {};
        const int below = listDescendants(order, 0);
        // The Form 1040 goes first, with its descendants in places 1 to `below`, so the loop
        // includes `below`.
        order[0] = 0;
        EXPECT_EQ(openPrinterDevice(), 1);
        for (int i = 0; i <= below; ++i) printCopy(openReturn(), order[i]);
        // The device is closed before PRN.TXT is read, so that the whole printout is in the file.
        closePrinterDevice();
        bool found = false;
        return readFile(folder / "PRN.TXT", &found);
    }
};

TEST_F(DeliveredLayoutsPrint, EveryLayoutPrintsWholeWithEveryMarkerFilled) {
    buildEveryKind();
    open(0);
    recalcEveryInstance(openReturn());  // as a print run finds a loaded return: every copy's figures computed
    const std::string out = printEveryCopy();

    // Each layout ends its pages with a form feed, so each printed copy adds its pages.
    int pages = 0;
    // Counts the "@" lines in the layout of each copy, so a two-page form adds two for every copy
    // of it.
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        bool found = false;
        const std::string layout = readFile(
            std::filesystem::path(Q85_DATA_DIR) / (Forms[openReturn().table.rec[i].kind].code + ".P85"), &found);
        for (size_t at = layout.find("@\n"); at != std::string::npos; at = layout.find("@\n", at + 1)) ++pages;
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), pages);

    // Every line is 80 columns and a line end (the itemized list ends with an empty line); no
    // marker is left in the text.
    std::vector<std::string> problems;
    // The printout without form feeds and with plain line ends, for the searches further down.
    std::string text;
    size_t at = 0;
    int lineNo = 0;
    while (at < out.size()) {
        // A form feed stands between lines and would otherwise count as a column of the next one.
        if (out[at] == '\f') {
            ++at;
            continue;
        }
        const size_t end = out.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "output ends without a line end";
        const std::string line = out.substr(at, end - at);
        ++lineNo;
        if (!line.empty() && line.size() != 80) problems.push_back("line " + std::to_string(lineNo) + " is not 80 columns: " + line);
        if (line.find_first_of("#+!@") != std::string::npos)
            problems.push_back("line " + std::to_string(lineNo) + " keeps a marker: " + line);
        text += line + "\n";
        at = end + 2;
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);

    // Every statement printed is referred to under its number, and every reference leads to a
    // statement that is printed.
    std::set<std::string> references, statements;
    // The case of the letters keeps the two patterns apart: "(See Statement 4)" is a reference and
    // "STATEMENT 4" a heading.
    const std::regex reference(R"(\(See Statement (\d+)\))");
    const std::regex heading(R"(STATEMENT (\d+))");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), reference); m != std::sregex_iterator(); ++m)
        references.insert((*m)[1]);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), heading); m != std::sregex_iterator(); ++m)
        statements.insert((*m)[1]);
    // Each copy but the 1040's is a statement, numbered when the line it supports prints an
    // amount (the Forms 2106, R, SE and W of this return give none); the numbers have no gap.
    EXPECT_GE(statements.size(), static_cast<size_t>(FormKinds - 5));
    // The set holds distinct numbers, so finding each from 1 to its size proves that none is
    // skipped.
    for (size_t n = 1; n <= statements.size(); ++n) EXPECT_TRUE(statements.count(std::to_string(n))) << n;
    for (const std::string& s : statements) EXPECT_TRUE(references.count(s)) << "STATEMENT " << s << " has no reference";
    for (const std::string& r : references) EXPECT_TRUE(statements.count(r)) << "no STATEMENT " << r << " is printed";

    EXPECT_NE(text.find("Detail of FORM 1040, LINE 7a"), std::string::npos) << "the W-2 worksheet on line 7";
    EXPECT_NE(text.find("(See Statement 1)"), std::string::npos);
    // The blank after the figure is the column where a negative amount has its closing
    // parenthesis, as in the next check.
    EXPECT_NE(text.find("123,456.78 "), std::string::npos);
    EXPECT_NE(text.find("(123,457.78)"), std::string::npos);
    EXPECT_NE(text.find(std::string(75, '*')), std::string::npos) << "the itemized list's closing row";

    // Runs even after failed EXPECT checks, so the printout of a failing run can be looked at.
    if (const char* keep = std::getenv("Q85_KEEP_PRINTOUT")) std::ofstream(keep, std::ios::binary) << out;
}

TEST_F(DeliveredLayoutsPrint, BlankReturnPrintsEveryLayoutWithDotLeaders) {
    buildEveryKind();
    // The copies stay in the table and only their fields are cleared, so each layout is still
    // printed, now by way of its dot leaders. Each copy must be opened first, because resetFields
    // is given the fields of the current one.
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        open(i);
        resetFields(CurrentFields, CurrentIndex, 0);
    }
    const std::string out = printEveryCopy();
    EXPECT_EQ(out.find("(See Statement"), std::string::npos) << "blanking cleared every supporting link";
    EXPECT_EQ(out.find_first_of("#+!@"), std::string::npos);
    // The two searches above would also succeed on an empty printout; this one shows that
    // something was printed.
    EXPECT_NE(out.find("Itemized Deductions"), std::string::npos);
}

}  // namespace
