// The rate schedules and zero bracket amounts as data, the tax on taxable income with the
// $50 tax-table rule, and Schedule G (income averaging), which taxes through the same rule.
#include "calc/TaxRates.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/FieldAccess.h"
#include "calc/Trace.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/lines/G.h"

namespace G = sch_g;

// Keeps the rate schedules as threshold tables and turns an income into whole-dollar tax. A filing
// status code selects a schedule, findRateRow picks the row for the amount, and taxOnIncome
// applies that row, first moving an income of up to 50,000 to the middle of its $50 bracket unless
// the caller asks for the schedule alone. Schedule G taxes several incomes through the same
// function; it reads each figure back from the line stored before it, so its stores must stay in
// dependency order.
const RateRow RateScheduleSingle[RateRowsSingle + 1] = {
    {0, 0, 0},
    {2390, 0, 0.11f},
    {3540, 126.50f, 0.12f},
    {4580, 251.30f, 0.14f},
    {6760, 556.50f, 0.15f},
    {8850, 870.00f, 0.16f},
    {11240, 1252.40f, 0.18f},
    {13430, 1646.60f, 0.20f},
    {15610, 2082.60f, 0.23f},
    {18940, 2848.50f, 0.26f},
    {24460, 4283.70f, 0.30f},
    {29970, 5936.70f, 0.34f},
    {35490, 7813.50f, 0.38f},  // continuous with the row above (5936.70 + 5520 x 0.34)
    {43190, 10739.50f, 0.42f},
    {57550, 16770.70f, 0.48f},
    {85130, 30009.10f, 0.50f},
    {-1, 99999, 9999},
};

// Each baseTax is the tax already due at the row's threshold, so a row only adds its rate on the
// excess: at 5,720 it is (5,720 - 3,540) x 0.11 = 239.80. Changing a threshold or a rate means
// working out the baseTax of the later rows again.
const RateRow RateScheduleJoint[RateRowsOther + 1] = {
    {0, 0, 0},
    {3540, 0, 0.11f},
    {5720, 239.80f, 0.12f},
    {7910, 502.60f, 0.14f},
    {12390, 1129.80f, 0.16f},
    {16650, 1811.40f, 0.18f},
    {21020, 2598.00f, 0.22f},
    {25600, 3605.60f, 0.25f},
    {31120, 4985.60f, 0.28f},
    {36630, 6528.40f, 0.33f},
    {47670, 10171.60f, 0.38f},
    {62450, 15788.00f, 0.42f},  // continuous with the row above (10171.60 + 14780 x 0.38)
    {89090, 26976.80f, 0.45f},
    {113860, 38123.30f, 0.49f},
    {169020, 65151.70f, 0.50f},
    {-1, 99999, 9999},
};

// Thresholds and base taxes are half those of the joint schedule, row for row, at the same rates:
// 31,225 and 7,894.00 here against 62,450 and 15,788.00 there.
const RateRow RateScheduleSeparate[RateRowsOther + 1] = {
    {0, 0, 0},
    {1770, 0, 0.11f},
    {2860, 119.90f, 0.12f},
    {3955, 251.30f, 0.14f},
    {6195, 564.90f, 0.16f},
    {8325, 905.70f, 0.18f},
    {10510, 1299.00f, 0.22f},
    {12800, 1802.80f, 0.25f},
    {15560, 2492.80f, 0.28f},
    {18315, 3264.20f, 0.33f},
    {23835, 5085.80f, 0.38f},
    {31225, 7894.00f, 0.42f},
    {44545, 13488.40f, 0.45f},
    {56930, 19061.65f, 0.49f},
    {84510, 32575.85f, 0.50f},
    {-1, 99999, 9999},
};

