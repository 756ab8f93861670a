// Supp from the Form 1040: the worksheet, schedule or form behind a line created on the first
// press and opened on later ones, copies linked to both fields of a paired line, the
// supporting-copies page with Ins for a further copy, and the refusals.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "entry/Validation.h"
#include "model/InstanceTable.h"
#include "screens/Binding.h"

namespace {

constexpr int Wages7a = 30, Wages7b = 31, Interest8 = 34, Dividends9a = 35, Business12 = 40;

// From the editor's first field of page 1 to a 1040 field on page 2.
void toPage2Field(int field) { goTo(Kind1040, 2, field); }

TEST_F(EditorTest, SuppOnAWageLineMakesAW2WorksheetLinkedToBothWageFields) {
    toPage2Field(Wages7a);
    fkey(6);
    keys("1ACME TOOLS\t20000\t");
    runNewReturn();
    ASSERT_EQ(openReturn().table.lastInstance, 1);
    const FormInstance& ws = openReturn().table.rec[1];
    EXPECT_EQ(ws.kind, KindWS1);
    EXPECT_EQ(ws.copy, 1);
    EXPECT_EQ(ws.parentField, Wages7a);
    EXPECT_EQ(ws.lineField, Wages7b);
    EXPECT_EQ(linkOf(FormFields[Kind1040][Wages7a]), 1);
    EXPECT_EQ(linkOf(FormFields[Kind1040][Wages7b]), 1);
    EXPECT_EQ(cells(0, 35, 10), "W-2 INCOME");
    EXPECT_EQ(cells(23, 67, 13), "PAGE  1 of  1");

    again();
    toPage2Field(Wages7a);
    fkey(6);
    keys("1ACME TOOLS\t20000\t");
    fkey(10);  // a supporting form's editor leaves without a question
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    const FieldDef& f = FormFields[Kind1040][Wages7a];
    EXPECT_EQ(cells(f.position / 100 - 1, f.position % 100 - 4, 1), "*");
    EXPECT_EQ(shown(Kind1040, Wages7a), "    20000.00");
    EXPECT_EQ(std::string(openReturn().table.rec[1].name), "ACME TOOLS          ");
}

TEST_F(EditorTest, SuppOnLine8MakesOneScheduleBForBothItsFields) {
    toPage2Field(Interest8);
    fkey(6);
    fkey(10);
    key(BiosTab);  // to line 9a, the partner of line 8
    fkey(6);
    runNewReturn();
    EXPECT_EQ(openReturn().table.lastInstance, 1) << "the second Supp opened the same Schedule B";
    EXPECT_EQ(openReturn().table.rec[1].kind, KindB);
    EXPECT_EQ(openReturn().table.rec[1].lineField, Dividends9a);
    EXPECT_EQ(linkOf(FormFields[Kind1040][Interest8]), 1);
    EXPECT_EQ(linkOf(FormFields[Kind1040][Dividends9a]), 1);
    EXPECT_EQ(cells(0, 35, 10), "SCHEDULE B");
}

TEST_F(EditorTest, FurtherScheduleCCopiesComeFromTheSupportingCopiesPage) {
    toPage2Field(Business12);
    fkey(6);              // copy 1, created at once
    keys("\t\tSHOP ONE\t");
    fkey(10);
    fkey(6);              // the page lists copy 1
    key(BiosIns);         // copy 2
    fkey(10);
    fkey(6);
    key(BiosIns);         // copy 3
    fkey(10);
    fkey(6);
    runNewReturn();
    EXPECT_EQ(copiesOf(KindC).copyCount, 3);
    EXPECT_TRUE(screenHas("SUPPORTING DETAIL"));
    EXPECT_EQ(cells(20, 8, 26), "Use INS key for a new copy");
    // Three rows: the first names the parent form and the line.
    EXPECT_EQ(cells(5, 12, 10), "SCHEDULE C");
    EXPECT_EQ(cells(5, 39, 4), "1040");
    EXPECT_EQ(cells(5, 45, 2), "12");
    EXPECT_EQ(cells(5, 52, 8), "SHOP ONE");
    EXPECT_EQ(cells(6, 12, 10), "SCHEDULE C");
    EXPECT_EQ(cells(6, 39, 8), std::string(8, ' '));
    EXPECT_EQ(cells(7, 12, 10), "SCHEDULE C");
    EXPECT_EQ(cells(8, 12, 10), std::string(10, ' '));
    EXPECT_EQ(linkOf(FormFields[Kind1040][Business12]), 1) << "the line keeps its first copy";
    EXPECT_EQ(row(24).substr(0, 24), " 1 Help  2 Enter 3      ");

    // Y beside the second row opens copy 2.
    again();
    toPage2Field(Business12);
    fkey(6);
    keys("\t\tSHOP ONE\t");
    fkey(10);
    fkey(6);
    key(BiosIns);
    keys("\t\tSHOP TWO\t");
    fkey(10);
    fkey(6);
    keys("\tY+");
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 10), "SCHEDULE C");
    EXPECT_EQ(std::string(valueOf(FormFields[KindC][3])->text).substr(0, 8), "SHOP TWO");
}

