// Filling the pages of the Form 1040 from the main menu: typing, moving between fields and
// pages, the title and page indicator, Recalc, help, validation and the quit question.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "calc/FieldAccess.h"
#include "screens/lines/1040.h"
#include "screens/Binding.h"

namespace {

// Each test here queues its keys first, and runNewReturn then plays them into a fresh return; the
// checks read the screen and the stored values as they stand when the keys run out. Screen rows
// and columns count from 0, so row 24 is the key line and row 23 holds the totals, the page
// indicator and the messages.
TEST_F(EditorTest, OpensOnPageOneWithTitleKeysAndTotals) {
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    EXPECT_NE(row(0).find("QUILLON 85"), std::string::npos) << "the header stays above the form";
    EXPECT_EQ(cells(23, 67, 13), "PAGE  1 of  7");
    EXPECT_EQ(cells(23, 3, 6), "TAX = ");
    EXPECT_EQ(row(24), " 1 Help  2 Save  3Review 4Recalc 5  +/-  6 Supp  7 Why   8Status 9Ovride 0Return");
    EXPECT_NE(row(2).find("Your first name"), std::string::npos);
}

TEST_F(EditorTest, TypedValuesAreStoredAndTheCursorMovesOn) {
    runNewReturn("JOHN\tSMITH\t");
    // Stored text is blank-filled to the field's width, so the expected text must be too. The text
    // must be no longer than the field: the subtraction is unsigned and would wrap to a huge
    // count.
    auto padded = [](const char* text, int n) {
        std::string t = text;
        return t + std::string(FormFields[Kind1040][n].width - t.size(), ' ');
    };
    EXPECT_EQ(std::string(value(Kind1040, 0).text), padded("JOHN", 0));
    EXPECT_EQ(std::string(value(Kind1040, 1).text), padded("SMITH", 1));
    EXPECT_EQ(shown(Kind1040, 0), padded("JOHN", 0));
}

TEST_F(EditorTest, PagingWrapsAroundBothEnds) {
    struct Case {
        const char* name;
        int pgDn, pgUp;
        const char* indicator;
    };
    // Each case starts on page 1 and plays its PgDn keys before its PgUp keys: 1 + 7 passes page 7
    // and wraps to 1, one step back from 1 gives 7, and 1 + 3 - 2 gives 2.
    const Case cases[] = {
        {"second page", 1, 0, "PAGE  2 of  7"},
        {"past the last page", 7, 0, "PAGE  1 of  7"},
        {"before the first page", 0, 1, "PAGE  7 of  7"},
        {"down and back", 3, 2, "PAGE  2 of  7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        for (int i = 0; i < c.pgDn; ++i) key(BiosPgDn);
        for (int i = 0; i < c.pgUp; ++i) key(BiosPgUp);
        runNewReturn();
        EXPECT_EQ(cells(23, 67, 13), c.indicator);
    }
}

// Wages, interest and withholding typed page by page reach the tax and the refund.
TEST_F(EditorTest, FillingThePagesComputesTheReturn) {
    goTo(Kind1040, 2, 30);
    keys("20000\t");
    tabTo(Kind1040, 31, 34);
    keys("500\t");
    key(BiosPgDn);
    key(BiosPgDn);
    key(BiosPgDn);
    key(BiosPgDn);
    key(BiosPgDn);  // page 7, its first field: line 57, the tax withheld
    // No Tab follows the amount, so F4 itself has to take in the field still being typed before it
    // recalculates.
    keys("4000");
    fkey(4);
    runNewReturn();
    EXPECT_FLOAT_EQ(value(Kind1040, 30).number, 20000.0f);
    EXPECT_FLOAT_EQ(value(Kind1040, 34).number, 500.0f);
    EXPECT_FLOAT_EQ(value(Kind1040, 109).number, 4000.0f);
    EXPECT_EQ(cells(23, 67, 13), "PAGE  7 of  7");
    EXPECT_GT(amt(Kind1040, 108), 0.0) << "a tax on the income";
    EXPECT_NE(row(23).find("REFUND ="), std::string::npos) << row(23);
    // The amount is right-aligned in 12 columns; dropping the first 4 leaves one blank and the 7
    // characters of 4000.00.
    EXPECT_EQ(shown(Kind1040, 109).substr(4), " 4000.00");
}

TEST_F(EditorTest, RecalcRedrawsTheCalculatedLines) {
    goTo(Kind1040, 2, 30);
    keys("15000\t");
    fkey(4);
    runNewReturn();
    EXPECT_FLOAT_EQ(value(Kind1040, 33).number, 15000.0f) << "line 7 total of wages";
    EXPECT_EQ(shown(Kind1040, 33), "    15000.00");
}

// Leaving a changed field redraws the calculated lines of the page with the figures the whole
// return now gives, not only the totals line: the total exemptions of 6f follow 6c at once.
TEST_F(EditorTest, LeavingAChangedFieldRedrawsTheCalculatedLinesOfThePage) {
    // Back from the last field of the page: the spouse's fields before it close for status 1.
    key(BiosEnd);
    const int children = f1040::ChildrenLivingWithYou.field;
    // Queues one Shift+Tab for each step prevField takes from the page's last field back to the
    // children field. The field table is read here, before the run, so the route must avoid fields
    // whose protection changes while the editor is running.
    for (int n = lastEnterableField(FormFields[Kind1040], FormIndex[Kind1040], 1); n > children;
         n = prevField(FormFields[Kind1040], FormIndex[Kind1040], n, 1))
        key(BiosShiftTab);
    keys("2\t");
    runNewReturn();
    EXPECT_EQ(intVal(f1040::ChildrenLivingWithYou), 2);
    // The taxpayer's own exemption plus the 2 children; no Recalc key was pressed, so leaving the
    // field did the work.
    EXPECT_EQ(intVal(f1040::TotalExemptions), 3);
    EXPECT_NE(shown(Kind1040, f1040::TotalExemptions.field).find('3'), std::string::npos)
        << "6f shows " << shown(Kind1040, f1040::TotalExemptions.field);
}

TEST_F(EditorTest, HelpShowsTheEditorKeysThenThePageReturns) {
    fkey(1);
    runNewReturn();
    EXPECT_NE(row(3).find("Display function key HELP screen"), std::string::npos);
    EXPECT_NE(row(8).find("Display the tax form that supports the highlighted line"), std::string::npos);
    EXPECT_NE(row(5).find("List what to check in the return before it is filed"), std::string::npos);
    again();
    fkey(1);
    // The first run ended with the help still up, as no key was left to close it; here the space
    // closes it.
    keys(" ");
    runNewReturn();
    EXPECT_NE(row(2).find("Your first name"), std::string::npos);
}

TEST_F(EditorTest, AnInvalidFilingStatusHoldsEveryKeyButHelpAndTheCalculator) {
    tabTo(Kind1040, 0, 13);
    keys("7");
    // The Tab is refused with the message and the cursor stays, so the F10 after it meets the same
    // invalid status.
    key(BiosTab);
    fkey(10);
    runNewReturn();
    EXPECT_EQ(message().substr(0, 13), "Invalid value");
    EXPECT_EQ(cells(23, 67, 13), "PAGE  1 of  7") << "F10 was held back";

    again();
    tabTo(Kind1040, 0, 13);
    keys("7");
    fkey(1);
    runNewReturn();
    EXPECT_NE(row(3).find("Display function key HELP screen"), std::string::npos);
}

TEST_F(EditorTest, LeavingTheFilingStatusClosesTheSpouseFields) {
    tabTo(Kind1040, 0, 13);
    keys("2\t");
    runNewReturn();
    EXPECT_EQ(FormFields[Kind1040][31].protectFlag, 'N');
    EXPECT_EQ(value(Kind1040, 20).text[0], 'Y');
    again();
    tabTo(Kind1040, 0, 13);
    keys("1\t");
    runNewReturn();
    EXPECT_EQ(FormFields[Kind1040][31].protectFlag, 'Y');
    EXPECT_EQ(value(Kind1040, 20).text[0], 'N');
}

TEST_F(EditorTest, TheDividendWarningLetsTheCursorMoveOn) {
    goTo(Kind1040, 2, 35);
    keys("100\t200\t");
    runNewReturn();
    EXPECT_EQ(cells(23, 3, 24), "Invalid value on line  9");
    // Unlike a bad filing status, the value that drew the message stays stored and does not hold
    // the cursor.
    EXPECT_FLOAT_EQ(value(Kind1040, 36).number, 200.0f);
}

TEST_F(EditorTest, OverrideTwiceOnACalculatedLine) {
    key(BiosPgUp);  // page 7, line 57
    fkey(9);
    runNewReturn();
    const FieldDef& f = FormFields[Kind1040][109];
    // A position packs a row and column counted from 1 as row * 100 + column: 1205 would give r =
    // 11 and c = 4. The mark checked below stands three columns left of the field, O when
    // overridden and C when calculated.
    const int r = f.position / 100 - 1, c = f.position % 100 - 1;
    EXPECT_EQ(overrideOf(f), 'Y');
    EXPECT_EQ(message().substr(0, 36), "Calculated field is being overridden");
    EXPECT_EQ(cells(r, c - 3, 1), "O");

    again();
    key(BiosPgUp);
    fkey(9);
    fkey(9);
    runNewReturn();
    EXPECT_EQ(overrideOf(f), 'N');
    EXPECT_EQ(message().substr(0, 34), "Returning field to calculated mode");
    EXPECT_EQ(cells(r, c - 3, 1), "C");
}

TEST_F(EditorTest, OverrideOnAnInputLineChangesNothing) {
    fkey(9);
    runNewReturn();
    EXPECT_EQ(overrideOf(FormFields[Kind1040][0]), 'N');
    EXPECT_EQ(row(23).find("Calculated"), std::string::npos);
    EXPECT_EQ(row(23).find("Returning"), std::string::npos);
}

// Line 35 (1040:77) is calculated from the adjusted gross income: typed over, it comes back
// at the next redraw unless it is overridden.
TEST_F(EditorTest, OnlyAnOverriddenLineKeepsWhatWasTypedThroughRecalc) {
    for (bool overridden : {false, true}) {
        SCOPED_TRACE(overridden);
        again();
        goTo(Kind1040, 2, 30);
        keys("20000\t");
        const int page = pageOf(FormIndex[Kind1040], 77);
        // PgDn lands on a page's first enterable field, which is why tabTo starts counting there.
        // From page 2 to a line on page 5 the loop queues three presses.
        for (int p = 2; p < page; ++p) key(BiosPgDn);
        tabTo(Kind1040, firstEnterableField(FormFields[Kind1040], FormIndex[Kind1040], page), 77);
        if (overridden) fkey(9);
        keys("500");
        fkey(4);
        runNewReturn();
        if (overridden) {
            EXPECT_FLOAT_EQ(value(Kind1040, 77).number, 500.0f);
            // 500 - 1040 would be negative, and the result stops at 0; without the override the
            // full 20000 - 1040 = 18960 remains.
            EXPECT_FLOAT_EQ(value(Kind1040, 79).number, 0.0f) << "500 less the exemption";
        } else {
            EXPECT_FLOAT_EQ(value(Kind1040, 77).number, 20000.0f);
            EXPECT_FLOAT_EQ(value(Kind1040, 79).number, 20000.0f - 1040.0f);
        }
        EXPECT_EQ(shown(Kind1040, 77), overridden ? "      500.00" : "    20000.00");
        // The override mark sits in the shared field table, not in the return's values, so it is
        // set back by hand to keep it from reaching whatever uses the table next.
        overrideOf(FormFields[Kind1040][77]) = 'N';
    }
}

TEST_F(EditorTest, QuittingAnUnsavedReturnAsksFirst) {
    keys("JOHN");
    fkey(10);
    runNewReturn();
    EXPECT_NE(row(23).find("OK to quit w/o saving return (Y/N)? ==>"), std::string::npos);

    again();
    keys("JOHN");
    fkey(10);
    keys("N\r");
    runNewReturn();
    EXPECT_NE(row(2).find("Your first name"), std::string::npos) << "still in the editor";
    EXPECT_EQ(row(24).substr(0, 8), " 1 Help ");

    again();
    keys("JOHN");
    // Esc asks the same question as F10.
    key(BiosEsc);
    keys("Y");  // the answer fills its field and ends the question as Tab would
    runNewReturn();
    EXPECT_TRUE(screenHas("MAIN MENU"));
}

TEST_F(EditorTest, ASavedReturnLeavesWithoutTheQuestion) {
    fkey(2);
    keys("JONES");
    // The first F2 opens the Save dialog and this one confirms the name. No answer is queued after
    // F10, so reaching the main menu shows that the question was not asked.
    fkey(2);
    fkey(10);
    runNewReturn();
    EXPECT_TRUE(exists("JONES.R85"));
    EXPECT_TRUE(screenHas("MAIN MENU"));
}

}  // namespace
