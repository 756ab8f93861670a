// The instance table: lookup of copies, the pre-order listing of the tree, compaction
// after deletions with every index and supporting link fixed, and the table's limit.
#include <string>
#include <vector>

#include "model/Copies.h"
#include "model/TableCheck.h"
#include "ModelFixture.h"
#include "screens/Binding.h"

namespace {

// Trees of copies are built with addInstance, which appends records, so the index a copy gets
// follows the order of the calls and the expected values can be traced from it. The tests then
// look copies up, list subtrees, delete and compact, or fill the table. Records refer to siblings,
// first child and next copy by index, and each kind keeps its first and last copy, so compaction
// has to fix all of these together.
class InstanceTableTest : public ModelTest {};

std::vector<int> descendants(int instance) {
    int16_t list[MaxInstances + 1] = {};
    // Results start at element 1 and leave out the instance itself, hence the extra element in the
    // list and the + 1 in both iterators.
    const int n = listDescendants(list, instance);
    return std::vector<int>(list + 1, list + 1 + n);
}

TEST_F(InstanceTableTest, FindCopyWalksTheChainAndStopsAtTheLast) {
    const int c1 = addInstance(KindC, 0, 40);
    const int se = addInstance(KindSE, 0, 41);
    const int c2 = addInstance(KindC, 0, 40);
    const int c3 = addInstance(KindC, 0, 40);
    struct Case {
        int kind, copy, want;
    } cases[] = {
        {Kind1040, 1, 0}, {Kind1040, 7, 0}, {KindC, 1, c1}, {KindC, 2, c2}, {KindC, 3, c3},
        {KindC, 4, c3},   {KindC, 99, c3},  {KindSE, 1, se}, {KindSE, 2, se}, {KindWS7, 1, 0},
    };
    // The KindSE record lying between c1 and c2 does not matter, because copies are followed along
    // their own kind's chain. A number past the end gives the last copy, and a kind without copies
    // gives 0.
    for (const Case& c : cases) EXPECT_EQ(findCopy(c.kind, c.copy), c.want) << c.kind << ":" << c.copy;
}

TEST_F(InstanceTableTest, ListDescendantsIsPreOrderInSiblingOrder) {
    const int c1 = addInstance(KindC, 0, 40);
    const int c2 = addInstance(KindC, 0, 40);
    open(c1);
    const int list1 = addInstance(KindLIST, c1, 8);
    const int f4562 = addInstance(Kind4562, c1, 9);
    open(f4562);
    const int ws7 = addInstance(KindWS7, f4562, 1);
    open(0);
    const int b = addInstance(KindB, 0, 34);
    open(c2);
    const int list2 = addInstance(KindLIST, c2, 8);

    // In table indexes this is 1, 3, 4, 5, 2, 7, 6: the whole branch of c1 comes before c2,
    // although c2 was added earlier than the children of c1.
    EXPECT_EQ(descendants(0), (std::vector<int>{c1, list1, f4562, ws7, c2, list2, b}));
    EXPECT_EQ(descendants(c1), (std::vector<int>{list1, f4562, ws7}));
    EXPECT_TRUE(descendants(ws7).empty());
    EXPECT_TRUE(descendants(b).empty());
}

TEST_F(InstanceTableTest, CompactionLowersEveryIndexAboveARemovedRecord) {
    const int c1 = addInstance(KindC, 0, 40);          // 1
    const int c2 = addInstance(KindC, 0, 40);          // 2
    open(c2);
    const int list = addInstance(KindLIST, c2, 8);     // 3
    open(0);
    const int c3 = addInstance(KindC, 0, 40);          // 4
    const int b = addInstance(KindB, 0, 34);           // 5
    ASSERT_EQ(openReturn().table.lastInstance, 5);

    ASSERT_TRUE(instanceTableSound());
    deleteInstance(c1);
    compactInstances();
    EXPECT_TRUE(instanceTableSound());
    EXPECT_EQ(openReturn().table.lastInstance, 4);
    // Old 2..5 are now 1..4.
    const int nc2 = c2 - 1, nlist = list - 1, nc3 = c3 - 1, nb = b - 1;
    EXPECT_EQ(openReturn().table.rec[0].firstChild, nc2);
    EXPECT_EQ(openReturn().table.rec[nc2].nextSibling, nc3);
    EXPECT_EQ(openReturn().table.rec[nc3].prevSibling, nc2);
    EXPECT_EQ(openReturn().table.rec[nc3].nextSibling, nb);
    EXPECT_EQ(openReturn().table.rec[nc2].firstChild, nlist);
    EXPECT_EQ(openReturn().table.rec[nc2].copy, 1);
    EXPECT_EQ(openReturn().table.rec[nc3].copy, 2);
    EXPECT_EQ(openReturn().table.rec[nc2].nextCopy, nc3);
    EXPECT_EQ(openReturn().table.rec[nc3].nextCopy, nc3);
    EXPECT_EQ(copiesOf(KindC).firstCopy, nc2);
    EXPECT_EQ(copiesOf(KindC).lastCopy, nc3);
    EXPECT_EQ(copiesOf(KindC).copyCount, 2);
    // The list's parent was copy 2 and is now copy 1. This is a copy number, changed by the
    // renumbering and not by the shift of records.
    EXPECT_EQ(openReturn().table.rec[nlist].parentCopy, 1);
    EXPECT_EQ(findCopy(KindLIST, 1), nlist);
    // The links on the lines name the copies that remain: the highest index on a shared line.
    EXPECT_EQ(linkOf(FormFields[Kind1040][40]), nc3);
    EXPECT_EQ(linkOf(FormFields[Kind1040][34]), nb);
    EXPECT_EQ(linkOf(FormFields[Kind1040][35]), nb);
    // Field 8 belongs to the copy in memory, so nc2 has to be open before its link can be read.
    open(nc2);
    EXPECT_EQ(linkOf(FormFields[KindC][8]), nlist);
    EXPECT_EQ(descendants(0), (std::vector<int>{nc2, nlist, nc3, nb}));
    EXPECT_EQ(openReturn().table.rec[5].kind, 0) << "the freed record is blank";
}

// A reset clears the records up to the last alone: the ones past it must be blank already.
TEST_F(InstanceTableTest, AfterDeletionsCompactionAndAResetEveryRecordIsBlank) {
    const auto blank = [](const FormInstance& r) {
        // Fields are compared one by one because padding bytes between them need not be equal.
        const FormInstance b{};
        return r.kind == b.kind && r.copy == b.copy && r.parentKind == b.parentKind && r.parentCopy == b.parentCopy &&
               r.parentField == b.parentField && r.lineField == b.lineField && r.printMark == b.printMark &&
               r.nextCopy == b.nextCopy && r.depth == b.depth && std::string(r.name) == b.name &&
               r.firstChild == b.firstChild && r.prevSibling == b.prevSibling && r.nextSibling == b.nextSibling &&
               r.workPos == b.workPos;
    };
    int copies[4];
    for (int& c : copies) ASSERT_GT(c = addInstance(KindC, 0, 40), 0);
    open(copies[3]);
    ASSERT_GT(addInstance(KindLIST, copies[3], 8), 0);
    open(0);
    ASSERT_EQ(openReturn().table.lastInstance, 5);
    deleteInstance(copies[3]);  // with its list
    // Both deletions come before compaction, so copies[1] is still a valid index here. Three of
    // the five records go, which leaves 2.
    deleteInstance(copies[1]);
    compactInstances();
    ASSERT_EQ(openReturn().table.lastInstance, 2);
    for (int i = 3; i < MaxInstances; ++i) EXPECT_TRUE(blank(openReturn().table.rec[i])) << i;
    resetInstanceTable();
    for (int i = 0; i < MaxInstances; ++i) EXPECT_TRUE(blank(openReturn().table.rec[i])) << i;
}

TEST_F(InstanceTableTest, TheHundredFirstCopyIsRefused) {
    for (int i = 1; i < MaxInstances; ++i) {
        // Lists have their own limit of 50, so fill with lists under several lines.
        const int kind = i <= 50 ? KindLIST : KindWS7;
        ASSERT_GT(addInstance(kind, 0, 40), 0) << i;
        // 49 copies of KindWS7 follow the 50 lists, so a limit of 60 makes the table's size, and
        // not the kind's limit, the one that stops further copies.
        if (i == 50) FormCatalogue[KindWS7].maxCopies = 60;  // room for the rest of the table
    }
    ASSERT_EQ(openReturn().table.lastInstance, MaxInstances - 1);
    const int beeps = headlessBeeps();
    EXPECT_EQ(addInstance(KindB, 0, 34), 0);
    EXPECT_NE(headlessRow(23).find("Cannot support any more forms"), std::string::npos);
    // appendInstance reports a full table with -1, while addInstance answers a refusal with 0.
    EXPECT_EQ(appendInstance(), -1);
    EXPECT_EQ(openReturn().table.lastInstance, MaxInstances - 1);
    EXPECT_EQ(copiesOf(KindB).copyCount, 0);
    // A refused copy must leave nothing behind, neither a count nor a link to a record that does
    // not exist.
    EXPECT_EQ(linkOf(FormFields[Kind1040][34]), 0);
    EXPECT_GT(headlessBeeps(), beeps);
}

}  // namespace
