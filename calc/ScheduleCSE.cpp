// Schedule C (profit or loss from business, per copy) and Schedule SE (self-employment tax,
// one copy per person): each C copy publishes its gross income, net profit and owner.
#include "calc/CopyAccess.h"
#include "calc/Forms.h"
#include "calc/LawFigures.h"
#include "calc/Recalc.h"
#include "screens/lines/1040.h"
#include "screens/lines/C.h"
#include "screens/lines/SE.h"

namespace C = sch_c;
namespace SE = sch_se;

namespace {

// Wages and self-employment earnings share this base: wages use it up first, and only the rest is
// open to the tax.
constexpr double EarningsBase = 39600;
constexpr double MinimumNetEarnings = 400;
// Serves several tests at once: the cap of both optional methods, the upper end of the farm range
// and the ceiling on net nonfarm earnings for the nonfarm method.
constexpr double OptionalLimit = 1600;
constexpr double SeTaxRate = lawFigure(0.118, 4);
// 39,600 x 11.8%. It is held as a figure of its own because the product with SeTaxRate, itself
// held slightly below 0.118, need not give the same double.
constexpr double MaximumSeTax = lawFigure(4672.80, 2);

// The sum of a Schedule C result over the copies whose owner is `owner` (exactly).
double sumOwnersC(int slot, char owner) {
    // Reads the published per-copy values, so each Schedule C must have been computed before its
    // result counts. Copies with another owner code are skipped, and no match gives 0.
    double s = 0;
    const int count = copiesPresent(KindC);
    for (int k = 1; k <= count; ++k)
        if (ownerOf(KindC, k) == owner) s += copyValue(KindC, slot, k);
    return s;
}

}  // namespace

// Works on the copy now in memory and publishes its results at the end, because Schedule SE adds
// up several copies through the per-copy arrays.
void computeScheduleC(int copy) {
    setAmt(C::NetReceipts, amt(C::GrossReceipts) - amt(C::Returns), Rule{"line 1c = line 1a - line 1b", RuleForm::Difference});
    setAmt(C::GoodsAvailable, sumLines(C::OpeningInventory, C::OtherCosts),
           Rule{"Part III line 6 = the total of lines 1 through 5", RuleForm::Sum});
    // Goods of 50,000 less a closing inventory of 8,000 cost 42,000; net receipts of 70,000 then
    // leave a gross profit of 28,000.
    setAmt(C::CostOfGoodsSold, amt(C::GoodsAvailable) - amt(C::ClosingInventory),
           Rule{"Part III line 8 = line 6 - line 7", RuleForm::Difference});
    setAmt(C::GrossProfit, amt(C::NetReceipts) - amt(C::CostOfGoodsSold),
           Rule{"line 3 = line 1c - line 2 (the cost of goods sold)", RuleForm::Difference});
    setAmt(C::GrossIncome, amt(C::GrossProfit) + amt(C::OtherIncome) + amt(C::WindfallProfitCredit),
           Rule{"line 5 = line 3 + line 4a + line 4b", RuleForm::Sum});
    // Depreciation from the Forms 4562 attached to line 12 of this copy.
    if (isSupported(C::Depreciation))
        setAmt(C::Depreciation, sumChildCopies(Kind4562, C::Kind, copy, F4562_Dep));
    setAmt(C::WagesLessJobsCredit, amt(C::Wages) - amt(C::JobsCredit), Rule{"line 28c = line 28a - line 28b", RuleForm::Difference});
    setAmt(C::TotalDeductions,
           sumLines(C::Advertising, C::Utilities) + amt(C::WagesLessJobsCredit) + amt(C::WindfallProfitTaxWithheld) +
               amt(C::OtherExpenses),
           Rule{"line 31 = the total of lines 6 through 30", RuleForm::Sum});
    // Not held at 0: a loss stays negative and lowers the owner's total on Schedule SE.
    setAmt(C::NetProfit, amt(C::GrossIncome) - amt(C::TotalDeductions), Rule{"line 32 = line 5 - line 31", RuleForm::Difference});
    publishCopy(C::Kind, C_GrossIncome, copy, amt(C::GrossIncome), Rule{"the gross income of line 5 of this Schedule C"});
    publishCopy(C::Kind, C_NetProfit, copy, amt(C::NetProfit), Rule{"the net profit or loss of line 32 of this Schedule C"});
    // sumOwnersC compares this code to decide whose Schedule SE the copy belongs to.
    publishOwner(C::Kind, copy, chr(C::Owner));
}

