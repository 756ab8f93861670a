// Status from the editor: the return's copies as an indented tree, a copy opened with R, a copy
// deleted with everything below it with D, and the editor of a deleted copy closing.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "model/InstanceTable.h"
#include "model/TableCheck.h"
#include "screens/Binding.h"

namespace {

constexpr int Wages7a = 30, Business12 = 40, ScheduleCLine12 = 31;

class FormsListTest : public EditorTest {
protected:
// A W-2 worksheet on line 7a, a Schedule C on line 12 and a Form 4562 on its own line 12;
// leaves the editor in the Schedule C when `stayInC`, else back on the Form 1040.
static void buildTree(bool stayInC = false) {
    goTo(Kind1040, 2, Wages7a);
    fkey(6);
    keys("1ACME\t5000\t");
    fkey(10);
    tabTo(Kind1040, Wages7a, Business12);
    fkey(6);
    keys("\t\tSHOP ONE\t");
    goTo(KindC, 3, ScheduleCLine12);
    fkey(6);
    keys("TRUCK");
    fkey(10);
    if (!stayInC) fkey(10);
}
// A fresh return with the tree, the forms list, these marks and F2.
static void markFreshTree(const char* marks) {
    again();
    buildTree();
    fkey(8);
    keys(marks);
    fkey(2);
}
};

TEST_F(FormsListTest, StatusListsTheTreeIndented) {
    buildTree();
    fkey(8);
    runNewReturn();
    EXPECT_TRUE(screenHas("FORMS IN THIS TAX RETURN"));
    struct Row {
        int row, titleColumn;
        const char* title;
        const char* code;
        const char* line;
        const char* name;
    };
    const Row rows[] = {
        {5, 12, "FORM 1040", "    ", "     ", "        "},
        {6, 14, "W-2 INCOME", "1040", "7a   ", "ACME    "},
        {7, 14, "SCHEDULE C", "1040", "12   ", "SHOP ONE"},
        {8, 16, "DEPRECIATION", "C   ", "12   ", "TRUCK   "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        EXPECT_EQ(cells(r.row, 4, 1), "_");
        EXPECT_EQ(cells(r.row, r.titleColumn - 2, 2 + std::strlen(r.title)), std::string("  ") + r.title);
        EXPECT_EQ(cells(r.row, 39, 4), r.code);
        EXPECT_EQ(cells(r.row, 45, 5), r.line);
        EXPECT_EQ(cells(r.row, 52, 8), r.name);
    }
    EXPECT_EQ(cells(9, 4, 1), " ") << "rows past the list have no mark";
    EXPECT_EQ(cells(20, 8, 25), std::string(25, ' ')) << "no continuation";
}

TEST_F(FormsListTest, RInTheListOpensTheCopyAndItsEditorReturnsToTheList) {
    buildTree();
    fkey(8);
    keys("\t\tR");
    fkey(2);
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 10), "SCHEDULE C");
    EXPECT_EQ(std::string(valueOf(FormFields[KindC][3])->text).substr(0, 8), "SHOP ONE");

    again();
    buildTree();
    fkey(8);
    keys("\t\tR");
    fkey(2);
    fkey(10);
    runNewReturn();
    EXPECT_TRUE(screenHas("FORMS IN THIS TAX RETURN"));
    EXPECT_EQ(cells(7, 4, 1), "_") << "the list was built again";

    again();
    buildTree();
    fkey(8);
    keys("R");  // the Form 1040 row cannot be opened from the list
    fkey(2);
    runNewReturn();
    EXPECT_TRUE(screenHas("FORMS IN THIS TAX RETURN"));
}

