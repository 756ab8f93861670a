// The Form 1040 computation: income, adjustments, deductions, tax, credits, other taxes and
// payments, in a fixed order of steps that also runs the schedules whose results it needs.
#include <initializer_list>

#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "calc/Forms.h"
#include "calc/LawFigures.h"
#include "calc/Recalc.h"
#include "calc/TaxRates.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"

namespace F = f1040;

namespace {


// The most social security tax one person owes; any more withheld is credited.
constexpr double FicaMax = lawFigure(2791.80, 3);
// Multiplied by the count in TotalExemptions: 4 exemptions give a deduction of 4,160.
constexpr double ExemptionAmount = 1040;
// The ceiling of each person's deduction, taken separately for the two people in iraDeductions().
constexpr double IraLimit = 2000;
// Stands for both people together when the spouse has no compensation: with 2,000 on IraYou, 250
// is left for the spouse.
constexpr double IraLimitOneCompensation = 2250;
// The rate is applied before KeoghLimit, so the fixed limit starts to matter at earnings of
// 120,000.
constexpr double KeoghRate = 0.25;
constexpr double KeoghLimit = 30000;
// A ceiling, not a flat amount: dividendExclusion() takes the dividends themselves when they are
// lower.
constexpr double DividendExclusion = 100;
constexpr double DividendExclusionJoint = 200;
// Each box here adds one exemption when it holds 'Y'. Your own exemption is not in the list,
// because exemptions() adds that 1 whatever the boxes say. A further box counts once it is added
// here.
constexpr YesNo ExemptionBoxes[] = {F::YouOver65, F::YouBlind, F::ExemptSpouse, F::SpouseOver65,
                                    F::SpouseBlind};

// The part of unemployment compensation above the base is taxable, by filing status.
struct UnemploymentBase {
    // Compared with the character held in FilingStatus, so it is the digit '2' and not the number
    // 2.
    char status;
    double base;
};
// Found by a search on the status, so the order of the rows carries no meaning.
constexpr UnemploymentBase UnemploymentBases[] = {
    {'1', 12000}, {'2', 18000}, {'3', 0}, {'4', 12000}, {'5', 12000},
};

// A blank or unlisted status finds no row and gets 0, the same base as status '3'; nothing is then
// taken off the income before it is halved.
double unemploymentBase(char status) {
    for (const UnemploymentBase& b : UnemploymentBases)
        if (b.status == status) return b.base;
    return 0;
}

// The working values of one computation, each an amount held in single precision.
struct Working {
    // The amounts are kept per person because the compensation lines and the Keogh limits need
    // each person's share, while the form's lines hold the sum. The zeros matter: when the return
    // holds no Schedule C or Form 2106, splitByOwner is not run, and the later steps still read
    // these fields.
    float businessYou = 0, businessSpouse = 0;
    float ec2106You = 0, ec2106Spouse = 0;
    float unemploymentTaxable = 0;
    float ficaYou = 0, ficaSpouse = 0, withheld = 0, excessFica = 0;
};

// Adds the terms to the field, storing (and so rounding) the running sum after each group.
void addInto(Amount line, std::initializer_list<Amount> terms) {
    // The sum starts from what the line already holds. The first group of a total therefore has to
    // be stored with setAmt, or the figure of the previous computation would be counted again.
    double s = amt(line);
    for (Amount t : terms) s += amt(t);
    // The next group starts from this rounded value, so regrouping the terms can change the last
    // digits of a large total.
    setAmt(line, s);
}

// Adds in double precision in the order listed; nothing is rounded until the caller stores the
// result.
double sumFields(std::initializer_list<Amount> lines) {
    double s = 0;
    for (Amount l : lines) s += amt(l);
    return s;
}

void exemptions() {
    int boxes = 0;
    for (YesNo box : ExemptionBoxes)
        if (chr(box) == 'Y') ++boxes;
    // With YouOver65 and ExemptSpouse checked, the line becomes 1 + 2 = 3.
    setInt(F::BoxesChecked, 1 + boxes, Rule{"1 for yourself and 1 for each box checked on lines 6a and 6b"});
    // Without such a list in the return, the count already on the line stays and goes into the
    // total below.
    if (returnHolds(KindWS2))
        setInt(F::OtherDependents, copiesPresent(KindWS2), Rule{"the number of other dependents listed"});
    // Reads back the two counts stored above, so it has to follow them.
    setInt(F::TotalExemptions, intVal(F::BoxesChecked) + intVal(F::ChildrenLivingWithYou) +
                                   intVal(F::ChildrenNotLivingWithYou) + intVal(F::OtherDependents),
           Rule{"line 6f = the boxes checked plus the dependents on lines 6c to 6e", RuleForm::Sum});
}

// The working values a traced computation names.
constexpr const char* YourBusiness = "your business income (Schedules C)";
// These names tie a value to its uses in a trace: the constant given to splitByOwner or working()
// when the value is found is given again to used() when it is read. Both ends have to name the
// same constant.
constexpr const char* SpouseBusiness = "your spouse's business income (Schedules C)";
constexpr const char* Your2106 = "your excess reimbursements (Forms 2106)";
constexpr const char* Spouse2106 = "your spouse's excess reimbursements (Forms 2106)";
constexpr const char* YourFica = "your social security tax withheld (W-2s)";
constexpr const char* SpouseFica = "your spouse's social security tax withheld (W-2s)";

// An exclusion typed over the calculation, or one left without dividends, is held to the
// dividends as it is; the calculation's own exclusion comes last, so that an overridden line
// ends with the step that says what the calculation gives.
void dividendExclusion() {
    // Stored with setAmt because a typed line must be lowered too: 150 typed against dividends of
    // 60 becomes 60. With dividends of 0 the calculation below is skipped, so this step is also
    // what brings an exclusion left from an earlier computation down to 0.
    if (!isCalculated(F::DividendExclusion) || !(amt(F::Dividends) > 0))
        setAmt(F::DividendExclusion, lesser(amt(F::DividendExclusion), amt(F::Dividends)),
               Rule{"the amount on the line, but no more than the dividends of line 9a"});
    // On a joint return, dividends of 900 give 200 and dividends of 150 give 150. Where the line
    // is overridden or supported, setGuarded leaves it alone and records the result in the trace.
    if (amt(F::Dividends) > 0)
        setGuarded(F::DividendExclusion,
                   lesser(chr(F::FilingStatus) == '2' ? DividendExclusionJoint : DividendExclusion, amt(F::Dividends)),
                   Rule{"the exclusion is 200 on a joint return (filing status 2), else 100, but no more than the "
                        "dividends of line 9a"});
    // Subtracts the exclusion as the line now holds it, whether typed or calculated.
    setAmt(F::NetDividends, amt(F::Dividends) - amt(F::DividendExclusion),
           Rule{"line 9c = line 9a - line 9b", RuleForm::Difference});
}

// Uses the adjustments of lines 25 to 27 of the previous computation: they are set in later steps.
// An amount typed over the calculation is held to line 20a as it is, before the calculation
// reads the income, so that the reads of the calculation stay with its own step.
void taxableUnemployment(Working& w) {
    if (!isCalculated(F::UnemploymentTaxable))
        setAmt(F::UnemploymentTaxable, lesser(amt(F::UnemploymentTotal), amt(F::UnemploymentTaxable)),
               Rule{"the amount on the line, but no more than line 20a"});
    w.unemploymentTaxable = 0;
    // Without unemployment compensation the working value stays 0, and so does the result below.
    if (amt(F::UnemploymentTotal) > 0) {
        // UnemploymentTaxable is left out because it is the amount being worked out;
        // SocialSecurityTaxable is not in the sum either. The other income lines must already hold
        // this run's figures.
        double income = sumFields({F::TotalWages, F::InterestIncome, F::NetDividends, F::TaxableRefunds,
                                   F::AlimonyReceived, F::BusinessIncome, F::CapitalGain,
                                   F::CapitalGainDistributions, F::OtherGains, F::FullyTaxablePensions,
                                   F::OtherPensionsTaxable, F::Rents, F::FarmIncome, F::OtherIncome});
        income -= sumFields({F::MovingExpense, F::EmployeeBusinessExpenses, F::IraYou, F::IraSpouse,
                             F::KeoghYou, F::KeoghSpouse, F::EarlyWithdrawalPenalty, F::AlimonyPaid});
        income -= unemploymentBase(chr(F::FilingStatus));
        // Income below the base would give a negative half, which is held to 0.
        w.unemploymentTaxable = static_cast<float>(positivePart(income / 2));
    }
    setGuarded(F::UnemploymentTaxable, lesser(amt(F::UnemploymentTotal), w.unemploymentTaxable),
               Rule{"half of the income of lines 7 to 22, less the adjustments of lines 24 to 29 and the "
                    "base of the filing status (12,000; 18,000 joint; 0 separate), when line 20a is more than 0, "
                    "but no more than line 20a"});
}

void totalIncome() {
    setAmt(F::TotalIncome, sumFields({F::TotalWages, F::InterestIncome, F::NetDividends, F::TaxableRefunds}),
           Rule{"line 23 = the total of lines 7 through 22", RuleForm::Sum});
    addInto(F::TotalIncome, {F::AlimonyReceived, F::BusinessIncome, F::CapitalGain,
                             F::CapitalGainDistributions});
    addInto(F::TotalIncome, {F::OtherGains, F::FullyTaxablePensions, F::OtherPensionsTaxable, F::Rents});
    addInto(F::TotalIncome, {F::FarmIncome, F::UnemploymentTaxable, F::SocialSecurityTaxable,
                            F::OtherIncome});
}

// Each deduction is the amount on the line held to its limits; the limits are taken in single
// precision one after the other, as the line held each of them. A line typed over the
// calculation keeps what was typed, and a traced run keeps what the limits give.
void iraDeductions() {
    // The line is both the entry and the result, so a limited amount replaces what was entered.
    // With compensation of 1,500, no Keogh deduction and 1,800 entered, the result is 1,500.
    // KeoghYou is read as it stands, since its own step comes after this one.
    float you = static_cast<float>(lesser(amt(F::CompensationYou) - amt(F::KeoghYou), amt(F::IraYou)));
    // Compensation can be negative after a business loss, and that must not become a negative
    // deduction.
    you = static_cast<float>(greater(you, 0));
    you = static_cast<float>(lesser(you, IraLimit));
    setGuarded(F::IraYou, you,
               Rule{"the lesser of the amount entered and your compensation less your Keogh deduction, "
                    "at least 0 and at most 2,000"});
    float spouse = static_cast<float>(lesser(amt(F::IraSpouse), IraLimit));
    // Compensation of 1,200 with a Keogh deduction of 200 allows 1,000. In the other case the room
    // depends on IraYou, which has to be settled first, as it is above.
    if (amt(F::CompensationSpouse) > 0)
        spouse = static_cast<float>(lesser(amt(F::CompensationSpouse) - amt(F::KeoghSpouse), spouse));
    else
        spouse = static_cast<float>(lesser(IraLimitOneCompensation - amt(F::IraYou), spouse));
    // Needed when IraYou was typed above 2,250, which makes the remaining room negative.
    spouse = static_cast<float>(greater(spouse, 0));
    setGuarded(F::IraSpouse, spouse,
               Rule{"the lesser of the amount entered and 2,000, and of your spouse's compensation less "
                    "the spouse's Keogh deduction (with no compensation: 2,250 less your IRA deduction), at least 0"});
    // Adds the lines as held, so typed amounts count in the total.
    setAmt(F::IraTotal, amt(F::IraYou) + amt(F::IraSpouse), Rule{"your IRA deduction plus your spouse's", RuleForm::Sum});
}

// The amount on the line held to 25% of the earnings, at least 0 and at most 30,000, in single
// precision one limit after the other; a line typed over the calculation keeps what was typed.
void keoghDeduction(Amount line, double earnings) {
    // Earnings of 32,000 allow 8,000, so an entry of 10,000 becomes 8,000. An empty line stays 0:
    // no deduction is made up without an entry. A loss gives a negative limit, which the next step
    // turns into 0.
    float deduction = static_cast<float>(lesser(KeoghRate * earnings, amt(line)));
    deduction = static_cast<float>(greater(deduction, 0));
    deduction = static_cast<float>(lesser(deduction, KeoghLimit));
    setGuarded(line, deduction,
               Rule{"the lesser of the amount entered and 25% of the earnings from self-employment, at least 0 "
                    "and at most 30,000"});
}

// The contributions of line 34b are for a return that does not itemize.
void clearContributions() {
    for (Amount l : {F::CashGifts, F::NonCashGifts, F::TotalContributions,
            F::AllowableContributions}) setAmt(l, 0, Rule{"0: the deductions are itemized"});
}

// There are three cases: a Schedule A in the return, no itemized deductions at all, and an
// itemized amount on the line without a schedule. The first and last both count as itemizing and
// drop the contributions.
void deductions() {
    if (returnHolds(KindA)) {
        computeScheduleA();
        clearContributions();
    } else if (amt(F::ItemizedDeductions) == 0) {
        setAmt(F::TotalContributions, amt(F::CashGifts) + amt(F::NonCashGifts),
               Rule{"the cash gifts plus the other gifts", RuleForm::Sum});
        // Cash gifts of 100 and other gifts of 50 total 150, of which 75 is allowed.
        setAmt(F::AllowableContributions, amt(F::TotalContributions) / 2, Rule{"50% of the total contributions"});
    } else {
        clearContributions();
    }
}

void tax() {
    const double tax = taxOnIncome(amt(F::TaxableIncome), chr(F::FilingStatus));
    // The comparison is strict: a taxable income of exactly the limit stays with the Tax Table
    // line.
    if (amt(F::TaxableIncome) > TaxTableLimit) {
        setAmt(F::ScheduleXYZTax, tax);
        // The line not used is set to 0 so that a tax left there by an earlier computation cannot
        // win the comparison below.
        setAmt(F::TaxTableTax, 0, Rule{"0: the taxable income of line 37 is more than 50,000"});
    } else {
        setAmt(F::TaxTableTax, tax);
        setAmt(F::ScheduleXYZTax, 0, Rule{"0: the taxable income of line 37 is 50,000 or less"});
    }
    setAmt(F::Tax, greater(amt(F::TaxTableTax), amt(F::ScheduleXYZTax)),
           Rule{"the greater of the tax from the Tax Table and the tax from Schedule X, Y or Z"});
    if (returnHolds(KindG)) {
        computeScheduleG();
        if (amt(F::ScheduleGTax) > 0)
            setAmt(F::Tax, lesser(amt(F::ScheduleGTax), amt(F::Tax)),
                   Rule{"the lesser of that tax and the tax from Schedule G"});
    }
}

// The order of the list is the order of preference, and the amounts are not added: 0, 300 and 500
// give 300. Zero and negative lines are passed over, and 0 is returned when none is positive.
double firstPositive(std::initializer_list<Amount> lines) {
    for (Amount l : lines)
        if (amt(l) > 0) return amt(l);
    return 0;
}

// Each copy of Schedule SE in turn is brought into memory and computed; the last one stays.
void selfEmploymentTax() {
    // Without a Schedule SE the tax line keeps the amount it holds.
    if (!returnHolds(KindSE)) return;
    // The loop adds to this line, so it has to start from 0 on each computation.
    setAmt(F::SelfEmploymentTax, 0, Rule{"the total of line 13 of the Schedules SE", RuleForm::Sum});
    const int count = copiesPresent(KindSE);
    for (int c = 1; c <= count; ++c) {
        const int instance = findCopy(KindSE, c);
        // Skips a copy number for which no instance within the table was found.
        if (instance <= 0 || instance > openReturn().table.lastInstance) continue;
        // The computation works on the copy in memory, so this copy has to be brought in before
        // computeScheduleSE runs.
        makeCurrent(KindSE, instance);
        computeScheduleSE(c);
        // Takes the tax from this copy's published value. The running total is stored, and so
        // rounded, after each copy.
        setAmt(F::SelfEmploymentTax, amt(F::SelfEmploymentTax) + copyValue(KindSE, SE_Tax, c),
               Rule{"the total of line 13 of the Schedules SE", RuleForm::Sum});
    }
}

// Applied to each person separately, so one person's room under the maximum does not reduce the
// other's excess: 3,000 and 1,000 withheld give 208.20 and 0.
double excessOver(double fica) { return fica > FicaMax ? fica - FicaMax : 0; }

void withholding(Working& w) {
    // Without W-2s in the return, TaxWithheld and ExcessFica keep what they hold.
    if (!returnHolds(KindWS1)) return;
    w.ficaYou = static_cast<float>(sumChildCopies(KindWS1, F::Kind, 1, WS1_FicaYou));
    // Names the sum for the trace; used() refers to it by the same name below.
    working(YourFica, w.ficaYou);
    w.ficaSpouse = static_cast<float>(sumChildCopies(KindWS1, F::Kind, 1, WS1_FicaSpouse));
    working(SpouseFica, w.ficaSpouse);
    w.withheld = static_cast<float>(sumChildCopies(KindWS1, F::Kind, 1, WS1_FederalTaxWithheld));
    setGuarded(F::TaxWithheld, w.withheld);
    // The excess is found per person and then added; testing the combined tax against one maximum
    // would overstate the credit of a couple.
    w.excessFica = static_cast<float>(excessOver(used(YourFica, w.ficaYou)) + excessOver(used(SpouseFica, w.ficaSpouse)));
    setGuarded(F::ExcessFica, w.excessFica,
               Rule{"what each of you had withheld in social security tax above 2,791.80, added"});
}

}  // namespace

