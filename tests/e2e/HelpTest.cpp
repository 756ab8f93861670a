// The function-key help screen from the main menu: one sentence per key slot, "Not Used" for
// blank slots, the Alt-digit note, and back to the menu after any key.
#include <gtest/gtest.h>

#include "../shell/ShellFixture.h"
#include "shell/Startup.h"

namespace {

class HelpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
    }
};

TEST_F(HelpTest, ShowsTheSentenceOfEachKeySlot) {
    key(biosF(1));
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    // The frame: a top border with the title over the ten key rows, a bottom border under them.
    EXPECT_EQ(row(2).substr(3, 9), "+=======+");
    EXPECT_NE(row(2).find("= FUNCTION KEY HELP ="), std::string::npos) << row(2);
    EXPECT_EQ(row(2).substr(78, 1), "+");
    EXPECT_EQ(row(3).substr(3, 8), "|  F1   ");
    EXPECT_EQ(row(13).substr(3, 9), "+=======+");
    EXPECT_EQ(row(3).substr(17, 32), "Display function key HELP screen");
    for (int r = 4; r <= 11; ++r) EXPECT_EQ(row(r).substr(17, 8), "Not Used") << r;
    EXPECT_EQ(row(12).substr(17, 38), "Return to the previous screen function");
    EXPECT_NE(row(6).find("F4"), std::string::npos);
    EXPECT_TRUE(screenHas("Alt-1"));
    EXPECT_FALSE(screenHas("MAIN MENU"));
}

TEST_F(HelpTest, AnyKeyGoesBackToTheMenu) {
    key(biosAltChar('1'));  // Alt-1 stands for F1
    keys("z");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("MAIN MENU"));
    EXPECT_FALSE(screenHas("Not Used"));
}

}  // namespace
