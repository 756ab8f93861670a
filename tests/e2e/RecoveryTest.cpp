// The recovery copy of the open return from start to start: written once a change is five
// seconds old, removed by a save or a quit with nothing unsaved, offered at the next start
// (Y, N then the delete question, Esc), refused when damaged, left alone under another
// program's lock, and a failed write told once while editing goes on.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "../shell/ShellFixture.h"
#include "files/RecoveryCopy.h"
#include "input/KeyMap.h"
#include "model/ReturnChanges.h"
#include "screens/Messages.h"
#include "shell/RecoveryQuestion.h"
#include "shell/Startup.h"
#include "screens/Binding.h"

namespace {

constexpr int Wages7a = 30;
constexpr const char* RecoverPrompt = "Recover the return that was not saved (Y/N)? ==>";

// Every key taken from the script moves the clock on by a second.
DateTime Clock;
int FailureShowings = 0;
bool FailureShowing = false;
void secondPerKey() {
    if (++Clock.second == 60) {
        Clock.second = 0;
        ++Clock.minute;
    }
    headlessSetClock(Clock);
    const bool showing = headlessRow(23).find("Unable to write recovery copy") != std::string::npos;
    if (showing && !FailureShowing) ++FailureShowings;
    FailureShowing = showing;
}

class RecoveryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
        Clock = DateTime{1985, 12, 24, 10, 0, 0};
        headlessSetClock(Clock);
        headlessSetKeyHook(secondPerKey);
        FailureShowings = 0;
        FailureShowing = false;
    }
    void TearDown() override {
        headlessSetKeyHook(nullptr);
        ShellTest::TearDown();
    }
    // Keys for the main menu; the script ends in the middle, as a program that was killed.
    static void runUntilKilled(const std::string& typed) {
        keys(typed);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
    }
    // The next start of the program: nothing of the last run's state but its files.
    static void nextStart() {
        headlessClearKeys();
        closeWorkFile();
        resetRecovery();
        blankReturn(openReturn());
    }
    static void fkey(int n) { key(biosF(n)); }
    static void waitKeys(int n) {
        for (int i = 0; i < n; ++i) key(BiosLeft);
    }
    static std::string shown(int kind, int n) {
        const FieldDef& f = FormFields[kind][n];
        return row(f.position / 100 - 1).substr(f.position % 100 - 1, f.width);
    }
    // A new return with a first name and wages of 20000, kept once the spacing passed.
    void typeAndKeep() {
        keys("1\rJOHN\t");
        key(BiosPgDn);
        keys("20000\t");
        waitKeys(6);
    }
};

TEST_F(RecoveryTest, ATypedReturnIsKeptOnceTheChangeIsFiveSecondsOldAndComesBackWithY) {
    keys("1\rJOH");  // three seconds after the first key: not yet
    runUntilKilled("");
    EXPECT_FALSE(exists("TEMP!.RCV"));

    nextStart();
    typeAndKeep();
    runUntilKilled("");
    ASSERT_TRUE(exists("TEMP!.RCV"));
    EXPECT_FALSE(exists("TEMP!.RC$"));

    nextStart();
    EXPECT_THROW(offerRecovery(), KeyScriptEnded);
    EXPECT_TRUE(screenHas(RecoverPrompt));
    EXPECT_TRUE(screenHas("new return"));
    EXPECT_TRUE(screenHas("kept on 12-24-85 at 10:00"));

    nextStart();
    keys("Y");
    key(BiosPgDn);
    EXPECT_THROW(offerRecovery(), KeyScriptEnded);
    EXPECT_EQ(std::string(valueOf(FormFields[Kind1040][0])->text, 4), "JOHN");
    EXPECT_EQ(shown(Kind1040, Wages7a), "    20000.00");
    EXPECT_NE(row(23).find("TAX =            2858"), std::string::npos) << row(23);
    EXPECT_TRUE(returnChanged()) << "a recovered return was never saved";
    EXPECT_TRUE(exists("TEMP!.RCV")) << "kept until the recovered return is saved or left";
}

