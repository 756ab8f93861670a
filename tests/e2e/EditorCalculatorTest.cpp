// The calculator from the form editor: a result kept with Save R lands in an amount field and
// nowhere else, the editor's screen comes back, and Num Lock is as it was.
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace {

// F5 opens the calculator on the current field, F9 hands its result back and F10 leaves without
// it. Since the keys are queued before the run, the checks see the state at the point where the
// script ended, either back in the editor or still inside the calculator.
constexpr int Wages7a = 30;

TEST_F(EditorTest, SaveRStoresTheResultInAnAmountField) {
    goTo(Kind1040, 2, Wages7a);
    fkey(5);
    keys("12+30=");
    fkey(9);
    runNewReturn();
    EXPECT_FLOAT_EQ(value(Kind1040, Wages7a).number, 42.0f);
    EXPECT_EQ(shown(Kind1040, Wages7a), "       42.00");
    EXPECT_EQ(row(24).substr(0, 16), " 1 Help  2 Save ");
    EXPECT_EQ(cells(23, 67, 13), "PAGE  2 of  7");
}

// A result the field could not take typed (too wide for it with its cents) is refused as a
// typed one is when the field is left, and the cursor stays on it.
TEST_F(EditorTest, AResultTooWideForTheFieldIsRefusedOnLeavingIt) {
    goTo(Kind1040, 2, Wages7a);
    fkey(5);
    keys("999999*999999=");
    fkey(9);
    key(BiosTab);
    runNewReturn();
    EXPECT_EQ(message().substr(0, 13), "Invalid value");
    EXPECT_GT(value(Kind1040, Wages7a).number, 9e11f);

    // The cursor stayed: what is typed next replaces the result.
    again();
    goTo(Kind1040, 2, Wages7a);
    fkey(5);
    keys("999999*999999=");
    fkey(9);
    key(BiosTab);
    keys("5");
    key(BiosTab);
    runNewReturn();
    EXPECT_FLOAT_EQ(value(Kind1040, Wages7a).number, 5.0f);
}

TEST_F(EditorTest, TheCalculatorLeavesOtherFieldsAndNoSaveAlone) {
    struct Case {
        const char* name;
        int page, field;
        int leave;
    };
    const Case cases[] = {
        {"a text field", 1, 0, 9},
        {"a one-character field", 1, 13, 9},
        {"an amount with NoSave", 2, Wages7a, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        goTo(Kind1040, c.page, c.field);
        fkey(5);
        keys("7/0=");
        fkey(c.leave);
        runNewReturn();
        // All three fields are checked in every case, so a result landing in the wrong one is
        // caught too.
        EXPECT_STREQ(value(Kind1040, 0).text, "               ");
        EXPECT_EQ(value(Kind1040, 13).text[0], '1');
        EXPECT_FLOAT_EQ(value(Kind1040, Wages7a).number, 0.0f);
    }
}

TEST_F(EditorTest, F5WorksOnAFieldHoldingAnInvalidEntry) {
    tabTo(Kind1040, 0, 13);
    // 9 is not a filing status, so F5 is pressed on a refused entry.
    keys("9");
    fkey(5);
    runNewReturn();
    EXPECT_TRUE(screenHas("CALCULATOR"));
}

TEST_F(EditorTest, NumLockIsBackAsItWasAfterTheCalculator) {
    kbdSetFlags(0);
    fkey(5);
    // The script ends inside the calculator, so its own flags are read.
    runNewReturn();
    EXPECT_EQ(kbdFlags() & KbdNumLock, KbdNumLock) << "on while the calculator runs";
    EXPECT_EQ(cells(23, 54, 3), "NUM");

    again();
    // The first run ended with Num Lock on, so it is switched off again.
    kbdSetFlags(0);
    fkey(5);
    fkey(10);
    runNewReturn();
    EXPECT_EQ(kbdFlags(), 0);
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
}

}  // namespace
