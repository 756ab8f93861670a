// Key scripts through the whole program, each with what it must leave behind: the calculator
// going on from a total, leaving a blank W-2 or Form 2106 copy, the totals line while typing,
// the full supporting-copies page, the printer page's Esc, the listing's F3 folder and host
// names that are no return names.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EditorFixture.h"
#include "files/ReturnFile.h"
#include "model/InstanceTable.h"
#include "print/PrinterDevice.h"
#include "screens/MenuPages.h"
#include "screens/Binding.h"

namespace {

constexpr int FilingStatus = 13, Wages7a = 30;

// The Form 1040 field that Form 2106 supports.
int employeeExpensesLine() {
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n)
        if (FormFields[Kind1040][n].supportKind == Kind2106) return n;
    return -1;
}

class KeyScriptsTest : public EditorTest {
protected:
    // The value the calculator page shows in its field i (0 memory, 1 result, 2 entry).
    static float calculatorShows(int i) {
        const FieldDef& f = MenuFields[MenuIndex.firstField[CalculatorPage] + i];
        const std::string text = cells(f.position / 100 - 1, f.position % 100 - 1, f.width);
        return text.find_first_not_of(' ') == std::string::npos ? 0.0f : std::stof(text);
    }
    // A saved return holding JOHN (and wages of 20000 when `wages`), named `name`; the script
    // is empty afterwards and the program back at the main menu.
    void saveReturn(const char* name, bool wages = false) {
        headlessClearKeys();
        keys("1\rJOHN");
        if (wages) {
            key(BiosPgDn);
            keys("20000\t");
        }
        fkey(2);
        keys(std::string(name) + "\tA SAVED ONE");
        fkey(2);
        fkey(10);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        headlessClearKeys();
    }
};

struct Script {
    const char* name;
    std::function<void(KeyScriptsTest&)> keys;  // from the main menu
    std::function<void(KeyScriptsTest&)> check;
};

TEST_F(KeyScriptsTest, CalculatorGoesOnFromItsTotal) {
    struct Case {
        const char* typed;  // then Mem +
        float result;
        float memory;
    };
    const Case cases[] = {
        {"4050=*2=", 8100.0f, 8100.0f},
        {"4050=12+30=", 42.0f, 42.0f},  // a number typed after "=" starts afresh
        {"20+5=/0=", 25.0f, 25.0f},     // the division refused, the total kept
        {"500", 0.0f, 500.0f},          // an entry not yet worked in
        {"12+30", 12.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        again();
        goTo(Kind1040, 2, Wages7a);
        fkey(5);
        keys(c.typed);
        fkey(5);
        runNewReturn();
        EXPECT_FLOAT_EQ(calculatorShows(1), c.result);
        EXPECT_FLOAT_EQ(calculatorShows(0), c.memory);
    }

    // The message stays in sight once the division is refused.
    again();
    goTo(Kind1040, 2, Wages7a);
    fkey(5);
    keys("7/0=");
    runNewReturn();
    EXPECT_EQ(message().substr(0, 21), "Cannot divide by zero");
    EXPECT_FLOAT_EQ(calculatorShows(1), 7.0f);
}

TEST_F(KeyScriptsTest, ABlankW2Or2106CopyCanBeLeft) {
    const int expenses = employeeExpensesLine();
    ASSERT_GE(expenses, 0);
    const std::vector<Script> scripts = {
        {"Esc from a new W-2",
         [](KeyScriptsTest&) {
             goTo(Kind1040, 2, Wages7a);
             fkey(6);
             key(BiosEsc);
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.cells(0, 35, 9), "FORM 1040");
             EXPECT_EQ(openReturn().table.lastInstance, 0);
             EXPECT_EQ(copiesOf(KindWS1).copyCount, 0);
             EXPECT_EQ(linkOf(FormFields[Kind1040][Wages7a]), 0);
         }},
        {"F10 from a new Form 2106 on a joint return",
         [expenses](KeyScriptsTest&) {
             tabTo(Kind1040, 0, FilingStatus);
             keys("2");
             goTo(Kind1040, pageOf(FormIndex[Kind1040], expenses), expenses);
             fkey(6);
             fkey(10);
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.cells(0, 35, 9), "FORM 1040");
             EXPECT_EQ(copiesOf(Kind2106).copyCount, 0);
         }},
        {"Tab on the blank owner still asks for it",
         [](KeyScriptsTest&) {
             goTo(Kind1040, 2, Wages7a);
             fkey(6);
             key(BiosTab);
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.cells(0, 35, 10), "W-2 INCOME");
             EXPECT_EQ(t.message().substr(0, 13), "Invalid value");
         }},
        {"a W-2 typed into is kept",
         [](KeyScriptsTest&) {
             goTo(Kind1040, 2, Wages7a);
             fkey(6);
             keys("1");
             key(BiosEsc);
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.cells(0, 35, 9), "FORM 1040");
             EXPECT_EQ(copiesOf(KindWS1).copyCount, 1);
         }},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        again();
        s.keys(*this);
        runNewReturn();
        s.check(*this);
    }
}