const RateRow RateScheduleHead[RateRowsOther + 1] = {
    {0, 0, 0},
    {2390, 0, 0.11f},
    {4580, 240.90f, 0.12f},
    {6760, 502.50f, 0.14f},
    {9050, 823.10f, 0.17f},
    {12280, 1372.20f, 0.18f},
    {15610, 1971.60f, 0.20f},
    {18940, 2637.60f, 0.24f},
    {24460, 3962.40f, 0.28f},
    {29970, 5505.20f, 0.32f},
    {35490, 7271.60f, 0.35f},
    {46520, 11132.10f, 0.42f},
    {63070, 18083.10f, 0.45f},
    {85130, 28010.10f, 0.48f},
    {112720, 41253.30f, 0.50f},
    {-1, 99999, 9999},
};

namespace {

struct StatusRule {
    char code;
    const RateRow* schedule;
    // Equals the threshold of the schedule's second row, up to which the rate is 0, so the two
    // must change together.
    float zeroBracket;
};

constexpr StatusRule StatusRules[] = {
    {'1', RateScheduleSingle, 2390},
    {'2', RateScheduleJoint, 3540},
    {'3', RateScheduleSeparate, 1770},
    {'4', RateScheduleHead, 2390},
    {'5', RateScheduleJoint, 3540},
};

// Null for a code outside the table; each caller has its own fallback for that.
const StatusRule* statusRule(char filingStatus) {
    for (const StatusRule& r : StatusRules)
        if (r.code == filingStatus) return &r;
    return nullptr;
}

// Income averaging: averageable income of 3000 or less is not averaged; the base is 140%
// of the average of the three base-period years, a quarter of the excess is taxed at a time.
constexpr double AveragingFloor = 3000;
constexpr double BaseWeight = 1.4;
constexpr double AveragedShare = 0.25;
// Serves twice: it divides the base-period total into a yearly average, and it multiplies the tax
// on one quarter of the excess to cover the other three quarters. The two uses share the number 3
// but not its meaning.
constexpr int AveragingYears = 3;


// Tells schedules apart by address, so it needs a pointer to the start of one of the tables, not
// to a copy or a row.
const char* scheduleName(const RateRow* schedule) {
    if (schedule == RateScheduleSingle) return "Schedule X";
    if (schedule == RateScheduleJoint) return "Schedule Y (married filing jointly)";
    if (schedule == RateScheduleSeparate) return "Schedule Y (married filing separately)";
    return "Schedule Z";
}

// "15,788.00 + 42% of the amount over 62,450"
std::string rowWords(const RateRow* row) {
    // A float rate times 100 is not quite whole (0.42f gives 41.999998...); the -1 form rounds to
    // four decimals and strips the zeros, leaving "42".
    return groupedAmount(row->baseTax, 2) + " + " + groupedAmount(row->rate * 100.0, -1) + "% of the amount over " +
           groupedAmount(row->threshold, 0);
}

std::string taxRule(const RateRow* schedule, const RateRow* row, double taxed, bool table) {
    if (!table)
        return std::string("tax from the 1985 Tax Rate ") + scheduleName(schedule) + ": " + rowWords(row) +
               ", rounded to whole dollars";
    // The income has already been moved to the midpoint, so taking 25 off gives the lower end:
    // 30,025 is described as 30,000 to 30,050.
    const double bracket = taxed - TaxTableMidpoint;
    return "tax from the 1985 Tax Table: the $50 bracket " + groupedAmount(bracket, 0) + " to " +
           groupedAmount(bracket + TaxTableBracket, 0) + ", taxed at its middle " + groupedAmount(taxed, 0) +
           " by " + scheduleName(schedule) + ": " + rowWords(row) + ", rounded to whole dollars";
}

}  // namespace

void resetZeroBracketAmount() { openReturn().computed.zeroBracketAmount = 0; }

double zeroBracketAmount(char filingStatus) {
    const StatusRule* r = statusRule(filingStatus);
    // An unknown status falls back to the amount kept with the open return. This function only
    // reads that amount; it does not store the one it finds in the table.
    return r ? r->zeroBracket : openReturn().computed.zeroBracketAmount;
}

const RateRow* rateScheduleFor(char filingStatus) {
    const StatusRule* r = statusRule(filingStatus);
    return r ? r->schedule : RateScheduleHead;
}