TEST_F(EditorTest, TheSixthScheduleCIsNotOffered) {
    fiveScheduleCs();
    fkey(6);
    key(BiosIns);  // refused: the page says no more copies
    fkey(10);
    runNewReturn();
    EXPECT_EQ(copiesOf(KindC).copyCount, 5);
    EXPECT_EQ(openReturn().table.lastInstance, 5);
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040") << "F10 left the page without a sixth copy";

    again();
    fiveScheduleCs();
    fkey(6);
    runNewReturn();
    EXPECT_EQ(cells(20, 8, 26), std::string(26, ' ')) << "no offer of a new copy";
}

TEST_F(EditorTest, SuppRefusals) {
    struct Case {
        const char* name;
        int page, field;
        const char* message;
    };
    const Case cases[] = {
        {"a line without detail", 1, 0, "No supporting detail for this line"},
        {"Schedule W on a single return", 4, 69, "Invalid -- not filing joint return"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        goTo(Kind1040, c.page, c.field);
        fkey(6);
        runNewReturn();
        EXPECT_EQ(message().substr(0, std::strlen(c.message)), c.message);
        EXPECT_EQ(openReturn().table.lastInstance, 0);
        EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    }
}

}  // namespace

namespace {

// Opening a second Schedule C stores the first in the work file; when that write fails the
// user is told and goes on in the new copy.
TEST_F(EditorTest, AFailedSwitchOfCopiesIsToldAndTheEditorGoesOn) {
    goTo(Kind1040, 2, 40);
    fkey(6);
    fkey(10);
    fkey(6);
    key(BiosIns);
    fileFaultFailNth(FileOp::Write, 1);
    runNewReturn();
    fileFaultReset();
    EXPECT_EQ(message().substr(0, 28), "Error with temp storage file");
    EXPECT_EQ(cells(0, 35, 10), "SCHEDULE C");
    EXPECT_EQ(copiesOf(KindC).copyCount, 2);
    EXPECT_EQ(copiesOf(KindC).residentCopy, 2);
}

}  // namespace

namespace {

// Line 16 of the Form 1040 is supported by an itemized list: the list's total beside its
// heading follows each amount as it is typed, and the line takes the total.
TEST_F(EditorTest, AnItemizedListShowsItsTotalAsAmountsAreTyped) {
    goTo(Kind1040, 2, 44);
    fkey(6);
    keys("ROLLOVER\t250\t");
    runNewReturn();
    EXPECT_EQ(cells(0, 33, 13), "ITEMIZED LIST");
    EXPECT_EQ(cells(2, 1, 18), "FORM 1040 Line 16 ");
    EXPECT_EQ(shown(KindLIST, 1), "      250.00");

    again();
    goTo(Kind1040, 2, 44);
    fkey(6);
    keys("ROLLOVER\t250\tIRA\t1000\t");
    fkey(10);
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    EXPECT_EQ(shown(Kind1040, 44), "     1250.00");
    EXPECT_EQ(std::string(openReturn().table.rec[1].name), "             1250.00");
}

}  // namespace