// After a load the first key must not blank the totals line, and a changed amount shows in
// it as soon as its field is left.
TEST_F(KeyScriptsTest, TheTotalsLineStaysInSightWhileTyping) {
    saveReturn("WAGES", true);
    keys("2\rY+");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    const std::string loaded = row(23).substr(0, 52);
    ASSERT_NE(loaded.find("TAX ="), std::string::npos) << loaded;
    ASSERT_NE(loaded.find_first_of("123456789"), std::string::npos) << loaded;

    headlessClearKeys();
    keys("2\rY+P");  // a key typed into the first field
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_EQ(row(23).substr(0, 52), loaded);

    headlessClearKeys();
    keys("2\rY+");
    key(BiosPgDn);
    keys("40000\t");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    const std::string changed = row(23).substr(0, 52);
    EXPECT_NE(changed.find("TAX ="), std::string::npos) << changed;
    EXPECT_NE(changed, loaded) << "the new wages are in the totals without F4";
}

TEST_F(KeyScriptsTest, TheFullSupportingCopiesPageSaysNoMoreCopies) {
    fiveScheduleCs();
    fkey(6);
    runNewReturn();
    EXPECT_EQ(message().substr(0, 29), "Cannot support any more forms");

    const uint8_t insertBefore = insertMode;
    again();
    fiveScheduleCs();
    fkey(6);
    key(BiosDown);  // the message goes
    key(BiosIns);   // and Ins brings it back, without switching insert mode
    runNewReturn();
    EXPECT_EQ(message().substr(0, 29), "Cannot support any more forms");
    EXPECT_EQ(insertMode, insertBefore);
    EXPECT_EQ(copiesOf(KindC).copyCount, 5);
}

TEST_F(KeyScriptsTest, EscOnThePrinterPageCancelsTheRun) {
    saveReturn("SMITH");
    setenv("Q85_PRINTER", (folder / "PRN.TXT").c_str(), 1);
    resetPrinterDevice();
    write("PRN.TXT", "AN EARLIER RUN");
    keys("3\rY+2");
    key(biosF(2));
    key(BiosEsc);  // on "PREPARE THE PRINTER"
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("MAIN MENU"));
    EXPECT_EQ(read("PRN.TXT"), "AN EARLIER RUN");
    unsetenv("Q85_PRINTER");
    resetPrinterDevice();
}

