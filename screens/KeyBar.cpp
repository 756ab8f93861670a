// The function-key bar state every screen sets before it reads keys, the labels and help
// sentences of the keys, and the drawing of the bar on row 24.
#include "screens/KeyBar.h"

#include <algorithm>

#include "platform/Platform.h"
#include "screens/Drawing.h"
#include "screens/Settings.h"
#include "screens/Video.h"

// Holds the key state of the screen in force and paints it as ten cells on row 24. A screen's
// table goes in through useScreenKeys, which changes only the shared state; drawKeyBar must follow
// for the row to show it. Each slot of KeyBar is a number that indexes both KeyLabels and
// KeyHelpTexts.
int16_t KeyBar[KeySlots];
int16_t ExitKeys[KeySlots];
int16_t WrapKey = 0;
bool editorPaging = false;

// The position is the label number, so the order must match the KeyLabel enum and KeyHelpTexts.
// Six characters fill what the key digit leaves of an eight-column cell; a longer label would run
// into the next cell.
const char* const KeyLabels[KeyLabelCount] = {
    "      ", " Help ", " Enter", "NewDir", "Return", " Save ", "Status",
    " Supp ", "Recalc", "  +/- ", "Ovride", "  Yes ", "  No  ", "C Line",
    "C Mem ", "C All ", "Mem + ", "Mem - ", "R Mem ", "Save R", "NoSave",
    " Why  ", "Review",
};

const char* const KeyHelpTexts[KeyLabelCount] = {
    "Not Used",
    "Display function key HELP screen",
    "Quillon will process screen input",
    "Display listing of tax returns on the default disk drive",
    "Return to the previous screen function",
    "Write the tax return in memory onto a disk",
    "Display all forms used in the current tax return",
    "Display the tax form that supports the highlighted line",
    "Recalculate the tax return",
    "Activate the calculator function",
    "Turn field 'override' feature on / off",
    "Answer 'YES' to the Quillon question",
    "Answer 'NO' to the Quillon question",
    "Clear the entry on the calculator",
    "Clear the entry in the calculator memory",
    "Reset the calculator",
    "Add the result to the calculator memory",
    "Subtract the result from the calculator memory",
    "Recall the value in the calculator memory",
    "Leave calculator and transfer result to tax form",
    "Leave calculator but do not change tax form",
    "Show the lines and rule a calculated line comes from",
    "List what to check in the return before it is filed",
};

void clearKeyBar() {
    std::fill(std::begin(KeyBar), std::end(KeyBar), int16_t{0});
    std::fill(std::begin(ExitKeys), std::end(ExitKeys), int16_t{0});
}

void drawKeyBar() {
    const uint8_t numberColour = colourAttribute(Settings.keyBarColour);
    const uint8_t labelColour = blackOnColour(Settings.keyBarColour);
    for (int k = 1; k <= KeySlots; ++k) {
        // F2 starts at column 8: blank at 8, digit at 9, label at 10 to 15. F10 starts at 72 and
        // shows 0, from 10 % 10.
        int col = 8 * (k - 1);
        int label = KeyBar[k - 1];
        // Keeps the table index in range; the slot itself is not altered.
        if (label < 0 || label >= KeyLabelCount) label = 0;
        setAttribute(numberColour);
        writeCharAt(24, col, ' ');
        writeCharAt(24, col + 1, static_cast<char>('0' + k % 10));
        setAttribute(labelColour);
        writeText(24, col + 2, KeyLabels[label]);
    }
    setAttribute(WhiteOnBlack);
    // A yes/no question keeps the body it is asked over.
    if (KeyBar[9] != LabelNo) clearWindow(2, 0, 21, ScreenCols - 1);
    clearWindow(23, 0, 23, ScreenCols - 1);
    // Forced, because clearing row 23 has just wiped CAPS and NUM although the keyboard flags may
    // be unchanged.
    drawLockState(1);
}

void useScreenKeys(const ScreenKeys& keys) {
    std::copy(std::begin(keys.labels), std::end(keys.labels), std::begin(KeyBar));
    std::copy(std::begin(keys.exits), std::end(keys.exits), std::begin(ExitKeys));
    // KeepWrap leaves the previous screen's key in force, while 0 removes it.
    if (keys.wrap != KeepWrap) WrapKey = keys.wrap;
    editorPaging = keys.paging;
}

void resetKeyBar() {
    clearKeyBar();
    WrapKey = 0;
    editorPaging = false;
}