const RateRow* findRateRow(const RateRow* schedule, double amount) {
    // The terminator's -1 is below every positive amount, so the test for a negative threshold is
    // what ends the walk after the top row.
    int row = 0;
    while (schedule[row].threshold < amount && schedule[row].threshold >= 0) ++row;
    // The walk stops one row past the wanted one. For 62,450 on the joint schedule it stops at the
    // row of that threshold and steps back to the 38% row; one dollar more gets the 42% row. An
    // amount of 0 or less never leaves row 0.
    if (row > 0) --row;
    return &schedule[row];
}

// For a joint return with 30,010 under the table rule, 30,010 - 10 + 25 = 30,025 is taxed. Its row
// starts at 25,600, so the tax is 4,425 x 0.25 + 3,605.60 = 4,711.85, returned as 4,712. An income
// of exactly 50,000 still follows the table rule and is taxed as 50,025.
double taxOnIncome(double amount, char filingStatus, bool scheduleOnly) {
    const RateRow* schedule = rateScheduleFor(filingStatus);
    double taxed = amount;
    if (amount <= TaxTableLimit && !scheduleOnly) {
        // The midpoint of the amount's $50 bracket, from its whole-dollar part.
        const double dollars = std::trunc(amount);
        taxed = dollars - std::fmod(dollars, TaxTableBracket) + TaxTableMidpoint;
    }
    const RateRow* row = findRateRow(schedule, taxed);
    // The text waits in the recorder for the next store that has no rule of its own, so the result
    // should be stored before another tax is computed.
    if (Tracing) [[unlikely]]
        traceRuleText(taxRule(schedule, row, taxed, amount <= TaxTableLimit && !scheduleOnly));
    // The sum is narrowed to float before it is rounded. Rounding the double directly could move a
    // tax that lies very close to 50 cents by a dollar.
    const float unrounded = static_cast<float>(
        (taxed - static_cast<double>(row->threshold)) * static_cast<double>(row->rate) +
        static_cast<double>(row->baseTax));
    return std::trunc(static_cast<double>(unrounded) + 0.5);
}

double taxOnIncome(double taxableIncome, char filingStatus) {
    return taxOnIncome(taxableIncome, filingStatus, false);
}

// The tax lines take their rule from the tax computation: the schedule, the bracket and its rate.
// The filing status is read for each tax, so it is an input of the tax lines alone.
namespace {

// Why Schedule G gives no averaged tax, or null when it averages: the taxpayer said N to the
// question of eligibility, no base-year income is entered, or the averageable income is too small.
const char* reasonNotToAverage() {
    if (chr(G::CitizenAllFourYears) == 'N')
        return "0: not a citizen or resident and self-supporting all 4 years, so the income is not averaged";
    if (amt(G::TaxableIncome1982) == 0 && amt(G::TaxableIncome1983) == 0 && amt(G::TaxableIncome1984) == 0)
        return "0: no taxable income is entered for 1982, 1983 or 1984 on line 1, so the income is not averaged";
    if (amt(G::AverageableIncome) <= AveragingFloor)
        return "0: the averageable income of line 13 is 3,000 or less, so the income is not averaged";
    return nullptr;
}

}  // namespace

