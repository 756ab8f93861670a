// Whole returns with several copies swapped through the work file: the Schedule C copies of
// each owner feed that owner's Schedule SE, and depreciation counts only where it is attached.
#include "ComputeFixture.h"
#include "calc/Recalc.h"
#include "screens/lines/1040.h"
#include "screens/lines/4562.h"
#include "screens/lines/C.h"
#include "screens/lines/E.h"
#include "screens/lines/SE.h"
#include "screens/lines/WS13.h"
#include "screens/lines/WS6.h"
#include "screens/lines/WS7.h"
#include "screens/lines/WS9.h"

namespace {

// Attaches several copies to one return, types on each while it is in memory, recalculates the
// whole return and brings copies back to check them. Published results can be read by copy number
// at any time, but the lines of a copy can be read only after bringIn. The helpers return the
// instance index that bringIn and further attachments need.
class CopiesThroughTheReturn : public WorkFileComputeFixture {
protected:
    int business(char owner, double gross, double expenses) {
        const int i = attachCopy(KindC, 0, f1040::BusinessIncome);
        setChr(sch_c::Owner, owner);
        set(sch_c::GrossReceipts, gross);
        set(sch_c::Advertising, expenses);
        return i;
    }
    int selfEmployment(char owner) {
        const int i = attachCopy(KindSE, 0, f1040::SelfEmploymentTax);
        setChr(sch_se::Owner, owner);
        return i;
    }
};

TEST_F(CopiesThroughTheReturn, EachScheduleSETakesTheBusinessesOfItsOwner) {
    // The spouse's Schedule SE is attached first and the taxpayer's last, after the businesses.
    // Copy 1 is therefore the spouse's, and the result must follow the owner code and not the
    // order in which copies were attached.
    const int spouseSE = selfEmployment('2');
    business('1', 20000, 5000);
    business('2', 1200, 700);  // the nonfarm optional amount applies
    business(' ', 3000, 0);    // the spouse's on Form 1040, but no SE copy's
    const int yourSE = selfEmployment('1');
    recalcEveryInstance(openReturn());

    EXPECT_NEAR(copyResult(KindSE, SE_Tax, 1), 1200 * 0.118, 0.001);
    EXPECT_NEAR(copyResult(KindSE, SE_Tax, 2), 15000 * 0.118, 0.001);
    EXPECT_NEAR(amt(f1040::SelfEmploymentTax), 1200 * 0.118 + 15000 * 0.118, 0.01);
    // The 3000 of the business without an owner counts in this line but in neither self-employment
    // tax above: 15000 + 500 are the profits the two SE copies take.
    EXPECT_AMT(f1040::BusinessIncome, 15000 + 500 + 3000);

    bringIn(spouseSE);
    EXPECT_AMT(sch_se::NonfarmProfit, 500);
    EXPECT_AMT(sch_se::NonfarmGross, 1200);
    // The net of 500 is raised to the gross of 1200 for the spouse, while the taxpayer's 15000 is
    // used as it is.
    EXPECT_AMT(sch_se::NonfarmEarnings, 1200);
    bringIn(yourSE);
    EXPECT_AMT(sch_se::NonfarmProfit, 15000);
    EXPECT_AMT(sch_se::NonfarmGross, 20000);
    EXPECT_AMT(sch_se::NonfarmEarnings, 15000);
}

TEST_F(CopiesThroughTheReturn, DepreciationCountsOnlyOnTheCopyItIsAttachedTo) {
    const int first = business('1', 50000, 0);
    const int form1 = attachCopy(Kind4562, first, sch_c::Depreciation);
    const int asset = attachCopy(KindWS7, form1, f4562::Acrs5Year);  // 5-year property
    type(ws7::Method, "PRE   ");
    setInt(ws7::YearPlaced, 85);
    setInt(ws7::MonthPlaced, 4);
    set(ws7::Basis, 10000);
    // The new Schedule C takes the place of the first in memory, so the 300 below is typed on this
    // second copy. It has to survive although both neighbours get their depreciation from a form.
    const int second = business('1', 30000, 0);
    set(sch_c::Depreciation, 300);  // typed, nothing attached
    const int third = business('2', 20000, 0);
    const int form2 = attachCopy(Kind4562, third, sch_c::Depreciation);
    attachCopy(KindWS6, form2, f4562::Section179Elected);
    set(ws6::Cost, 2500);
    set(ws6::Elected, 2000);
    recalcEveryInstance(openReturn());

    bringIn(asset);
    // The period was not typed: it comes from the 5-year line the worksheet is attached to. The
    // percentage of 15 on a basis of 10000 then gives the 1500 expected below.
    EXPECT_EQ(intVal(ws7::RecoveryPeriod), 5);
    EXPECT_AMT(ws7::Percentage, 15);
    const struct {
        int instance;
        // The third business deducts the 2000 elected, not the cost of 2500, so its net is 20000 -
        // 2000.
        float depreciation, net;
    } want[] = {{first, 1500, 48500}, {second, 300, 29700}, {third, 2000, 18000}};
    for (const auto& w : want) {
        bringIn(w.instance);
        EXPECT_AMT(sch_c::Depreciation, w.depreciation) << "instance " << w.instance;
        EXPECT_AMT(sch_c::NetProfit, w.net) << "instance " << w.instance;
    }
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 1), 1500);
    // Results are filed by the copy number of Form 4562 itself: its copy 2 belongs to the third
    // business, because the second has no form.
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 2), 2000);
    EXPECT_AMT(f1040::BusinessIncome, 48500 + 29700 + 18000);

    // A second recalculation changes nothing.
    recalcEveryInstance(openReturn());
    bringIn(first);
    EXPECT_AMT(sch_c::Depreciation, 1500);
}

