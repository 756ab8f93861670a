// Faults met by using the program from its main menu: messages a person must get to see
// before the menu is drawn again.
#include <gtest/gtest.h>

#include "../shell/ShellFixture.h"
#include "shell/Startup.h"

namespace {

class ExploreMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
    }
};

// With nothing to list, choice 2 comes straight back to the menu, whose redraw clears the
// message line: the message has to stay until the user has pressed a key.
TEST_F(ExploreMenuTest, LoadingWithNoSavedReturnKeepsItsMessageInSightUntilAKey) {
    keys("2\r");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_EQ(row(23).substr(3, 26), "No tax returns on diskette");

    headlessClearKeys();
    keys("2\rx");  // any key, then the menu again
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("MAIN MENU"));
    EXPECT_EQ(row(23).substr(3, 26), std::string(26, ' '));
    EXPECT_FALSE(workFileOpen());
}

}  // namespace
