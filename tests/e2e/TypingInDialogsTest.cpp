// Typing into the dialogs and lists of the program: a field filled by typing never submits
// its page, only Enter, Tab or Down off the last field, F2 or + do; keys typed while a dialog
// closes stay out of the screen below.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "files/ReturnFile.h"
#include "model/BlankReturn.h"

namespace {

constexpr int SpouseFirstName = 1, LastName = 2;
const std::string LongDescription = "A DESCRIPTION WELL OVER TWENTY-FIVE LETTERS";

class TypingInDialogsTest : public EditorTest {
protected:
    // A saved return SMITH with a Form 1040 holding JOHN, listed by choices 2 and 3.
    void saveSmith() {
        keys("JOHN");
        fkey(2);
        keys("SMITH\tFIRST");
        fkey(2);
        fkey(10);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        ASSERT_TRUE(exists("SMITH.R85"));
        headlessClearKeys();
    }
};

TEST_F(TypingInDialogsTest, FillingTheLastFieldKeepsTheDialogOpenUntilASubmitKey) {
    struct Case {
        const char* name;
        const char* submit;  // after the typing; "" ends the script in the dialog
        bool written;
    };
    const Case cases[] = {
        {"typing alone", "", false},
        {"Enter", "\r", true},
        {"Tab", "\t", true},
        {"+", "+", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        fkey(2);
        keys("SMITH85\t" + LongDescription + c.submit);
        runNewReturn();
        EXPECT_EQ(exists("SMITH85.R85"), c.written);
        EXPECT_EQ(std::string(value(Kind1040, SpouseFirstName).text).find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(std::string(value(Kind1040, LastName).text).find_first_not_of(' '), std::string::npos);
        if (c.written) {
            EXPECT_EQ(std::string(openReturn().description), LongDescription.substr(0, 25));
            EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
        } else {
            EXPECT_TRUE(screenHas("SAVE TAX RETURN"));
            EXPECT_EQ(cells(12, 32, 25), LongDescription.substr(0, 25));
        }
        std::filesystem::remove(folder / "SMITH85.R85");
    }
}

TEST_F(TypingInDialogsTest, AMarkOrAnOptionTypedLastNeverLoadsOrPrints) {
    saveSmith();
    struct Case {
        const char* name;
        const char* typed;
        const char* stillShown;
        const char* neverShown;
    };
    const Case cases[] = {
        {"the load list's last mark", "2\rYYY", "LOAD A SAVED TAX RETURN", "Your first name"},
        {"the print list's last mark", "3\rYYY", "PRINT SAVED TAX RETURNS", "PRINT OPTIONS"},
        {"the page pause, the last print option", "3\rY+2\t\t\tYY", "PRINT OPTIONS", "PREPARE THE PRINTER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys(c.typed);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        EXPECT_TRUE(screenHas(c.stillShown)) << headlessScreen();
        EXPECT_FALSE(screenHas(c.neverShown));
        headlessClearKeys();
    }
    keys("2\rY");
    fkey(2);
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_EQ(std::string(value(Kind1040, 0).text, 4), "JOHN") << "F2 loads";
}

TEST_F(TypingInDialogsTest, KeysTypedWhileADialogClosesAreDropped) {
    fkey(2);
    keys("SMITH\tFIRST\r");
    headlessPushTypedAhead("XYZ");  // typed on while the return is written
    runNewReturn();
    EXPECT_TRUE(exists("SMITH.R85"));
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    EXPECT_EQ(shown(Kind1040, 0).find_first_not_of(' '), std::string::npos) << shown(Kind1040, 0);
    EXPECT_EQ(headlessKeysLeft(), 0u);
}

}  // namespace