TEST_F(CopiesThroughTheReturn, RentDepreciationCountsOnlyOnItsProperty) {
    const int schedule = attachCopy(KindE, 0, f1040::Rents);
    // The house hangs under Schedule E, and its two sources of depreciation hang under the house.
    // The shop below is a sibling with nothing attached, so amounts of the house showing up there
    // would mean the copies were mixed.
    const int house = attachCopy(KindWS9, schedule, sch_e::Rents);
    set(ws9::Rents, 12000);
    attachCopy(Kind4562, house, ws9::Depreciation);
    set(f4562::Pre1981Property, 900);  // typed on the form
    attachCopy(KindWS13, house, ws9::OtherDepreciation);
    set(ws13::Basis, 5000);
    setInt(ws13::LifeYears, 10);
    setInt(ws13::YearPlaced, 84);
    const int shop = attachCopy(KindWS9, schedule, sch_e::Rents);
    set(ws9::Rents, 4000);
    set(ws9::Depreciation, 250);  // typed, nothing attached
    recalcEveryInstance(openReturn());

    bringIn(house);
    // A basis of 5000 over 10 years gives 500. With the 900 from Form 4562 that makes the 1400
    // taken off the rents.
    EXPECT_AMT(ws9::OtherDepreciation, 500);
    EXPECT_AMT(ws9::Depreciation, 900);
    EXPECT_AMT(ws9::IncomeOrLoss, 12000 - 1400);
    bringIn(shop);
    // Zero shows that the house's 500 did not stay behind when the shop was computed.
    EXPECT_AMT(ws9::OtherDepreciation, 0);
    EXPECT_AMT(ws9::Depreciation, 250);
    // 900 + 500 from the house and 250 from the shop; the profits of 10600 and 3750 likewise add
    // up to the rents on Form 1040.
    EXPECT_AMT(sch_e::DepreciationAndDepletion, 1650);
    EXPECT_AMT(sch_e::PropertyProfits, 10600 + 3750);
    EXPECT_AMT(f1040::Rents, 14350);
}

}  // namespace
