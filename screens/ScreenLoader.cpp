// Reads the screen-definition files into the screen tables, carves the label-text pools from
// the text arena and keeps the LineRefPool; the tables themselves belong to the catalogue.
//
// Limits. A file is read up to the first line that would not fit, and what fit is kept: the
// reading stops at a field or label record beyond its table's capacity, at a label text that
// would pass the end of its owner's pool, and at a page number outside 0..15. A line longer than
// 79 characters keeps its first 79. A line reference that no longer fits the LineRefPool is not
// stored (the field has none). A file name longer than the name buffer is not opened.
//
// The lines are read before any table changes: a file whose read fails part way is a file
// that could not be read, and the tables keep what they held.
#include "screens/ScreenLoader.h"

#include <cerrno>
#include <cstring>

#include "screens/Binding.h"
#include "screens/Drawing.h"
#include "screens/FormLayout.h"
#include "screens/KeyBar.h"
#include "screens/LineReader.h"
#include "screens/Messages.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"

char* MenuTextPool = nullptr;
char LineRefPool[LineRefPoolSize];
int LineRefFill = 0;

namespace {

// Set from start-up until every form's file has been read at its first need.
bool FormScreensDue = false;

Status LastFailure;
Status FormStatus[FormKinds];

// The file's name without its drive and folder: what a message names.
std::string baseName(const char* path) {
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == ':') base = p + 1;
    return base;
}

int loadFailed(FileStep step, const char* path) {
    LastFailure = hostFailed(FileRole::ScreenFile, step, baseName(path));
    return 0;
}

// The free memory the pools are carved from; fixed storage, carved once.
char TextArena[MaxTextArenaSize];
size_t TextArenaSize = DefaultTextArenaSize;

// The order in which the forms after Form 1040 receive their pools.
constexpr int PoolOrder[FormKinds - 1] = {13, 14, 15, 5,  6,  4,  2,  7,  12, 8,  17, 18, 3, 26,
                                          1,  24, 10, 9,  28, 19, 20, 21, 22, 23, 16, 11, 25, 27};

// The lines of one file as read. Every line the reading keeps fills a field or label slot,
// so no file needs more lines than the menu tables hold, plus the one that stops the reading.
// They lie one after the other, so that a file touches about its own size of the store; each
// keeps zeros after its text up to the columns a record reads whatever its length.
constexpr int MaxScreenLines = MenuFieldCapacity + MenuLabelCapacity + 1;
constexpr size_t RecordColumns = 12;  // a short record reads as zeros up to column 11
char FileText[MaxScreenLines * (MaxTextLine + 1)];
const char* FileLines[MaxScreenLines];

// Reads up to `most` lines into FileText; the number read.
int readFileLines(LineReader& reader, int most) {
    char line[MaxTextLine + 1];
    size_t fill = 0;
    int count = 0;
    while (count < most && readTextLine(reader, line, MaxTextLine + 1)) {
        const size_t length = std::strlen(line) + 1;
        const size_t kept = length > RecordColumns ? length : RecordColumns;  // zeros follow in `line`
        std::memcpy(FileText + fill, line, kept);
        FileLines[count++] = FileText + fill;
        fill += kept;
    }
    return count;
}

// A two-character number column.
// The number in the two columns from `col`, as leadingInteger reads it; one or two digits, the
// first perhaps a blank, are read here at once, being nearly every number of a screen file.
int numberAt(const char* line, int col) {
    const char a = line[col];
    const char b = a ? line[col + 1] : 0;
    const bool bDigit = b >= '0' && b <= '9';
    if (a >= '0' && a <= '9') return bDigit ? (a - '0') * 10 + (b - '0') : a - '0';
    if (a == ' ' && bDigit) return b - '0';
    return leadingInteger(line + col, 2);
}

