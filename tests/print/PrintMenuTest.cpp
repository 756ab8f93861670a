// Main menu choice 3 driven by keys on the headless screen: marking saved returns, the print
// options page, readying the printer, the run over every marked return and its failures.
#include <unistd.h>
#include <functional>

#include "PrintFixture.h"
#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "files/ReturnFile.h"
#include "print/PrintMenu.h"
#include "screens/Drawing.h"
#include "screens/MenuPages.h"
#include "screens/ScreenLoader.h"

namespace {

class PrintMenuTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        resetScreens();
        resetLineEditor();
        ASSERT_EQ(allocateTextPools(), 1);
        dosSetDriveFolder('D', Q85_DATA_DIR);
        ASSERT_EQ(loadScreens(MenuFields, MenuLabels, &MenuIndex, "D:SCREENS.S85", MenuKind), 1);
        for (int k = 0; k < FormKinds; ++k) FormCatalogue[k].screensLoaded = 1;
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, " 9:05");
        writeLayout("1040", "FORM 1040 !NAME\n");
        writeLayout("C", "SCHEDULE C!C0\n");
    }

    // Saves a return whose 1040 carries the name, with `schedules` copies of Schedule C.
    void saveReturn(const char* file, const char* name, int schedules = 0) {
        blankReturn(openReturn());
        startNewReturnTable();
        setText(Kind1040, 0, name);
        for (int i = 0; i < schedules; ++i) {
            add(KindC, 0, 40);
            setText(KindC, 3, "SHOP");  // an entry: an empty copy would not print
        }
        open(0);
        ASSERT_EQ(writeReturn(openReturn(), (std::string("C:") + file).c_str()), 1);
        blankReturn(openReturn());
        startNewReturnTable();
    }
    static void keys(const std::string& text) { headlessPushText(text); }
    static void key(BiosKey k) { headlessPushKey(k); }
    // Marks the only return of the listing and confirms it with "+", prints it with the
    // selection and readies the printer.
    static void markAndPrint(const std::string& selection) {
        keys("Y+");
        keys(selection);
        key(biosF(2));
        keys(" ");
    }
    bool printedFileExists() const { return std::filesystem::exists(folder / "PRN.TXT"); }
};

TEST_F(PrintMenuTest, AMarkedReturnIsLoadedAndPrinted) {
    saveReturn("SMITH.R85", "JOHN", 2);
    markAndPrint("1");
    printMenu();
    const std::string forms = Line("FORM 1040 JOHN").str() + Line("SCHEDULE C( 1)").str() + Line("SCHEDULE C( 2)").str();
    EXPECT_EQ(printed().substr(0, forms.size()), forms);
    EXPECT_EQ(printed().substr(forms.size(), 20), "REVIEW OF THE RETURN") << "the entire return ends with its review";
    EXPECT_FALSE(printerOpen());
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_NE(headlessRow(23).find("Printing tax return..."), std::string::npos);
}

TEST_F(PrintMenuTest, EveryMarkedReturnPrintsAndOneThatFailsToLoadIsSkippedWithItsMessageHeld) {
    saveReturn("AAA.R85", "FIRST");
    saveReturn("BBB.R85", "SECOND");
    // A header that lists, then a form record of the wrong length.
    std::ofstream(folder / "BAD.R85", std::ios::binary)
        << std::string("\x29\0H", 3) + "12-22-85" + " 9:05" + std::string(25, ' ') + std::string("\x05\0F\0\0", 5);
    keys("YYY+");
    keys("2");
    key(biosF(2));
    keys(" ");
    // The next return's "Loading" message would cover message 28 at once: it is shown again
    // when the run has ended and stays until a key (a key typed while printing is discarded).
    EXPECT_THROW(printMenu(), KeyScriptEnded);
    EXPECT_NE(headlessRow(23).find("Error loading tax return"), std::string::npos) << headlessRow(23);
    EXPECT_FALSE(printerOpen());
    const std::string out = printed();
    EXPECT_NE(out.find("FORM 1040 FIRST"), std::string::npos) << out;
    EXPECT_NE(out.find("FORM 1040 SECOND"), std::string::npos) << out;
    EXPECT_EQ(out.size(), 2 * 82u);
}

