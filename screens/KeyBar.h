// The per-screen key state: the function-key bar's slots, the extra keys that end input, the
// wrap key and editor paging, with the key labels, their help sentences and drawing the bar.
#pragma once

#include <cstdint>

constexpr int KeySlots = 10;
constexpr int KeyLabelCount = 23;

// Label number (0..22) of each function key F1..F10; 0 shows blanks and leaves the key inactive.
extern int16_t KeyBar[KeySlots];
// Key codes that end input besides the active function keys (0: empty slot).
extern int16_t ExitKeys[KeySlots];
// The code a dialog's input loop returns when Enter, Tab or Down wraps to the page's first
// field (0: none). clearKeyBar leaves it alone.
extern int16_t WrapKey;
// Set only by the form editor: PgUp and PgDn move between pages.
extern bool editorPaging;

extern const char* const KeyLabels[KeyLabelCount];     // six characters each
extern const char* const KeyHelpTexts[KeyLabelCount];

// Named label numbers.
enum KeyLabel : int16_t {
    LabelNone = 0, LabelHelp = 1, LabelEnter = 2, LabelNewDir = 3, LabelReturn = 4,
    LabelSave = 5, LabelStatus = 6, LabelSupp = 7, LabelRecalc = 8, LabelCalc = 9,
    LabelOvride = 10, LabelYes = 11, LabelNo = 12, LabelCLine = 13, LabelCMem = 14,
    LabelCAll = 15, LabelMemPlus = 16, LabelMemMinus = 17, LabelRMem = 18, LabelSaveR = 19,
    LabelNoSave = 20, LabelWhy = 21, LabelReview = 22,
};

// All KeyBar slots and all ExitKeys := 0.
void clearKeyBar();
// Draws row 24 from the KeyBar, clears the body (rows 2-21) unless F10 holds "  No  ", clears
// row 23 and redraws CAPS and NUM.
void drawKeyBar();

// clearKeyBar, WrapKey 0, editorPaging off.
void resetKeyBar();

// The keys of one screen as a table: the label of each function key F1..F10 (LabelNone: the
// key does nothing there), the other keys that end its input, the key its input loop gives when
// Enter, Tab or Down wraps past the last field (0 none; KeepWrap leaves the one in force) and
// whether PgUp and PgDn page a form.
constexpr int16_t KeepWrap = -1;
struct ScreenKeys {
    int16_t labels[KeySlots] = {};
    int16_t exits[KeySlots] = {};
    int16_t wrap = 0;
    bool paging = false;
};
// Makes the table the keys of the screen now shown: the key bar's slots, the exit keys, the
// wrap key and paging. drawKeyBar draws it.
void useScreenKeys(const ScreenKeys& keys);
