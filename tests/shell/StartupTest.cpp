// The start-up phase: settings with and without the options file, the menu file's fallback
// to the current drive, and the two failures that end the program.
#include "shell/Startup.h"

#include "ShellFixture.h"
#include "screens/Messages.h"

namespace {

class StartupTest : public ShellTest {};

TEST_F(StartupTest, WithoutAnOptionsFileEverySettingIsItsDefault) {
    copyDataFiles();
    DateTime t;
    t.year = 1986;
    t.month = 4;
    t.day = 15;
    t.hour = 9;
    t.minute = 5;
    headlessSetClock(t);
    ASSERT_EQ(startUp(), ExitOk);
    EXPECT_STREQ(Settings.programDir.combined, "C:");
    EXPECT_STREQ(Settings.returnDir.combined, "C:");
    EXPECT_STREQ(Settings.workDir.combined, "C:");
    EXPECT_EQ(std::string(Settings.printOptions), "NYN");
    EXPECT_EQ(Settings.settingE[0], 'N');
    EXPECT_EQ(Settings.fieldColour, 7);
    EXPECT_STREQ(DateText.text, "04-15-86");
    EXPECT_STREQ(TimeText.text, " 9:05");
    EXPECT_STREQ(workFileName(), "C:TEMP!.S85");
    EXPECT_EQ(MenuFields[0].data, &DateText);
    EXPECT_EQ(MenuFields[1].data, &TimeText);
    EXPECT_TRUE(screenHas("Loading the form screens"));
    EXPECT_EQ(FormCatalogue[Kind1040].screensLoaded, exists("1040.S85") ? 1 : 0);
}

TEST_F(StartupTest, SettingsComeFromTheOptionsFile) {
    copyDataFiles(folder / "PROG");
    write("DEV85.OPT", "AC:\\PROG\nCC:\\PROG\nJ\x02\n");
    ASSERT_EQ(startUp(), ExitOk);
    EXPECT_STREQ(Settings.programDir.combined, "C:\\PROG");
    EXPECT_STREQ(Settings.returnDir.combined, "");
    EXPECT_EQ(Settings.labelColour, 2);
    EXPECT_STREQ(workFileName(), "C:\\PROG\\TEMP!.S85");
    EXPECT_GT(MenuIndex.pageCount, 0);
}

TEST_F(StartupTest, AMissingProgramFolderFallsBackToTheCurrentDrive) {
    copyDataFiles();
    write("DEV85.OPT", "AC:\\NOWHERE\nBC:\\RET\n");
    ASSERT_EQ(startUp(), ExitOk);
    EXPECT_STREQ(Settings.programDir.combined, "C:");
    EXPECT_STREQ(Settings.returnDir.combined, "C:");  // the fallback sets all three
    EXPECT_EQ(MenuIndex.pageCount, 15);
}

TEST_F(StartupTest, AMissingFormFileIsLeftUnloadedQuietly) {
    copyDataFiles();
    std::filesystem::remove(folder / "WS5.S85");
    std::filesystem::remove(folder / "1040.S85");
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    EXPECT_EQ(FormCatalogue[Kind1040].screensLoaded, 0);
    EXPECT_EQ(FormCatalogue[KindWS5].screensLoaded, 0);
    EXPECT_EQ(FormCatalogue[KindA].screensLoaded, exists("A.S85") ? 1 : 0);
    EXPECT_FALSE(MessageShown);
}

TEST_F(StartupTest, NoMenuFileEndsWithMessage25) {
    ASSERT_EQ(startUp(), ExitFailed);
    EXPECT_EQ(startUpFailure(), MsgNoScreenFile);
    EXPECT_EQ(row(23).substr(3, 21), "SCREEN file not found");
    EXPECT_TRUE(videoCursorVisible());
}

TEST_F(StartupTest, TooLittleMemoryEndsWithMessage4) {
    copyDataFiles();
    setTextArenaSize(MenuTextPoolSize + 5400 + 3000);
    ASSERT_EQ(startUp(), ExitFailed);
    EXPECT_EQ(startUpFailure(), MsgNoMemory);
    EXPECT_TRUE(screenHas("Insufficient memory"));
}

}  // namespace