// Copies text and its terminator into the LineRefPool; nullptr when it no longer fits.
const char* storeLineRef(const char* text) {
    size_t need = std::strlen(text) + 1;
    if (need > static_cast<size_t>(LineRefPoolSize - LineRefFill)) return nullptr;
    char* at = LineRefPool + LineRefFill;
    std::memcpy(at, text, need);
    LineRefFill += static_cast<int>(need);
    return at;
}

// The variable at its type's blank: amounts and other quantities 0 (the commonest first), a
// count 0, a text blanks to its width, a yes/no box "_" and a code " ".
inline void blankValue(Value& v, char type, int width) {
    if (type == '$') {
        v.number = 0.0f;
        return;
    }
    switch (type) {
        case 'A':
            std::memset(v.text, ' ', static_cast<size_t>(width));
            v.text[width] = 0;
            break;
        case 'Y':
            v.text[0] = '_';
            v.text[1] = 0;
            break;
        case 'B':
            v.text[0] = ' ';
            v.text[1] = 0;
            break;
        case 'I':
            v.integer = 0;
            break;
        default:
            v.number = 0.0f;
            break;
    }
}

}  // namespace

int buildPath(char* destination, size_t capacity, const char* directory, const char* name,
              const char* extension) {
    char work[256];
    size_t n = 0;
    bool fits = true;
    auto append = [&](const char* text) {
        for (const char* p = text; p && *p; ++p) {
            if (*p == ' ') continue;
            if (n + 1 >= sizeof work) {
                fits = false;
                return;
            }
            work[n++] = *p;
        }
    };
    append(directory);
    if (n > 3) append("\\");
    append(name);
    append(extension);
    work[n] = 0;
    if (!fits || capacity == 0 || n + 1 > capacity) {
        if (capacity > 0) destination[0] = 0;
        return 0;
    }
    std::memcpy(destination, work, n + 1);
    return 1;
}

int loadScreens(FieldDef* fields, LabelDef* labels, ScreenIndex* index, const char* fileName,
                int kind) {
    if (!fileName) return 0;
    if (std::strlen(fileName) >= static_cast<size_t>(ScreenNameCapacity)) {
        errno = ENAMETOOLONG;
        return loadFailed(FileStep::Open, fileName);
    }
    FileHandle file = dosOpen(fileName, OpenMode::Read);
    if (file == NoFile) return loadFailed(FileStep::Open, fileName);

    bool menu = kind < 0 || kind >= FormKinds;
    ScreenSet set = screenSetOf(menu ? MenuKind : kind);
    char* pool = menu ? MenuTextPool : FormCatalogue[kind].textPool;
    size_t poolSize = pool ? (menu ? MenuTextPoolSize : FormCatalogue[kind].textPoolSize) : 0;
    size_t fill = 0;
    int page = 0;
    int labelCount = 0;
    int fieldCount = 0;

    const int wanted = set.fieldCapacity + set.labelCapacity + 1;
    const int most = wanted < MaxScreenLines ? wanted : MaxScreenLines;
    LineReader reader;
    openLineReader(reader, file);
    const int lineCount = readFileLines(reader, most);
    const bool readFailed = reader.failed;
    const int readError = errno;
    dosClose(file);
    if (readFailed) {
        errno = readError;
        return loadFailed(FileStep::Read, fileName);
    }

    for (int n = 0; n < lineCount; ++n) {
        const char* line = FileLines[n];
        int linePage = numberAt(line, 0);
        if (linePage < 0 || linePage >= MaxPages) break;
        int length = static_cast<int>(std::strlen(line));
        int position = numberAt(line, 2) * 100 + numberAt(line, 4);
        uint8_t bright = line[6] == '1' ? 1 : 0;
        bool isLabel = line[7] == 'T';
        if (isLabel ? labelCount >= set.labelCapacity : fieldCount >= set.fieldCapacity) break;
        const char* text = length > 8 ? line + 8 : "";
        size_t textSize = std::strlen(text) + 1;
        if (isLabel && textSize > poolSize - fill) break;

        if (linePage != page) {
            page = linePage;
            index->firstField[page] = static_cast<int16_t>(fieldCount);
            index->firstLabel[page] = static_cast<int16_t>(labelCount);
        }
        if (isLabel) {
            index->lastLabel[page] = static_cast<int16_t>(labelCount);
            LabelDef& label = labels[labelCount++];
            label.position = static_cast<int16_t>(position);
            label.bright = bright;
            std::memcpy(pool + fill, text, textSize);
            label.text = pool + fill;
            fill += textSize;
        } else {
            index->lastField[page] = static_cast<int16_t>(fieldCount);
            FieldDef& field = fields[fieldCount++];
            field.position = static_cast<int16_t>(position);
            field.protectFlag = line[8];
            field.bright = bright;
            field.type = line[7];
            field.width = static_cast<int16_t>(numberAt(line, 9));
            field.supportKind = static_cast<int16_t>(length > 11 ? numberAt(line, 11) : 0);
            if (length > 13 && field.lineRef == nullptr) field.lineRef = storeLineRef(line + 13);
        }
    }
    index->lastFieldIndex = static_cast<int16_t>(fieldCount - 1);
    index->lastLabelIndex = static_cast<int16_t>(labelCount - 1);
    index->pageCount = static_cast<int16_t>(page);
    noteFieldTablesChanged();
    return 1;
}

