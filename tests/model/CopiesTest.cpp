// Copies: creation and the links on the supported line (pairs included), the limits per
// kind, deletion of a subtree with renumbering, and the names copies carry in lists.
#include <vector>

#include "model/Copies.h"
#include "model/ReturnChanges.h"
#include "model/TableCheck.h"
#include "ModelFixture.h"
#include "screens/Binding.h"

namespace {

// Tests build small trees of form copies with addInstance, which takes the kind, the index of the
// parent record and the parent's field, and then inspect the table, the links on the lines, the
// per-copy results and the counts. Fields and links are read from the copy of a kind that is in
// memory, so the right copy has to be opened first. Deletion takes two steps: deleteInstance marks
// records and renumbers copies, and compactInstances then moves the remaining records down, so
// indexes kept from before must be adjusted or looked up again.
class CopiesTest : public ModelTest {};

TEST_F(CopiesTest, TheFirstCopyOfALineKeepsTheLinkAndCopiesChainInOrder) {
    const int c1 = addInstance(KindC, 0, 40);
    const int c2 = addInstance(KindC, 0, 40);
    EXPECT_EQ(openReturn().table.rec[c1].copy, 1);
    EXPECT_EQ(openReturn().table.rec[c2].copy, 2);
    // The line keeps the first copy although the second is on it too; the second is reached
    // through nextCopy.
    EXPECT_EQ(linkOf(FormFields[Kind1040][40]), c1);
    EXPECT_EQ(openReturn().table.rec[c1].nextCopy, c2);
    // The last copy points to itself, so a walk along the chain must stop when nextCopy equals the
    // current index, not at 0 or -1.
    EXPECT_EQ(openReturn().table.rec[c2].nextCopy, c2);
    EXPECT_EQ(openReturn().table.rec[c2].depth, 1);
    EXPECT_EQ(openReturn().table.rec[c2].lineField, 40);
    EXPECT_EQ(std::string(openReturn().table.rec[c2].name), std::string(20, ' '));
    EXPECT_EQ(openReturn().table.rec[c2].workPos, -1);
    int16_t list[MaxInstances] = {};
    ASSERT_EQ(findSupportingCopies(list, 0, KindC, 40), 2);
    EXPECT_EQ(list[1], c1);
    EXPECT_EQ(list[2], c2);
}

// A copy added under a parent that is not the copy of its kind in memory still links the
// parent's line, not the line of the copy that was in memory.
TEST_F(CopiesTest, ACopyLinksTheLineOfItsOwnParentWhicheverIsInMemory) {
    const int c1 = addInstance(KindC, 0, 40);
    const int c2 = addInstance(KindC, 0, 40);
    open(c2);
    // c2 is in memory but the parent named is c1, so c1 has to come into memory for its field 8 to
    // get the link. Opening c2 again shows 0 there and opening c1 shows the list, because links
    // are kept with each copy.
    const int list = addInstance(KindLIST, c1, 8);
    ASSERT_GT(list, 0);
    EXPECT_EQ(copiesOf(KindC).residentCopy, c1);
    EXPECT_EQ(linkOf(FormFields[KindC][8]), list);
    open(c2);
    EXPECT_EQ(linkOf(FormFields[KindC][8]), 0);
    open(c1);
    EXPECT_EQ(linkOf(FormFields[KindC][8]), list);
}

TEST_F(CopiesTest, PairedLinesLinkBothFields) {
    struct Case {
        int kind, field, partner;
    } cases[] = {
        {KindB, 34, 35},    // Supp on "8": the next field
        {KindB, 35, 34},    // Supp on its neighbour: the previous field
        {KindWS1, 30, 31},  // "7a"
        {KindWS1, 31, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ":" << c.field);
        // Each case needs a table without copies, or links left on the lines by the case before
        // could pass for new ones.
        blankReturn(openReturn());
        startNewReturnTable();
        const int n = addInstance(c.kind, 0, c.field);
        ASSERT_GT(n, 0);
        EXPECT_EQ(linkOf(FormFields[Kind1040][c.field]), n);
        EXPECT_EQ(linkOf(FormFields[Kind1040][c.partner]), n);
        // The record keeps the field asked for and its partner apart: a KindB copy added on 34 has
        // parentField 34 and lineField 35. On an unpaired line lineField is the field itself, as
        // with 40 in the first test.
        EXPECT_EQ(openReturn().table.rec[n].parentField, c.field);
        EXPECT_EQ(openReturn().table.rec[n].lineField, c.partner);
        int16_t list[MaxInstances] = {};
        EXPECT_GE(findSupportingCopies(list, 0, c.kind, c.partner), 1) << "the partner finds it";
    }
}

TEST_F(CopiesTest, EachKindStopsAtItsLimit) {
    for (int i = 0; i < 5; ++i) ASSERT_GT(addInstance(KindC, 0, 40), 0);
    // Refusal returns 0, which cannot be mistaken for a new copy because index 0 is the return
    // itself.
    EXPECT_EQ(addInstance(KindC, 0, 40), 0);
    EXPECT_EQ(copiesOf(KindC).copyCount, 5);
    EXPECT_EQ(openReturn().table.lastInstance, 5);
    EXPECT_NE(headlessRow(23).find("Cannot support any more forms"), std::string::npos);

    // Lists stop at 50; Forms 4562, allowed past their 18 on lines of their own, stop at the
    // 50 copy numbers their per-copy results hold.
    for (int i = 0; i < 50; ++i) ASSERT_GT(addInstance(KindLIST, 0, 41), 0) << i;
    EXPECT_EQ(addInstance(KindLIST, 0, 41), 0);
    // 5 copies of KindC, 50 lists and 44 of these make 99 records, which with the return at index
    // 0 fill the table. The kind's own limit is therefore tried afterwards on a new table.
    for (int i = 0; i < 44; ++i) ASSERT_GT(addInstance(Kind4562, 0, 20), 0) << i;
    EXPECT_EQ(openReturn().table.lastInstance, MaxInstances - 1);
    blankReturn(openReturn());
    startNewReturnTable();
    for (int i = 0; i < 50; ++i) ASSERT_GT(addInstance(Kind4562, 0, 20), 0) << i;
    EXPECT_EQ(addInstance(Kind4562, 0, 20), 0);
    EXPECT_EQ(copiesOf(Kind4562).copyCount, 50);
}

TEST_F(CopiesTest, DeletingACopyRenumbersItsKindAndClearsTheLine) {
    int c[3];
    for (int i = 0; i < 3; ++i) c[i] = addInstance(KindC, 0, 40);
    open(c[2]);
    const int list = addInstance(KindLIST, c[2], 8);
    // Per-copy results are indexed by copy number from 1, not by table index, so they must move
    // when copies are renumbered.
    copyResult(KindC, C_NetProfit, 1) = 10.0f;
    copyResult(KindC, C_NetProfit, 2) = 20.0f;
    copyResult(KindC, C_NetProfit, 3) = 30.0f;
    copyOwner(KindC, 3) = '2';
    open(0);
    var(Kind1040, 40).number = 60.0f;

    deleteInstance(c[1]);
    // The record is just marked with kind -1 until compaction, so c[2] and list are still valid
    // indexes in the checks that follow.
    EXPECT_EQ(openReturn().table.rec[c[1]].kind, -1);
    EXPECT_EQ(var(Kind1040, 40).number, 0.0f) << "the line waits for the recalculation";
    EXPECT_EQ(openReturn().table.rec[c[2]].copy, 2);
    EXPECT_EQ(openReturn().table.rec[list].parentCopy, 2);
    EXPECT_EQ(copyResult(KindC, C_NetProfit, 1), 10.0f);
    // The 30 of copy 3 moves down to slot 2, and slot 3 is cleared so that a copy added later does
    // not start with it.
    EXPECT_EQ(copyResult(KindC, C_NetProfit, 2), 30.0f);
    EXPECT_EQ(copyOwner(KindC, 2), '2');
    EXPECT_EQ(copyResult(KindC, C_NetProfit, 3), 0.0f);
    EXPECT_EQ(copiesOf(KindC).copyCount, 2);
    EXPECT_EQ(openReturn().table.rec[c[0]].nextCopy, c[2]);

    compactInstances();
    EXPECT_TRUE(instanceTableSound());
    // Index 2 is gone, so c[2] goes from 3 to 2 and the list from 4 to 3.
    EXPECT_EQ(findCopy(KindC, 2), c[2] - 1);
    EXPECT_EQ(findCopy(KindLIST, 1), list - 1);
    EXPECT_EQ(openReturn().table.rec[list - 1].parentCopy, 2);

    // Deleting the last copy, then another of the same kind: the chain ends where it should.
    deleteInstance(findCopy(KindC, 2));
    compactInstances();
    EXPECT_EQ(copiesOf(KindC).lastCopy, c[0]);
    EXPECT_EQ(openReturn().table.rec[c[0]].nextCopy, c[0]);
    EXPECT_EQ(copiesOf(KindLIST).copyCount, 0) << "the list went with its Schedule C";
    deleteInstance(c[0]);
    compactInstances();
    EXPECT_TRUE(instanceTableSound());
    EXPECT_EQ(openReturn().table.lastInstance, 0);
    // With no copies left the kind's indexes go back to 0, whereas firstChild in the tree uses -1
    // for none.
    EXPECT_EQ(copiesOf(KindC).firstCopy, 0);
    EXPECT_EQ(copiesOf(KindC).lastCopy, 0);
    EXPECT_EQ(copiesOf(KindC).residentCopy, 0);
    EXPECT_EQ(openReturn().table.rec[0].firstChild, -1);
    EXPECT_EQ(linkOf(FormFields[Kind1040][40]), 0);
}

TEST_F(CopiesTest, DeletingACopyTakesItsWholeSubtree) {
    const int c = addInstance(KindC, 0, 40);
    open(c);
    const int f = addInstance(Kind4562, c, 9);
    open(f);
    const int w1 = addInstance(KindWS7, f, 1);
    const int w2 = addInstance(KindWS7, f, 1);
    open(0);
    const int b = addInstance(KindB, 0, 34);

    deleteInstance(c);
    // Descendants go at both depths: the 4562 under the deleted copy and the two worksheets under
    // that. b is on another branch and stays; compaction takes it from index 5 to 1.
    for (int i : {c, f, w1, w2}) EXPECT_EQ(openReturn().table.rec[i].kind, -1) << i;
    EXPECT_EQ(openReturn().table.rec[b].kind, KindB);
    compactInstances();
    EXPECT_TRUE(instanceTableSound());
    EXPECT_EQ(openReturn().table.lastInstance, 1);
    EXPECT_EQ(openReturn().table.rec[0].firstChild, 1);
    EXPECT_EQ(openReturn().table.rec[1].kind, KindB);
    EXPECT_EQ(linkOf(FormFields[Kind1040][34]), 1);
    for (int k : {KindC, Kind4562, KindWS7}) {
        EXPECT_EQ(copiesOf(k).copyCount, 0) << k;
        EXPECT_EQ(copiesOf(k).firstCopy, 0) << k;
    }
}

TEST_F(CopiesTest, DeletingAWorksheetClearsWhatItFedTheReturn) {
    const int w = addInstance(KindWS1, 0, 30);
    var(Kind1040, 30).number = 1000.0f;
    var(Kind1040, 31).number = 2000.0f;
    deleteInstance(w);
    // The worksheet was added on field 30, yet its partner 31 is cleared too, because both fields
    // are linked to it.
    EXPECT_EQ(var(Kind1040, 30).number, 0.0f);
    EXPECT_EQ(var(Kind1040, 31).number, 0.0f);

    const int d = addInstance(KindWS2, 0, 28);
    var(Kind1040, 28).integer = 3;
    deleteInstance(d);
    EXPECT_EQ(var(Kind1040, 28).integer, 0);
}

TEST_F(CopiesTest, CopiesAreNamedFromTheirFields) {
    struct Case {
        int kind;
        void (*fill)();
        const char* name;
    } cases[] = {
        {KindSE, [] { var(KindSE, 0).text[0] = '2'; }, "Spouse's SE         "},
        {KindSE, [] { var(KindSE, 0).text[0] = '1'; }, "Your SE             "},
        {Kind2106, [] { var(Kind2106, 0).text[0] = '1'; }, "Your 2106           "},
        {Kind2106, [] { var(Kind2106, 0).text[0] = '2'; }, "Spouse's 2106       "},
        {KindC, [] { setText(KindC, 3, "A VERY LONG BUSINESS NAME HERE"); }, "A VERY LONG BUSINESS"},
        {KindWS1, [] { setText(KindWS1, 1, "ACME"); }, "ACME                "},
        {Kind4562, [] { setText(Kind4562, 0, "TRUCK"); }, "TRUCK               "},
        {KindLIST, [] { var(KindLIST, 1).number = 1250.0f; }, "             1250.00"},
        {KindLIST, [] { var(KindLIST, 1).number = 0.0f; }, "                    "},
    };
    for (const Case& c : cases) {
        const int n = addInstance(c.kind, 0, 41);
        ASSERT_GT(n, 0);
        // The new copy must be in memory before fill runs, since var writes to the copy of the
        // kind that is there.
        open(n);
        c.fill();
        nameCopy(c.kind, n);
        // Names take exactly 20 characters: a long text is cut, a short one padded, and a list's
        // amount is right-aligned, with 13 blanks before 1250.00. An amount of 0 gives blanks.
        EXPECT_EQ(std::string(openReturn().table.rec[n].name), c.name) << c.kind;
    }
    // A kind with one copy keeps the blanks it was created with.
    const int b = addInstance(KindB, 0, 34);
    nameCopy(KindB, b);
    EXPECT_EQ(std::string(openReturn().table.rec[b].name), std::string(20, ' '));
}

TEST_F(CopiesTest, TheBlankReturnClearsEveryValueAndSetsTheDefaults) {
    const int c = addInstance(KindC, 0, 40);
    open(c);
    var(Kind1040, 40).number = 5.0f;
    var(Kind1040, 13).text[0] = '4';
    var(Kind1040, 28).integer = 2;
    setText(Kind1040, 0, "SMITH");
    overrideOf(FormFields[Kind1040][40]) = 'Y';
    var(KindC, 4).text[0] = 'Y';
    copyResult(KindC, C_GrossIncome, 1) = 9.0f;
    // No copy 30 exists, so clearing has to cover the result slots themselves and not just those
    // of copies in the table.
    copyResult(KindWS7, WS7_Deduction, 30) = 9.0f;
    copyOwner(Kind2106, 2) = '1';
    std::memcpy(openReturn().name, "SMITH   ", 8);
    boundValues().variable[KindE * MaxFormFields + 3].number = 4.0f;  // a form whose screens never loaded
    std::memcpy(boundValues().variable[KindE * MaxFormFields + 4].text, "OLD", 4);

    blankReturn(openReturn());
    for (int kind = 0; kind < FormKinds; ++kind) {
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            const FieldDef& f = FormFields[kind][n];
            SCOPED_TRACE(testing::Message() << kind << ":" << n);
            EXPECT_EQ(overrideOf(f), 'N');
            EXPECT_EQ(linkOf(f), 0);
            if (!valueOf(f) || f.type == 0) continue;
            switch (f.type) {
                case '$': case '%': case 'N': EXPECT_EQ(valueOf(f)->number, 0.0f); break;
                case 'I': EXPECT_EQ(valueOf(f)->integer, 0); break;
                case 'Y': {
                    // Field 17 of Kind1040 has the default Y, checked below; the other yes/no
                    // fields start as an underscore.
                    if (kind != Kind1040 || n != 17) {
                        EXPECT_EQ(valueOf(f)->text[0], '_');
                    }
                    break;
                }
                case 'A': EXPECT_EQ(std::string(valueOf(f)->text), std::string(f.width, ' ')); break;
                default: break;
            }
        }
        EXPECT_EQ(copiesOf(kind).copyCount, 0);
        EXPECT_EQ(copiesOf(kind).residentCopy, 0);
    }
    EXPECT_EQ(var(Kind1040, 13).text[0], '1');
    EXPECT_EQ(var(Kind1040, 17).text[0], 'Y');
    EXPECT_EQ(var(KindC, 6).text[0], '1');
    EXPECT_EQ(var(KindC, 7).text[0], '1');
    EXPECT_EQ(var(KindB, 1).number, 0.0f);
    EXPECT_EQ(boundValues().variable[KindE * MaxFormFields + 3].number, 0.0f);
    // Here the text is cleared to zero bytes, unlike the loaded forms, whose texts are blanks to
    // their full width.
    EXPECT_EQ(boundValues().variable[KindE * MaxFormFields + 4].text[0], 0);
    EXPECT_EQ(copyResult(KindC, C_GrossIncome, 1), 0.0f);
    EXPECT_EQ(copyResult(KindWS7, WS7_Deduction, 30), 0.0f);
    EXPECT_EQ(copyOwner(Kind2106, 2), ' ');
    EXPECT_EQ(std::string(openReturn().name), "        ");
    EXPECT_EQ(std::string(openReturn().description), std::string(25, ' '));
}

TEST_F(CopiesTest, AddingOrDeletingACopyIsAChangeOfTheReturn) {
    markReturnUnchanged();
    const int c = addInstance(KindC, 0, 40);
    EXPECT_TRUE(returnChanged());
    // Marking again puts the flag down after the addition, so the deletion has to raise it itself.
    // The counter is checked as well because the flag alone cannot tell one change from the next.
    markReturnUnchanged();
    const unsigned long before = returnChangeCount();
    deleteInstance(c);
    EXPECT_TRUE(returnChanged());
    EXPECT_GT(returnChangeCount(), before);
}

}  // namespace
