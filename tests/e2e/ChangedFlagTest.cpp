// Leaving the Form 1040 asks "OK to quit w/o saving return" only when the return holds a
// change that was never saved: a typed value, an override, a copy added, a calculator result.
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace {

// Key scripts are queued first and then played through the editor on a headless screen, whose last
// state shows whether the quit question came up. A case without the question must have reached the
// main menu instead. The second test saves a return, then loads it twice from the menu, once
// untouched and once with a name typed.
constexpr int Wages7a = 30, Interest8 = 34;
constexpr const char* Question = "OK to quit w/o saving return (Y/N)? ==>";

bool asked() { return headlessRow(23).find(Question) != std::string::npos; }

TEST_F(EditorTest, TheQuitQuestionComesOnlyAfterAChange) {
    struct Case {
        const char* name;
        void (*keysBeforeF10)();
        bool asks;
    };
    const Case cases[] = {
        {"nothing typed", [] {}, false},
        {"fields passed with Tab", [] { keys("\t\t\t"); }, false},
        {"a name typed", [] { keys("JOHN"); }, true},
        {"an override switched", [] {
             key(BiosPgUp);
             fkey(9);
         }, true},
        {"a supporting copy added", [] {
             goTo(Kind1040, 2, Interest8);
             fkey(6);
             // This F10 leaves the supporting form; the one sent by the loop leaves the 1040.
             fkey(10);
         }, true},
        {"a calculator result transferred", [] {
             goTo(Kind1040, 2, Wages7a);
             fkey(5);
             keys("12+30=");
             fkey(9);
         }, true},
        {"saved with nothing typed since", [] {
             // The first F2 opens the Save dialog, JONES is the file name, and the second F2
             // saves.
             keys("JOHN");
             fkey(2);
             keys("JONES");
             fkey(2);
         }, false},
        {"saved, then a value typed", [] {
             fkey(2);
             keys("JONES");
             fkey(2);
             keys("MARY");
         }, true},
        {"a change, then the Save dialog left with Esc", [] {
             keys("JOHN");
             fkey(2);
             key(BiosEsc);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases save under this name, so the file of an earlier one is removed first.
        std::filesystem::remove(folder / "JONES.R85");
        again();
        c.keysBeforeF10();
        fkey(10);
        runNewReturn();
        EXPECT_EQ(asked(), c.asks) << headlessScreen();
        if (!c.asks) {
            EXPECT_TRUE(screenHas("MAIN MENU"));
        }
    }
}

TEST_F(EditorTest, ALoadedReturnAsksOnlyOnceItIsChanged) {
    keys("JOHN");
    fkey(2);
    keys("JONES");
    fkey(2);
    fkey(10);
    runNewReturn();
    // Both passes below load this file.
    ASSERT_TRUE(exists("JONES.R85"));

    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        headlessClearKeys();
        keys("2\rY+");
        if (typed) keys("PAUL");
        fkey(10);
        // The run ends by exception once the script is used up, and the last screen stays
        // readable.
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        EXPECT_EQ(asked(), typed) << headlessScreen();
    }
}

}  // namespace
