// The recalculation driver on returns built copy by copy: itemized lists feeding their lines,
// W-2 worksheets by owner, Schedule C copies by owner and parent, the chain and the two passes.
#include <cmath>
#include <cstdio>

#include "DriverFixture.h"
#include "screens/kinds/Kinds.h"
#include "screens/lines/1040.h"
#include "screens/lines/4562.h"
#include "screens/lines/LIST.h"
#include "screens/lines/A.h"
#include "screens/lines/C.h"
#include "screens/lines/SE.h"
#include "screens/lines/WS1.h"

namespace {

// Builds returns from linked copies, runs the recalculation and checks both the amounts that reach
// the Form 1040 and the copies left resident afterwards. The helpers add a copy, fill it while it
// is resident and return its instance index, which is not the same as its copy number within the
// kind. Tests open a copy again before typing into it or reading it, since its kind may have
// another copy resident. recalcEveryInstance covers the whole return, while recalcChain starts at
// one instance and goes up through its parents.
class Driver : public DriverFixture {
protected:
    // A list of `amounts` supporting `field` of `parent`.
    template <char T>
    int list(int parent, FormLine<T> line, std::initializer_list<double> amounts) {
        // The new list is resident after add, so the amounts go straight into its items from 0
        // upwards. An empty list of amounts leaves the copy with nothing typed.
        const int i = add(KindLIST, parent, line);
        int k = 0;
        for (double a : amounts) set(item_list::itemAmount(k++), a);
        return i;
    }
    // Hangs the worksheet under the taxpayer's wages line whoever owns it; the owner code alone
    // decides which spouse gets the wages.
    int w2(char owner, double wages, double fica) {
        const int i = add(KindWS1, 0, f1040::WagesYou);
        setChr(ws1::Owner, owner);
        set(ws1::Wages, wages);
        set(ws1::FicaWithheld, fica);
        return i;
    }
    // An owner of '1' is the taxpayer and '2' the spouse, which steers the profit into the
    // compensation of one or the other.
    int business(char owner, double receipts) {
        const int i = add(KindC, 0, f1040::BusinessIncome);
        setChr(sch_c::Owner, owner);
        set(sch_c::GrossReceipts, receipts);
        return i;
    }
};

// A kind added without registering its computation would be silently skipped by every pass.
TEST_F(Driver, EveryKindButTheOtherDependentsHasItsComputation) {
    // Kind -1 does not exist, so what it returns serves as the mark for a kind without a
    // computation.
    const Computation none = computationOf(-1);
    for (int k = 0; k < FormKinds; ++k)
        EXPECT_EQ(computationOf(k) == none, k == KindWS2) << formFileCode(k);
}

TEST_F(Driver, ListTotalReplacesTheLineBeforeItsFormComputes) {
    add(KindA, 0, f1040::ItemizedDeductions);
    // The Form 1040 is instance 0, so the first copy added to a fresh return is instance 1.
    const int a = 1;
    const int medical = list(a, sch_a::Medicines, {100, 250.5});
    open(a);
    set(sch_a::Medicines, 7);  // typed before the list existed
    recalcChain(openReturn(), medical);
    EXPECT_AMT(sch_a::Medicines, 350.5);
    // The total is 350.5 and not 7, which shows that the list's sum was put in place before
    // Schedule A added up its lines.
    EXPECT_AMT(sch_a::TotalMedical, 350.5);
    EXPECT_EQ(copiesOf(KindLIST).residentCopy, medical);
}

TEST_F(Driver, ListOnAForm1040Line) {
    const int other = list(0, f1040::OtherIncome, {120, 80});
    set(f1040::OtherIncome, 5);
    recalcChain(openReturn(), other);
    EXPECT_AMT(f1040::OtherIncome, 200);
    EXPECT_AMT(f1040::TotalIncome, 200);
}

TEST_F(Driver, GuardedLineKeepsTheListTotal) {
    w2('1', 20000, 0);
    set(ws1::StateTaxWithheld, 900);  // state tax withheld: what A:7 would take
    const int a = add(KindA, 0, f1040::ItemizedDeductions);
    list(a, sch_a::IncomeTaxes, {40, 2});
    recalcEveryInstance(openReturn());
    // The list gives 40 + 2 = 42. Without the guard the 900 withheld on the W-2 worksheet would
    // replace it.
    EXPECT_AMT(sch_a::IncomeTaxes, 42);
    EXPECT_AMT(sch_a::TotalTaxes, 42);
}

TEST_F(Driver, EmptyListPutsZeroIntoItsLine) {
    const int c = business('1', 5000);
    list(c, sch_c::Returns, {});
    open(c);
    set(sch_c::Returns, 600);
    recalcEveryInstance(openReturn());
    open(c);
    // A list without amounts still owns its line: the typed 600 becomes 0, so the whole 5000 of
    // receipts counts as profit.
    EXPECT_AMT(sch_c::Returns, 0);
    EXPECT_AMT(f1040::BusinessIncome, 5000);
}

TEST_F(Driver, ListOnALineThatHoldsNoAmountLeavesIt) {
    // Fields of Schedule C that the hand-made tables type '%', 'N' and '$'.
    struct Case {
        int field;
        bool replaced;
    } cases[] = {{2, false}, {5, true}, {sch_c::GrossReceipts.field, true}};
    for (const Case& c : cases) {
        // Each case needs a fresh return, or the Schedule C and list of the case before would
        // still be there. TearDown closes the work file before the next round's SetUp creates it
        // again.
        SetUp();
        const int sc = business('1', 0);
        set(KindC, c.field, 33);
        add(KindLIST, sc, c.field);
        set(item_list::itemAmount(0), 11);
        recalcEveryInstance(openReturn());
        open(sc);
        // The list totals 11. The '%' field keeps its typed 33, and the other two take the 11.
        EXPECT_FLOAT_EQ(get(KindC, c.field), c.replaced ? 11 : 33) << c.field;
        TearDown();
    }
}

TEST_F(Driver, W2WorksheetsOfOwnerTwoAndBlankAreTheSpouses) {
    w2('1', 10000, 0);
    w2('2', 2000, 0);
    w2(' ', 3000, 0);
    recalcEveryInstance(openReturn());
    EXPECT_AMT(f1040::WagesYou, 10000);
    // The blank owner counts with '2': 2000 + 3000 = 5000.
    EXPECT_AMT(f1040::WagesSpouse, 5000);
    EXPECT_AMT(f1040::TotalWages, 15000);
}

TEST_F(Driver, ChangingAW2OwnerMovesItsWagesAndTax) {
    const int first = w2('1', 30000, 2000);
    w2('1', 20000, 1500);
    recalcEveryInstance(openReturn());
    EXPECT_AMT(f1040::WagesYou, 50000);
    // One person's 2000 + 1500 = 3500 is 708.20 above the maximum of 2791.80. Once the first
    // worksheet belongs to the spouse, 1500 and 2000 each stay below it and the excess is 0.
    EXPECT_NEAR(amt(f1040::ExcessFica), 708.20, 0.001);
    open(first);
    setChr(ws1::Owner, '2');
    // Only the edited worksheet's chain is run, yet both wage lines must change, so the Form 1040
    // has to sum the worksheets again for both owners.
    recalcChain(openReturn(), first);
    EXPECT_AMT(f1040::WagesYou, 20000);
    EXPECT_AMT(f1040::WagesSpouse, 30000);
    EXPECT_AMT(f1040::ExcessFica, 0);
    EXPECT_EQ(copiesOf(KindWS1).residentCopy, first);
}

// The computation leaves the tables the screens show as they were.
TEST_F(Driver, RecalcAllOnAReturnOfOnlyTheForm1040) {
    set(f1040::WagesYou, 20000);
    // Selects another form first, to show that the pass puts the current kind back.
    selectForm(KindA);
    recalcEveryInstance(openReturn());
    EXPECT_AMT(f1040::TaxTableTax, 2858);
    EXPECT_EQ(CurrentKind, KindA);
}

TEST_F(Driver, RecalcChainFromAListUnderAScheduleCEndsWithTheList) {
    business('1', 1000);
    const int second = business('2', 0);
    const int receipts = list(second, sch_c::GrossReceipts, {2500, 400});
    recalcEveryInstance(openReturn());
    open(receipts);
    set(item_list::itemAmount(1), 500);
    // The chain: the list, copy 2 of Schedule C with the list's total, then the Form 1040.
    recalcChain(openReturn(), receipts);
    EXPECT_EQ(CurrentKind, KindLIST);
    EXPECT_EQ(copiesOf(KindLIST).residentCopy, receipts);
    EXPECT_EQ(copiesOf(KindC).residentCopy, second);
    // The list now holds 2500 + 500 = 3000, which is the second business's profit. The first
    // business was not recomputed, but its published 1000 still counts in the 4000.
    EXPECT_AMT(sch_c::NetProfit, 3000);
    EXPECT_AMT(f1040::BusinessIncome, 4000);
    EXPECT_AMT(f1040::CompensationYou, 1000);
    EXPECT_AMT(f1040::CompensationSpouse, 3000);
    EXPECT_AMT(item_list::Total, 3000);
}

TEST_F(Driver, RecalcChainFromADeepWorksheetComputesEachAncestorOnce) {
    business('1', 100);
    const int second = business('1', 5000);
    const int depreciation = add(Kind4562, second, sch_c::Depreciation);
    const int acrs = add(KindWS7, depreciation, f4562::Acrs3Year);
    recalcEveryInstance(openReturn());
    open(second);
    set(sch_c::GrossReceipts, 7000);  // typed on the Schedule C, then the worksheet is edited
    set(f1040::WagesYou, 20000);
    // Opening the worksheet last makes it the current kind, so the Schedule C edit must survive
    // while another form is shown.
    open(acrs);
    recalcChain(openReturn(), acrs);
    EXPECT_EQ(CurrentKind, KindWS7);
    EXPECT_EQ(copiesOf(KindWS7).residentCopy, acrs);
    EXPECT_EQ(copiesOf(Kind4562).residentCopy, depreciation);
    EXPECT_EQ(copiesOf(KindC).residentCopy, second);
    // The second business is copy 2 of its kind. Its 7000 and the first one's 100 make the 7100 on
    // the Form 1040.
    EXPECT_FLOAT_EQ(copyResult(KindC, C_NetProfit, 2), 7000);
    EXPECT_AMT(f1040::BusinessIncome, 7100);
    EXPECT_AMT(f1040::TotalWages, 20000);
}

TEST_F(Driver, ScheduleCCopiesFeedTheirOwnersScheduleSE) {
    business('1', 10000);
    business('2', 20000);
    const int seYou = add(KindSE, 0, f1040::SelfEmploymentTax);
    setChr(sch_se::Owner, '1');
    const int seSpouse = add(KindSE, 0, f1040::SelfEmploymentTax);
    setChr(sch_se::Owner, '2');
    recalcEveryInstance(openReturn());
    // The tax is 11.8% of the profit: 1180 on 10000 and 2360 on 20000, together 3540.
    EXPECT_FLOAT_EQ(copyResult(KindSE, SE_Tax, 1), 1180);
    EXPECT_FLOAT_EQ(copyResult(KindSE, SE_Tax, 2), 2360);
    EXPECT_AMT(f1040::SelfEmploymentTax, 3540);
    open(seYou);
    EXPECT_AMT(sch_se::NonfarmProfit, 10000);
    open(seSpouse);
    EXPECT_AMT(sch_se::NonfarmProfit, 20000);
}

TEST_F(Driver, DeletingTheSecondOfThreeScheduleCCopiesLeavesTheOthers) {
    business('1', 1000);
    const int second = business('1', 20000);
    business('2', 300);
    recalcEveryInstance(openReturn());
    EXPECT_AMT(f1040::BusinessIncome, 21300);
    deleteInstance(second);
    // Compaction follows the deletion and no instance index taken earlier is used after it. Profit
    // falls from 21300 to 1000 + 300 = 1300.
    compactInstances();
    recalcEveryInstance(openReturn());
    EXPECT_EQ(copiesOf(KindC).copyCount, 2);
    EXPECT_AMT(f1040::BusinessIncome, 1300);
    EXPECT_AMT(f1040::CompensationYou, 1000);
    EXPECT_AMT(f1040::CompensationSpouse, 300);
}

TEST_F(Driver, SumOverCopiesOfAMultiCopyParentTakesOnlyItsOwn) {
    const int first = business('1', 0);
    const int second = business('1', 0);
    const int a = add(Kind4562, first, sch_c::Depreciation);
    const int b = add(Kind4562, second, sch_c::Depreciation);
    const int c = add(Kind4562, second, sch_c::Depreciation);
    // The results are written directly and nothing is recalculated, so the sums below depend on
    // the parent links alone.
    copyResult(Kind4562, F4562_Dep, openReturn().table.rec[a].copy) = 100;
    copyResult(Kind4562, F4562_Dep, openReturn().table.rec[b].copy) = 20;
    copyResult(Kind4562, F4562_Dep, openReturn().table.rec[c].copy) = 3;
    EXPECT_EQ(sumChildCopies(Kind4562, KindC, 1, F4562_Dep), 100);
    // The parent is given by copy number, not instance index: copy 2 owns 20 and 3, and copy 3
    // does not exist, so its sum is 0.
    EXPECT_EQ(sumChildCopies(Kind4562, KindC, 2, F4562_Dep), 23);
    EXPECT_EQ(sumChildCopies(Kind4562, KindC, 3, F4562_Dep), 0);
    // A parent kind with one copy takes every copy, whatever its parent.
    EXPECT_EQ(sumChildCopies(Kind4562, KindA, 1, F4562_Dep), 123);
    EXPECT_EQ(sumChildCopies(KindWS1, Kind1040, 1, WS1_FederalTaxWithheld), 0);
}

TEST_F(Driver, AKindOutsideTheCatalogueComputesTheForm1040) {
    const int i = add(KindWS2, 0, f1040::OtherDependents);
    // With a kind outside the catalogue computeInstance falls back to the Form 1040, seen here by
    // 100 + 20 reaching total wages.
    openReturn().table.rec[i].kind = 77;
    set(f1040::WagesYou, 100);
    set(f1040::WagesSpouse, 20);
    computeInstance(openReturn(), i);
    EXPECT_AMT(f1040::TotalWages, 120);
    computeInstance(openReturn(), -1);  // no such instance: nothing happens
    computeInstance(openReturn(), MaxInstances);
}

TEST_F(Driver, ListOfADamagedRecordWritesNothingOutsideTheTable) {
    const int c = business('1', 0);
    const int l = list(c, sch_c::GrossReceipts, {5});
    // A parent field of 500 or -3 names no line of the form. The list's 5 must then go nowhere,
    // and receipts stay 0.
    openReturn().table.rec[l].parentField = 500;
    recalcChain(openReturn(), l);
    openReturn().table.rec[l].parentField = -3;
    recalcChain(openReturn(), l);
    open(c);
    EXPECT_AMT(sch_c::GrossReceipts, 0);
}

}  // namespace
