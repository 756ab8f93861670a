// The calculator: its values bound to page 15 of the menu screens, its key bar, the pending
// operator and the keyboard flag byte switched to Num Lock while it runs.
#include "entry/Calculator.h"

#include "input/InputEngine.h"
#include "input/KeyMap.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/Video.h"

namespace {

struct CalculatorValues {
    Value memory;
    Value result;
    Value entry;
    Value op;
    bool entryGiven = false;  // a number typed, or brought in with C Line or R Mem, not yet worked in
};

constexpr ScreenKeys CalculatorKeys{.labels = {LabelHelp, LabelCLine, LabelCMem, LabelCAll, LabelMemPlus, LabelMemMinus,
                                               LabelRMem, LabelNone, LabelSaveR, LabelNoSave},
                                    .exits = {KeyEsc, '+', '-', '*', '=', '/', KeyEnter}};

void calculatorKeys() { useScreenKeys(CalculatorKeys); }

void bindCalculator(CalculatorValues& v) {
    Value* values[] = {&v.memory, &v.result, &v.entry, &v.op};
    const int first = MenuIndex.firstField[CalculatorPage];
    for (int i = 0; i < 4; ++i)
        if (first + i >= 0 && first + i < MenuFieldCapacity) MenuFields[first + i].dialogValue = values[i];
}

// The pending operator applied to the result and the entry. Without one (at the start and
// after "="), a number given starts a new calculation, and an operator typed at once goes on
// from the finished result. Division by 0 keeps the result and says so.
void applyPending(CalculatorValues& v) {
    if (v.op.text[0] == ' ') {
        if (v.entryGiven) v.result.number = 0.0f;
        v.op.text[0] = '+';
    }
    const double r = v.result.number;
    const double e = v.entry.number;
    switch (v.op.text[0]) {
        case '+': v.result.number = static_cast<float>(r + e); break;
        case '-': v.result.number = static_cast<float>(r - e); break;
        case '*': v.result.number = static_cast<float>(r * e); break;
        case '/':
            if (e != 0)
                v.result.number = static_cast<float>(r / e);
            else
                showMessage(MsgDivideByZero);
            break;
        default: break;
    }
    v.entry.number = 0.0f;
    v.entryGiven = false;
}

float memoryOperand(const CalculatorValues& v, float cell) { return v.entryGiven ? v.entry.number : cell; }

}  // namespace

int runCalculator(float* cell) {
    CalculatorValues v;
    v.op.text[0] = ' ';
    const uint8_t flagsOnEntry = kbdFlags();
    if (!(flagsOnEntry & KbdNumLock)) kbdSetFlags(static_cast<uint8_t>(flagsOnEntry | KbdNumLock));

    bool setUp = true;
    for (;;) {
        if (setUp) {
            bindCalculator(v);
            calculatorKeys();
            drawKeyBar();
        }
        setAttribute(WhiteOnBlack);
        drawPage(MenuFields, MenuLabels, &MenuIndex, CalculatorPage, setUp ? 1 : 0);
        setUp = false;
        const float entryBefore = v.entry.number;
        const int key = fieldInputLoop(CalculatorPage, CalculatorKeys);
        if (v.entry.number != entryBefore) v.entryGiven = true;
        switch (key) {
            case keyF(1): showHelp(); setUp = true; break;
            case keyF(2):
                v.entry.number = *cell;
                v.entryGiven = true;
                break;
            case keyF(3): v.memory.number = 0.0f; break;
            case keyF(4): v.result.number = v.entry.number = v.memory.number = 0.0f; break;
            // Mem + and Mem - take a number typed and not yet worked in, else the result.
            case keyF(5): v.memory.number = static_cast<float>(double(memoryOperand(v, *cell)) + v.memory.number); break;
            case keyF(6): v.memory.number = static_cast<float>(double(v.memory.number) - memoryOperand(v, *cell)); break;
            case keyF(7):
                v.entry.number = v.memory.number;
                v.entryGiven = true;
                break;
            case keyF(9):
            case keyF(10):
            case KeyEsc:
                kbdSetFlags(flagsOnEntry);
                discardTypedAhead();
                return key == keyF(9) ? 1 : 0;
            case '+':
            case '-':
            case '*':
            case '/':
                applyPending(v);
                *cell = v.result.number;
                v.op.text[0] = static_cast<char>(key);
                break;
            case '=':
            case KeyEnter:
                applyPending(v);
                *cell = v.result.number;
                v.op.text[0] = ' ';
                break;
            default: break;
        }
    }
}