// The steps pass their results on through the lines of the form, and through `w` for the amounts
// that are split between two people. A step moved ahead of one it depends on would read the
// figures of the previous computation without any error.
void computeForm1040() {
    Working w;
    const char status = chr(F::FilingStatus);
    // Stored before any schedule is computed in this run.
    openReturn().computed.zeroBracketAmount = static_cast<float>(zeroBracketAmount(status));
    exemptions();
    // The wage lines are replaced when the return holds W-2s; otherwise the wages already there
    // are used.
    if (returnHolds(KindWS1)) {
        setAmt(F::WagesYou, sumChildCopies(KindWS1, F::Kind, 1, WS1_WagesYou));
        setAmt(F::WagesSpouse, sumChildCopies(KindWS1, F::Kind, 1, WS1_WagesSpouse));
    }
    if (returnHolds(Kind2106)) {
        splitByOwner(Kind2106, F2106_ExcessReimbursements, w.ec2106You, w.ec2106Spouse, Your2106, Spouse2106);
        setAmt(F::ExcessReimbursements, used(Your2106, w.ec2106You) + used(Spouse2106, w.ec2106Spouse),
               Rule{"your excess reimbursements plus your spouse's (Forms 2106)", RuleForm::Sum});
    }
    setAmt(F::TotalWages, sumFields({F::WagesYou, F::WagesSpouse, F::ExcessReimbursements}),
           Rule{"line 7 = your wages plus your spouse's plus the excess reimbursements", RuleForm::Sum});
    if (returnHolds(KindB)) computeScheduleB();
    dividendExclusion();
    if (returnHolds(KindC)) {
        splitByOwner(KindC, C_NetProfit, w.businessYou, w.businessSpouse, YourBusiness, SpouseBusiness);
        setAmt(F::BusinessIncome, used(YourBusiness, w.businessYou) + used(SpouseBusiness, w.businessSpouse),
               Rule{"line 12 = your business income plus your spouse's (Schedules C)", RuleForm::Sum});
    }
    if (returnHolds(KindD)) computeScheduleD();
    if (amt(F::OtherPensionsTotal) >= 0)
        setAmt(F::OtherPensionsTaxable, lesser(amt(F::OtherPensionsTotal), amt(F::OtherPensionsTaxable)),
               Rule{"the lesser of line 17a and the amount entered"});
    else
        setAmt(F::OtherPensionsTaxable, greater(amt(F::OtherPensionsTotal), amt(F::OtherPensionsTaxable)),
               Rule{"line 17a is a loss: the greater of line 17a and the amount entered"});
    // Placed after the dividends, business income, Schedule D and pensions, which it adds up, and
    // before the total income, which includes its result.
    taxableUnemployment(w);
    setAmt(F::SocialSecurityTaxable, lesser(amt(F::SocialSecurityTotal), amt(F::SocialSecurityTaxable)),
           Rule{"the lesser of line 21a and the amount entered"});
    totalIncome();
    // Farm income is counted as yours here and in the Keogh earnings; the spouse's figures have no
    // farm part.
    setGuarded(F::CompensationYou,
               amt(F::WagesYou) + used(YourBusiness, w.businessYou) + used(Your2106, w.ec2106You) + amt(F::FarmIncome),
               Rule{"your wages, business income, excess reimbursements and farm income, added", RuleForm::Sum});
    setGuarded(F::CompensationSpouse,
               amt(F::WagesSpouse) + used(SpouseBusiness, w.businessSpouse) + used(Spouse2106, w.ec2106Spouse),
               Rule{"your spouse's wages, business income and excess reimbursements, added", RuleForm::Sum});
    setAmt(F::IncomeLessCompensation,
           amt(F::TotalIncome) - (amt(F::CompensationYou) + amt(F::CompensationSpouse)),
           Rule{"line 23 less your compensation and your spouse's", RuleForm::Difference});
    // Totals the deductible expenses that each copy of Form 2106 published; without the form the
    // line keeps its amount.
    if (returnHolds(Kind2106))
        setAmt(F::EmployeeBusinessExpenses, sumChildCopies(Kind2106, F::Kind, 1, F2106_Deductible));
    // Needs both compensation lines, which are set just above.
    iraDeductions();
    // The earnings are business and farm income without wages, unlike the compensation used for
    // the IRA.
    keoghDeduction(F::KeoghYou, used(YourBusiness, w.businessYou) + amt(F::FarmIncome));
    keoghDeduction(F::KeoghSpouse, used(SpouseBusiness, w.businessSpouse));
    setAmt(F::KeoghTotal, amt(F::KeoghYou) + amt(F::KeoghSpouse),
           Rule{"your Keogh deduction plus your spouse's", RuleForm::Sum});
    if (returnHolds(KindW)) computeScheduleW();
    setAmt(F::TotalAdjustments, sumFields({F::MovingExpense, F::EmployeeBusinessExpenses, F::IraTotal,
                                           F::KeoghTotal, F::EarlyWithdrawalPenalty, F::AlimonyPaid,
                                           F::MarriedCoupleDeduction}),
           Rule{"line 31 = the total of lines 24 through 30", RuleForm::Sum});
    setAmt(F::AdjustedGrossIncome, positivePart(amt(F::TotalIncome) - amt(F::TotalAdjustments)),
           Rule{"line 32 = line 23 - line 31, but not less than 0", RuleForm::DifferenceAtLeastZero});
    deductions();
    setGuarded(F::IncomeLessDeductions,
               amt(F::AdjustedGrossIncome) - (amt(F::ItemizedDeductions) + amt(F::AllowableContributions)),
               Rule{"line 35 = line 32 - line 34a - line 34b", RuleForm::Difference});
    setAmt(F::ExemptionDeduction, ExemptionAmount * intVal(F::TotalExemptions),
           Rule{"line 36 = 1,040 times the exemptions of line 6f"});
    setAmt(F::TaxableIncome, positivePart(amt(F::IncomeLessDeductions) - amt(F::ExemptionDeduction)),
           Rule{"line 37 = line 35 - line 36, but not less than 0", RuleForm::DifferenceAtLeastZero});
    tax();
    setAmt(F::AdditionalTaxes, sumFields({F::Form4970Tax, F::Form4972Tax, F::OtherAdditionalTax}),
           Rule{"line 39 = the taxes of Forms 4970 and 4972 and the other tax, added", RuleForm::Sum});
    setAmt(F::TaxAndAdditionalTaxes, amt(F::Tax) + amt(F::AdditionalTaxes),
           Rule{"line 40 = line 38 + line 39", RuleForm::Sum});
    if (returnHolds(Kind2441)) computeForm2441();
    if (returnHolds(Kind5695)) computeForm5695();
    if (returnHolds(KindR)) computeScheduleR();
    setAmt(F::TotalCredits, sumFields({F::ChildCareCredit, F::ElderlyCredit, F::EnergyCredit,
                                       F::PoliticalCredit}),
           Rule{"line 45 = the total of lines 41 through 44", RuleForm::Sum});
    // Credits above the tax are not carried into a refund: 500 of tax and 700 of credits give 0.
    setAmt(F::TaxLessCredits, positivePart(amt(F::TaxAndAdditionalTaxes) - amt(F::TotalCredits)),
           Rule{"line 46 = line 40 - line 45, but not less than 0", RuleForm::DifferenceAtLeastZero});
    setAmt(F::BusinessCredit, firstPositive({F::Form3800Credit, F::Form3468Credit, F::Form5884Credit,
                                             F::Form6478Credit}),
           Rule{"the first of the credits of Forms 3800, 3468, 5884 and 6478 that is more than 0"});
    setAmt(F::OtherCredits, amt(F::ForeignTaxCredit) + amt(F::BusinessCredit),
           Rule{"line 49 = line 47 + line 48", RuleForm::Sum});
    setAmt(F::TaxLessAllCredits, positivePart(amt(F::TaxLessCredits) - amt(F::OtherCredits)),
           Rule{"line 50 = line 46 - line 49, but not less than 0", RuleForm::DifferenceAtLeastZero});
    // Added after the credits have been taken, so they do not reduce this tax.
    selfEmploymentTax();
    // The minimum tax is worked out from this form's income and regular tax, so it is run
    // here, once both are final, rather than only when its own copy is computed: a change
    // on the Form 1040 would otherwise leave line 52 and the total tax behind.
    if (returnHolds(Kind6251)) computeForm6251();
    setAmt(F::TotalTax, sumFields({F::TaxLessAllCredits, F::SelfEmploymentTax, F::MinimumTax,
                                   F::InvestmentCreditRecapture, F::TipsSocialSecurityTax, F::IraTax}),
           Rule{"line 56 = the total of lines 50 through 55", RuleForm::Sum});
    withholding(w);
    setAmt(F::TotalPayments, sumFields({F::TaxWithheld, F::EstimatedPayments, F::EarnedIncomeCredit,
                                        F::Form4868Payment, F::ExcessFica, F::FuelsCredit,
                                        F::RegulatedInvestmentCredit}),
           Rule{"line 64 = the total of lines 57 through 63", RuleForm::Sum});
    setAmt(F::Overpaid, positivePart(amt(F::TotalPayments) - amt(F::TotalTax)),
           Rule{"line 65 = line 64 - line 56, when line 64 is larger", RuleForm::DifferenceAtLeastZero});
    // Limited before the refund is taken, which keeps the refund from going negative: with 800
    // overpaid, an entry of 1,000 becomes 800 and the refund is 0.
    setAmt(F::AppliedToEstimatedTax, lesser(amt(F::Overpaid), amt(F::AppliedToEstimatedTax)),
           Rule{"the lesser of line 65 and the amount entered"});
    setAmt(F::Refund, amt(F::Overpaid) - amt(F::AppliedToEstimatedTax),
           Rule{"line 66 = line 65 - line 67", RuleForm::Difference});
    setAmt(F::AmountOwed, positivePart(amt(F::TotalTax) - amt(F::TotalPayments)),
           Rule{"line 68 = line 56 - line 64, when line 56 is larger", RuleForm::DifferenceAtLeastZero});
}
