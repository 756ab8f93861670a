// Supp and Status on returns built through the model: a full table refuses a new copy with
// message 16 and opens nothing, and a forms list longer than its page pages through.
#include "EntryFixture.h"
#include "entry/FormsList.h"
#include "entry/ListRows.h"
#include "entry/SupportingDetail.h"
#include "model/Copies.h"
#include "screens/Binding.h"

namespace {

class SupportAndListTest : public EntryTest {
protected:
    static int addList(int field) {
        selectForm(Kind1040);
        makeCurrent(Kind1040, 0);
        return addInstance(KindLIST, 0, field);
    }
};

TEST_F(SupportAndListTest, AFullTableRefusesANewCopyWithMessage16) {
    while (openReturn().table.lastInstance < MaxInstances - 1) {
        const int n = appendInstance();
        ASSERT_GT(n, 0);
        openReturn().table.rec[n].kind = KindWS2;  // stand-ins that fill the table
    }
    selectForm(Kind1040);
    headlessPushText("x");  // nothing may read it
    EXPECT_EQ(showSupport(0, 30), 0);
    EXPECT_EQ(message().substr(0, 29), "Cannot support any more forms");
    EXPECT_EQ(linkOf(FormFields[Kind1040][30]), 0);
    EXPECT_EQ(copiesOf(KindWS1).copyCount, 0);
    EXPECT_EQ(headlessKeysLeft(), 1u) << "no editor was opened";
}

TEST_F(SupportAndListTest, ALineWithoutDetailAndScheduleWOnASingleReturnAreRefused) {
    selectForm(Kind1040);
    EXPECT_EQ(showSupport(0, 0), 0);
    EXPECT_EQ(message().substr(0, 34), "No supporting detail for this line");
    EXPECT_EQ(showSupport(0, 69), 0);
    EXPECT_EQ(message().substr(0, 34), "Invalid -- not filing joint return");
    EXPECT_EQ(openReturn().table.lastInstance, 0);
}

TEST_F(SupportAndListTest, TheListPagesThroughMoreThanFourteenCopies) {
    for (int i = 0; i < 16; ++i) ASSERT_GT(addList(40 + i), 0);  // 17 entries with the 1040
    struct Case {
        const char* name;
        std::vector<BiosKey> keys;
        int column;        // of the title on the first row: the Form 1040 or an indented list
        const char* row0;
        bool continued;
    };
    const Case cases[] = {
        {"first page", {}, 12, "FORM 1040", true},
        {"second page", {BiosPgDn}, 14, "ITEMIZED LIST", false},
        {"PgDn at the end stays", {BiosPgDn, BiosPgDn}, 14, "ITEMIZED LIST", false},
        {"back", {BiosPgDn, BiosPgUp}, 12, "FORM 1040", true},
        {"PgUp at the start stays", {BiosPgUp}, 12, "FORM 1040", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headlessClearKeys();
        for (BiosKey k : c.keys) headlessPushKey(k);
        EXPECT_THROW(showFormsList(), KeyScriptEnded);
        EXPECT_EQ(headlessRow(5).substr(c.column, std::strlen(c.row0)), c.row0);
        EXPECT_EQ(headlessRow(20).substr(8, 25) == "Continued on next page...", c.continued);
        restoreListTitleColumns();
    }
    // The second page holds entries 14 to 16 and blank rows after them.
    headlessClearKeys();
    headlessPushKey(BiosPgDn);
    EXPECT_THROW(showFormsList(), KeyScriptEnded);
    EXPECT_EQ(headlessRow(7).substr(14, 13), "ITEMIZED LIST");
    EXPECT_EQ(headlessRow(8).substr(4, 30), std::string(30, ' '));
}

}  // namespace
