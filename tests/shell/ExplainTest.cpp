// Why a line holds its value, over the saved returns of the command tests: the explanation of
// each kind of rule, and for every calculated line that its inputs are what was computed.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "calc/Explain.h"
#include "calc/Recalc.h"
#include "calc/CopyAccess.h"
#include "calc/FieldAccess.h"
#include "files/ReturnFile.h"
#include "platform/Platform.h"
#include "support/TraceChecks.h"
#include "screens/lines/1040.h"
#include "screens/lines/2106.h"
#include "screens/lines/2441.h"
#include "screens/lines/5695.h"
#include "screens/lines/D.h"
#include "screens/lines/G.h"
#include "screens/lines/LIST.h"
#include "screens/lines/R.h"
#include "screens/lines/W.h"
#include "screens/lines/WS5.h"
#include "shell/Startup.h"
#include "support/ResidentCopies.h"
#include "screens/Binding.h"

namespace {

namespace fs = std::filesystem;

const fs::path Returns = fs::path(Q85_SOURCE_DIR) / "tests" / "shell" / "returns";

class ExplainTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
        for (int kind = 0; kind < FormKinds; ++kind) ensureFormScreens(kind);
    }
    // Loads a saved return of the fixtures as the load menu does, recalculated.
    static bool load(const std::string& name) {
        closeWorkFile();
        blankReturn(openReturn());
        if (!createWorkFile()) return false;
        const FileHandle h = hostOpenRead((Returns / name).c_str());
        return h != NoFile && loadReturnFrom(openReturn(), h) == 1;
    }
};

// The withholding lines of the Form 1040 keep what was typed on a return without W-2 worksheets.
bool keepsTypedAmount(int kind, int field) {
    return kind == Kind1040 && (field == f1040::TaxWithheld.field || field == f1040::ExcessFica.field) &&
           !returnHolds(KindWS1);
}