namespace {

// On a joint return line 7b is open: Supp there lists the worksheet made from line 7a, since
// the worksheet is tied to both wage fields.
TEST_F(EditorTest, SuppOnThePartnerFieldListsTheSameWorksheet) {
    tabTo(Kind1040, 0, 13);
    keys("2\t");  // leaving the filing status opens line 7b
    key(BiosPgDn);
    fkey(6);
    keys("2JANE'S EMPLOYER\t");
    fkey(10);
    key(BiosTab);  // line 7b
    fkey(6);
    runNewReturn();
    EXPECT_EQ(openReturn().table.lastInstance, 1);
    EXPECT_TRUE(screenHas("SUPPORTING DETAIL"));
    EXPECT_EQ(cells(5, 12, 10), "W-2 INCOME");
    EXPECT_EQ(cells(5, 45, 2), "7b");
    EXPECT_EQ(cells(5, 52, 15), "JANE'S EMPLOYER");
    EXPECT_EQ(cells(6, 12, 10), std::string(10, ' '));
}

}  // namespace

namespace {

// Saving writes every copy; the editor of the second of three Schedule C copies still shows
// and edits that copy afterwards.
TEST_F(EditorTest, AfterSavingTheEditorStillShowsItsOwnCopy) {
    goTo(Kind1040, 2, 40);
    for (const char* name : {"SHOP ONE", "SHOP TWO", "SHOP THREE"}) {
        fkey(6);
        if (std::strcmp(name, "SHOP ONE") != 0) key(BiosIns);
        keys(std::string("\t\t") + name + "\t");
        fkey(10);
    }
    fkey(6);
    keys("\tY");  // the second row
    fkey(2);      // opens it
    fkey(2);      // the Save dialog
    keys("JONES");
    fkey(2);
    key(BiosHome);
    keys("BAKERY\t");
    runNewReturn();
    EXPECT_TRUE(exists("JONES.R85"));
    EXPECT_EQ(cells(0, 35, 10), "SCHEDULE C");
    EXPECT_EQ(copiesOf(KindC).residentCopy, findCopy(KindC, 2));
    EXPECT_EQ(std::string(value(KindC, 3).text).substr(0, 8), "SHOP TWO");
    EXPECT_EQ(std::string(value(KindC, 1).text).substr(0, 6), "BAKERY");
}

}  // namespace

namespace {

// A work-file failure from before the return was opened is not told again by the editor.
TEST_F(EditorTest, AnEarlierWorkFileFailureIsNotToldAgain) {
    fileFaultFailNth(FileOp::Write, 1);
    ASSERT_EQ(createWorkFile(), 1);
    storeCopy(0);  // fails: counted, and told at the time
    fileFaultReset();
    runNewReturn();
    EXPECT_EQ(row(23).find("Error with temp storage file"), std::string::npos);
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
}

}  // namespace

namespace {

// On a joint return with the taxpayer's W-2 made from line 7a and the spouse's from line 7b,
// Supp on each wage line lists the W-2s whose wages that line takes.
TEST_F(EditorTest, EachWageLineListsItsOwnersW2s) {
    struct Case {
        bool fromYours;
        const char* listed;
    };
    const Case cases[] = {{false, "SPOUSE CO"}, {true, "ACME WIDGET CORP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        again();
        tabTo(Kind1040, 0, 13);
        keys("2");  // married filing jointly: line 7b opens
        value(Kind1040, 13).text[0] = '2';
        validateField(Kind1040, 13);
        toPage2Field(Wages7a);
        fkey(6);
        keys("1ACME WIDGET CORP\t20000\t");
        fkey(10);
        key(BiosTab);  // line 7b
        fkey(6);       // the supporting-copies page
        key(BiosIns);
        keys("2SPOUSE CO\t15000\t");
        fkey(10);
        if (c.fromYours) key(BiosShiftTab);
        fkey(6);
        runNewReturn();
        ASSERT_TRUE(screenHas("SUPPORTING DETAIL"));
        EXPECT_FLOAT_EQ(value(Kind1040, Wages7a).number, 20000);
        EXPECT_FLOAT_EQ(value(Kind1040, Wages7b).number, 15000);
        EXPECT_EQ(cells(5, 52, std::strlen(c.listed)), c.listed);
        EXPECT_EQ(cells(5, 45, 2), c.fromYours ? "7a" : "7b");
        EXPECT_EQ(cells(6, 12, 10), std::string(10, ' ')) << "one W-2 on the line";
    }
}

}  // namespace
