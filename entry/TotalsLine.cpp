// The totals line of the form editor and the whole-return recalculation with its note: the
// drawing the computation itself leaves to the screens that show its figures.
#include "entry/TotalsLine.h"

#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "screens/lines/1040.h"

namespace {

// The totals take columns 0 to 52 of the status field and leave its last column alone.
constexpr int TotalsLastColumn = 52;

// Thirteen places: the totals of a return of many copies may pass ten digits.
void showAmount(int row, int col, double value) {
    constexpr int Width = 13;
    char text[NumberTextRoom(Width)];
    formatAmount(static_cast<float>(value), text, Width, 0);
    writeText(row, col, text);
}

}  // namespace

void recalcAll() {
    showCalculatingNote();
    recalcEveryInstance(openReturn());
    clearCalculatingNote();
}

void drawTotalsLine() {
    clearWindow(MessageRow, 0, MessageRow, TotalsLastColumn);
    setAttribute(colourAttribute(Settings.messageColour));
    writeText(MessageRow, 3, "TAX = ");
    showAmount(MessageRow, 11, amt(f1040::TotalTax));
    if (amt(f1040::Overpaid) > 0) {
        writeText(MessageRow, 24, "  REFUND = ");
        showAmount(MessageRow, 35, amt(f1040::Overpaid));
    } else {
        writeText(MessageRow, 24, "  BALANCE DUE = ");
        showAmount(MessageRow, 40, amt(f1040::AmountOwed));
    }
}
