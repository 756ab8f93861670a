// Whole returns with several copies swapped through the work file: the Schedule C copies of
// each owner feed that owner's Schedule SE, and depreciation counts only where it is attached.
#include "ComputeFixture.h"
#include "calc/Recalc.h"

namespace {

// Each test builds a tree of attached copies, recalculates the whole return and then brings single
// copies back into memory to read their lines. Attaching a copy makes it the current one of its
// kind, so the set calls that follow fill that copy until another is attached. The helpers return
// instance numbers for later attaching and bringing in. Published results are instead read by copy
// number, which follows the order of attachment within a kind.
class CopiesThroughTheReturn : public WorkFileComputeFixture {
protected:
    int business(char owner, double gross, double expenses) {
        const int i = attachCopy(KindC, 0, 40);
        setChr(KindC, 0, owner);
        set(KindC, 10, gross);
        set(KindC, 25, expenses);
        return i;
    }
    int selfEmployment(char owner) {
        const int i = attachCopy(KindSE, 0, 103);
        setChr(KindSE, 0, owner);
        return i;
    }
};

TEST_F(CopiesThroughTheReturn, EachScheduleSETakesTheBusinessesOfItsOwner) {
    // The spouse's Schedule SE is attached first and so becomes copy 1, ahead of the taxpayer's. A
    // mix-up of copy number and owner code would swap the two taxes below.
    const int spouseSE = selfEmployment('2');
    business('1', 20000, 5000);
    business('2', 1200, 700);  // the nonfarm optional amount applies
    business(' ', 3000, 0);    // the spouse's on Form 1040, but no SE copy's
    const int yourSE = selfEmployment('1');
    recalcAll();

    EXPECT_NEAR(copyResult(KindSE, SE_Tax, 1), 1200 * 0.118, 0.001);
    EXPECT_NEAR(copyResult(KindSE, SE_Tax, 2), 15000 * 0.118, 0.001);
    EXPECT_NEAR(get(Kind1040, 103), 1200 * 0.118 + 15000 * 0.118, 0.01);
    // The blank owner's 3000 counts in business income here, yet adds nothing to either
    // self-employment tax.
    EXPECT_FLOAT_EQ(get(Kind1040, 40), 15000 + 500 + 3000);

    // Form variables show only the copy in memory, so each Schedule SE must be brought in before
    // its lines are read.
    bringIn(spouseSE);
    EXPECT_FLOAT_EQ(get(KindSE, 4), 500);
    EXPECT_FLOAT_EQ(get(KindSE, 12), 1200);
    EXPECT_FLOAT_EQ(get(KindSE, 16), 1200);
    bringIn(yourSE);
    EXPECT_FLOAT_EQ(get(KindSE, 4), 15000);
    EXPECT_FLOAT_EQ(get(KindSE, 12), 20000);
    EXPECT_FLOAT_EQ(get(KindSE, 16), 15000);
}

TEST_F(CopiesThroughTheReturn, DepreciationCountsOnlyOnTheCopyItIsAttachedTo) {
    const int first = business('1', 50000, 0);
    const int form1 = attachCopy(Kind4562, first, 31);
    // The attachment line selects the property class: the test never sets variable 4, yet it must
    // come out as 5. The 15 percent found for it gives 1500 on the 10000.
    const int asset = attachCopy(KindWS7, form1, 5);  // 5-year property
    type(KindWS7, 5, "PRE   ");
    setInt(KindWS7, 2, 85);
    setInt(KindWS7, 1, 4);
    set(KindWS7, 3, 10000);
    const int second = business('1', 30000, 0);
    set(KindC, 31, 300);  // typed, nothing attached
    const int third = business('2', 20000, 0);
    const int form2 = attachCopy(Kind4562, third, 31);
    attachCopy(KindWS6, form2, 1);
    set(KindWS6, 1, 2500);
    set(KindWS6, 2, 2000);
    recalcAll();

    bringIn(asset);
    EXPECT_EQ(intVal(KindWS7, 4), 5);
    EXPECT_FLOAT_EQ(get(KindWS7, 6), 15);
    const struct {
        int instance;
        // The second business has no Form 4562, so its typed 300 must stay and must not pick up
        // the 1500 or 2000 of its neighbours.
        float depreciation, net;
    } want[] = {{first, 1500, 48500}, {second, 300, 29700}, {third, 2000, 18000}};
    for (const auto& w : want) {
        bringIn(w.instance);
        EXPECT_FLOAT_EQ(get(KindC, 31), w.depreciation) << "instance " << w.instance;
        EXPECT_FLOAT_EQ(get(KindC, 54), w.net) << "instance " << w.instance;
    }
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 1), 1500);
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 2), 2000);
    EXPECT_FLOAT_EQ(get(Kind1040, 40), 48500 + 29700 + 18000);

    // A second recalculation changes nothing.
    recalcAll();
    // Depreciation is rebuilt, not added to, so a repeated pass must not turn 1500 into 3000.
    bringIn(first);
    EXPECT_FLOAT_EQ(get(KindC, 31), 1500);
}

TEST_F(CopiesThroughTheReturn, RentDepreciationCountsOnlyOnItsProperty) {
    const int schedule = attachCopy(KindE, 0, 47);
    const int house = attachCopy(KindWS9, schedule, 1);
    set(KindWS9, 2, 12000);
    attachCopy(Kind4562, house, 20);
    set(Kind4562, 22, 900);  // typed on the form
    attachCopy(KindWS13, house, 19);
    set(KindWS13, 3, 5000);
    setInt(KindWS13, 6, 10);
    setInt(KindWS13, 2, 84);
    const int shop = attachCopy(KindWS9, schedule, 1);
    set(KindWS9, 2, 4000);
    set(KindWS9, 20, 250);  // typed, nothing attached
    recalcAll();

    bringIn(house);
    EXPECT_FLOAT_EQ(get(KindWS9, 19), 500);
    EXPECT_FLOAT_EQ(get(KindWS9, 20), 900);
    EXPECT_FLOAT_EQ(get(KindWS9, 24), 12000 - 1400);
    bringIn(shop);
    EXPECT_FLOAT_EQ(get(KindWS9, 19), 0);
    EXPECT_FLOAT_EQ(get(KindWS9, 20), 250);
    // Schedule E adds both properties: depreciation 500 + 900 + 250 = 1650, and net rent 10600 +
    // 3750 = 14350, which goes on to Form 1040.
    EXPECT_FLOAT_EQ(get(KindE, 4), 1650);
    EXPECT_FLOAT_EQ(get(KindE, 6), 10600 + 3750);
    EXPECT_FLOAT_EQ(get(Kind1040, 47), 14350);
}

}  // namespace
