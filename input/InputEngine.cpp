// fieldInputLoop over the menu screens and checkMenuField, the per-page checks of the print
// choices, the settings pages and the list marks.
#include "input/InputEngine.h"

#include <cctype>

#include "input/KeyMap.h"
#include "input/LineEditor.h"
#include "input/Movement.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/Video.h"
#include "screens/Binding.h"

namespace {

// Returning 0 lets a check report the refusal and hold the cursor in one statement.
int reject() {
    showMessage(MsgInvalidValue);
    return 0;
}

}  // namespace

// Gives 1 when the cursor may leave the field and 0 after a refusal has been shown. Indexes out of
// range, unbound fields and pages without a rule pass. Rules go by the field's offset from the
// page's first field, so reordering a page's fields moves its checks.
int checkMenuField(int field, int page) {
    if (page < 0 || page >= MaxPages || field < 0 || field >= MenuFieldCapacity) return 1;
    Value* value = valueOf(MenuFields[field]);
    if (!value) return 1;
    const int d = field - MenuIndex.firstField[page];
    switch (page) {
        case PrintChoicesPage:
            // 0 cancel, 1 to 17 forms, 18 the review of the return.
            if (d == 0 && value->integer > 18) return reject();
            return 1;
        case LocationsPage:
            // Either case of letter passes here, and the stored text is left as typed.
            if (d == 0 || d == 2 || d == 4) {
                const int c = std::toupper(static_cast<unsigned char>(value->text[0]));
                if (c < 'A' || c > 'Z') return reject();
            }
            return 1;
        case ColoursPage:
            if (d > 0 && value->integer > 7) return reject();
            return 1;
        case ListBodyPage: {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(value->text[0])));
            // The capital is stored before the test, so "d" is kept as "D" and even a refused mark
            // stays capitalised.
            value->text[0] = c;
            if (c != 'D' && c != 'R' && c != '_' && c != ' ' && c != 'Y') return reject();
            return 1;
        }
        default: return 1;
    }
}

int fieldInputLoop(int page, const ScreenKeys& keys) {
    useScreenKeys(keys);
    return fieldInputLoop(page);
}

// Runs until an accepted key has no movement here, or until Enter, Tab or Down comes round to the
// page's first field while WrapKey is set.
int fieldInputLoop(int page) {
    int cur = firstEnterableField(MenuFields, MenuIndex, page);
    for (;;) {
        // A move may land on another page; only then are the page number updated and the screen
        // redrawn.
        if (!fieldOnPage(MenuIndex, cur, page)) {
            page = pageOf(MenuIndex, cur);
            setAttribute(WhiteOnBlack);
            clearWindow(2, 0, 21, 79);
            drawPage(MenuFields, MenuLabels, &MenuIndex, page, 1);
        }
        // Filling the field that Tab would wrap from must not submit the page: only a key
        // pressed for it does, so a field filled by typing holds on to the cursor there.
        const bool wraps = WrapKey != 0 && nextField(MenuFields, MenuIndex, cur, page) == MenuIndex.firstField[page];
        const int r = editField(MenuFields, cur, nullptr, wraps);
        // F1 skips the check, so it works even over a refused value. After any other key a refusal
        // edits the same field again.
        if (r != -keyF(1) && !checkMenuField(cur, page)) continue;
        switch (r) {
            case KeyEnter:
                cur = nextLine(MenuFields, MenuIndex, cur, page);
                if (cur == MenuIndex.firstField[page] && WrapKey != 0) return WrapKey;
                break;
            case KeyTab:
            case KeyDown:
                cur = nextField(MenuFields, MenuIndex, cur, page);
                if (cur == MenuIndex.firstField[page] && WrapKey != 0) return WrapKey;
                break;
            case KeyPgDn: cur = nextPage(MenuFields, MenuIndex, page); break;
            case KeyPgUp: cur = prevPage(MenuFields, MenuIndex, page); break;
            case KeyUp:
            case KeyShiftTab: cur = prevField(MenuFields, MenuIndex, cur, page); break;
            case KeyHome: cur = firstEnterableField(MenuFields, MenuIndex, page); break;
            case KeyEnd: cur = lastEnterableField(MenuFields, MenuIndex, page); break;
            // Keys not handled above come from editField negated, so -keyF(1) reaches the caller
            // as keyF(1), the same sign as WrapKey.
            default: return -r;
        }
    }
}
