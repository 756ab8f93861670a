// What the form editor takes from typing: amounts whose text and value agree and fit the field,
// the value shown as it is held, refused keys beeping, and social security numbers and dates.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "entry/Validation.h"
#include "platform/Headless.h"

namespace {

constexpr int Wages7a = 30;  // an amount 12 wide on page 2 of the Form 1040

TEST_F(EditorTest, AnAmountIsTakenOnlyWhenItsTextAndValueAgreeAndItFits) {
    struct Case {
        const char* typed;
        bool taken;
        float held;
        const char* shownAfter;  // the field once left; "" when refused
    };
    const Case cases[] = {
        {"1-2-3", false, 0, ""},
        {"1.2.3", false, 0, ""},
        {"123.456", false, 0, ""},
        {"5-", false, 0, ""},
        {"--5", false, 0, ""},
        {"999999999999", false, 0, ""},  // fills the field: refused there, nothing moves on
        {"999999999", false, 0, ""},     // held as 1000000000.00, one character too wide
        {"-123.4", true, -123.4f, "     -123.40"},
        {"$250", true, 250.0f, "      250.00"},
        {".5", true, 0.5f, "         .50"},
        {"131072.01", true, 131072.01f, "   131072.02"},   // shown as held, not as typed
        {"9999999.99", true, 9999999.99f, " 10000000.00"},
        {"99999999.99", true, 99999999.99f, "100000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        again();
        goTo(Kind1040, 2, Wages7a);
        keys(c.typed);
        key(BiosTab);
        runNewReturn();
        EXPECT_FLOAT_EQ(value(Kind1040, Wages7a).number, c.held);
        if (c.taken) {
            EXPECT_EQ(shown(Kind1040, Wages7a), c.shownAfter);
            EXPECT_NE(message().substr(0, 13), "Invalid value");
        } else {
            EXPECT_EQ(message().substr(0, 13), "Invalid value");
        }
    }
}

// A refused amount keeps the cursor and the typed text: the user mends it in place.
TEST_F(EditorTest, ARefusedAmountIsMendedInPlace) {
    goTo(Kind1040, 2, Wages7a);
    keys("1.2.3");
    key(BiosTab);
    fkey(10);  // held back as well
    key(BiosBackspace);
    key(BiosBackspace);
    key(BiosTab);
    runNewReturn();
    EXPECT_FLOAT_EQ(value(Kind1040, Wages7a).number, 1.2f);
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
}

TEST_F(EditorTest, KeysAFieldRefusesBeep) {
    struct Case {
        const char* what;
        int kind, page, field;
        const char* typed;
        int beeps;
    };
    const Case cases[] = {
        {"letters in an amount", Kind1040, 2, Wages7a, "12ab", 2},
        {"a digit in an amount", Kind1040, 2, Wages7a, "12", 0},
        {"a letter in a name", Kind1040, 1, 0, "ab", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int start = headlessBeeps();
        again();
        goTo(c.kind, c.page, c.field);
        runNewReturn();
        const int moving = headlessBeeps() - start;
        again();
        goTo(c.kind, c.page, c.field);
        keys(c.typed);
        const int before = headlessBeeps();
        runNewReturn();
        EXPECT_EQ(headlessBeeps() - before - moving, c.beeps);
    }
}

// Typing into a calculated line says at once that the recalculation will replace it.
TEST_F(EditorTest, TypingIntoACalculatedLineSaysSo) {
    constexpr int CompensationYours = 55;  // page 4, marked "C"
    struct Case {
        const char* what;
        int page, field;
        bool overrideFirst;
        bool noted;
    };
    const Case cases[] = {
        {"a calculated line", 4, CompensationYours, false, true},
        {"an overridden line", 4, CompensationYours, true, false},
        {"an input line", 2, Wages7a, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        goTo(Kind1040, c.page, c.field);
        if (c.overrideFirst) fkey(9);
        keys("500");
        runNewReturn();
        EXPECT_EQ(message().substr(0, 32) == "Calculated line: F9 overrides it", c.noted) << message();
    }
}

}  // namespace

namespace {

// Form 2106 page 1 is filled in the order it reads: whose expenses (on a joint return, where
// it is open), occupation, lines 1, 2, 3a, 3b; Enter goes to the next line down.
TEST_F(EditorTest, Form2106IsFilledInTheOrderItReads) {
    constexpr int Line25 = 59;  // Form 1040, supported by Form 2106
    constexpr int Whose = 0, Occupation = 1, Line3a = 2, Line1 = 3, Line2 = 4;
    struct Case {
        const char* status;
        const char* typed;  // from the form's first field
        char whose;
    };
    const Case cases[] = {
        {"1", "SALES\t350\r200\r", '1'},
        {"2", "2SALES\t350\r200\r", '2'},  // the owner's box fills and moves on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        again();
        tabTo(Kind1040, 0, 13);
        keys(c.status);  // fills the field and moves on
        // The script's Tabs are counted on the fields the status leaves open.
        value(Kind1040, 13).text[0] = c.status[0];
        validateField(Kind1040, 13);
        goTo(Kind1040, 4, Line25);
        fkey(6);
        keys(c.typed);
        runNewReturn();
        EXPECT_NE(row(0).find("EMPLOYEE BUS. EXPENSE"), std::string::npos);
        EXPECT_EQ(value(Kind2106, Whose).text[0], c.whose);
        EXPECT_EQ(std::string(value(Kind2106, Occupation).text).substr(0, 6), "SALES ");
        EXPECT_FLOAT_EQ(value(Kind2106, Line1).number, 350);
        EXPECT_FLOAT_EQ(value(Kind2106, Line2).number, 200);
        EXPECT_FLOAT_EQ(value(Kind2106, Line3a).number, 0);
    }
}

}  // namespace

namespace {

// Social security numbers and dates as typed: a refused one keeps the cursor with
// "Invalid value"; a good one moves on.
TEST_F(EditorTest, TypedSocialSecurityNumbersAndDates) {
    constexpr int YourSsn = 3;                    // Form 1040 page 1
    constexpr int CapitalGain13 = 41, ShortTermSales1f = 1;  // Form 1040 page 2, Schedule D page 1
    struct Case {
        const char* what;
        bool date;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {"five digits", false, "12345\t", true},
        {"letters", false, "SSNABCXYZ\t", true},
        {"a whole number", false, "123-45-6789", false},
        {"February 31", true, "SALE\t0231", true},
        {"February 29 of 1985", true, "SALE\t022985", true},
        {"February 29 of 1984", true, "SALE\t022984", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        if (c.date) {
            goTo(Kind1040, 2, CapitalGain13);
            fkey(6);
            tabTo(KindD, firstEnterableField(FormFields[KindD], FormIndex[KindD], 1), ShortTermSales1f);
            fkey(6);
        } else {
            tabTo(Kind1040, 0, YourSsn);
        }
        keys(c.typed);
        runNewReturn();
        EXPECT_EQ(message().substr(0, 13) == "Invalid value", c.refused) << message();
        if (c.date) {
            EXPECT_NE(row(0).find("SHORT-TERM GAIN/LOSS"), std::string::npos) << row(0);
        }
    }
}

}  // namespace