TEST_F(RecoveryTest, TheAnswersToTheStartUpQuestion) {
    struct Case {
        const char* name;
        const char* answers;
        bool copyStays;
        bool askedAgain;
    };
    const Case cases[] = {
        {"N, then Y to the delete question", "NY", false, false},
        {"N, then N to the delete question: asked again", "NN", true, true},
        {"Esc: left for the next start", "\x1b", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextStart();
        typeAndKeep();
        runUntilKilled("");
        ASSERT_TRUE(exists("TEMP!.RCV"));
        const std::string kept = read("TEMP!.RCV");

        nextStart();
        keys(c.answers);
        if (c.askedAgain) {
            EXPECT_THROW(offerRecovery(), KeyScriptEnded);
            EXPECT_TRUE(screenHas(RecoverPrompt));
        } else {
            offerRecovery();
        }
        EXPECT_EQ(exists("TEMP!.RCV"), c.copyStays);
        if (c.copyStays) {
            EXPECT_EQ(read("TEMP!.RCV"), kept);
        }
    }
}

TEST_F(RecoveryTest, ACopyLeftUnansweredIsNeverOverwrittenByANewReturn) {
    typeAndKeep();
    runUntilKilled("");
    const std::string kept = read("TEMP!.RCV");

    nextStart();
    key(BiosEsc);
    offerRecovery();
    keys("1\rMARY\t");
    waitKeys(12);
    runUntilKilled("");
    EXPECT_EQ(read("TEMP!.RCV"), kept);
    EXPECT_EQ(FailureShowings, 1) << "the new return has no recovery copy, and says so once";
    EXPECT_EQ(std::string(valueOf(FormFields[Kind1040][0])->text, 4), "MARY") << "editing went on";
}

TEST_F(RecoveryTest, TheCopyGoesWhenNothingIsUnsaved) {
    struct Case {
        const char* name;
        void (*after)();
        bool stays;
    };
    const Case cases[] = {
        {"saved with F2", [] {
             fkey(2);
             keys("JONES");
             fkey(2);
         }, false},
        {"quit without saving", [] {
             fkey(10);
             keys("Y");
         }, false},
        {"saved, then changed again", [] {
             fkey(2);
             keys("JONES");
             fkey(2);
             keys("MARY\t");
             waitKeys(6);
         }, true},
        {"saved, then left", [] {
             fkey(2);
             keys("JONES");
             fkey(2);
             fkey(10);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextStart();
        std::filesystem::remove(folder / "JONES.R85");
        std::filesystem::remove(folder / "TEMP!.RCV");
        typeAndKeep();
        runUntilKilled("");
        ASSERT_TRUE(exists("TEMP!.RCV"));
        // Recovered, so the copy is this run's own.
        nextStart();
        keys("Y");
        c.after();
        try {
            offerRecovery();
        } catch (const KeyScriptEnded&) {
        }
        EXPECT_EQ(exists("TEMP!.RCV"), c.stays);
    }
}

TEST_F(RecoveryTest, ARecoveredReturnKeepsTheNameAndDescriptionItWasSavedUnder) {
    keys("1\rJOHN\t");
    fkey(2);
    keys("JONES\tJONES FAMILY");
    fkey(2);
    keys("MARY\t");
    waitKeys(6);
    runUntilKilled("");
    ASSERT_TRUE(exists("JONES.R85"));
    const std::string saved = read("JONES.R85");

    nextStart();
    EXPECT_THROW(offerRecovery(), KeyScriptEnded);
    EXPECT_TRUE(screenHas("JONES     JONES FAMILY"));
    nextStart();
    keys("Y");
    EXPECT_THROW(offerRecovery(), KeyScriptEnded);
    EXPECT_STREQ(openReturn().name, "JONES   ");
    EXPECT_STREQ(openReturn().description, "JONES FAMILY             ");
    EXPECT_EQ(std::string(valueOf(FormFields[Kind1040][1])->text, 4), "MARY");
    EXPECT_EQ(read("JONES.R85"), saved) << "the saved return is never touched";
}

TEST_F(RecoveryTest, EachDamagedCopyIsRefusedAndKeptUnderANameOfItsOwn) {
    // TEMP!.BA2 is taken by someone else, in another case: it is skipped, not replaced.
    write("temp!.ba2", "not ours");
    const char* const keptAs[] = {"TEMP!.BAD", "TEMP!.BA1", "TEMP!.BA3"};
    for (int run = 0; run < 3; ++run) {
        nextStart();
        const std::string damaged = std::string("\x29\x00H12-24-85", 11) + "garbage " + std::to_string(run);
        write("TEMP!.RCV", damaged);
        EXPECT_THROW(offerRecovery(), KeyScriptEnded);  // the message waits for a key
        EXPECT_NE(row(23).find("Error loading tax return"), std::string::npos) << row(23);
        EXPECT_NE(row(23).find(std::string("kept as ") + keptAs[run]), std::string::npos) << row(23);
        EXPECT_FALSE(screenHas(RecoverPrompt));
        EXPECT_FALSE(exists("TEMP!.RCV"));
        EXPECT_EQ(read(keptAs[run]), damaged);
    }
    EXPECT_EQ(read("TEMP!.BAD"), std::string("\x29\x00H12-24-85", 11) + "garbage 0");
    EXPECT_EQ(read("temp!.ba2"), "not ours");
}

// A sound copy that cannot be loaded for want of a screen file is not damaged: the message
// names the screen file and the copy stays as it is for the next start.
TEST_F(RecoveryTest, ACopyThatFailsForAScreenFileIsKeptAsItIs) {
    std::filesystem::copy(std::filesystem::path(Q85_SOURCE_DIR) / "tests" / "shell" / "returns" / "ONE.R85",
                          folder / "TEMP!.RCV");
    const std::string kept = read("TEMP!.RCV");
    std::filesystem::remove(folder / "1040.S85");
    std::filesystem::create_directory(folder / "1040.S85");
    EXPECT_THROW(offerRecovery(), KeyScriptEnded);  // the message waits for a key
    EXPECT_NE(row(23).find("Screen file 1040.S85 cannot be read"), std::string::npos) << row(23);
    EXPECT_FALSE(screenHas(RecoverPrompt));
    EXPECT_EQ(read("TEMP!.RCV"), kept);
    EXPECT_FALSE(exists("TEMP!.BAD"));
}

TEST_F(RecoveryTest, AnotherProgramHoldingTheWorkFileKeepsTheQuestionAndTheCopyToItself) {
    typeAndKeep();
    runUntilKilled("");
    nextStart();
    const std::string kept = read("TEMP!.RCV");
    // The other program: a lock on the work file as a running program holds it.
    const int other = open((folder / "TEMP!.S85").c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    offerRecovery();  // reads no key: asks nothing
    EXPECT_FALSE(screenHas(RecoverPrompt));
    EXPECT_EQ(read("TEMP!.RCV"), kept);
    close(other);

    EXPECT_THROW(offerRecovery(), KeyScriptEnded);
    EXPECT_TRUE(screenHas(RecoverPrompt)) << "the next start without the other program asks";
}

TEST_F(RecoveryTest, AFailedWriteIsToldOnceAndEditingGoesOn) {
    std::filesystem::create_directory(folder / "TEMP!.RC$");  // the temporary cannot be made
    keys("1\rJOHN\t");
    waitKeys(20);
    keys("SMITH\t");
    runUntilKilled("");
    EXPECT_EQ(FailureShowings, 1);
    EXPECT_FALSE(exists("TEMP!.RCV"));
    EXPECT_EQ(std::string(valueOf(FormFields[Kind1040][1])->text, 5), "SMITH") << "no key was lost";
}

}  // namespace