TEST_F(KeyScriptsTest, F3ListsAnotherFolder) {
    saveReturn("SMITH");
    std::filesystem::create_directories(folder / "OTHER");
    std::filesystem::create_directories(folder / "EMPTY");
    std::filesystem::copy_file(folder / "SMITH.R85", folder / "OTHER" / "ACME.R85");
    const std::vector<Script> scripts = {
        {"the question, the returns location filled in",
         [](KeyScriptsTest&) {
             keys("2\r");
             fkey(3);
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.row(22).substr(3, 28), "Drive and directory to list:");
             EXPECT_EQ(t.row(22).substr(33, 3), "C: ");
         }},
        {"another folder listed and loaded",
         [](KeyScriptsTest&) {
             keys("2\r");
             fkey(3);
             keys("C:\\OTHER\rY+");
         },
         [](KeyScriptsTest& t) {
             EXPECT_STREQ(openReturn().name, "ACME    ");
             EXPECT_EQ(t.cells(0, 35, 9), "FORM 1040");
         }},
        {"a folder that does not exist",
         [](KeyScriptsTest&) {
             keys("2\r");
             fkey(3);
             keys("C:\\NOPE\r");
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.message().substr(0, 13), "Invalid value");
             EXPECT_EQ(t.row(22).substr(3, 28), "Drive and directory to list:");
             EXPECT_EQ(returnsFolder(), std::string("C:"));
         }},
        {"a folder without returns",
         [](KeyScriptsTest&) {
             keys("2\r");
             fkey(3);
             keys("C:\\EMPTY\r");
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.message().substr(0, 26), "No tax returns on diskette");
             EXPECT_EQ(returnsFolder(), std::string("C:"));
         }},
        {"Esc keeps the folder",
         [](KeyScriptsTest&) {
             keys("2\r");
             fkey(3);
             keys("C:\\OTHER");
             key(BiosEsc);
         },
         [](KeyScriptsTest& t) {
             EXPECT_TRUE(t.screenHas("SMITH"));
             EXPECT_EQ(returnsFolder(), std::string("C:"));
         }},
        {"the choice holds for printing",
         [](KeyScriptsTest&) {
             keys("2\r");
             fkey(3);
             keys("C:\\OTHER\r");
             key(BiosEsc);
             keys("3\r");
         },
         [](KeyScriptsTest& t) {
             EXPECT_TRUE(t.screenHas("PRINT SAVED TAX RETURNS"));
             EXPECT_TRUE(t.screenHas("ACME"));
             EXPECT_FALSE(t.screenHas("SMITH"));
         }},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        resetReturnsFolder();
        headlessClearKeys();
        s.keys(*this);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        s.check(*this);
    }
    // A change of the returns location in the settings ends the choice.
    chooseReturnsFolder("C:\\OTHER");
    std::snprintf(Settings.returnDir.combined, sizeof Settings.returnDir.combined, "%s", "C:\\EMPTY");
    EXPECT_EQ(returnsFolder(), std::string("C:\\EMPTY"));
    resetReturnsFolder();
}

TEST_F(KeyScriptsTest, AHostNameWithAPathSeparatorIsNotListed) {
    saveReturn("SMITH");
    std::filesystem::create_directories(folder / "A");
    std::filesystem::copy_file(folder / "SMITH.R85", folder / "A\\B.R85");
    std::filesystem::copy_file(folder / "SMITH.R85", folder / "A" / "B.R85");
    keys("2\r");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("SMITH"));
    EXPECT_FALSE(screenHas("A\\B"));
    EXPECT_FALSE(screenHas("A/B"));
}

// What a user meets on the screen in the first hour: the supporting-copies page of a line
// whose copies all belong to the other line, a message that leaves nothing of the totals line
// beside it, a refused Y/N key that says why, and the help frame whose borders meet the rows.
constexpr int Wages7b = 31, CampaignYou = 11, Refunds10 = 38;