TEST_F(FormsListTest, DDeletesTheCopyAndEverythingBelowItOnceConfirmed) {
    struct Case {
        const char* name;
        const char* marks;  // typed from the Form 1040 row's mark
    };
    const Case cases[] = {
        {"the Schedule C alone", "\t\tD"},
        {"the Schedule C and its Form 4562", "\t\tDD"},
        {"a D on the Form 1040 too", "D\tD"},
        {"lower case", "\t\td"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markFreshTree(c.marks);
        keys("Y");  // one question: the Form 4562 goes with its Schedule C
        runNewReturn();
        EXPECT_EQ(openReturn().table.lastInstance, 1);
        EXPECT_EQ(openReturn().table.rec[1].kind, KindWS1);
        EXPECT_EQ(copiesOf(KindC).copyCount, 0);
        EXPECT_EQ(copiesOf(Kind4562).copyCount, 0);
        EXPECT_EQ(copiesOf(KindC).residentCopy, 0);
        EXPECT_EQ(linkOf(FormFields[Kind1040][Business12]), 0);
        EXPECT_EQ(linkOf(FormFields[Kind1040][Wages7a]), 1);
        EXPECT_EQ(cells(6, 14, 10), "W-2 INCOME");
        EXPECT_EQ(cells(7, 12, 20), std::string(20, ' '));
        EXPECT_EQ(cells(5, 4, 1), "_") << "marks back to _";
    }
}

// Two copies marked D, each asked about: the second question waits with the table as it was,
// nothing deleted yet, so a hangup there never meets a half-deleted return; both go after.
TEST_F(FormsListTest, EveryQuestionIsAskedBeforeAnyCopyGoes) {
    markFreshTree("\tDD");
    runNewReturn();
    EXPECT_EQ(row(23).substr(3, 30), std::string("Delete W-2 INCOME copy 1 (Y/N)?").substr(0, 30));

    markFreshTree("\tDD");
    keys("Y");
    runNewReturn();
    EXPECT_EQ(row(23).substr(3, 20), "Delete SCHEDULE C co");
    EXPECT_EQ(openReturn().table.lastInstance, 3) << "nothing goes before the last answer";
    EXPECT_TRUE(instanceTableSound());

    markFreshTree("\tDD");
    keys("YY");
    runNewReturn();
    EXPECT_EQ(openReturn().table.lastInstance, 0);
    EXPECT_TRUE(instanceTableSound());
    EXPECT_EQ(copiesOf(KindC).copyCount, 0);
    EXPECT_EQ(linkOf(FormFields[Kind1040][Business12]), 0);
}

// The question names the copy as the list shows it and counts what goes with it; N, Esc or
// F10 keep everything, and a D typed into the last row never deletes before F2 is pressed.
TEST_F(FormsListTest, DAsksFirstAndAnythingButYesKeepsEveryCopy) {
    struct Case {
        const char* name;
        const char* marks;
        BiosKey answer;
        const char* question;
    };
    const Case cases[] = {
        {"N", "\t\tD", biosChar('N'), "Delete SCHEDULE C copy 1 and the 1 form attached to it (Y/N)?"},
        {"Esc", "\t\tD", BiosEsc, "Delete SCHEDULE C copy 1 and the 1 form attached to it (Y/N)?"},
        {"F10", "\t\tD", biosF(10), "Delete SCHEDULE C copy 1 and the 1 form attached to it (Y/N)?"},
        {"a copy with nothing below it", "\tD", biosChar('N'), "Delete W-2 INCOME copy 1 (Y/N)?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markFreshTree(c.marks);
        runNewReturn();
        EXPECT_EQ(row(23).substr(3, std::strlen(c.question)), c.question);
        EXPECT_EQ(openReturn().table.lastInstance, 3) << "nothing goes before the answer";

        markFreshTree(c.marks);
        key(c.answer);
        runNewReturn();
        EXPECT_EQ(openReturn().table.lastInstance, 3);
        EXPECT_EQ(copiesOf(KindC).copyCount, 1);
        EXPECT_EQ(copiesOf(Kind4562).copyCount, 1);
        EXPECT_TRUE(screenHas("FORMS IN THIS TAX RETURN"));
        EXPECT_EQ(cells(7, 4, 1), "_") << "the mark of the copy kept is taken back";
    }

    // The last row's D, then more typing: the list neither deletes nor asks.
    again();
    buildTree();
    fkey(8);
    keys("\t\t\tDDR");
    runNewReturn();
    EXPECT_EQ(openReturn().table.lastInstance, 3);
    EXPECT_TRUE(screenHas("FORMS IN THIS TAX RETURN"));
    EXPECT_EQ(row(23).find("Delete"), std::string::npos);
    EXPECT_EQ(cells(8, 4, 1), "D");
}

TEST_F(FormsListTest, TheEditorOfADeletedCopyClosesOnReturnFromTheList) {
    buildTree(true);  // in the Schedule C's editor
    fkey(8);
    keys("\t\tD");
    fkey(2);
    keys("Y");
    fkey(10);
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    EXPECT_EQ(openReturn().table.lastInstance, 1);

    // Deleting the W-2 worksheet moves the Schedule C to another index: its editor closes too.
    again();
    buildTree(true);
    fkey(8);
    keys("\tD");
    fkey(2);
    keys("Y");
    fkey(10);
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    EXPECT_EQ(openReturn().table.rec[1].kind, KindC);

    // A copy that keeps its index and number keeps its editor open.
    again();
    buildTree(true);
    fkey(8);
    keys("\t\t\tD");  // the Form 4562 below the Schedule C
    fkey(2);
    keys("Y");
    fkey(10);
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 10), "SCHEDULE C");
    EXPECT_EQ(openReturn().table.lastInstance, 2);
    EXPECT_EQ(linkOf(FormFields[KindC][ScheduleCLine12]), 0);
}

