// One form copy printed through its layout file: the layout lines, their markers ("#" field,
// "+" statement reference, "!" keyword, the at sign for a new page) and the heading keywords.
#include "print/PrintEngine.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "input/KeyMap.h"
#include "model/InstanceTable.h"
#include "print/PrinterDevice.h"
#include "print/Statements.h"
#include "screens/Binding.h"
#include "screens/Drawing.h"
#include "screens/LineReader.h"
#include "screens/MenuPages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"
#include "screens/lines/1040.h"
#include "screens/lines/C.h"
#include "screens/lines/R.h"

namespace {

constexpr char NewPageMarker = '@';
constexpr char Markers[] = {NewPageMarker, '#', '+', '!', 0};
constexpr char FormFeed = '\x0c';
constexpr int FailedKeywordWidth = 8;
constexpr int BodyFirstRow = 2;  // the page body of the screen
constexpr int BodyLastRow = 21;
bool LayoutFailed = false;  // a layout read failed in this run
char MissingLayout[16] = "";  // the first layout of this run that could not be opened
Status FirstLayoutFailure;    // the first layout of this run that could not be opened or read
char FailedLayout[16] = "";   // the first layout of this run whose read failed part way

// The rows of the screen body that the printer box (the labels of the printer page) takes;
// false when no printer page is loaded.
bool printerBoxRows(int* first, int* last) {
    *first = ScreenRows;
    *last = -1;
    if (MenuIndex.pageCount < PrinterPage) return false;
    for (int i = MenuIndex.firstLabel[PrinterPage]; i <= MenuIndex.lastLabel[PrinterPage]; ++i) {
        if (i < 0 || i >= MenuLabelCapacity || !MenuLabels[i].text) continue;
        const int row = MenuLabels[i].position / 100 - 1;
        if (row < BodyFirstRow || row > BodyLastRow) continue;
        if (row < *first) *first = row;
        if (row > *last) *last = row;
    }
    return *last >= *first;
}

// The at sign: a form feed at once and, with the page-pause setting "Y", a wait for a key.
void newPage() {
    sendToPrinter(&FormFeed, 1);
    if (Settings.printOptions[2] != 'Y') return;
    const uint8_t saved = CurrentAttribute;
    // The prompt takes the place of the printer box: the whole box goes first, so no word of
    // it is left between the prompt's, and it comes back once the key is struck.
    int first = 7, last = 9;
    const bool box = printerBoxRows(&first, &last);
    setAttribute(WhiteOnBlack);
    if (box) clearWindow(first, 0, last, ScreenCols - 1);
    clearWindow(7, 18, 9, 52);
    setAttribute(colourAttribute(Settings.messageColour));
    writeText(7, 18, "READY TO GO TO A NEW PAGE.........");
    writeText(9, 18, "STRIKE ANY KEY WHEN READY TO PRINT");
    beep();
    readKey();
    setAttribute(WhiteOnBlack);
    clearWindow(7, 18, 9, 52);
    if (box) {
        clearWindow(first, 0, last, ScreenCols - 1);
        drawLabels(MenuLabels, &MenuIndex, PrinterPage);
    }
    setAttribute(saved);
}

// The field index of a marker: `count` characters from `from`, leading blanks then digits.
bool readIndex(const char* line, int from, int count, int* index) {
    if (from + count > PrintColumns) return false;
    int i = from;
    const int end = from + count;
    while (i < end && line[i] == ' ') ++i;
    if (i == end) return false;
    int value = 0;
    for (; i < end; ++i) {
        if (line[i] < '0' || line[i] > '9') return false;
        value = value * 10 + (line[i] - '0');
    }
    *index = value;
    return true;
}

// The field index of a "+" marker at column c: three digits when three follow it (the lines
// from field 100 on), otherwise two characters, leading blanks then digits.
bool referenceIndex(const char* line, int c, int* index) {
    const auto digit = [&](int i) { return i < PrintColumns && line[i] >= '0' && line[i] <= '9'; };
    if (digit(c + 1) && digit(c + 2) && digit(c + 3)) return readIndex(line, c + 1, 3, index);
    return readIndex(line, c + 1, 2, index);
}

bool fieldInForm(int field) {
    return CurrentFields && CurrentIndex && field >= 0 && field <= CurrentIndex->lastFieldIndex;
}

// Appends at most `most` characters of the text, never past the room of a keyword text.
void append(char* out, const char* text, size_t most) {
    const size_t at = std::strlen(out);
    size_t n = strnlen(text, most);
    if (at + n > PrintTextRoom - 1) n = PrintTextRoom - 1 - at;
    std::memcpy(out + at, text, n);
    out[at + n] = 0;
}

// A 1040 text without its trailing blanks, appended to out.
void appendTrimmed(char* out, const char* text) {
    append(out, text, trimmedLength(text, PrintColumns));
}

// The text of a line of the copy in memory ("" while unbound) and its first character.
template <char T>
const char* textOf(FormLine<T> line) {
    const Value* v = valueOf(FormFields[line.kind][line.field]);
    return v ? v->text : "";
}
template <char T>
char charOf(FormLine<T> line) {
    return textOf(line)[0];
}

// The boxes of lines 6a and 6b: yourself or spouse, 65 or over, blind.
constexpr YesNo YourBoxes[3] = {f1040::ExemptYourself, f1040::YouOver65, f1040::YouBlind};
constexpr YesNo SpouseBoxes[3] = {f1040::ExemptSpouse, f1040::SpouseOver65, f1040::SpouseBlind};

bool allBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}