// The owner code selects the Schedules C and the wages used. Farm and nonfarm earnings are settled
// first, each by its actual or its optional figure, then added and taxed up to the earnings base.
void computeScheduleSE(int copy) {
    const char owner = chr(SE::Owner);
    if (owner == '1')
        setGuarded(SE::FarmProfit, amt(f1040::FarmIncome), Rule{"the farm income of Form 1040 line 19 (yours)"});
    setAmt(SE::FarmTotal, amt(SE::FarmProfit) + amt(SE::FarmPartnerships), Rule{"line 1c = line 1a + line 1b", RuleForm::Sum});
    setGuarded(SE::NonfarmProfit, sumOwnersC(C_NetProfit, owner),
               Rule{"the total of line 32 of the Schedules C of this copy's owner", RuleForm::Sum});
    setAmt(SE::NonfarmTotal, amt(SE::NonfarmProfit) + amt(SE::OtherNonfarm), Rule{"line 2c = line 2a + line 2b", RuleForm::Sum});
    // Farm optional method. An amount the calculation does not give (typed over it, or kept
    // outside the optional range) is held to 1,600 first; the calculation's own step comes last.
    const bool optionalRange = amt(SE::FarmProfit) > 0 && amt(SE::FarmProfit) <= OptionalLimit;
    if (!(isCalculated(SE::FarmGrossProfits) && optionalRange) && amt(SE::FarmGrossProfits) > OptionalLimit)
        setAmt(SE::FarmGrossProfits, OptionalLimit, Rule{"no more than 1,600"});
    if (optionalRange)
        setGuarded(SE::FarmGrossProfits, amt(SE::FarmProfit),
                   Rule{"the farm profit of line 1a, when it is more than 0 and not more than 1,600"});
    setAmt(SE::FarmOptional,
           lesser(amt(SE::FarmGrossProfits) + amt(SE::FarmPartnershipsGross), OptionalLimit),
           Rule{"line 5 = line 3 + line 4, but no more than 1,600"});
    setAmt(SE::OptionalRoom, OptionalLimit - amt(SE::FarmOptional), Rule{"line 6 = 1,600 - line 5"});
    setGuarded(SE::NonfarmGross, sumOwnersC(C_GrossIncome, owner),
               Rule{"the total of line 5 of the Schedules C of this copy's owner", RuleForm::Sum});
    const double nonfarmGross = amt(SE::NonfarmGross) + amt(SE::OtherNonfarmGross);
    // Any farm optional amount rules out the nonfarm optional method, as the 0 stored here also
    // makes the later test fail.
    setAmt(SE::NonfarmOptional, amt(SE::FarmOptional) > 0 ? 0 : lesser(nonfarmGross, OptionalLimit),
           Rule{"line 8 = line 7a + line 7b, but no more than 1,600; 0 when line 5 is used"});
    // Without an optional amount the actual farm result counts, a loss included.
    setAmt(SE::FarmEarnings, amt(SE::FarmOptional) > 0 ? amt(SE::FarmOptional) : amt(SE::FarmTotal),
           Rule{"line 9a = line 5 when it is more than 0, else line 1c"});
    // Nonfarm optional method: only for net nonfarm earnings below 1600 and below two-thirds
    // of the gross nonfarm income; otherwise the actual net earnings count.
    const double netNonfarm = amt(SE::NonfarmTotal);
    const bool optional =
        amt(SE::NonfarmOptional) > 0 && netNonfarm < OptionalLimit && netNonfarm < nonfarmGross * 2 / 3;
    setAmt(SE::NonfarmEarnings, optional ? amt(SE::NonfarmOptional) : netNonfarm,
           Rule{"line 9b = line 8 when line 2c is under 1,600 and under two thirds of lines 7a and 7b, else line 2c"});
    setAmt(SE::NetEarnings, amt(SE::FarmEarnings) + amt(SE::NonfarmEarnings), Rule{"line 10 = line 9a + line 9b", RuleForm::Sum});
    setAmt(SE::SocialSecurityWages, owner == '1' ? amt(f1040::WagesYou) : amt(f1040::WagesSpouse),
           Rule{"the wages of this copy's owner, Form 1040 line 7"});
    // A net loss also falls under the minimum. The four lines are set to 0 so that no tax from an
    // earlier computation remains to be published below.
    if (amt(SE::NetEarnings) < MinimumNetEarnings || chr(SE::ExemptMinister) == 'Y') {
        constexpr Rule None{"0: the net earnings are under 400 or the minister is exempt"};
        setAmt(SE::WagesAndTips, 0, None);
        setAmt(SE::EarningsBaseLeft, 0, None);
        setAmt(SE::EarningsSubjectToTax, 0, None);
        setAmt(SE::SelfEmploymentTax, 0, None);
    } else {
        setAmt(SE::WagesAndTips, amt(SE::SocialSecurityWages) + amt(SE::UnreportedTips),
               Rule{"line 12c = line 12a + line 12b, once line 10 is 400 or more"});
        // Wages and tips of 30,000 leave 9,600 of the base; net earnings of 20,000 are then taxed
        // on 9,600 only, about 1,132.80. Wages at or above the base leave nothing to tax.
        const double room = EarningsBase - amt(SE::WagesAndTips);
        setAmt(SE::EarningsBaseLeft, room > 0 ? room : 0, Rule{"line 13 = 39,600 - line 12c, but not less than 0"});
        setAmt(SE::EarningsSubjectToTax, lesser(amt(SE::NetEarnings), amt(SE::EarningsBaseLeft)),
               Rule{"line 14 = the smaller of line 10 and line 13"});
        const double subject = amt(SE::EarningsSubjectToTax);
        setAmt(SE::SelfEmploymentTax, subject < EarningsBase ? subject * SeTaxRate : MaximumSeTax,
               Rule{"line 16 = 11.8% of line 14 (4,672.80 when line 14 is 39,600)"});
    }
    // Published on both paths, so an exempt or low-earning copy replaces its earlier value with 0.
    publishCopy(SE::Kind, SE_Tax, copy, amt(SE::SelfEmploymentTax), Rule{"the self-employment tax of line 16 of this copy"});
}
