// A return printed copy by copy: print order, selection codes and the statements they draw in,
// the layout file's lines, alternation, page pause, Esc and a printer that fails.
#include <sstream>
#include <vector>

#include "PrintFixture.h"
#include "input/KeyMap.h"
#include "print/PrintEngine.h"
#include "print/PrintOrder.h"
#include "model/WorkFile.h"
#include "screens/Binding.h"

namespace {

class PrintOrderTest : public PrintTest {
protected:
    int w2 = 0, c1 = 0, list = 0, c2 = 0, f4562 = 0, ws7 = 0, se = 0, dependents = 0;

    // 1040 with a W-2 worksheet on 7a; two Schedules C, the first with an itemized list on its
    // line 10, the second with a Form 4562 and its ACRS worksheet; a Schedule SE; a worksheet
    // of other dependents that no printed line refers to.
    void SetUp() override {
        PrintTest::SetUp();
        w2 = add(KindWS1, 0, 30);
        copyOwner(KindWS1, 1) = '1';  // the taxpayer's, as its computation leaves it
        c1 = add(KindC, 0, 40);
        list = add(KindLIST, c1, 8);
        c2 = add(KindC, 0, 40);
        f4562 = add(Kind4562, c2, 9);
        ws7 = add(KindWS7, f4562, 1);
        se = add(KindSE, 0, 41);
        dependents = add(KindWS2, 0, 28);
        // Every copy gives its line an amount, so none is left out as empty.
        open(c1);
        setAmount(KindC, 8, 100);
        open(c2);
        setAmount(KindC, 9, 100);
        open(f4562);
        setAmount(Kind4562, 1, 100);
        for (int copy : {c2, f4562}) storeCopy(copy);  // nothing left to write while printing
        open(0);
        for (int n : {30, 40, 41}) setAmount(Kind1040, n, 100);
        valueOf(FormFields[Kind1040][28])->integer = 1;
        writeLayout("1040", "FORM 1040\nWAGES +30\n");
        writeLayout("C", "SCHEDULE C!C0\nLINE 10 + 8\nLINE 31 + 9\n");
        writeLayout("LIST", "LIST !STMT\n");
        writeLayout("4562", "FORM 4562 !STMT\nLINE 12 + 1\n");
        writeLayout("WS7", "ACRS!C0  !STMT\n");
        writeLayout("WS1", "W-2 !STMT\n");
        writeLayout("WS2", "DEPENDENTS\n");
        writeLayout("SE", "SCHEDULE SE\n");
    }

    // The first word (or the word and the copy number) of every printed form's first line.
    std::vector<std::string> printedForms(int selection) {
        EXPECT_EQ(openPrinterDevice(), 1);
        printReturn(selection);
        closePrinterDevice();
        std::vector<std::string> forms;
        std::istringstream in(printed());
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("FORM", 0) == 0 || line.rfind("SCHEDULE", 0) == 0 || line.rfind("LIST", 0) == 0 ||
                line.rfind("ACRS", 0) == 0 || line.rfind("W-2", 0) == 0 || line.rfind("DEPENDENTS", 0) == 0) {
                const size_t end = line.find_last_not_of(" \r");
                forms.push_back(line.substr(0, end + 1));
            }
        }
        return forms;
    }
};

using Forms = std::vector<std::string>;

TEST_F(PrintOrderTest, OrderFollowsTheSupportTree) {
    int16_t order[MaxInstances + 1];
    ASSERT_EQ(buildPrintOrder(order), 9);
    const std::vector<int16_t> expected = {0, static_cast<int16_t>(w2), static_cast<int16_t>(c1),
                                           static_cast<int16_t>(list), static_cast<int16_t>(c2),
                                           static_cast<int16_t>(f4562), static_cast<int16_t>(ws7),
                                           static_cast<int16_t>(se), static_cast<int16_t>(dependents)};
    EXPECT_EQ(std::vector<int16_t>(order, order + 9), expected);
}

