// The start-up phase: settings with and without the options file, the menu file's fallback
// to the current drive, and the two failures that end the program.
#include "shell/Startup.h"

#include "ShellFixture.h"
#include "screens/Binding.h"
#include "model/WorkFile.h"
#include "shell/Options.h"
#include "shell/RecoveryQuestion.h"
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
    EXPECT_EQ(valueOf(MenuFields[0]), &DateText);
    EXPECT_EQ(valueOf(MenuFields[1]), &TimeText);
    EXPECT_TRUE(screenHas("Loading the form screens"));
    EXPECT_EQ(readDueFormScreens(), 1);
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
    // For this run only: the settings file keeps the user's locations.
    shutdown();
    EXPECT_EQ(read("DEV85.OPT").substr(0, 24), "AC:\\NOWHERE\nBC:\\RET\nCC:\n");
}

TEST_F(StartupTest, AMissingFormFileIsLeftUnloadedQuietly) {
    copyDataFiles();
    std::filesystem::remove(folder / "WS5.S85");
    std::filesystem::remove(folder / "1040.S85");
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    readDueFormScreens();
    EXPECT_EQ(FormCatalogue[Kind1040].screensLoaded, 0);
    EXPECT_EQ(FormCatalogue[KindWS5].screensLoaded, 0);
    EXPECT_EQ(FormCatalogue[KindA].screensLoaded, exists("A.S85") ? 1 : 0);
    EXPECT_FALSE(MessageShown);
}

// What reading the forms' screen files leaves, member by member: their tables, pools and line
// references, and the variables of the blank return.
std::string formsState() {
    std::string s;
    auto add = [&s](const auto& member) { s.append(reinterpret_cast<const char*>(&member), sizeof member); };
    for (int k = 0; k < FormKinds; ++k) {
        add(FormCatalogue[k].screensLoaded);
        for (const FieldDef& f : FormFields[k]) {
            add(f.position), add(f.bright), add(f.type), add(f.protectFlag), add(f.width);
            add(f.supportKind), add(linkOf(f)), add(overrideOf(f)), add(f.lineRef), add(f.place), add(f.variable), add(f.dialogValue);
        }
        for (const LabelDef& l : FormLabels[k]) add(l.position), add(l.bright), add(l.text);
        add(FormIndex[k]);
        if (FormCatalogue[k].textPool) s.append(FormCatalogue[k].textPool, FormCatalogue[k].textPoolSize);
        for (int n = 0; n < MaxFormFields; ++n) {
            const Value& v = boundValues().variable[k * MaxFormFields + n];
            add(v.number), add(v.integer), add(v.text);
        }
    }
    s.append(LineRefPool, sizeof LineRefPool);
    return s;
}

class DeferredFormsTest : public StartupTest {
protected:
    // Start-up, the recovery question and the main menu over these keys (until they run out),
    // the forms' files read at once after start-up or left to be read when first needed; what
    // the forms hold afterwards and the screen.
    std::string run(const std::string& typed, bool readAtOnce, const std::string& recoveryCopy = "") {
        resetReturnTables();
        resetMainMenu();
        resetRecovery();
        closeWorkFile();
        headlessClearKeys();
        std::filesystem::remove(folder / "TEMP!.RCV");
        if (!recoveryCopy.empty()) write("TEMP!.RCV", recoveryCopy);
        EXPECT_EQ(startUp(), ExitOk);
        bindingPhase();
        if (readAtOnce) readDueFormScreens();
        keys(typed);
        try {
            offerRecovery();
            mainMenu();
        } catch (const KeyScriptEnded&) {
        }
        closeWorkFile();
        return formsState() + headlessScreen();
    }
};

// The forms' files are read when the first choice or a recovery copy needs them, all in their
// order, and leave the forms, the return and the screen as a start-up that read them at once.
TEST_F(DeferredFormsTest, TheFormsAreReadAtTheFirstNeedAsStartUpWouldHaveReadThem) {
    copyDataFiles();
    std::ifstream in(Q85_SOURCE_DIR "/tests/shell/returns/RICH.R85", std::ios::binary);
    const std::string rich((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(rich.empty());
    struct Script {
        const char* typed;
        bool recovery;
    };
    const Script scripts[] = {
        {"1\r", false},                   // a new return
        {"1\r1234\t\x1b", false},       // a few keys into it, then left
        {"4\rd\\ TAX\x1bq\r", false},  // the settings screen moves the program files first
        {"3\r", false},                   // printing
        {"2\r", false},                   // loading
        {"5\r1\r", false},               // an invalid choice, then a new return
        {"Y", true},                      // the copy recovered
        {"\x1b" "1\r", true},            // the copy kept, then a new return
    };
    for (const Script& c : scripts) {
        SCOPED_TRACE(c.typed);
        const std::string atOnce = run(c.typed, true, c.recovery ? rich : "");
        EXPECT_TRUE(run(c.typed, false, c.recovery ? rich : "") == atOnce);
    }
    EXPECT_STREQ(Settings.programDir.combined, "C:");

    // A quit at once reads none of them; any form asked for reads them all.
    run("q\r", false);
    for (int k = 0; k < FormKinds; ++k) EXPECT_EQ(FormCatalogue[k].screensLoaded, 0) << k;
    EXPECT_EQ(ensureFormScreens(KindWS8), 1);
    EXPECT_EQ(readDueFormScreens(), 0);
    blankReturn(openReturn());
    const std::string first = formsState();
    EXPECT_EQ(FormCatalogue[Kind1040].screensLoaded, 1);
    run("q\r", true);
    EXPECT_TRUE(formsState() == first);
}

// The work file lies in the work location while a return is open: a start without a recovery
// copy makes none for the look, and the main menu shows with none there.
TEST_F(StartupTest, WithoutARecoveryCopyNoWorkFileLiesBesideTheMainMenu) {
    copyDataFiles();
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    offerRecovery();
    EXPECT_FALSE(exists("TEMP!.S85"));
    EXPECT_FALSE(workFileOpen());
    // With a copy the work file is taken for the question, as before.
    write("TEMP!.RCV", "not a return");
    headlessPushKey(BiosEnter);
    try {
        offerRecovery();
    } catch (const KeyScriptEnded&) {
    }
    EXPECT_TRUE(exists("TEMP!.S85"));
    closeWorkFile();
}

TEST_F(StartupTest, NoMenuFileEndsWithMessage25) {
    ASSERT_EQ(startUp(), ExitFailed);
    EXPECT_EQ(startUpFailure(), MsgNoScreenFile);
    EXPECT_EQ(row(23).substr(3, 21), "SCREEN file not found");
    EXPECT_TRUE(videoCursorVisible());
}

TEST_F(StartupTest, AMenuFileThatCannotBeReadIsNamed) {
    std::filesystem::create_directory(folder / "SCREENS.S85");
    ASSERT_EQ(startUp(), ExitFailed);
    EXPECT_EQ(startUpFailure(), MsgNoScreenFile);
    EXPECT_EQ(row(23).substr(3, 38), "Screen file SCREENS.S85 cannot be read");
    EXPECT_EQ(describe(menuFileFailure()), "screen file SCREENS.S85: Is a directory");
}

TEST_F(StartupTest, TooLittleMemoryEndsWithMessage4) {
    copyDataFiles();
    setTextArenaSize(MenuTextPoolSize + 5400 + 3000);
    ASSERT_EQ(startUp(), ExitFailed);
    EXPECT_EQ(startUpFailure(), MsgNoMemory);
    EXPECT_TRUE(screenHas("Insufficient memory"));
}

}  // namespace
