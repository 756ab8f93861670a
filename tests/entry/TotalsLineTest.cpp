// The totals line of the form editor and the recalculation with its note on row 23: the
// amounts, their columns and colours, on hand-made tables and on the delivered forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/DriverFixture.h"
#include "entry/TotalsLine.h"
#include "screens/lines/1040.h"
#include "screens/lines/WS1.h"
#include "support/DeliveredReturn.h"

namespace {

// Checks the text, columns and colours on row 23 after the totals line is drawn or everything is
// recalculated. One group of tests sets lines on hand-made tables and computes the Form 1040
// directly; the other adds a wage copy to the delivered forms and lets the recalculation carry its
// amounts up. In both, the computing comes before the drawing, and the row is then read back from
// the headless screen.
class TotalsLine : public DriverFixture {};

TEST_F(TotalsLine, TaxAndRefundOrBalanceDue) {
    struct Case {
        const char* what;
        double tax, payments;
        const char* label;
        int amountColumn;
        const char* amount;
    } cases[] = {
        {"refund", 15451.80, 16000, "  REFUND = ", 35, "          548"},
        {"balance due", 2858, 2000, "  BALANCE DUE = ", 40, "          858"},
        {"payments equal to the tax", 2858, 2858, "  BALANCE DUE = ", 40, "             "},
        // Sums of many copies go past ten digits: still figures, never stars.
        {"an eleven-digit balance", 34359738368.0, 0, "  BALANCE DUE = ", 40, "  34359738368"},
    };
    // One tax line and one payment line carry the whole case: 16000 paid against 15451.80 leaves
    // 548.20, shown as 548.
    for (const Case& c : cases) {
        set(f1040::InvestmentCreditRecapture, c.tax);
        set(f1040::TaxWithheld, c.payments);
        computeForm1040();
        // The filler shows which cells the drawing writes: blanks up to column 52 must have
        // replaced an x, and from column 53 on the x must survive.
        writeText(23, 0, std::string(60, 'x').c_str());
        drawTotalsLine();
        const std::string row = headlessRow(23);
        char tax[16];
        // The tax drops its cents rather than rounding, so 15451.80 is expected as 15451; the
        // format alone would give 15452.
        std::snprintf(tax, sizeof tax, "%13.0f", std::floor(c.tax));
        EXPECT_EQ(row.substr(0, 11), "   TAX =   ") << c.what;
        EXPECT_EQ(row.substr(11, 13), tax) << c.what;
        EXPECT_EQ(row.substr(24, std::strlen(c.label)), c.label) << c.what;
        EXPECT_EQ(row.substr(c.amountColumn, 13), c.amount) << c.what;
        // The refund amount ends at column 47 and leaves five blanks to check; the longer balance
        // label pushes its amount to column 52 and leaves none.
        EXPECT_EQ(row.substr(c.amountColumn + 13, 53 - c.amountColumn - 13),
                  std::string(53 - c.amountColumn - 13, ' ')) << c.what;
        EXPECT_EQ(row.substr(53, 7), "xxxxxxx") << c.what;  // past the totals line: untouched
    }
}

TEST_F(TotalsLine, TotalsLineUsesTheMessageColour) {
    Settings.messageColour = 0x1e;
    drawTotalsLine();
    // Column 3 holds the T of TAX, the first cell with visible text.
    EXPECT_EQ(static_cast<unsigned char>(headlessAttrRow(23)[3]), 0x1e);
}

TEST_F(TotalsLine, RecalcAllLeavesTheMessageLineClearedInAttribute7) {
    // A message colour other than 7 makes the checks below able to tell a reset attribute from one
    // left in the message colour.
    Settings.messageColour = 0x12;
    set(f1040::WagesYou, 20000);
    writeText(23, 3, "left over from before");
    recalcAll();
    EXPECT_EQ(headlessRow(23).substr(0, 54), std::string(54, ' '));
    EXPECT_EQ(CurrentAttribute, 7);
    EXPECT_EQ(static_cast<unsigned char>(headlessAttrRow(23)[3]), 7);
}


class TotalsLineOnTheDeliveredForms : public DeliveredReturnTest {
protected:
    TotalsLineOnTheDeliveredForms() : DeliveredReturnTest("totals-line", ReturnStart::WithDefaults) {}
};

TEST_F(TotalsLineOnTheDeliveredForms, ASingleFilerWithWagesOf20000) {
    // Nothing is typed on the 1040 itself; wages and withholding reach it only through the
    // recalculation that starts at this copy.
    const int w2 = addCopy(KindWS1, 0, f1040::WagesYou.field);
    ASSERT_GT(w2, 0);
    setChr(ws1::Owner, '1');
    setAmt(ws1::Wages, 20000);
    setAmt(ws1::FederalTaxWithheld, 2000);
    setAmt(ws1::FicaWithheld, 1410);
    recalcChain(openReturn(), w2);
    drawTotalsLine();
    const std::string row = headlessRow(23);
    EXPECT_EQ(row.substr(3, 6), "TAX = ");
    EXPECT_EQ(row.substr(14, 10), "      2858");
    EXPECT_EQ(row.substr(24, 16), "  BALANCE DUE = ");
    // 2858 less the 2000 of federal tax withheld; the 1410 of FICA does not reduce the balance.
    EXPECT_EQ(row.substr(40, 13), "          858");
}

}  // namespace