void deferFormScreens() { FormScreensDue = true; }

bool formScreensDue() { return FormScreensDue; }

int readDueFormScreens() {
    if (!FormScreensDue) return 0;
    FormScreensDue = false;
    for (int kind = 0; kind < FormKinds; ++kind) ensureFormScreens(kind);
    bindDueFields();
    return 1;
}

int ensureFormScreens(int kind) {
    if (kind < 0 || kind >= FormKinds) return 0;
    // The files still due are read first and in their order, so that the pools and the line
    // references come out as a start-up that read them all would have left them.
    readDueFormScreens();
    selectForm(kind);
    FormDef& form = FormCatalogue[kind];
    if (form.screensLoaded == 0) {
        char name[ScreenNameCapacity];
        if (buildPath(name, sizeof name, programFilesLocation(), form.code, ".S85")) {
            form.screensLoaded =
                static_cast<uint8_t>(loadScreens(FormFields[kind], FormLabels[kind], &FormIndex[kind], name, kind));
            FormStatus[kind] = form.screensLoaded ? Status{} : LastFailure;
        } else {
            errno = ENAMETOOLONG;
            FormStatus[kind] =
                hostFailed(FileRole::ScreenFile, FileStep::Open, std::string(formFileCode(kind)) + ".S85");
        }
    }
    if (form.textPool) {
        for (int other = 0; other < FormKinds; ++other)
            if (other != kind && FormCatalogue[other].textPool == form.textPool)
                FormCatalogue[other].screensLoaded = 0;
    }
    return form.screensLoaded;
}

const Status& lastScreenFileFailure() { return LastFailure; }

const Status& formScreensStatus(int kind) {
    static const Status none;
    return kind >= 0 && kind < FormKinds ? FormStatus[kind] : none;
}

int selectFormFields(int kind) {
    if (kind < 0 || kind >= FormKinds) return 0;
    // A field table that was read has its types; the label texts may have been given up since.
    if (FormFields[kind][0].type != 0) {
        selectForm(kind);
        return 1;
    }
    return ensureFormScreens(kind);
}