// Puts an "x" in a column of the line (dropped past the last column).
void tick(char* line, int col) {
    if (col >= 0 && col < PrintColumns) line[col] = 'x';
}

void boxes(char* line, char value, const int* cols) {
    for (int i = 0; i < 3; ++i)
        if (value == '1' + i) tick(line, cols[i]);
}

// The heading and check-box keywords. 1 with the text in out, 0 for an unrecognised keyword or
// a condition that does not hold. A name is compared whole only when its first letter matches.
int headingKeyword(const char* key, char* line, char* out) {
    out[0] = 0;
    if (key[0] == 'N' && std::strcmp(key, "NAME") == 0) {
        appendTrimmed(out, textOf(f1040::FirstName));
        if (!allBlank(textOf(f1040::SpouseFirstName))) {
            append(out, " & ", 3);
            appendTrimmed(out, textOf(f1040::SpouseFirstName));
        }
        append(out, " ", 1);
        append(out, textOf(f1040::LastName), 60);
        trimTrailingSpaces(out);
        return 1;
    }
    if (key[0] == 'C' && std::strcmp(key, "CITY") == 0) {
        appendTrimmed(out, textOf(f1040::City));
        append(out, ", ", 2);
        append(out, textOf(f1040::State), 30);
        append(out, "   ", 3);
        append(out, textOf(f1040::Zip), 30);
        return 1;
    }
    if (key[0] == 'S' && std::strcmp(key, "SSN") == 0) return append(out, textOf(f1040::SocialSecurityNumber), 40), 1;
    if (key[0] == 'S' && std::strcmp(key, "SS2") == 0) return append(out, textOf(f1040::SpouseSocialSecurityNumber), 40), 1;
    if (key[0] == 'Z' && key[1] >= '0' && key[1] <= '6' && key[2] == 0) {
        std::strcpy(out, "   ");
        const int z = key[1] - '0';
        if (z <= 4) {
            if (charOf(f1040::FilingStatus) != '1' + z) return 0;
            tick(line, 21);
            return 1;
        }
        const YesNo* person = z == 5 ? YourBoxes : SpouseBoxes;
        const int cols[3] = {6, 25, 48};
        for (int i = 0; i < 3; ++i)
            if (charOf(person[i]) == 'Y') tick(line, cols[i]);
        return 1;
    }
    if (key[0] == 'C' && key[1] >= '1' && key[1] <= '4' && key[2] == 0) {
        if (key[1] == '1' || key[1] == '2') {
            const char owner = fieldInForm(0) && valueOf(CurrentFields[0]) ? valueOf(CurrentFields[0])->text[0] : 0;
            if (owner != '1' && owner != '2') return 0;
            const Text ssn = owner == '1' ? f1040::SocialSecurityNumber : f1040::SpouseSocialSecurityNumber;
            if (key[1] == '2') return append(out, textOf(ssn), 40), 1;
            appendTrimmed(out, textOf(owner == '1' ? f1040::FirstName : f1040::SpouseFirstName));
            append(out, " ", 1);
            append(out, textOf(f1040::LastName), 60);
            trimTrailingSpaces(out);
            return 1;
        }
        std::strcpy(out, "   ");
        static const int c3[3] = {10, 29, 63};
        static const int c4[3] = {29, 45, 63};
        if (key[1] == '3') boxes(line, charOf(sch_c::InventoryMethod), c3);
        else boxes(line, charOf(sch_c::AccountingMethod), c4);
        return 1;
    }
    if (key[0] == 'R' && key[1] >= '1' && key[1] <= '9' && key[2] == 0) {
        if (charOf(sch_r::Boxes[key[1] - '1']) != 'Y') return 0;
        std::strcpy(out, "[x]");
        return 1;
    }
    return 0;
}

