// The settings screen from the main menu: editing locations and colours, both ways of leaving
// applying the edits, the combined locations and work file name, and paging.
#include <gtest/gtest.h>

#include "../shell/ShellFixture.h"
#include "input/KeyMap.h"
#include "screens/Messages.h"
#include "shell/SettingsScreen.h"
#include "shell/Startup.h"

namespace {

class SettingsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
    }
    void start() {
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
    }
};

TEST_F(SettingsTest, EscAndF10BothApplyTheEdits) {
    for (BiosKey leave : {BiosEsc, biosF(10)}) {
        SCOPED_TRACE(int(leave.scan));
        useHeadlessBackend();
        resetScreens();
        resetSettings();
        start();
        // Program drive D, directory "\ TAX"; the work location's drive E.
        keys("d\\ TAX");
        key(BiosDown);
        key(BiosDown);
        key(BiosDown);
        keys("e");
        key(leave);
        settingsScreen();
        EXPECT_STREQ(Settings.programDir.combined, "d:\\TAX");
        EXPECT_STREQ(Settings.programDir.directory, "\\ TAX");
        EXPECT_STREQ(Settings.workDir.combined, "e:");
        EXPECT_STREQ(Settings.returnDir.combined, "C:");
        EXPECT_STREQ(workFileName(), "e:TEMP!.S85");
    }
}

TEST_F(SettingsTest, ABlankDriveLetterGivesALocationStartingWithAColon) {
    write("DEV85.OPT", "AC:\n");  // no B line: the returns location has no drive letter
    start();
    key(BiosEsc);
    settingsScreen();
    EXPECT_STREQ(Settings.returnDir.combined, ":");
    EXPECT_STREQ(Settings.programDir.combined, "C:");
}

TEST_F(SettingsTest, ADriveMustBeALetter) {
    start();
    keys("5");  // fills the drive field and moves on: refused, the cursor stays
    key(BiosEsc);
    EXPECT_THROW(settingsScreen(), KeyScriptEnded);
    EXPECT_EQ(row(23).substr(3, 13), "Invalid value");
    EXPECT_EQ(Settings.programDir.drive[0], 'C');
}

TEST_F(SettingsTest, ColoursAreCheckedAndShowAtTheNextRedraw) {
    start();
    key(BiosPgDn);
    key(BiosTab);     // past option E to the clock colour
    keys("9");        // refused: colours are 0-7
    key(BiosTab);
    EXPECT_THROW(settingsScreen(), KeyScriptEnded);
    EXPECT_EQ(row(23).substr(3, 13), "Invalid value");

    useHeadlessBackend();
    start();
    key(BiosPgDn);
    key(BiosDown);
    key(BiosDown);
    key(BiosDown);
    key(BiosDown);
    key(BiosDown);
    keys("2");  // label colour
    key(BiosTab);
    key(BiosPgUp);  // the redraw uses the new label colour
    EXPECT_THROW(settingsScreen(), KeyScriptEnded);
    EXPECT_EQ(Settings.labelColour, 2);
    const int r = 6;  // "Program and screen files" label row of page 10
    const size_t c = row(r).find("Program and screen files");
    ASSERT_NE(c, std::string::npos);
    EXPECT_EQ(videoAttrAt(r, static_cast<int>(c)), 2);
}

// A colour is one digit, typed in the column where its value shows: the digit fills the field
// and the next digit goes to the next colour.
TEST_F(SettingsTest, AColourFieldTakesOneDigitAtTheValuesColumn) {
    start();
    key(BiosPgDn);
    key(BiosTab);  // past option E to the clock colour
    keys("52");
    key(BiosEsc);
    settingsScreen();
    EXPECT_EQ(Settings.clockColour, 5);
    EXPECT_EQ(Settings.statusColour, 2);
}

// The header's date and time are painted in the clock colour at every redraw, not only when
// the minutes change.
TEST_F(SettingsTest, TheDateAndTimeUseTheClockColour) {
    start();
    Settings.clockColour = 5;
    Settings.fieldColour = 2;
    keys("x");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    const std::string header = row(0);
    const size_t date = header.find_first_of("0123456789", 40);
    ASSERT_NE(date, std::string::npos) << header;
    for (int c = static_cast<int>(date); c < 78; ++c) {
        if (header[c] == ' ') continue;
        EXPECT_EQ(videoAttrAt(0, c), 5) << "column " << c << ": " << header;
    }
}

TEST_F(SettingsTest, PagingStaysWithinTheTwoPages) {
    start();
    key(BiosPgUp);  // page 10 again
    EXPECT_THROW(settingsScreen(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("Page 1 of 2"));

    useHeadlessBackend();
    start();
    key(BiosPgDn);
    key(BiosPgDn);  // page 11 again
    EXPECT_THROW(settingsScreen(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("Page 2 of 2"));
    EXPECT_TRUE(screenHas("Clock colour"));
}

TEST_F(SettingsTest, HelpFromTheSettingsScreen) {
    start();
    key(biosF(1));
    keys(" ");
    key(BiosEsc);
    settingsScreen();
    EXPECT_STREQ(Settings.programDir.combined, "C:");
}

TEST_F(SettingsTest, TheExitPhaseWritesTheNewValues) {
    keys("4\r");
    keys("d");
    key(BiosPgDn);
    key(BiosTab);
    keys("3");  // clock colour
    key(BiosEsc);
    keys("q\r");
    EXPECT_EQ(runPhases(), ExitOk);
    const std::string file = read("DEV85.OPT");
    EXPECT_EQ(file.substr(0, 4), "Ad:\n");
    EXPECT_NE(file.find("F\x03\n"), std::string::npos);
}

}  // namespace