TEST_F(PrintOrderTest, SelectionCodesAndTheStatementsTheyDrawIn) {
    struct Case {
        int selection;
        Forms forms;
    };
    const std::vector<Case> cases = {
        // The statements a printed line refers to, numbered in print order: the W-2, then the
        // list, Form 4562 and its worksheet that Schedule C's lines name.
        {1, {"FORM 1040", "W-2 STATEMENT 1", "SCHEDULE C( 1)", "LIST STATEMENT 2", "SCHEDULE C( 2)",
             "FORM 4562 STATEMENT 3", "ACRS( 1) STATEMENT 4", "SCHEDULE SE", "DEPENDENTS"}},
        // The 1040's reference on 7a draws the W-2 worksheet in; nothing refers to the dependents.
        {2, {"FORM 1040", "W-2 STATEMENT 1"}},
        // Schedule C's references draw in the list and the Form 4562, whose worksheet follows it.
        {5, {"SCHEDULE C( 1)", "LIST STATEMENT 1", "SCHEDULE C( 2)", "FORM 4562 STATEMENT 2",
             "ACRS( 1) STATEMENT 3"}},
        {10, {"SCHEDULE SE"}},
        {17, {"SCHEDULE C( 1)", "LIST STATEMENT 1", "SCHEDULE C( 2)", "FORM 4562 STATEMENT 2",
              "ACRS( 1) STATEMENT 3", "SCHEDULE SE"}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        for (int i = 0; i <= openReturn().table.lastInstance; ++i) openReturn().table.rec[i].printMark = 0;
        EXPECT_EQ(printedForms(c.selection), c.forms);
    }
}

TEST_F(PrintOrderTest, AChainOfStatementsTwoLevelsDeepPrintsWithoutAReferenceAtTheEnd) {
    // Form 4562's layout names no worksheet: its ACRS worksheet prints because its parent was
    // drawn in by Schedule C's reference, without a number, as no line refers to it.
    writeLayout("4562", "FORM 4562 !STMT\n");
    EXPECT_EQ(printedForms(5), (Forms{"SCHEDULE C( 1)", "LIST STATEMENT 1", "SCHEDULE C( 2)",
                                      "FORM 4562 STATEMENT 2", "ACRS( 1)"}));
}

TEST_F(PrintOrderTest, AKindWithoutALayoutFileIsSkipped) {
    std::filesystem::remove(folder / "C.P85");
    // With no Schedule C printed nothing refers to its list or its Form 4562.
    EXPECT_EQ(printedForms(1), (Forms{"FORM 1040", "W-2 STATEMENT 1", "LIST", "FORM 4562", "ACRS( 1) STATEMENT 2",
                                      "SCHEDULE SE", "DEPENDENTS"}));
}

// A supporting copy that gives its line nothing and holds no entry is left out, and so is
// the reference to it; one entry, or an amount on its line, prints it again.
TEST_F(PrintOrderTest, ACopyThatGivesNothingAndHoldsNoEntryIsNotPrinted) {
    writeLayout("1040", "FORM 1040\nWAGES +30\nOTHERS +28 .....\n");
    valueOf(FormFields[Kind1040][28])->integer = 0;
    EXPECT_EQ(printedForms(1), (Forms{"FORM 1040", "W-2 STATEMENT 1", "SCHEDULE C( 1)", "LIST STATEMENT 2",
                                      "SCHEDULE C( 2)", "FORM 4562 STATEMENT 3", "ACRS( 1) STATEMENT 4",
                                      "SCHEDULE SE"}));
    EXPECT_NE(printed().find("OTHERS ........."), std::string::npos);

    open(dependents);
    valueOf(FormFields[KindWS2][0])->text[0] = 'A';  // a name typed
    open(0);
    const Forms printedNow = printedForms(1);
    EXPECT_EQ(printedNow.back(), "DEPENDENTS");
}

TEST_F(PrintOrderTest, LayoutLinesAsTheFileHoldsThem) {
    writeLayout("SE", "ONE\r\nT\rWO\n" + std::string(85, 'x') + "\nSTOP\x1aNOT\nSHOWN\n");
    ASSERT_EQ(openPrinterDevice(), 1);
    EXPECT_EQ(printCopy(openReturn(), se), 0);
    closePrinterDevice();
    EXPECT_EQ(printed(), Line("ONE").str() + Line("TWO").str() + Line(std::string(80, 'x')).str());

    writeLayout("SE", "FIRST\nUNTERMINATED");
    ASSERT_EQ(openPrinterDevice(), 1);
    printCopy(openReturn(), se);
    closePrinterDevice();
    EXPECT_EQ(printed(), Line("FIRST").str());
}

TEST_F(PrintOrderTest, AlternateLinesAreUnderlinedAndANewPageLineCounts) {
    std::memcpy(Settings.printOptions, "NNN", 3);
    writeLayout("SE", "A\n@\nB\nC\n");
    const std::string underline = "\r" + std::string(79, '_') + "\r\n";
    for (int run = 0; run < 2; ++run) {  // every layout starts unmarked
        ASSERT_EQ(openPrinterDevice(), 1);
        printCopy(openReturn(), se);
        closePrinterDevice();
        EXPECT_EQ(printed(), Line("A").str() + "\f" + Line("B").str() + Line("C").str().substr(0, 80) + underline);
    }
    // Alternation on, underline off: nothing is underlined.
    Settings.printOptions[0] = 'Y';
    ASSERT_EQ(openPrinterDevice(), 1);
    printCopy(openReturn(), se);
    closePrinterDevice();
    EXPECT_EQ(printed(), Line("A").str() + "\f" + Line("B").str() + Line("C").str());
}

TEST_F(PrintOrderTest, PagePauseWaitsForAKeyAtEveryNewPage) {
    Settings.printOptions[2] = 'Y';
    writeLayout("SE", "@\nB\n");
    headlessPushText("k");
    const int beeps = headlessBeeps();
    ASSERT_EQ(openPrinterDevice(), 1);
    printCopy(openReturn(), se);
    closePrinterDevice();
    EXPECT_EQ(printed(), "\f" + Line("B").str());
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_EQ(headlessBeeps(), beeps + 1);
    EXPECT_EQ(headlessRow(7).find("READY"), std::string::npos);

    ASSERT_EQ(openPrinterDevice(), 1);
    EXPECT_THROW(printCopy(openReturn(), se), KeyScriptEnded);  // no key: it is still waiting
    EXPECT_NE(headlessRow(7).find("READY TO GO TO A NEW PAGE........."), std::string::npos);
    EXPECT_NE(headlessRow(9).find("STRIKE ANY KEY WHEN READY TO PRINT"), std::string::npos);
}

TEST_F(PrintOrderTest, EscStopsAtOnceAndOtherKeysAreDiscarded) {
    writeLayout("1040", "FORM 1040\nWAGES +30\nTHIRD\n");
    headlessPushText("\x1b");
    ASSERT_EQ(openPrinterDevice(), 1);
    EXPECT_EQ(printReturn(1), KeyEsc);
    closePrinterDevice();
    EXPECT_EQ(printed(), Line("FORM 1040").str());

    headlessPushText("x");
    EXPECT_EQ(printedForms(2), (Forms{"FORM 1040", "W-2 STATEMENT 1"}));
    EXPECT_EQ(headlessKeysLeft(), 0u);
}

TEST_F(PrintOrderTest, AFailedPrinterWriteEndsTheRun) {
    // A page reaches the printer in one write when it ends: the second page's write fails.
    writeLayout("1040", "FORM 1040\n@\nWAGES +30\n@\n");
    ASSERT_EQ(openPrinterDevice(), 1);
    const long before = fileFaultCalls(FileOp::Write);
    fileFaultFailNth(FileOp::Write, 2);
    printReturn(1);
    EXPECT_TRUE(printerFailed());
    const long writes = fileFaultCalls(FileOp::Write) - before;
    closePrinterDevice();
    EXPECT_EQ(writes, 2);  // nothing more was sent after the failed page
    EXPECT_EQ(printed(), Line("FORM 1040").str() + "\f");

    // A full disk: the first page's write is cut short and the run ends there.
    fileFaultDiskFull(10);
    ASSERT_EQ(openPrinterDevice(), 1);
    EXPECT_FALSE(printerFailed());
    printReturn(1);
    EXPECT_TRUE(printerFailed());
    closePrinterDevice();
    EXPECT_EQ(printed().size(), 10u);
}

// A print run opens each kind's layout once, however many copies of it print (two Schedules C
// here); the next run reads the files again and prints a layout changed in between.
TEST_F(PrintOrderTest, EachLayoutIsReadOncePerRun) {
    for (const char* first : {"SCHEDULE C", "SCHEDULE C CHANGED"}) {
        writeLayout("C", std::string(first) + "!C0\nLINE 10 + 8\nLINE 31 + 9\n");
        ASSERT_EQ(openPrinterDevice(), 1);
        const long before = fileFaultCalls(FileOp::Open);
        printReturn(1);
        EXPECT_EQ(fileFaultCalls(FileOp::Open) - before, 8);  // 1040, WS1, C, LIST, 4562, WS7, SE, WS2
        closePrinterDevice();
        EXPECT_NE(printed().find(std::string(first) + "( 2)"), std::string::npos) << first;
    }
}

// Lines gather until a page ends or 4 KB have gathered: one write a page, and what is left at
// the close; the bytes are those sent, in their order.
TEST_F(PrintOrderTest, ThePrinterGetsAWriteAPageOrEvery4KB) {
    std::string longForm = "FORM 1040\n";
    for (int i = 0; i < 60; ++i) longForm += "LINE\n";
    struct Case {
        std::string layout;
        long writes;
        size_t bytes;
    };
    const Case cases[] = {
        {"FORM 1040\nWAGES\n", 1, 2 * 82},                // the whole copy at the close
        {"FORM 1040\n@\nWAGES\n@\n", 2, 2 * 82 + 2},     // a write at each page's end
        {longForm, 2, 61 * 82},                            // 4 KB, then the rest at the close
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.substr(0, 20));
        writeLayout("1040", c.layout);
        ASSERT_EQ(openPrinterDevice(), 1);
        const long before = fileFaultCalls(FileOp::Write);
        printCopy(openReturn(), 0);
        EXPECT_EQ(closePrinterDevice(), 1);
        EXPECT_EQ(fileFaultCalls(FileOp::Write) - before, c.writes);
        const std::string out = printed();
        EXPECT_EQ(out.size(), c.bytes);
        EXPECT_EQ(out.substr(0, 82), Line("FORM 1040").str());
    }
}

}  // namespace
