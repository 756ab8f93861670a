// Loading a saved return chosen from the listing of the returns location, and the list
// page on which returns are marked (also used to choose returns for printing).
#include "files/LoadReturn.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "input/Question.h"
#include "files/ReturnFile.h"
#include "model/BlankReturn.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "platform/Platform.h"
#include "screens/Messages.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

constexpr int RowsShown = 13;
constexpr int FieldsPerRow = 5;

// The page's menu fields point straight into this array, so typing a mark changes it here first;
// bindRows overwrites it for each page shown.
Value RowValues[RowsShown][FieldsPerRow];
Value Continued;

// A message of the last load, shown again once the list page is drawn (drawing the key bar
// clears the message line).
std::string PendingMessage;

void setText(Value& v, const char* text) {
    v = Value{};
    std::strncpy(v.text, text, sizeof v.text - 1);
}

constexpr ScreenKeys ListKeys{.labels = {LabelHelp, LabelEnter, LabelNewDir, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn},
                              .exits = {KeyEsc, KeyPgUp, KeyPgDn, '+'},
                              .wrap = '+'};

void listKeys() { useScreenKeys(ListKeys); }

void bindRows(int count, int first, const char* marks) {
    const int base = MenuIndex.firstField[ReturnListPage];
    for (int row = 0; row < RowsShown; ++row) {
        const int entry = first + row;
        Value* v = RowValues[row];
        const bool used = entry < count;
        v[0] = Value{};
        v[0].text[0] = used ? marks[entry] : ' ';
        setText(v[1], used ? ReturnListing[entry].name : "");
        setText(v[2], used ? ReturnListing[entry].date : "");
        setText(v[3], used ? ReturnListing[entry].time : "");
        setText(v[4], used ? ReturnListing[entry].description : "");
        for (int i = 0; i < FieldsPerRow; ++i) {
            const int n = base + row * FieldsPerRow + i;
            if (n > MenuIndex.lastField[ReturnListPage] || n >= MenuFieldCapacity) return;
            MenuFields[n].dialogValue = &v[i];
            if (i == 0) MenuFields[n].protectFlag = used ? 'N' : 'Y';
        }
    }
    setText(Continued, first + RowsShown < count ? "Continued on next page..." : "");
    const int after = base + RowsShown * FieldsPerRow;
    if (after <= MenuIndex.lastField[ReturnListPage] && after < MenuFieldCapacity) MenuFields[after].dialogValue = &Continued;
}

// Must run before the next bindRows, which refills the rows from marks. Stopping at count keeps
// the blanks of unused rows out of marks.
void keepMarks(int count, int first, char* marks) {
    for (int row = 0; row < RowsShown && first + row < count; ++row) marks[first + row] = RowValues[row][0].text[0];
}

// A row whose return has a file name that differs from another's only in case gets a "*"
// in the column after its name, explained beside the field below the rows; each looks like
// the other by name, but the row is the file it is loaded, printed and saved over from.
constexpr const char* TwinNote = "* another file differs only in case";

void drawTwinMarks(int count, int first) {
    const int base = MenuIndex.firstField[ReturnListPage];
    bool any = false;
    for (int row = 0; row < RowsShown; ++row) {
        const int n = base + row * FieldsPerRow + 1;
        if (n > MenuIndex.lastField[ReturnListPage] || n >= MenuFieldCapacity) return;
        const FieldDef& name = MenuFields[n];
        const bool twin = first + row < count && ReturnListing[first + row].caseTwin;
        any = any || twin;
        writeCharAt(name.position / 100 - 1, name.position % 100 - 1 + name.width, twin ? '*' : ' ');
    }
    const int after = base + RowsShown * FieldsPerRow;
    if (after > MenuIndex.lastField[ReturnListPage] || after >= MenuFieldCapacity) return;
    const FieldDef& below = MenuFields[after];
    const int row = below.position / 100 - 1;
    const int col = below.position % 100 - 1 + below.width + 2;
    const int width = static_cast<int>(std::strlen(TwinNote));
    if (col + width > ScreenCols) return;
    char note[ScreenCols + 1];
    std::snprintf(note, sizeof note, "%-*s", width, any ? TwinNote : "");  // blank: a note of the last page goes
    writeText(row, col, note);
}