TEST_F(KeyScriptsTest, ScreensLeaveNothingBehindAndSayWhy) {
    ASSERT_EQ(FormFields[Kind1040][Refunds10].supportKind, 0);
    const auto taxpayersW2 = [] {
        goTo(Kind1040, 2, Wages7a);
        fkey(6);
        keys("1ACME TOOLS\t20000\t");
        fkey(10);
    };
    // Wages that leave a balance due of four digits on the totals line, typed on page 2.
    const auto fourDigitBalanceDue = [] {
        goTo(Kind1040, 2, Wages7a);
        keys("20000\t");
    };
    // Columns 0-53 of the message row beyond the message itself hold nothing.
    const auto onlyTheMessage = [](KeyScriptsTest& t, const std::string& text) {
        const std::string line = t.row(23);
        EXPECT_EQ(line.substr(3, text.size()), text);
        EXPECT_EQ(line.substr(3 + text.size(), 54 - 3 - text.size()).find_first_not_of(' '), std::string::npos)
            << line;
    };
    const std::vector<Script> scripts = {
        {"the spouse's wage line once the taxpayer has a W-2",
         [taxpayersW2](KeyScriptsTest&) {
             taxpayersW2();
             key(BiosTab);  // to 7b
             fkey(6);
         },
         [](KeyScriptsTest& t) {
             EXPECT_TRUE(t.screenHas("SUPPORTING DETAIL"));
             EXPECT_EQ(t.cells(20, 8, 26), "Use INS key for a new copy");
             EXPECT_FALSE(t.screenHas("W-2 INCOME"));
             EXPECT_EQ(t.row(24).substr(0, 16), " 1 Help  2 Enter");
         }},
        {"F2 on the empty page stays on it, Ins adds the spouse's copy",
         [taxpayersW2](KeyScriptsTest&) {
             taxpayersW2();
             key(BiosTab);
             fkey(6);
             fkey(2);
             key(BiosIns);
         },
         [](KeyScriptsTest& t) {
             EXPECT_EQ(t.cells(0, 35, 10), "W-2 INCOME");
             EXPECT_EQ(copiesOf(KindWS1).copyCount, 2);
             EXPECT_EQ(openReturn().table.rec[2].parentField, Wages7b);
         }},
        {"no supporting detail, over a four-digit balance due",
         [fourDigitBalanceDue](KeyScriptsTest&) {
             fourDigitBalanceDue();
             tabTo(Kind1040, Wages7b, Refunds10);
             fkey(6);
         },
         [onlyTheMessage](KeyScriptsTest& t) { onlyTheMessage(t, "No supporting detail for this line"); }},
        {"overriding, over a four-digit balance due",
         [fourDigitBalanceDue](KeyScriptsTest&) {
             fourDigitBalanceDue();
             key(BiosPgUp);
             key(BiosPgUp);  // from page 1 to the last page, line 57, calculated
             fkey(9);
         },
         [onlyTheMessage](KeyScriptsTest& t) { onlyTheMessage(t, "Calculated field is being overridden"); }},
        {"a digit in a Y/N box",
         [](KeyScriptsTest&) {
             tabTo(Kind1040, 0, CampaignYou);
             keys("4");
         },
         [onlyTheMessage](KeyScriptsTest& t) {
             onlyTheMessage(t, "Invalid value");
             EXPECT_NE(value(Kind1040, CampaignYou).text[0], '4');
         }},
        {"the help frame",
         [](KeyScriptsTest&) { fkey(1); },
         [](KeyScriptsTest& t) {
             // The borders' corners and junctions stand over the rows' bars, and nothing
             // of the frame goes past the right bar.
             for (int r : {2, 13}) {
                 const std::string line = t.row(r);
                 EXPECT_EQ(line.substr(3, 1) + line.substr(11, 1) + line.substr(78, 1), "+++") << line;
                 EXPECT_EQ(line.substr(79), " ") << line;
             }
             for (int r = 3; r <= 12; ++r) {
                 const std::string line = t.row(r);
                 EXPECT_EQ(line.substr(3, 1) + line.substr(11, 1) + line.substr(78, 1), "|||") << line;
             }
             EXPECT_NE(t.row(2).find("= FUNCTION KEY HELP ="), std::string::npos);
         }},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        again();
        s.keys(*this);
        runNewReturn();
        s.check(*this);
    }
}

}  // namespace