TEST_F(PrintMenuTest, LeavingBeforeThePrinterIsReadyPrintsNothing) {
    saveReturn("SMITH.R85", "JOHN");
    struct Case {
        const char* name;
        std::function<void()> script;
    };
    const std::vector<Case> cases = {
        {"Esc at the listing", [] { key(BiosEsc); }},
        {"F10 at the listing", [] { key(biosF(10)); }},
        {"no return marked", [] { key(biosF(2)); }},
        {"Esc on the options page", [] { keys("Y+1"); key(BiosEsc); }},
        {"selection 0", [] { keys("Y+"); key(biosF(2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        printMenu();
        EXPECT_EQ(headlessKeysLeft(), 0u);
        EXPECT_FALSE(printedFileExists());
    }
}

TEST_F(PrintMenuTest, ThePrintSettingsTypedStayInTheSettings) {
    saveReturn("SMITH.R85", "JOHN");
    keys("Y+2\rYNN+");
    keys(" ");
    printMenu();
    EXPECT_STREQ(Settings.printOptions, "YNN");
    EXPECT_EQ(printed(), Line("FORM 1040 JOHN").str());
}

TEST_F(PrintMenuTest, NoSavedReturnShowsMessage13UntilAKey) {
    keys(" ");
    printMenu();
    EXPECT_NE(headlessRow(23).find("No tax returns on diskette"), std::string::npos);
    EXPECT_EQ(headlessKeysLeft(), 0u);
}

TEST_F(PrintMenuTest, APrinterThatCannotBeOpenedShowsMessage14) {
    saveReturn("SMITH.R85", "JOHN");
    setenv("Q85_PRINTER", folder.c_str(), 1);  // a folder is no printer
    markAndPrint("1");
    keys(" ");
    printMenu();
    EXPECT_NE(headlessRow(23).find("Printer not ready"), std::string::npos);
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_FALSE(printerOpen());
}

TEST_F(PrintMenuTest, APrinterCommandThatEndsEarlyEndsTheRunWithMessage14) {
    saveReturn("SMITH.R85", "JOHN");
    std::string layout;
    for (int i = 0; i < 3000; ++i) layout += "FORM 1040 !NAME\n";  // far more than a pipe holds
    writeLayout("1040", layout);
    setenv("Q85_PRINTER", "|head -c 10 >/dev/null", 1);
    markAndPrint("1");
    // The message waits for a key (a key typed while printing is read and discarded).
    EXPECT_THROW(printMenu(), KeyScriptEnded);
    EXPECT_NE(headlessRow(23).find("Printer not ready"), std::string::npos);
    EXPECT_FALSE(printerOpen());
}

// Esc while printing to a command that reads nothing stops the run at once and ends the
// command; the keys typed after it act on nothing, also not on the main menu afterwards.
TEST_F(PrintMenuTest, EscStopsARunOnACommandThatReadsNothingAndTheKeysTypedMeanwhileAreDropped) {
    alarm(20);  // a run that waits for the command fails here instead of holding the tests
    saveReturn("SMITH.R85", "JOHN");
    std::string layout;
    for (int i = 0; i < 3000; ++i) layout += "FORM 1040 !NAME\n";
    writeLayout("1040", layout);
    const std::string marker = (folder / "ran.txt").string();
    setenv("Q85_PRINTER", ("|sleep 30; echo ran > '" + marker + "'").c_str(), 1);
    markAndPrint("1");
    headlessPushTypedAhead("\x1b\x1b" "2\r");
    printMenu();
    alarm(0);
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_EQ(headlessRow(23).find("Printer not ready"), std::string::npos) << headlessRow(23);
    EXPECT_FALSE(printerOpen());
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(PrintMenuTest, AFullDiskEndsTheRunWithMessage14) {
    saveReturn("SMITH.R85", "JOHN");
    markAndPrint("1");
    fileFaultDiskFull(0);
    EXPECT_THROW(printMenu(), KeyScriptEnded);
    fileFaultDiskFull(-1);
    EXPECT_NE(headlessRow(23).find("Printer not ready"), std::string::npos);
    EXPECT_FALSE(printerOpen());
    EXPECT_EQ(printed(), "");
}

// A layout missing, or there and unreadable, is named when the run ends and the other forms
// still print; one whose read fails part way ends the run, named as well.
TEST_F(PrintMenuTest, ALayoutMissingOrUnreadableIsNamedWhenTheRunEnds) {
    saveReturn("SMITH.R85", "JOHN", 2);
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* message;
    } cases[] = {
        {"missing", [&] { std::filesystem::remove(folder / "C.P85"); }, "Print layout C.P85 not found"},
        {"a folder", [&] { std::filesystem::create_directory(folder / "C.P85"); }, "Print layout C.P85 cannot be read"},
        {"failing open", [&] { fileFaultFailNth(FileOp::Open, 4); }, "Print layout C.P85 cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / "C.P85");
        c.damage();
        markAndPrint("1");
        EXPECT_THROW(printMenu(), KeyScriptEnded);  // the message waits for a key
        fileFaultReset();
        EXPECT_NE(headlessRow(23).find(c.message), std::string::npos) << headlessRow(23);
        EXPECT_EQ(printed().substr(0, 82 + 20), Line("FORM 1040 JOHN").str() + "REVIEW OF THE RETURN");
        EXPECT_FALSE(printerOpen());
    }

    // A run with every layout there says nothing of the earlier one.
    std::filesystem::remove_all(folder / "C.P85");
    writeLayout("C", "SCHEDULE C!C0\n");
    markAndPrint("1");
    printMenu();
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_EQ(headlessRow(23).find("Print layout"), std::string::npos);
}

}  // namespace

// The page pause shows its prompt on a cleared box, not over the printer box's texts, and the
// printer box is back once a key was struck.
TEST_F(PrintMenuTest, ThePagePausePromptStandsAloneWhereThePrinterBoxWas) {
    Settings.printOptions[2] = 'Y';
    writeLayout("1040", "@\nB\n");
    keys(" ");
    ASSERT_EQ(readyPrinter(), 1);
    std::vector<std::string> box;
    for (int row = 2; row <= 21; ++row) box.push_back(headlessRow(row));
    ASSERT_NE(headlessRow(9).find("Check that the printer"), std::string::npos);

    EXPECT_THROW(printCopy(openReturn(), 0), KeyScriptEnded);  // waiting at the new page
    for (int row = 2; row <= 21; ++row) {
        std::string expected(80, ' ');
        if (row == 7) expected.replace(18, 34, "READY TO GO TO A NEW PAGE.........");
        if (row == 9) expected.replace(18, 34, "STRIKE ANY KEY WHEN READY TO PRINT");
        EXPECT_EQ(headlessRow(row), expected) << "row " << row;
    }
    closePrinterDevice();

    keys("k");
    ASSERT_EQ(openPrinterDevice(), 1);
    printCopy(openReturn(), 0);
    closePrinterDevice();
    for (int row = 2; row <= 21; ++row) EXPECT_EQ(headlessRow(row), box[row - 2]) << "row " << row;
}

// Each print setting on the options page says what both of its answers do, and that the two
// underline settings only underline together.
TEST_F(PrintMenuTest, TheOptionsPageSaysWhatEachAnswerDoes) {
    setAttribute(7);
    drawPage(MenuFields, MenuLabels, &MenuIndex, PrintChoicesPage, 1);
    struct Row {
        int row;
        const char* words[3];
    };
    const Row rows[] = {
        {16, {"Underlining", "N: on", "Y: off"}},
        {17, {"Underlined lines", "N: every second line", "Y: none"}},
        {18, {"Page pause", "Y: wait", "N: no"}},
        {19, {"only when both answers above are N", "", ""}},
    };
    for (const Row& r : rows)
        for (const char* w : r.words) EXPECT_NE(headlessRow(r.row).find(w), std::string::npos) << w << " in\n" << headlessRow(r.row);
}
