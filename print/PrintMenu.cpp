// Main menu choice 3: the returns to print marked in the listing, the print options page, the
// printer made ready, and each marked return loaded and printed in turn.
#include "print/PrintMenu.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "files/LoadReturn.h"
#include "files/ReturnFile.h"
#include "model/BlankReturn.h"
#include "model/WorkFile.h"
#include "print/PrintEngine.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

Value Selection;
Value OptionValues[3];

constexpr ScreenKeys OptionKeys{.labels = {LabelHelp, LabelEnter, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn},
                                .exits = {keyF(2), KeyEsc, keyF(1), keyF(10), '+'},
                                .wrap = '+'};

void optionKeys() { useScreenKeys(OptionKeys); }

void bindOptions() {
    const int base = MenuIndex.firstField[PrintChoicesPage];
    Selection = Value{};
    if (base >= 0 && base < MenuFieldCapacity) MenuFields[base].dialogValue = &Selection;
    for (int i = 0; i < 3; ++i) {
        OptionValues[i] = Value{};
        OptionValues[i].text[0] = Settings.printOptions[i];
        if (base + 1 + i < MenuFieldCapacity) MenuFields[base + 1 + i].dialogValue = &OptionValues[i];
    }
}

void keepOptions() {
    for (int i = 0; i < 3; ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(OptionValues[i].text[0])));
        if (c != 0) Settings.printOptions[i] = c;
    }
}

// A failure message stays in sight until a key is pressed: the main menu redraws over it.
void holdMessageText(const char* text) {
    showMessageText(text);
    readKey();
}
void holdMessage(int message) { holdMessageText(MessageTable[message]); }

bool anyMarked(const char* marks, int count) {
    for (int i = 0; i < count; ++i)
        if (marks[i] == 'Y' || marks[i] == 'y') return true;
    return false;
}

// Loads and prints one marked return; returns Esc when the run is to end. A return that
// cannot be loaded is skipped: its message goes into `skipped` to be held when the run ends,
// since the next return's "Loading" message would cover it at once.
int printEntry(const ReturnEntry& entry, int selection, std::string* skipped) {
    blankReturn(openReturn());
    showMessage(MsgLoading);
    selectListedReturn(entry);
    createWorkFile();
    int key = 0;
    if (loadReturn(openReturn())) {
        showMessage(MsgPrinting);
        key = printReturn(selection);
    } else {
        *skipped = statusMessage(lastFileStatus());
    }
    closeWorkFile();
    return key;
}

}  // namespace

void askPrintOptions(int* selection) {
    for (;;) {
        optionKeys();
        bindOptions();
        drawKeyBar();
        setAttribute(WhiteOnBlack);
        drawPage(MenuFields, MenuLabels, &MenuIndex, PrintChoicesPage, 1);
        const int key = fieldInputLoop(PrintChoicesPage, OptionKeys);
        keepOptions();
        if (key == keyF(2) || key == '+' || key == keyF(10) || key == KeyEsc) {
            // Keys typed while the page closes must not answer the printer's page.
            discardTypedAhead();
            *selection = key == KeyEsc ? 0 : Selection.integer;
            return;
        }
        if (key == keyF(1)) showHelp();
    }
}

int readyPrinter() {
    clearKeyBar();
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, PrinterPage, 1);
    // Esc cancels the run before the printer is opened, so its target is left as it was.
    if (readKey() == KeyEsc) return -1;
    if (!openPrinterDevice()) {
        showMessage(MsgPrinterNotReady);
        return 0;
    }
    return 1;
}

void printMenu() {
    char marks[MaxListedReturns];
    int count = 0;
    for (;;) {
        count = listReturns();
        if (count == 0) {
            readKey();
            return;
        }
        const int key = chooseReturns(count, PrintTitlePage, marks);
        if (key == KeyEsc || key == keyF(10)) return;
        if (key != keyF(3)) break;
        askReturnsFolder();
    }
    if (!anyMarked(marks, count)) return;
    int selection = 0;
    askPrintOptions(&selection);
    if (selection == 0) return;
    const int ready = readyPrinter();
    if (ready < 0) return;
    if (ready == 0) {
        readKey();
        return;
    }
    clearLayoutFailure();
    std::string skipped;
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        if (marks[i] != 'Y' && marks[i] != 'y') continue;
        stopped = printEntry(ReturnListing[i], selection, &skipped) == KeyEsc;
        if (stopped || printerFailed() || layoutReadFailed()) break;
    }
    if (stopped) stopPrinterDevice();
    const bool failed = printerFailed();
    const bool closed = closePrinterDevice() == 1;
    stopped = stopped || printerStopped();
    // Keys typed while printing went to no one; they must not act on the menu afterwards.
    discardTypedAhead();
    if (!skipped.empty()) holdMessageText(skipped.c_str());
    // A run the user ended has nothing more to say about the printer.
    if (!stopped && (failed || !closed)) holdMessage(MsgPrinterNotReady);
    // A layout missing or unreadable: the other forms were printed without it; one whose read
    // failed part way ended the run.
    if (!layoutFailure().ok()) holdMessageText(statusMessage(layoutFailure()).c_str());
}
