// Walks a file fault over every call of a print run of two saved returns through the
// delivered layouts: each call of each kind fails in turn, then the disk fills. After each:
// no crash, the saved returns untouched, and a printout short of the whole one only when
// the run said why.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/ReturnFile.h"
#include "print/PrintMenu.h"
#include "print/PrinterDevice.h"
#include "reliability/ReliabilityFixture.h"

namespace {

std::vector<std::string> RowsSeen;  // row 23 whenever the run waited for a key

long FailuresBefore = 0;              // work file failures (message 19) before the run

void noteMessageRow() { RowsSeen.push_back(headlessRow(23)); }

class PrintFaultWalkTest : public ReliabilityTest {
protected:
    void SetUp() override {
        ReliabilityTest::SetUp();
        setenv("Q85_PRINTER", (folder / "PRN.TXT").c_str(), 1);
        resetPrinterDevice();
    }
    void TearDown() override {
        headlessSetKeyHook(nullptr);
        resetPrinterDevice();
        unsetenv("Q85_PRINTER");
        ReliabilityTest::TearDown();
    }

    // Marks both returns, prints every form of them and readies the printer. No key is left
    // over (printing takes any waiting key, and Esc stops it): a failure's wait for a key ends
    // the script, after the run has closed what it opened.
    static void printBoth() { printMarked({biosChar('Y'), biosChar('Y'), biosChar('+')}); }
    static void printMarked(const std::vector<BiosKey>& marking) {
        headlessClearKeys();
        for (BiosKey k : marking) headlessPushKey(k);
        headlessPushText("1");
        headlessPushKey(biosF(2));
        headlessPushText(" ");
        RowsSeen.clear();
        FailuresBefore = workFileFailures();
        headlessSetKeyHook(noteMessageRow);
        try {
            printMenu();
        } catch (const KeyScriptEnded&) {
        }
        headlessSetKeyHook(nullptr);
        RowsSeen.push_back(headlessRow(23));
        closeWorkFile();
    }
    static bool failureShown() {
        if (workFileFailures() != FailuresBefore) return true;
        for (int m : {MsgDriveNotReady, MsgPrinterNotReady, MsgTempFile, MsgLoadError})
            for (const std::string& row : RowsSeen)
                if (row.find(MessageTable[m]) != std::string::npos) return true;
        for (const std::string& row : RowsSeen)
            if (row.find("Print layout ") != std::string::npos && row.find(".P85 cannot be read") != std::string::npos)
                return true;
        return false;
    }

    // The walk over the kinds of call in `ops`; a printout cut short must have been reported
    // unless it is one of `unreported`.
    void walkPrintRun(const std::vector<FileOp>& ops, const std::vector<FileOp>& unreported) {
        sampleReturn();
        ASSERT_EQ(writeReturn(openReturn(), "C:JONES.R85"), 1);
        blankReturn(openReturn());
        startNewReturnTable();
        selectForm(Kind1040);
        fill(Kind1040, 2);
        ASSERT_EQ(writeReturn(openReturn(), "C:SMITH.R85"), 1);
        closeWorkFile();
        const std::string jones = fileBytes("JONES.R85"), smith = fileBytes("SMITH.R85");

        fileFaultReset();
        printBoth();
        std::vector<long> calls;
        for (FileOp op : AllFileOps) calls.push_back(fileFaultCalls(op));
        const std::string whole = fileBytes("PRN.TXT");
        ASSERT_GT(whole.size(), 2000u) << whole << headlessScreen();
        ASSERT_FALSE(failureShown()) << RowsSeen.back();
        const std::vector<std::string> names = folderNames();

        // What a run that skips a whole return prints (a return that cannot be listed, loaded
        // or read is left out by design), and nothing at all.
        printMarked({biosChar('Y'), biosF(2)});
        const std::string firstOnly = fileBytes("PRN.TXT");
        printMarked({BiosTab, biosChar('Y'), biosChar('+')});
        const std::string secondOnly = fileBytes("PRN.TXT");
        ASSERT_EQ(firstOnly + secondOnly, whole);

        long tried = 0;
        auto check = [&](FileOp op) {
            fileFaultReset();
            EXPECT_EQ(fileBytes("JONES.R85"), jones);
            EXPECT_EQ(fileBytes("SMITH.R85"), smith);
            EXPECT_FALSE(printerOpen());
            const std::string out = fileBytes("PRN.TXT");
                const bool skipped = out == whole || out == firstOnly || out == secondOnly || out.empty();
            if (!skipped && std::find(unreported.begin(), unreported.end(), op) == unreported.end()) {
                EXPECT_TRUE(failureShown()) << "a printout came out cut short without a word: " << out.size()
                                            << " bytes of " << whole.size();
            }
            std::vector<std::string> now = folderNames();
            std::erase(now, "PRN.TXT");  // a printer that could not be opened leaves none
            std::vector<std::string> expected = names;
            std::erase(expected, "PRN.TXT");
            EXPECT_EQ(now, expected);
            ++tried;
        };
        for (FileOp op : ops)
            for (long n = 1; n <= calls[static_cast<int>(op)] && !HasFatalFailure(); ++n) {
                SCOPED_TRACE(testing::Message() << "failing " << fileOpName(op) << " #" << n);
                fileFaultReset();
                fileFaultFailNth(op, n);
                printBoth();
                check(op);
            }
        if (std::find(ops.begin(), ops.end(), FileOp::Write) == ops.end()) return;
        for (long room = 0; room <= static_cast<long>(whole.size()) + 8192; room += 509) {
            SCOPED_TRACE(testing::Message() << "disk full after " << room << " bytes");
            fileFaultReset();
            fileFaultDiskFull(room);
            printBoth();
            check(FileOp::Write);
        }
        std::printf("[ walk     ] print run: %ld faults injected\n", tried);
    }
};

TEST_F(PrintFaultWalkTest, AFailedPrintRunSaysSoAndLeavesTheSavedReturnsAlone) {
    // A layout that cannot be opened is a form without a layout: that copy is skipped, and the
    // run's end names the layout.
    walkPrintRun(std::vector<FileOp>(std::begin(AllFileOps), std::end(AllFileOps)), {});
}

// A print layout whose read fails half way ends the run with a message that names it.
TEST_F(PrintFaultWalkTest, AFailedLayoutReadIsReported) { walkPrintRun({FileOp::Read}, {}); }

}  // namespace