// The Schedule C goes while the editor of its Form 4562, opened from it, runs the list: both
// editors close, and the one of the Schedule C writes nothing into the copies that remain.
TEST_F(FormsListTest, AnEditorWhoseCopyWentUnderANestedEditorClosesToo) {
    goTo(Kind1040, 2, Wages7a);
    fkey(6);
    keys("1ACME\t5000\t");
    fkey(10);
    tabTo(Kind1040, Wages7a, Business12);
    fkey(6);
    keys("\t\tSHOP ONE\t");
    goTo(KindC, 3, ScheduleCLine12);
    fkey(6);  // in the Form 4562 now
    fkey(8);
    keys("\t\tD");
    fkey(2);
    keys("Y");
    fkey(10);
    runNewReturn();
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
    EXPECT_EQ(openReturn().table.lastInstance, 1);
    EXPECT_EQ(std::string(openReturn().table.rec[1].name), "ACME                ") << "the W-2 keeps its name";
    EXPECT_EQ(copiesOf(KindC).copyCount, 0);
}

}  // namespace

namespace {

// A title as long as the vehicle worksheet's, two levels down, still ends before the code
// column with a blank between them.
TEST_F(FormsListTest, ALongTitleDeepInTheTreeKeepsABlankBeforeTheCode) {
    constexpr int Line25 = 59, Line3a = 2;  // Form 1040 (page 4) and Form 2106 (page 1)
    goTo(Kind1040, 4, Line25);
    fkey(6);
    FormFields[Kind2106][0].protectFlag = 'Y';  // whose form: closed on a single return
    tabTo(Kind2106, firstEnterableField(FormFields[Kind2106], FormIndex[Kind2106], 1), Line3a);
    fkey(6);
    fkey(8);
    runNewReturn();
    ASSERT_TRUE(screenHas("FORMS IN THIS TAX RETURN"));
    const std::string list = row(7);
    const size_t title = list.find("VEHICLE EXPENSE WKSHEET");
    ASSERT_NE(title, std::string::npos) << list;
    EXPECT_EQ(list.substr(title, 29), "VEHICLE EXPENSE WKSHEET 2106 ");
    EXPECT_GT(title, row(6).find("EMPLOYEE BUS. EXPENSE")) << "still indented below its form";
}

}  // namespace
