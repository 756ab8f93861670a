// The program's phases run headless from a folder holding the data files: the main menu's
// screen, refusing a blank choice, and the four ways out, each writing the options file.
#include <gtest/gtest.h>

#include <cstring>

#include "../shell/ShellFixture.h"
#include "screens/Messages.h"
#include "shell/Startup.h"

namespace {

// Start-up is left out of SetUp so that a test can first change the folder, the clock or the key
// script, or run all the phases itself through runPhases().
class MenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
    }
    // Runs start-up and the binding phase, then the menu until the key script ends.
    void runMenuUntilKeysEnd() {
        // A failed ASSERT here returns from this helper only, and the calling test goes on. The
        // menu ends by the exception when the script runs out, which leaves its last screen in
        // place for the checks.
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
    }
};

TEST_F(MenuTest, ShowsTheHeaderAndTheMenu) {
    DateTime t;
    t.month = 3;
    t.day = 7;
    t.hour = 14;
    t.minute = 30;
    headlessSetClock(t);
    runMenuUntilKeysEnd();
    EXPECT_NE(row(0).find("QUILLON 85"), std::string::npos);
    EXPECT_NE(row(0).find("03-07-85"), std::string::npos);
    EXPECT_EQ(row(0).substr(73, 5), "14:30");
    EXPECT_TRUE(screenHas("MAIN MENU"));
    EXPECT_TRUE(screenHas("1   Prepare a new tax return"));
    EXPECT_TRUE(screenHas("4   Change program settings"));
    EXPECT_NE(row(24).find("1 Help "), std::string::npos);
    EXPECT_NE(row(24).find("0Return"), std::string::npos);
}

TEST_F(MenuTest, ABlankOrUnknownChoiceShowsInvalidValueAndStays) {
    for (const char* typed : {"\r", "7\r", "x\r"}) {
        SCOPED_TRACE(typed);
        // Each choice goes through start-up again, so the helper can be called once per pass.
        useHeadlessBackend();
        resetScreens();
        keys(typed);
        runMenuUntilKeysEnd();
        EXPECT_EQ(row(23).substr(3, 13), "Invalid value");
        EXPECT_TRUE(MessageShown);
    }
}

TEST_F(MenuTest, AWorkFileThatCannotBeMadeIsReportedAndNothingOpens) {
    // Must be written before start-up. The first letter of a line names the option and the rest is
    // its value: "CC:\NOPE" sets option C to C:\NOPE.
    write("DEV85.OPT", "AC:\nBC:\nCC:\\NOPE\n");  // the work folder does not exist
    for (const char* typed : {"1\r", "2\r", "3\r"}) {
        SCOPED_TRACE(typed);
        useHeadlessBackend();
        resetScreens();
        keys(typed);
        runMenuUntilKeysEnd();
        EXPECT_EQ(row(23).substr(3, 28), "Unable to allocate work file");
        EXPECT_TRUE(screenHas("MAIN MENU"));
        EXPECT_FALSE(workFileOpen());
    }
}

TEST_F(MenuTest, LoadingWithNoSavedReturnsComesBackToTheMenu) {
    keys("2\rx");  // the key that puts the message away
    runMenuUntilKeysEnd();
    EXPECT_TRUE(screenHas("MAIN MENU"));
    EXPECT_FALSE(workFileOpen());
    EXPECT_EQ(openReturn().table.lastInstance, 0);
}

TEST_F(MenuTest, TheMessageClearsAtTheNextKey) {
    keys("\r");
    key(BiosRight);
    runMenuUntilKeysEnd();
    EXPECT_EQ(row(23).substr(3, 13), std::string(13, ' '));
}

TEST_F(MenuTest, QEscAndF10LeaveWithoutAQuestion) {
    // An empty second key means that the first one leaves the menu alone, without Enter; the loop
    // then queues just one key.
    const BiosKey ways[][2] = {
        {biosChar('q'), BiosEnter}, {biosChar('Q'), BiosEnter}, {BiosEsc, {}}, {biosF(10), {}},
        {biosAltChar('0'), {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(int(way[0].ch) * 256 + way[0].scan);
        useHeadlessBackend();
        resetScreens();
        // Removed on each pass, so the file read below can only have been written by this pass's
        // exit phase.
        std::filesystem::remove(folder / "DEV85.OPT");
        key(way[0]);
        if (way[1].ch || way[1].scan) key(way[1]);
        EXPECT_EQ(runPhases(), ExitOk);
        EXPECT_EQ(headlessKeysLeft(), 0u);
        // Options F to K hold the raw byte 7, not the digit '7'.
        EXPECT_EQ(read("DEV85.OPT"), "AC:\nBC:\nCC:\nDNYN\nEN\nF\x07\nG\x07\nH\x07\nI\x07\nJ\x07\nK\x07\n");
        EXPECT_FALSE(exists("TEMP!.S85"));
        EXPECT_EQ(headlessScreen().find_first_not_of(" \n"), std::string::npos) << "screen cleared";
    }
}

TEST_F(MenuTest, EveryPassBlanksTheReturn) {
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    // Copies exactly eight characters and no terminator, so the name's own closing zero byte stays
    // for the string comparison below.
    std::memcpy(openReturn().name, "JONES   ", 8);
    keys("\x1b");
    mainMenu();
    EXPECT_STREQ(openReturn().name, "        ");
}

TEST_F(MenuTest, WithoutTheMenuFileTheRunEndsWithMessage25) {
    // Done before runPhases(), which does the start-up itself; no keys are queued because the menu
    // is not reached.
    std::filesystem::remove(folder / "SCREENS.S85");
    EXPECT_EQ(runPhases(), ExitFailed);
    EXPECT_EQ(startUpFailure(), MsgNoScreenFile);
    EXPECT_EQ(row(23).substr(3, 21), "SCREEN file not found");
    EXPECT_FALSE(exists("DEV85.OPT")) << "no exit phase after a failed start";
}

TEST_F(MenuTest, AnUnwritableOptionsFileIsNotAnError) {
    // The name is taken from the outset, so start-up as well as the exit phase has to get past it.
    std::filesystem::create_directory(folder / "DEV85.OPT");  // a folder where the file would go
    keys("\x1b");
    EXPECT_EQ(runPhases(), ExitOk);
}

}  // namespace