// The "!" marker at column c; returns the column behind what it wrote, or -1 when the "!" is
// printed unchanged (no blank follows it).
int keywordMarker(char* line, int c, int index) {
    int end = c + 1;
    while (end < PrintColumns && line[end] != ' ') ++end;
    if (end >= PrintColumns) return -1;
    char key[PrintColumns + 1];
    const int keyLength = end - c - 1;
    std::memcpy(key, line + c + 1, static_cast<size_t>(keyLength));
    key[keyLength] = 0;

    char text[PrintTextRoom];
    const int known = headingKeyword(key, line, text) || statementKeyword(key, index, text);
    if (!known) {
        std::memset(text, ' ', FailedKeywordWidth);
        text[FailedKeywordWidth] = 0;
    }
    // The text covers the whole marker, "!" included, so no letter of the keyword is left.
    int len = static_cast<int>(std::strlen(text));
    while (len < keyLength + 1) text[len++] = ' ';
    writeOverLine(line, c, text, len);
    return c + len;
}

// The "+" marker at column c for field f.
int referenceMarker(char* line, int c, int f, int index) {
    char text[PrintTextRoom];
    if (statementReference(f, index, text)) {
        const int len = static_cast<int>(std::strlen(text));
        writeOverLine(line, c, text, len);
        return c + len;
    }
    int i = c;
    while (i < PrintColumns && line[i] != ' ') line[i++] = '.';
    if (i < PrintColumns) line[i++] = '.';
    return i;
}

}  // namespace

void writeOverLine(char* line, int col, const char* text, int len) {
    // The part of the text left of column 0 or right of the last column is cut off.
    const int first = col < 0 ? -col : 0;
    const int end = len < PrintColumns - col ? len : PrintColumns - col;
    if (end > first) std::memcpy(line + col + first, text + first, static_cast<size_t>(end - first));
}

void sendPrintLine(const char* columns) {
    char out[PrintColumns + 2];
    std::memcpy(out, columns, PrintColumns);
    out[PrintColumns] = '\r';
    out[PrintColumns + 1] = '\n';
    sendToPrinter(out, sizeof out);
}

void printLine(const char* layoutLine, int index, int marked) {
    char line[PrintColumns + 1];
    std::memset(line, ' ', PrintColumns);
    line[PrintColumns] = 0;
    std::memcpy(line, layoutLine, strnlen(layoutLine, PrintColumns));

    int c = 0;
    while (c < PrintColumns) {
        // Every other character prints as it stands: on to the next marker at once.
        c += static_cast<int>(std::strcspn(line + c, Markers));
        if (c >= PrintColumns) break;
        const char ch = line[c];
        int f = 0;
        int next = -1;
        if (ch == NewPageMarker) {
            newPage();
            return;
        }
        if (ch == '#' && readIndex(line, c + 1, 3, &f) && fieldInForm(f) && valueOf(CurrentFields[f])) {
            char text[PrintTextRoom];
            const int len = formatField(f, text);
            writeOverLine(line, c, "    ", 4);  // the index digits never print
            writeOverLine(line, c, text, len);
            next = c + (len > 4 ? len : 4);
        } else if (ch == '+' && referenceIndex(line, c, &f) && fieldInForm(f)) {
            next = referenceMarker(line, c, f, index);
        } else if (ch == '!') {
            next = keywordMarker(line, c, index);
        }
        c = next > c ? next : c + 1;
    }

    const bool underline = marked && Settings.printOptions[0] == 'N';
    if (!underline) {
        sendPrintLine(line);
        return;
    }
    char out[PrintColumns * 2 + 3];
    std::memcpy(out, line, PrintColumns);
    out[PrintColumns] = '\r';
    std::memset(out + PrintColumns + 1, '_', PrintColumns - 1);
    out[PrintColumns * 2] = '\r';
    out[PrintColumns * 2 + 1] = '\n';
    sendToPrinter(out, PrintColumns * 2 + 2);
}