void computeScheduleG() {
    setAmt(G::BaseIncomeTotal, amt(G::TaxableIncome1982) + amt(G::TaxableIncome1983) + amt(G::TaxableIncome1984) +
                                   amt(G::ExcludedIncome),
           Rule{"line 4 = line 1 for 1982, 1983 and 1984 + line 2", RuleForm::Sum});
    setAmt(G::AverageBaseIncome, amt(G::BaseIncomeTotal) / AveragingYears, Rule{"line 5 = line 4 divided by 3"});
    setAmt(G::BasePeriodIncome, amt(G::AverageBaseIncome) * BaseWeight, Rule{"line 6 = 140% of line 5"});
    setAmt(G::IncomeLessPenaltyAmounts, positivePart(amt(G::TaxableIncome) - amt(G::PenaltyAmounts)),
           Rule{"line 9 = line 7 - line 8, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(G::AdjustedTaxableIncome,
           positivePart(amt(G::IncomeLessPenaltyAmounts) - amt(G::ExcessCommunityIncome)),
           Rule{"line 11 = line 9 - line 10, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(G::AverageableIncome, positivePart(amt(G::AdjustedTaxableIncome) - amt(G::BasePeriodIncome)),
           Rule{"line 13 = line 11 - line 12 (the amount of line 6), but not less than 0",
                RuleForm::DifferenceAtLeastZero});
    if (const char* why = reasonNotToAverage()) {
        // Covers every line the averaging steps below would store, so no figure from an earlier
        // computation that did average is left behind.
        for (Amount l : {G::QuarterOfAverageable, G::BaseAndQuarter, G::BaseQuarterAndCommunity, G::TaxOnLine18,
                         G::TaxOnLine16, G::TaxOnLine15, G::TaxDifference, G::TaxDifferenceTimesThree, G::TaxOnLine7,
                         G::TaxOnLine9, G::PenaltyAmountsTax, G::Tax})
            setAmt(l, 0, Rule{why});
        return;
    }
    setAmt(G::QuarterOfAverageable, amt(G::AverageableIncome) * AveragedShare, Rule{"line 14 = 25% of line 13"});
    setAmt(G::BaseAndQuarter, amt(G::BasePeriodIncome) + amt(G::QuarterOfAverageable),
           Rule{"line 16 = line 14 + line 15 (the amount of line 6)", RuleForm::Sum});
    setAmt(G::BaseQuarterAndCommunity, amt(G::BaseAndQuarter) + amt(G::ExcessCommunityIncome),
           Rule{"line 18 = line 16 + line 17 (the amount of line 10)", RuleForm::Sum});
    // These three taxes pass true and use the rate schedule even at 50,000 or less, where the
    // table rule would otherwise apply.
    setAmt(G::TaxOnLine18, taxOnIncome(amt(G::BaseQuarterAndCommunity), chr(f1040::FilingStatus), true));
    setAmt(G::TaxOnLine16, taxOnIncome(amt(G::BaseAndQuarter), chr(f1040::FilingStatus), true));
    setAmt(G::TaxOnLine15, taxOnIncome(amt(G::BasePeriodIncome), chr(f1040::FilingStatus), true));
    setAmt(G::TaxDifference, amt(G::TaxOnLine16) - amt(G::TaxOnLine15),
           Rule{"line 22 = line 20 - line 21", RuleForm::Difference});
    setAmt(G::TaxDifferenceTimesThree, amt(G::TaxDifference) * AveragingYears, Rule{"line 23 = 3 times line 22"});
    if (amt(G::PenaltyAmounts) == 0) {
        constexpr Rule NoPenalty{"0: there are no amounts subject to the penalty on line 8"};
        setAmt(G::TaxOnLine7, 0, NoPenalty);
        setAmt(G::TaxOnLine9, 0, NoPenalty);
        setAmt(G::PenaltyAmountsTax, 0, NoPenalty);
    } else {
        setAmt(G::TaxOnLine7, taxOnIncome(amt(G::TaxableIncome), chr(f1040::FilingStatus), false));
        setAmt(G::TaxOnLine9, taxOnIncome(amt(G::IncomeLessPenaltyAmounts), chr(f1040::FilingStatus), false));
        setAmt(G::PenaltyAmountsTax, amt(G::TaxOnLine7) - amt(G::TaxOnLine9),
               Rule{"line 26 = line 24 - line 25", RuleForm::Difference});
    }
    setAmt(G::Tax, amt(G::TaxOnLine18) + amt(G::TaxDifferenceTimesThree) + amt(G::PenaltyAmountsTax),
           Rule{"line 27 = lines 19, 23 and 26 added", RuleForm::Sum});
}
