// Whole returns over the delivered screen files: the field types and widths the files give
// are the ones the computations and the work file then run on, as in the program.
#include <cstring>

#include <gtest/gtest.h>

#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"
#include "support/ResidentCopies.h"

namespace {

// Builds returns on the delivered form definitions and compares the computed lines with fixed
// figures. Set-up clears the tables and maps the data drive, then loads the screens and starts a
// blank return; tear-down closes the work file. The tests add supporting copies, fill their fields
// and recalculate. Since the copies of a kind share one field table, the intended copy must be
// resident when a field is set or read.
class DeliveredForms : public ::testing::Test {
protected:
    CaseFolder folder{"calc-forms"};

    void SetUp() override {
        resetReturnTables();
        resetZeroBracketAmount();
        TestFolder::mapDataDrive();
        ASSERT_EQ(loadDeliveredScreens(), "");
        ASSERT_EQ(startBlankReturn(), 1);
    }

    void TearDown() override { closeWorkFile(); }

    static void open(int instance) { openCopy(instance); }
    static int add(int kind, int parent, int field) {
        const int i = addCopy(kind, parent, field);
        EXPECT_GT(i, 0);
        return i;
    }
    // Stores text as a field of its file-given width holds it: padded with blanks, cut at the
    // width and ended by a zero. With width 3, AB gains one blank and ABCD becomes ABC.
    static void typeText(int kind, int n, const char* s) {
        char* t = FormFields[kind][n].data->text;
        const int w = FormFields[kind][n].width;
        std::memset(t, ' ', w);
        std::memcpy(t, s, std::min<size_t>(std::strlen(s), w));
        t[w] = 0;
    }
};

TEST_F(DeliveredForms, SingleFilerWithWagesOf20000) {
    ASSERT_EQ(chr(Kind1040, 13), '1');
    const int w2 = add(KindWS1, 0, 30);
    typeText(KindWS1, 0, "1");
    setAmt(KindWS1, 2, 20000);
    setAmt(KindWS1, 4, 2000);
    setAmt(KindWS1, 5, 1410);
    recalcChain(w2);
    EXPECT_FLOAT_EQ(amt(Kind1040, 30), 20000);
    // Wages of 20000 less the 1985 personal exemption of 1040.
    EXPECT_FLOAT_EQ(amt(Kind1040, 79), 18960);
    EXPECT_FLOAT_EQ(amt(Kind1040, 108), 2858);
    // The tax of 2858 less the 2000 withheld on the worksheet.
    EXPECT_FLOAT_EQ(amt(Kind1040, 120), 858);
    EXPECT_EQ(FormCatalogue[KindWS1].residentCopy, w2);
    drawTotalsLine();
    const std::string row = headlessRow(23);
    EXPECT_EQ(row.substr(3, 6), "TAX = ");
    EXPECT_EQ(row.substr(14, 10), "      2858");
    EXPECT_EQ(row.substr(24, 16), "  BALANCE DUE = ");
    EXPECT_EQ(row.substr(40, 13), "          858");
}

TEST_F(DeliveredForms, ItemizedDeductionsFromListsAndW2Worksheets) {
    setChr(Kind1040, 13, '2');
    for (char owner : {'1', '2'}) {
        add(KindWS1, 0, 30);
        typeText(KindWS1, 0, std::string(1, owner).c_str());
        setAmt(KindWS1, 2, 30000);
        setAmt(KindWS1, 6, 1200);  // state income tax withheld
    }
    const int a = add(KindA, 0, 72);
    const int medical = add(KindLIST, a, 0);
    setAmt(KindLIST, 3, 2500);
    setAmt(KindLIST, 5, 1500.5);
    open(a);
    setAmt(KindA, 13, 4000);
    recalcAll();
    // Owner 2's wages have a line of their own; the two worksheets together would give 60000.
    EXPECT_FLOAT_EQ(amt(Kind1040, 31), 30000);
    EXPECT_FLOAT_EQ(amt(KindA, 0), 4000.5);
    EXPECT_FLOAT_EQ(amt(KindA, 5), 3000);  // 5% of 60000
    EXPECT_FLOAT_EQ(amt(KindA, 7), 2400);
    // Medical costs of 4000.5 less 3000 leave 1000.5, the two worksheets give 2 times 1200, and
    // 4000 was set in field 13.
    EXPECT_FLOAT_EQ(amt(KindA, 28), 1000.5 + 2400 + 4000);
    // The zero bracket amount of 3540 for status 2 comes off, leaving 3860.5.
    EXPECT_FLOAT_EQ(amt(Kind1040, 72), 7400.5 - 3540);
    EXPECT_FLOAT_EQ(copyResult(KindLIST, LIST_Total, InstanceTable.rec[medical].copy), 4000.5);
}

}  // namespace