void drawList(int titlePage) {
    listKeys();
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, titlePage, 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, ReturnListPage, 1);
    if (!PendingMessage.empty()) showMessageText(PendingMessage.c_str());
    PendingMessage.clear();
}

// The folder typed after F3, checked: a drive letter and a colon, then the directory, blanks
// dropped as on the settings page. It must exist and hold a saved return.
int acceptFolder(const char* typed) {
    char text[sizeof Location{}.combined];
    int n = 0;
    for (const char* p = typed; *p && n < static_cast<int>(sizeof text) - 1; ++p)
        if (*p != ' ') text[n++] = *p;
    text[n] = 0;
    // The length is tested first, so text[1] is a typed character. Without drive and colon,
    // "C:\TAX" leaves a directory of 4 characters, which must fit with its terminator.
    if (n < 2 || text[1] != ':' || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        n - 2 >= static_cast<int>(sizeof Location{}.directory)) {
        showMessage(MsgInvalidValue);
        return 0;
    }
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!dosDriveReady(text[0]) || !dosFolderExists(text)) {
        showMessage(MsgInvalidValue);
        return 0;
    }
    // A copy is needed because returnsFolder can point at the very buffer that chooseReturnsFolder
    // overwrites. The new folder has to be chosen before listReturns can look in it.
    char before[sizeof Location{}.combined];
    std::snprintf(before, sizeof before, "%s", returnsFolder());
    chooseReturnsFolder(text);
    if (listReturns() > 0) return 1;  // message 13 says so otherwise
    chooseReturnsFolder(before);
    return 0;
}

}  // namespace

int askReturnsFolder() {
    Value answer;
    // Padded to the 25 columns of the answer; acceptFolder drops the blanks again.
    std::snprintf(answer.text, sizeof answer.text, "%-25s", returnsFolder());
    return askTextLine("Drive and directory to list:", &answer, 25, acceptFolder);
}

int chooseReturns(int count, int titlePage, char* marks) {
    for (int i = 0; i < MaxListedReturns; ++i) marks[i] = '_';
    // The listing's notice that returns were left out would go with the key bar's drawing.
    if (count == MaxListedReturns && PendingMessage.empty()) PendingMessage = MessageTable[MsgMaxReturns];
    int first = 0;
    bool redraw = true;
    for (;;) {
        bindRows(count, first, marks);
        if (redraw) {
            drawList(titlePage);
            drawTwinMarks(count, first);
        }
        redraw = true;
        const int key = fieldInputLoop(ReturnListPage, ListKeys);
        keepMarks(count, first, marks);
        if (key == KeyPgDn) {
            if (first + RowsShown < count) first += RowsShown;
        } else if (key == KeyPgUp) {
            if (first > 0) first -= RowsShown;
        } else if (key == keyF(2) || key == '+') {
            return 0;
        } else if (key == keyF(3) || key == KeyEsc || key == keyF(10)) {
            return key;
        } else if (key == keyF(1)) {
            showHelp();
        } else {
            redraw = false;
        }
    }
}

int loadReturnMenu() {
    char marks[MaxListedReturns];
    for (;;) {
        const int count = listReturns();
        if (count == 0) return 0;
        const int key = chooseReturns(count, LoadTitlePage, marks);
        if (key == KeyEsc || key == keyF(10)) {
            discardTypedAhead();
            return 0;
        }
        if (key == keyF(3)) {
            askReturnsFolder();
            continue;
        }
        int chosen = -1;
        for (int i = 0; i < count && chosen < 0; ++i)
            if (marks[i] == 'Y' || marks[i] == 'y') chosen = i;
        if (chosen < 0) continue;
        selectListedReturn(ReturnListing[chosen]);
        showMessage(MsgLoading);
        if (loadReturn(openReturn())) {
            discardTypedAhead();
            return 1;
        }
        blankReturn(openReturn());
        PendingMessage = statusMessage(lastFileStatus());
    }
}