namespace {

// The layout files of one print run, each read once when its first copy prints: the lines of
// the file, whether it opened, and whether a read failed part way (the lines before it kept).
struct RunLayout {
    unsigned run = 0;  // the printer run the file was read in; 0 never
    bool opened = false;
    bool failed = false;
    Status status;  // why it could not be opened or read to its end
    std::vector<std::array<char, PrintColumns + 1>> lines;
};
RunLayout Layouts[FormKinds];

const RunLayout* layoutOf(int kind) {
    RunLayout& layout = Layouts[kind];
    if (layout.run == printerRun()) return layout.opened ? &layout : nullptr;
    layout.run = printerRun();
    layout.opened = false;
    layout.failed = false;
    layout.status = Status{};
    layout.lines.clear();
    const std::string name = std::string(formFileCode(kind)) + ".P85";
    char path[ScreenNameCapacity];
    if (!buildPath(path, sizeof path, programFilesLocation(), formFileCode(kind), ".P85")) {
        errno = ENAMETOOLONG;
        layout.status = hostFailed(FileRole::Layout, FileStep::Open, name);
        return nullptr;
    }
    const FileHandle file = dosOpen(path, OpenMode::Read);
    if (file == NoFile) {
        layout.status = hostFailed(FileRole::Layout, FileStep::Open, name);
        return nullptr;
    }
    LineReader reader;
    openLineReader(reader, file);
    // Each line is read into its place at the end of the list; the place the end of the file
    // found empty is given back.
    do layout.lines.emplace_back();
    while (readTextLine(reader, layout.lines.back().data(), PrintColumns + 1));
    layout.lines.pop_back();
    layout.failed = reader.failed;
    if (layout.failed) layout.status = hostFailed(FileRole::Layout, FileStep::Read, name);
    layout.opened = true;
    dosClose(file);
    return &layout;
}

}  // namespace

int printCopy(TaxReturn& r, int index) {
    const ReturnInUse use(r);
    if (index < 0 || index > r.table.lastInstance) return 0;
    const int kind = r.table.rec[index].kind;
    if (kind < 0 || kind >= FormKinds) return 0;
    ensureFormScreens(kind);
    makeCurrent(kind, index);

    const RunLayout* layout = layoutOf(kind);
    if (!layout) {
        if (!MissingLayout[0]) std::snprintf(MissingLayout, sizeof MissingLayout, "%s.P85", formFileCode(kind));
        if (FirstLayoutFailure.ok()) FirstLayoutFailure = Layouts[kind].status;
        return 0;
    }

    int marked = 0;
    int key = 0;
    bool whole = true;
    for (const auto& line : layout->lines) {
        printLine(line.data(), index, marked);
        if (Settings.printOptions[1] == 'N') marked = !marked;
        key = pollKey();
        if (key == KeyEsc || printerFailed()) {
            whole = false;
            break;
        }
    }
    if (whole && layout->failed) {
        if (FirstLayoutFailure.ok()) FirstLayoutFailure = layout->status;
        if (!LayoutFailed) std::snprintf(FailedLayout, sizeof FailedLayout, "%s.P85", formFileCode(kind));
        LayoutFailed = true;
    }
    return key;
}

std::vector<int> layoutReferenceFields(int kind) {
    std::vector<int> fields;
    if (kind < 0 || kind >= FormKinds) return fields;
    const RunLayout* layout = layoutOf(kind);
    if (!layout) return fields;
    for (const auto& l : layout->lines) {
        char line[PrintColumns + 1];
        std::memset(line, ' ', PrintColumns);
        line[PrintColumns] = 0;
        std::memcpy(line, l.data(), strnlen(l.data(), PrintColumns));
        // As printLine meets the markers: a new-page line has none, a field's digits are no
        // marker, a keyword runs to the next blank.
        for (int c = 0; c < PrintColumns;) {
            c += static_cast<int>(std::strcspn(line + c, Markers));
            if (c >= PrintColumns || line[c] == NewPageMarker) break;
            int f = 0;
            if (line[c] == '#' && readIndex(line, c + 1, 3, &f)) {
                c += 4;
            } else if (line[c] == '+' && referenceIndex(line, c, &f) && fieldInForm(f)) {
                fields.push_back(f);
                ++c;
            } else if (line[c] == '!') {
                while (c < PrintColumns && line[c] != ' ') ++c;
            } else {
                ++c;
            }
        }
    }
    return fields;
}

bool layoutReadFailed() { return LayoutFailed; }

const char* failedLayout() { return FailedLayout; }

const char* missingLayout() { return MissingLayout[0] ? MissingLayout : nullptr; }

const Status& layoutFailure() { return FirstLayoutFailure; }

void clearLayoutFailure() {
    LayoutFailed = false;
    MissingLayout[0] = 0;
    FirstLayoutFailure = Status{};
    FailedLayout[0] = 0;
}