void resetFields(FieldDef* fields, ScreenIndex* index, int page) {
    int first = 0;
    int last = index->lastFieldIndex;
    if (page != 0) {
        if (page < 0 || page >= MaxPages) return;
        first = index->firstField[page];
        last = index->lastField[page];
    }
    ReturnValues& values = boundValues();
    for (int i = first < 0 ? 0 : first; i <= last; ++i) {
        FieldDef& field = fields[i];
        // Read once: a store into the values could otherwise be the field's own bytes.
        const int place = field.place;
        const int variable = field.variable;
        const char type = field.type;
        if (place >= 0) {
            values.overridden[place] = 'N';
            values.supportLink[place] = 0;
        } else {
            field.dialogOverride = 'N';
            field.dialogLink = 0;
        }
        Value* v = variable >= 0 ? &values.variable[variable] : field.dialogValue;
        if (v) blankValue(*v, type, type == 'A' ? fieldTextWidth(field) : 0);
    }
}

void blankFormFields(int kind) {
    if (kind < 0 || kind >= FormKinds) return;
    // A form of a field or two (one whose file was never read) costs no layout; one whose fields
    // lie elsewhere than at their own places is gone through field by field.
    const FormLayout* held = FormIndex[kind].lastFieldIndex < 2 ? nullptr : &formLayout(kind);
    if (!held || !held->atOwnPlaces || held->count <= 0) {
        resetFields(FormFields[kind], &FormIndex[kind], 0);
        return;
    }
    const FormLayout& layout = *held;
    const int count = layout.count;
    ReturnValues& values = boundValues();
    const int base = kind * MaxFormFields;
    std::memset(values.overridden + base, 'N', static_cast<size_t>(count));
    std::memset(values.supportLink + base, 0, static_cast<size_t>(count) * sizeof values.supportLink[0]);
    auto* bytes = reinterpret_cast<unsigned char*>(values.variable);
    const int numbers = layout.numbers, others = layout.others;
    constexpr float Zero = 0.0f;
    for (int i = 0; i < numbers; ++i) std::memcpy(bytes + layout.numberAt[i], &Zero, sizeof Zero);
    for (int i = 0; i < others; ++i) {
        const FieldSlot b = layout.other[i];
        blankValue(values.variable[b.variable], b.type, b.width);
    }
}

int allocateTextPools() {
    const size_t top = TextArenaSize;
    const size_t formPool1040 = FormCatalogue[Kind1040].textPoolSize;
    if (top < MenuTextPoolSize + formPool1040 + StackReserveNeeded) {
        showMessage(MsgNoMemory);
        return 0;
    }
    MenuTextPool = TextArena;
    size_t fill = MenuTextPoolSize;
    FormCatalogue[Kind1040].textPool = TextArena + fill;
    fill += formPool1040;

    // Once memory runs short the fill point stops and every later form shares the pool there.
    // A form moves the fill point on only if what is left still holds the largest pool of the
    // forms after it, so the shared pool always has room for each of its forms.
    bool sharing = false;
    for (int i = 0; i < FormKinds - 1; ++i) {
        FormDef& form = FormCatalogue[PoolOrder[i]];
        form.textPool = TextArena + fill;
        if (sharing) continue;
        size_t largestAfter = 0;
        for (int j = i + 1; j < FormKinds - 1; ++j)
            if (FormCatalogue[PoolOrder[j]].textPoolSize > largestAfter)
                largestAfter = FormCatalogue[PoolOrder[j]].textPoolSize;
        if (fill + StackReserveNeeded <= top && fill + form.textPoolSize + largestAfter <= top)
            fill += form.textPoolSize;
        else
            sharing = true;
    }
    return 1;
}

void setTextArenaSize(size_t size) {
    TextArenaSize = size > MaxTextArenaSize ? MaxTextArenaSize : size;
}

void resetScreens() {
    FormScreensDue = false;
    LastFailure = Status{};
    for (Status& s : FormStatus) s = Status{};
    TextArenaSize = DefaultTextArenaSize;
    std::memset(TextArena, 0, sizeof TextArena);
    MenuTextPool = nullptr;
    std::memset(LineRefPool, 0, sizeof LineRefPool);
    LineRefFill = 0;
    resetKeyBar();
    resetMessages();
    resetDrawing();
    resetVideo();
}
