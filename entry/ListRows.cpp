// The rows of the list body page: their values, the title column that shows a copy's depth,
// the note of the title page, the key settings of the two lists and drawing them.
#include "entry/ListRows.h"

#include <cctype>
#include <cstring>

#include "input/KeyMap.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Video.h"

namespace {

constexpr int TitleColumn = 13;
constexpr int TitleField = 1;

// The menu fields keep pointers into this storage, so it must outlive drawing and input. Both
// lists share it, and each bind overwrites what the row held.
Value RowValues[ListRowsShown][ListRowFields];
Value NoteValue;

void setText(Value& v, const char* text) {
    v = Value{};
    // Clearing the value first leaves the last byte zero, so a text cut by strncpy still ends
    // properly.
    if (text) std::strncpy(v.text, text, sizeof v.text - 1);
}

int rowField(int row, int i) {
    // Fields run row by row from the page's first: row 2, field 1 is the first field plus 11.
    const int n = MenuIndex.firstField[ListBodyPage] + row * ListRowFields + i;
    return n >= 0 && n < MenuFieldCapacity ? n : -1;
}

void setColumn(FieldDef& f, int column) {
    if (column > 80) column = 80;
    // The column is the last two decimal digits of the position; moving 1213 to column 17 gives
    // 1217.
    f.position = static_cast<int16_t>((f.position / 100) * 100 + column);
}

}  // namespace

void bindListRow(int row, const ListRow& values) {
    if (row < 0 || row >= ListRowsShown) return;
    Value* v = RowValues[row];
    v[0] = Value{};
    v[0].text[0] = values.used ? values.mark : ' ';
    setText(v[1], values.used ? values.title : "");
    setText(v[2], values.used ? values.code : "");
    setText(v[3], values.used ? values.line : "");
    setText(v[4], values.used ? values.name : "");
    for (int i = 0; i < ListRowFields; ++i) {
        const int n = rowField(row, i);
        if (n < 0) return;
        MenuFields[n].dialogValue = &v[i];
    }
    // An unused row is protected so that no mark can be typed where there is no copy.
    MenuFields[rowField(row, 0)].protectFlag = values.used ? 'N' : 'Y';
    const int depth = values.used && values.depth > 0 ? values.depth : 0;
    const int title = rowField(row, TitleField);
    if (title < 0) return;
    // Indented by depth, but never so far that a long title runs into the next column.
    int column = TitleColumn + 2 * (depth > 30 ? 30 : depth);
    const int next = rowField(row, TitleField + 1);
    const int length = static_cast<int>(std::strlen(v[1].text));
    // With the next field at column 50, a 30-character title at depth 6 would start at 25 and
    // overrun, so it moves back to 19, leaving one blank.
    if (next >= 0 && column + length >= MenuFields[next].position % 100)
        column = MenuFields[next].position % 100 - length - 1;
    setColumn(MenuFields[title], column < TitleColumn ? TitleColumn : column);
}

char listMark(int row) {
    if (row < 0 || row >= ListRowsShown) return ' ';
    // The unsigned char cast matters because toupper is undefined for negative values other than
    // EOF.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(RowValues[row][0].text[0])));
}

void bindListNote(int titlePage, const char* text) {
    setText(NoteValue, text);
    const int n = MenuIndex.firstField[titlePage];
    if (n >= 0 && n < MenuFieldCapacity) MenuFields[n].dialogValue = &NoteValue;
}

// Indentation changes the shared MenuFields table and outlasts the list, so the forms list calls
// this before opening a copy or returning.
void restoreListTitleColumns() {
    for (int row = 0; row < ListRowsShown; ++row) {
        const int n = rowField(row, TitleField);
        if (n >= 0) setColumn(MenuFields[n], TitleColumn);
    }
}

void listKeyBar(const int* extraKeys) {
    ScreenKeys keys{.labels = {LabelHelp, LabelEnter, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn}, .exits = {'+', KeyEsc}, .wrap = '+'};
    // Slots 0 and 1 hold '+' and Esc; extra keys beyond KeySlots are dropped, and a null list adds
    // none.
    int slot = 2;
    for (int i = 0; extraKeys && extraKeys[i] && slot < KeySlots; ++i) keys.exits[slot++] = static_cast<int16_t>(extraKeys[i]);
    useScreenKeys(keys);
}

void drawListScreen(int titlePage) {
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, titlePage, 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, ListBodyPage, 1);
}