TEST_F(ExplainTest, EveryCalculatedLineListsTheValuesItsComputationUsed) {
    for (const char* name : {"ONE.R85", "RICH.R85"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(load(name));
        explainLine(openReturn(), 0, 0);
        const std::vector<TraceStep>& steps = traceSteps();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(trace_checks::joined(trace_checks::faultsOfTrace()), "");
        int sums = 0;
        for (const TraceStep& step : steps)
            if (step.form != RuleForm::Other) ++sums;
        EXPECT_GT(sums, 10);
        EXPECT_EQ(trace_checks::joined(trace_checks::stepsWithoutRule()), "");
        // Every line the form marks as calculated was given by a step of the computation.
        EXPECT_EQ(trace_checks::joined(trace_checks::calculatedLinesWithoutStep(keepsTypedAmount)), "");
    }
}

// Every line marked "C" typed over in turn: its explanation says what the calculation gives.
TEST_F(ExplainTest, AnOverriddenLineIsExplainedWithWhatTheCalculationGivesNow) {
    for (const char* name : {"ONE.R85", "RICH.R85"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(load(name));
        int tried = 0;
        EXPECT_EQ(trace_checks::joined(trace_checks::overriddenLinesWithoutCalculation(&tried)), "");
        EXPECT_GE(tried, 5);
    }
}

// One line of the rich return, with what the 1040 gets before it is explained, and the text;
// a line of another form is explained on copy 1 of it, which `attach` adds and fills.
struct Case {
    const char* what;
    int field;
    double otherIncome;  // line 22 of the Form 1040
    const char* text;
    int kind = Kind1040;
    void (*attach)() = nullptr;
};

// A Schedule D with a short-term loss carried over from 1984 beyond the limit of the year.
void attachCapitalLoss() {
    addCopy(KindD, 0, f1040::CapitalGain.field);
    setAmt(sch_d::ShortTermCarryover, -10000);
}
// A Schedule G with a taxable income of 6,000 in each base year.
void attachAveraging() {
    addCopy(KindG, 0, f1040::ScheduleGTax.field);
    for (Amount year : {sch_g::TaxableIncome1982, sch_g::TaxableIncome1983, sch_g::TaxableIncome1984})
        setAmt(year, 6000);
}
// A Schedule R with box 3 checked: both spouses 65 or over.
void attachElderlyBox() {
    addCopy(KindR, 0, f1040::ElderlyCredit.field);
    setChr(sch_r::JointBoth65.kind, sch_r::JointBoth65.field, 'Y');
}
// A car on a new Form 2106: 10,000 miles, `businessMiles` of them for business, a basis of
// 20,000, placed in service in `month` of 1985, ACRS over 3 years.
void attachCar(double section179, double businessMiles, int month) {
    const int form = addCopy(Kind2106, 0, f1040::EmployeeBusinessExpenses.field);
    addCopy(KindWS5, form, f2106::VehicleExpenses.field);
    setAmt(ws5::TotalMiles, 10000);
    setAmt(ws5::BusinessMiles, businessMiles);
    setAmt(ws5::Basis, 20000);
    setInt(ws5::MonthPlaced, month);
    setInt(ws5::YearPlaced, 85);
    setTextField(ws5::Method, "PRE");
    setInt(ws5::RecoveryPeriod, 3);
    setAmt(ws5::Section179Expense, section179);
}

// An amount typed over a calculated line of the copy in memory (F9, then the amount).
void typeOver(NumberField line, double typed) {
    overrideOf(FormFields[line.kind][line.field]) = 'Y';
    valueOf(FormFields[line.kind][line.field])->number = static_cast<float>(typed);
}

TEST_F(ExplainTest, ExplainsEachKindOfRule) {
    namespace F = f1040;
    const Case cases[] = {
        {"a sum", F::TaxAndAdditionalTaxes.field, 0,
         "FORM 1040 1, line 40 Add lines 38 and 39: 3,336.00\n"
         "rule: line 40 = line 38 + line 39\n"
         "  FORM 1040 1, Tax: 3,336.00\n"
         "  FORM 1040 1, Total additional taxes: 0.00\n"},
        {"a difference", F::TaxableIncome.field, 0,
         "FORM 1040 1, line 37 Taxable income: 24,370.50\n"
         "rule: line 37 = line 35 - line 36, but not less than 0\n"
         "  FORM 1040 1, line 35 Line 32 less line 34a or 34b: 25,410.50\n"
         "  FORM 1040 1, line 36 $1,040 times the exemptions on line 6f: 1,040.00\n"},
        {"a lesser-of", F::IraYou.field, 0,
         "FORM 1040 1, line 26 IRA deduction: yours: 0.00\n"
         "rule: the lesser of the amount entered and your compensation less your Keogh deduction, at least 0 and at "
         "most 2,000\n"
         "  FORM 1040 1, line 26 IRA deduction: yours: 0.00  blank\n"
         "  FORM 1040 1, Compensation: yours: 1,000.00\n"
         "  FORM 1040 1, line 27 Keogh (H.R. 10) deduction: yours: 0.00\n"},
        {"tax from the $50 table", F::TaxTableTax.field, 0,
         "FORM 1040 1, line 38 Tax from the Tax Table: 3,336.00\n"
         "rule: tax from the 1985 Tax Table: the $50 bracket 24,350 to 24,400, taxed at its middle 24,375 by "
         "Schedule Y (married filing jointly): 2,598.00 + 22% of the amount over 21,020, rounded to whole dollars\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n"
         "  FORM 1040 1, line 37 Taxable income: 24,370.50\n"},
        {"tax from a schedule", F::ScheduleXYZTax.field, 60000,
         "FORM 1040 1, Tax from Schedule X, Y or Z: 24,995.00\n"
         "rule: tax from the 1985 Tax Rate Schedule Y (married filing jointly): 15,788.00 + 42% of the amount over "
         "62,450, rounded to whole dollars\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n"
         "  FORM 1040 1, line 37 Taxable income: 84,370.50\n"},
        {"a per-owner split", F::CompensationSpouse.field, 0,
         "FORM 1040 1, Compensation: spouse's: 43,000.00\n"
         "rule: your spouse's wages, business income and excess reimbursements, added\n"
         "  FORM 1040 1, line 7b Wages, salaries, tips: spouse's: 43,000.00\n"
         "  your spouse's business income (Schedules C): 0.00\n"
         "  your spouse's excess reimbursements (Forms 2106): 0.00\n"},
        {"a total over supporting copies", F::WagesSpouse.field, 0,
         "FORM 1040 1, line 7b Wages, salaries, tips: spouse's: 43,000.00\n"
         "rule: the total of the 2 copies of W-2 INCOME attached to lines 7a and 7b\n"
         "  W-2 INCOME 1, your spouse's wages: the wages plus the other compensation of this W-2: 31,000.00\n"
         "  W-2 INCOME 2, your spouse's wages: the wages plus the other compensation of this W-2: 12,000.00\n"},
        {"an override", F::CompensationYou.field, 0,
         "FORM 1040 1, Compensation: yours: 1,000.00\n"
         "typed over the calculation; the calculation gives -18,000.00 now\n"
         "rule: your wages, business income, excess reimbursements and farm income, added\n"
         "  FORM 1040 1, line 7a 7 Wages, salaries, tips: yours: 0.00\n"
         "  your business income (Schedules C): -18,000.00\n"
         "  your excess reimbursements (Forms 2106): 0.00\n"
         "  FORM 1040 1, line 19 Farm income or (loss) (Schedule F): 0.00  blank\n"},
        // Line 8 is a loss of 10,000, line 19 none: line 24 is the whole loss, line 25 the
        // joint return's limit.
        {"the capital-loss limit", sch_d::LossAllowed.field, 0,
         "SCHEDULE D 1, line 25 Loss allowed (Form 1040 line 13): -3,000.00\n"
         "rule: line 25 = line 24, but a loss of no more than 3,000\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n"
         "  SCHEDULE D 1, line 24 If a loss: net loss by the 50% rule: -10,000.00\n",
         KindD, attachCapitalLoss},
        // 140% of the average 6,000 is 8,400; a quarter of 24,370.50 - 8,400 added to it is
        // 12,392.625, taxed by the schedule although it is below the Tax Table's limit:
        // 1,129.80 + 16% of 2.625 = 1,130.22, by hand.
        {"tax by the rate schedule on income averaged", sch_g::TaxOnLine18.field, 0,
         "SCHEDULE G 1, line 19 Tax on line 18 (Tax Rate Schedules): 1,130.00\n"
         "rule: tax from the 1985 Tax Rate Schedule Y (married filing jointly): 1,129.80 + 16% of the amount over "
         "12,390, rounded to whole dollars\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n"
         "  SCHEDULE G 1, line 18 Add lines 16 and 17: 12,392.62\n",
         KindG, attachAveraging},
        // The boxes are read in order up to the first one checked.
        {"an amount picked by the box checked", sch_r::InitialAmount.field, 0,
         "SCHEDULE R 1, line 10 Initial amount for your box: 7,500.00\n"
         "rule: line 10 = 7,500, the initial amount for box 3, 5 or 6\n"
         "  SCHEDULE R 1, line 1 Single: 65 or over: _  entered\n"
         "  SCHEDULE R 1, line 2 Single: under 65, retired on total disability: _  entered\n"
         "  SCHEDULE R 1, line 3 Joint: both spouses 65 or over: Y  entered\n",
         KindR, attachElderlyBox},
        // Typed over: the explanation still says what the table gives.
        {"a percentage from the ACRS table, typed over", ws5::DepreciationPercentage.field, 0,
         "VEHICLE EXPENSE WKSHEET 1, line 30 Depreciation percentage: 20.00\n"
         "typed over the calculation; the calculation gives 25.00 now\n"
         "rule: the ACRS percentage of 3-year property in recovery year 1 placed in service in 1985: 25%\n"
         "  VEHICLE EXPENSE WKSHEET 1, line mm 2 Date placed in service: month: 3  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, year (85 for 1985): 85  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 29 Recovery period (years): 3  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 6 Business-use percentage (line 4 divided by line 3): 80.00\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 26 Cost or other basis: 20,000.00  entered\n",
         KindWS5, [] {
             attachCar(1000, 8000, 3);
             typeOver(ws5::DepreciationPercentage, 20);
         }},
        {"straight line below half business use", ws5::DepreciationPercentage.field, 0,
         "VEHICLE EXPENSE WKSHEET 1, line 30 Depreciation percentage: 16.67\n"
         "rule: business use under 50%, straight line: 100% / 3 years = 33.3333%, halved in the year placed in "
         "service: 16.6667%\n"
         "  VEHICLE EXPENSE WKSHEET 1, line mm 2 Date placed in service: month: 3  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, year (85 for 1985): 85  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 29 Recovery period (years): 3  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 6 Business-use percentage (line 4 divided by line 3): 40.00\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 26 Cost or other basis: 20,000.00  entered\n",
         KindWS5, [] { attachCar(0, 4000, 3); }},
        // 80% of 20,000 less 1,000 at 25% is 3,750; with the 1,000 it passes 80% of 4,000.
        {"the automobile limit", ws5::DepreciationDeduction.field, 0,
         "VEHICLE EXPENSE WKSHEET 1, line 31 Depreciation deduction: 2,200.00\n"
         "rule: the business part of the basis less the section 179 expense (15,000.00) times the depreciation "
         "percentage, but no more than the business use times the automobile limit (4,000 for a car placed in "
         "service in January to March 1985), less the section 179 expense\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 32 Section 179 expense: 1,000.00\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 6 Business-use percentage (line 4 divided by line 3): 80.00\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 30 Depreciation percentage: 25.00\n",
         KindWS5, [] { attachCar(1000, 8000, 3); }},
        // The 5,000 typed is lowered in place to 80% of 3,200 by the first pass.
        {"section 179 held to the automobile limit", ws5::Section179Expense.field, 0,
         "VEHICLE EXPENSE WKSHEET 1, line 32 Section 179 expense: 2,560.00\n"
         "rule: the section 179 expense, held to the automobile limit: 80% business use of 3,200 for a car placed in "
         "service in April 1985 or later\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 32 Section 179 expense: 2,560.00  entered\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 6 Business-use percentage (line 4 divided by line 3): 80.00\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n",
         KindWS5, [] { attachCar(5000, 8000, 5); }},
        // A farm income of 30,000 and the business loss of 18,000 leave 12,000 of earnings.
        {"an overridden Keogh deduction", F::KeoghYou.field, 0,
         "FORM 1040 1, line 27 Keogh (H.R. 10) deduction: yours: 5,000.00\n"
         "typed over the calculation; the calculation gives 3,000.00 now\n"
         "rule: the lesser of the amount entered and 25% of the earnings from self-employment, at least 0 and at "
         "most 30,000\n"
         "  your business income (Schedules C): -18,000.00\n"
         "  FORM 1040 1, line 19 Farm income or (loss) (Schedule F): 30,000.00  entered\n"
         "  FORM 1040 1, line 27 Keogh (H.R. 10) deduction: yours: 5,000.00  entered\n",
         Kind1040, [] {
             setAmt(F::FarmIncome, 30000);
             typeOver(F::KeoghYou, 5000);
         }},
        // 50 typed over the exclusion stays (it is within the dividends); the joint return's
        // exclusion is 200.
        {"an overridden exclusion held to the dividends as typed", F::DividendExclusion.field, 0,
         "FORM 1040 1, line 9b Exclusion: 50.00\n"
         "typed over the calculation; the calculation gives 200.00 now\n"
         "rule: the exclusion is 200 on a joint return (filing status 2), else 100, but no more than the dividends "
         "of line 9a\n"
         "  FORM 1040 1, line 9a Dividends (Schedule B): 1,000.00  entered\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n",
         Kind1040, [] {
             setAmt(F::Dividends, 1000);
             typeOver(F::DividendExclusion, 50);
         }},
        // Typed over, the deduction is still worked out as it would be (2,200, as above),
        // with the section 179 expense the limits leave as a working value: the line keeps 1,000.
        {"an overridden depreciation deduction", ws5::DepreciationDeduction.field, 0,
         "VEHICLE EXPENSE WKSHEET 1, line 31 Depreciation deduction: 100.00\n"
         "typed over the calculation; the calculation gives 2,200.00 now\n"
         "rule: the business part of the basis less the section 179 expense (15,000.00) times the depreciation "
         "percentage, but no more than the business use times the automobile limit (4,000 for a car placed in "
         "service in January to March 1985), less the section 179 expense\n"
         "  the section 179 expense as the limits leave it: 1,000.00\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 6 Business-use percentage (line 4 divided by line 3): 80.00\n"
         "  VEHICLE EXPENSE WKSHEET 1, line 30 Depreciation percentage: 25.00\n",
         KindWS5, [] {
             attachCar(1000, 8000, 3);
             typeOver(ws5::DepreciationDeduction, 100);
         }},
        {"a credit percentage from a table", f2441::CreditPercentage.field, 0,
         "CHILD CARE CREDIT 1, line 6 Percentage for your adjusted gross income: 22.00\n"
         "rule: line 6 = 22%, the percentage for an adjusted gross income of 24,000 but under 26,000 (Form 1040 "
         "line 32)\n"
         "  FORM 1040 1, line 32 Adjusted gross income (23 less 31): 25,420.50\n",
         Kind2441, [] { addCopy(Kind2441, 0, f1040::ChildCareCredit.field); }},
        // Form 1040's line 43 is Form 5695's credit: the rule names the form its lines are of.
        {"a line another form's computation gives", f1040::EnergyCredit.field, 0,
         "FORM 1040 1, line 43 Residential energy credit (Form 5695): 150.00\n"
         "rule: ENERGY CREDIT (Form 5695): line 29 = the smaller of line 25 and line 28\n"
         "  ENERGY CREDIT 1, line 28 Subtract line 27 from line 26: 3,336.00\n"
         "  ENERGY CREDIT 1, line 25 Add lines 23 and 24: 150.00\n",
         Kind1040, [] {
             addCopy(Kind5695, 0, f1040::EnergyCredit.field);
             setChr(f5695::BuiltBefore1977.kind, f5695::BuiltBefore1977.field, 'Y');
             setAmt(f5695::Insulation, 1000);
         }},
        {"withholding from the W-2s of lines 7a and 7b", f1040::TaxWithheld.field, 0,
         "FORM 1040 1, line 57 Federal income tax withheld: 5,600.00\n"
         "rule: the total of the 2 copies of W-2 INCOME attached to lines 7a and 7b\n"
         "  W-2 INCOME 1, Federal income tax withheld: 4,100.00  entered\n"
         "  W-2 INCOME 2, Federal income tax withheld: 1,500.00  entered\n"},
        // 21b is typed; the benefits worksheet says what it should be and that it differs.
        // Joint: (25,420.50 + 10,000 - 32,000) / 2 = 1,710.25, less than half the benefits.
        {"taxable social security benefits and the worksheet", f1040::SocialSecurityTaxable.field, 0,
         "FORM 1040 1, line 21b Taxable amount: 500.00\n"
         "rule: the lesser of line 21a and the amount entered\n"
         "1985 benefits worksheet: 1,710.25 taxable, the smaller of half the benefits (10,000.00) and half of "
         "what 25,420.50 (lines 7-20 and 22 less 24-29) plus half the benefits is over 32,000. Line 21b holds "
         "500.00 as entered.\n"
         "  FORM 1040 1, line 21b Taxable amount: 500.00  entered\n"
         "  FORM 1040 1, line 21a Social security benefits: total: 20,000.00  entered\n",
         Kind1040, [] {
             setAmt(F::SocialSecurityTotal, 20000);
             setAmt(F::SocialSecurityTaxable, 500);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(load("RICH.R85"));
        setAmt(F::OtherIncome, c.otherIncome);
        if (c.attach) c.attach();
        const int instance = c.kind == Kind1040 ? 0 : findCopy(c.kind, 1);
        EXPECT_EQ(trace_checks::joined(explanationText(explainLine(openReturn(), instance, c.field))), c.text);
    }
}

// Schedule G's line 7 is the variable of the Form 1040's line 37: as an input it is calculated,
// not entered, and its own explanation is the Form 1040's step.
TEST_F(ExplainTest, AnInputThatAnotherFormGivesIsExplainedByThatFormsStep) {
    ASSERT_TRUE(load("RICH.R85"));
    attachAveraging();
    const Explanation e = explainLine(openReturn(), findCopy(KindG, 1), sch_g::IncomeLessPenaltyAmounts.field);
    EXPECT_EQ(trace_checks::joined(explanationText(e)),
              "SCHEDULE G 1, line 9 Line 7 less line 8: 24,370.50\n"
              "rule: line 9 = line 7 - line 8, but not less than 0\n"
              "  SCHEDULE G 1, line 7 Taxable income (Form 1040 line 37): 24,370.50\n"
              "  SCHEDULE G 1, line 8 Amounts subject to the sec. 72(m)(5) penalty: 0.00  blank\n");
    ASSERT_FALSE(e.inputs.empty());
    EXPECT_EQ(trace_checks::joined(explanationText(explainTraced(e.inputs[0].line.place))),
              "SCHEDULE G 1, line 7 Taxable income (Form 1040 line 37): 24,370.50\n"
              "rule: FORM 1040: line 37 = line 35 - line 36, but not less than 0\n"
              "  FORM 1040 1, line 35 Line 32 less line 34a or 34b: 25,410.50\n"
              "  FORM 1040 1, line 36 $1,040 times the exemptions on line 6f: 1,040.00\n");
}

// A field with no words of its own on its row (the second column of a line, an amount of a
// list) is named by the words of its line and the heading of its column; one with words keeps them.
TEST_F(ExplainTest, ASecondColumnIsNamedByItsLineAndItsColumnHeading) {
    const struct {
        NumberField line;
        const char* caption;
    } cases[] = {
        {sch_w::WagesSpouse, "1 Wages, salaries, tips, (b) Spouse"},
        {sch_w::WagesYou, "1 Wages, salaries, tips"},
        {sch_d::ShortTermGain, "1 Short-term sales (Supp: worksheets), (g) Gain"},
        {sch_d::LongTermGains, "13 Add lines 9 through 12, (g) Gain"},
        {item_list::Amount16, "16, Amount"},
    };
    for (const auto& c : cases) EXPECT_EQ(lineCaption(c.line.kind, c.line.field), c.caption) << c.caption;
}

// The traced run recomputes what a recalculation would and brings back the copies in memory.
TEST_F(ExplainTest, LeavesTheReturnAsARecalculationDoes) {
    ASSERT_TRUE(load("RICH.R85"));
    int16_t resident[FormKinds];
    for (int k = 0; k < FormKinds; ++k) resident[k] = copiesOf(k).residentCopy;
    recalcEveryInstance(openReturn());
    std::vector<char> before(reinterpret_cast<const char*>(boundValues().variable),
                             reinterpret_cast<const char*>(boundValues().variable) + sizeof boundValues().variable);
    const Explanation e = explainLine(openReturn(), findCopy(KindWS1, 2), 0);
    EXPECT_FALSE(Tracing);
    EXPECT_EQ(e.line.form, "W-2 INCOME");
    EXPECT_EQ(e.line.copy, 2);
    for (int k = 0; k < FormKinds; ++k) EXPECT_EQ(copiesOf(k).residentCopy, resident[k]) << formFileCode(k);
    EXPECT_EQ(std::memcmp(before.data(), boundValues().variable, sizeof boundValues().variable), 0);
}

}  // namespace
