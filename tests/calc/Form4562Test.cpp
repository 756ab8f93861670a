// Form 4562 and its worksheets: section 179 elections, ACRS assets by the line they support,
// automobiles and listed property, other straight-line property, and the form's own totals.
#include "ComputeFixture.h"
#include "screens/FormLayout.h"
#include "screens/lines/1040.h"
#include "screens/lines/4562.h"
#include "screens/lines/C.h"
#include "screens/lines/WS12.h"
#include "screens/lines/WS13.h"
#include "screens/lines/WS6.h"
#include "screens/lines/WS7.h"

namespace {

// Worksheets hang from a Form 4562, which hangs from a Schedule C. The parent record and the line
// given to attach() decide where a worksheet's result is added.
class Form4562 : public ComputeFixture {
protected:
    // Both members hold record indices returned by attach(), used as parents for further
    // attachments. They are not the copy numbers that the compute functions take.
    int business = 0;
    int form = 0;
    void SetUp() override {
        // The base set-up comes first so that the two attachments go into the return it prepares.
        ComputeFixture::SetUp();
        business = attach(KindC, 0, f1040::BusinessIncome);
        form = attach(Kind4562, business, sch_c::Depreciation);
    }
    // An ACRS asset of basis 10000 on `line` of the form.
    void acrsAsset(int line, const char* method, int period, int year, int month) {
        // Each call attaches one more worksheet, so the copy number to compute is looked up in the
        // new record instead of being fixed.
        const int i = attach(KindWS7, form, line);
        type(ws7::Method, method);
        setInt(ws7::RecoveryPeriod, period);
        setInt(ws7::YearPlaced, year);
        setInt(ws7::MonthPlaced, month);
        set(ws7::Basis, 10000);
        computeAcrsWorksheet(openReturn().table.rec[i].copy);
    }
};

// An election of 3500 on a cost of 3000 is lowered both in the field and in the stored result. One
// of 1000 is below the cost and passes unchanged.
TEST_F(Form4562, SectionElectionNeverExceedsTheCost) {
    set(ws6::Cost, 3000);
    set(ws6::Elected, 3500);
    computeSection179Worksheet(2);
    EXPECT_AMT(ws6::Elected, 3000);
    EXPECT_FLOAT_EQ(copyResult(KindWS6, WS6_Elected, 2), 3000);
    set(ws6::Elected, 1000);
    computeSection179Worksheet(2);
    EXPECT_FLOAT_EQ(copyResult(KindWS6, WS6_Elected, 2), 1000);
}

// The line fixes the class, and the prescribed method takes the class period, so a typed 35
// becomes 10. Straight line keeps 25 for 10-year property but replaces 20 by 10, and an empty
// period switches the method to PRE. Straight-line percentages are 100 / period, halved for
// property placed in 85: 100 / 25 / 2 = 2. On a line without a class the typed period stands, and
// a period of 0 gives 0%.
TEST_F(Form4562, AcrsWorksheetTakesClassAndPeriodFromItsLine) {
    struct Case {
        const char* what;
        int line;
        const char* method;
        int period, year, month;
        const char* methodAfter;
        int periodAfter;
        double percent;
    } cases[] = {
        {"10-year, prescribed", 6, "PRE", 0, 85, 6, "PRE", 10, 8},
        {"10-year, prescribed, typed period replaced", 15, "PRE", 35, 83, 6, "PRE", 10, 12},
        {"10-year, optional period kept", 6, "SL ", 25, 85, 6, "SL ", 25, 2},
        {"10-year, other period replaced", 6, "SL ", 20, 85, 6, "SL ", 10, 5},
        {"empty period: prescribed", 6, "SL ", 0, 85, 6, "PRE", 10, 8},
        {"15-year real property by month", 8, "PRE", 15, 85, 9, "PRE", 15, 4},
        {"3-year, second year", 13, "PRE", 0, 84, 1, "PRE", 3, 38},
        {"18-year real property, March", 19, "PRE", 0, 85, 3, "PRE", 18, 8},
        {"month outside the year", 8, "PRE", 15, 85, 14, "PRE", 15, 0},
        {"line without a class: straight line", 12, "SL ", 7, 85, 6, "SL ", 7, 100.0 / 7 / 2},
        {"line without a class, prescribed", 11, "PRE", 7, 84, 6, "PRE", 7, 100.0 / 7},
        {"line without a class, no period", 22, "SL ", 0, 84, 6, "PRE", 0, 0},
    };
    // The return is kept between rows, so worksheet copies accumulate and copyCount is the number
    // of the one just computed. acrsAsset() rewrites the method, period, dates and basis for each
    // row.
    for (const Case& c : cases) {
        acrsAsset(c.line, c.method, c.period, c.year, c.month);
        EXPECT_STREQ(txt(ws7::Method), c.methodAfter) << c.what;
        EXPECT_EQ(intVal(ws7::RecoveryPeriod), c.periodAfter) << c.what;
        EXPECT_NEAR(amt(ws7::Percentage), c.percent, 1e-4) << c.what;
        EXPECT_NEAR(amt(ws7::Deduction), 10000 * c.percent / 100, 0.01) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindWS7, WS7_Deduction, copiesOf(KindWS7).copyCount), amt(ws7::Deduction))
            << c.what;
    }
}

TEST_F(Form4562, AcrsWorksheetOverridesStay) {
    // The overrides come before acrsAsset() because that helper computes at once. Without them
    // this line would give a period of 10 and 8%; with them the deduction is 10000 x 30% = 3000.
    override(ws7::RecoveryPeriod);
    override(ws7::Percentage);
    set(ws7::Percentage, 30);
    acrsAsset(6, "PRE", 12, 85, 6);
    EXPECT_EQ(intVal(ws7::RecoveryPeriod), 12);
    EXPECT_AMT(ws7::Percentage, 30);
    EXPECT_AMT(ws7::Deduction, 3000);
}

TEST_F(Form4562, PrescribedMethodIsWrittenBlankFilledToTheFieldWidth) {
    FormFields[KindWS7][ws7::Method.field].width = 6;
    // The width was edited directly in the field table, so the change is announced before a field
    // is typed or computed. The empty period then turns SL into PRE, which must be padded with
    // three blanks to fill six characters.
    noteFieldTablesChanged();
    acrsAsset(5, "SL    ", 0, 84, 6);
    EXPECT_STREQ(txt(ws7::Method), "PRE   ");
    EXPECT_EQ(intVal(ws7::RecoveryPeriod), 5);
    EXPECT_AMT(ws7::Percentage, 22);
}

// Total miles above 0 mark an automobile: the miles set the business use and a yearly limit
// applies. At 80% use, 20000 x 80% x 25% = 4000 is cut to 80% of 4000, or 3200. At 40% the section
// 179 amount is dropped and straight line is used: 8000 / 6 = 1333.33. For the July automobile the
// limit is 3200, so an election of 5000 is cut to that and leaves no depreciation. Without miles
// the typed use stands and there is no limit: (8000 - 1000) x 15% = 1050.
TEST_F(Form4562, ListedPropertyAndAutomobiles) {
    struct Case {
        const char* what;
        double totalMiles, businessMiles, commuting, use, basis, section179;
        const char* method;
        int period, year, month;
        double useAfter, percent, depreciation, section179After, commutingAfter, otherMiles;
    } cases[] = {
        {"listed property by its class", 0, 0, 0, 80, 10000, 1000, "PRE", 5, 85, 5,
         80, 15, 1050, 1000, 0, 0},
        {"listed property has no automobile limit", 0, 0, 0, 100, 100000, 0, "PRE", 5, 85, 5,
         100, 15, 15000, 0, 0, 0},
        {"listed property, straight line", 0, 0, 0, 100, 10000, 0, "SL", 5, 84, 5,
         100, 20, 2000, 0, 0, 0},
        {"automobile at its limit", 10000, 8000, 3000, 0, 20000, 0, "PRE", 3, 85, 2,
         80, 25, 3200, 0, 2000, 0},
        {"automobile below half business use", 10000, 4000, -50, 0, 20000, 1000, "PRE", 3, 85, 2,
         40, 100.0 / 6, 8000.0 / 6, 0, 0, 6000},
        {"automobile, section 179 cut to the limit", 5000, 5000, 0, 0, 20000, 5000, "PRE", 3, 85, 7,
         100, 25, 0, 3200, 0, 0},
        {"automobile with more business miles than miles", 5000, 6000, 0, 0, 10000, 0, "PRE", 3, 85, 7,
         100, 25, 2500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        set(ws12::TotalMiles, c.totalMiles);
        set(ws12::BusinessMiles, c.businessMiles);
        set(ws12::CommutingMiles, c.commuting);
        set(ws12::BusinessUse, c.use);
        set(ws12::Basis, c.basis);
        set(ws12::Section179Expense, c.section179);
        type(ws12::Method, c.method);
        setInt(ws12::RecoveryPeriod, c.period);
        setInt(ws12::YearPlaced, c.year);
        setInt(ws12::MonthPlaced, c.month);
        computeAutoListedWorksheet(3);
        EXPECT_NEAR(amt(ws12::BusinessUse), c.useAfter, 1e-4) << c.what;
        EXPECT_NEAR(amt(ws12::DepreciationPercentage), c.percent, 1e-4) << c.what;
        EXPECT_NEAR(amt(ws12::Depreciation), c.depreciation, 0.01) << c.what;
        EXPECT_NEAR(amt(ws12::Section179Expense), c.section179After, 0.01) << c.what;
        // Commuting is held between 0 and the miles not driven for business: 3000 becomes 2000,
        // and -50 becomes 0.
        EXPECT_NEAR(amt(ws12::CommutingMiles), c.commutingAfter, 0.01) << c.what;
        EXPECT_NEAR(amt(ws12::PersonalMiles), c.otherMiles, 0.01) << c.what;
        // Depreciation and section 179 are stored in separate slots because Form 4562 carries them
        // to different lines.
        EXPECT_FLOAT_EQ(copyResult(KindWS12, WS12_Depreciation, 3), amt(ws12::Depreciation)) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindWS12, WS12_Section179, 3), amt(ws12::Section179Expense)) << c.what;
    }
}

// The deduction is the smaller of a year's straight-line share and the basis not yet depreciated.
// In the third row 1000 / 5 = 200 is cut to the 100 left. Earlier depreciation above the basis is
// lowered to it, and a period of 0 gives 0 instead of a division.
TEST_F(Form4562, OtherPropertyNeverPassesItsRemainingBasis) {
    struct Case {
        double basis, earlier;
        int period, year;
        double earlierAfter, depreciation;
    } cases[] = {
        {1000, 1000, 5, 80, 1000, 0},   // fully depreciated
        {1000, 2000, 5, 80, 1000, 0},
        {1000, 900, 5, 82, 900, 100},
        {10000, 0, 10, 85, 0, 500},     // half a year
        {10000, 0, 0, 85, 0, 0},
    };
    for (const Case& c : cases) {
        set(ws13::Basis, c.basis);
        set(ws13::EarlierDepreciation, c.earlier);
        setInt(ws13::LifeYears, c.period);
        setInt(ws13::YearPlaced, c.year);
        computeOtherDepreciationWorksheet(5);
        EXPECT_AMT(ws13::EarlierDepreciation, static_cast<float>(c.earlierAfter)) << c.basis << " " << c.earlier;
        EXPECT_AMT(ws13::Depreciation, static_cast<float>(c.depreciation)) << c.basis << " " << c.earlier;
        EXPECT_FLOAT_EQ(copyResult(KindWS13, WS13_Depreciation, 5), static_cast<float>(c.depreciation));
    }
    // Basis 10000 and period 0 remain from the last row. The overridden 50% would give 5000, but
    // 8000 already taken leaves 2000.
    override(ws13::Percentage);
    set(ws13::Percentage, 50);
    set(ws13::EarlierDepreciation, 8000);
    computeOtherDepreciationWorksheet(5);
    EXPECT_AMT(ws13::Depreciation, 2000);
}

// The elected line keeps the full sum of 3000 + 4000 = 7000; the limit of 5000, or 2500 for status
// 3, is applied in the total.
TEST_F(Form4562, SectionTotalIsLimited) {
    for (char status : {'1', '3'}) {
        SetUp();
        setChr(f1040::FilingStatus, status);
        attach(KindWS6, form, f4562::Section179Elected);
        attach(KindWS6, form, f4562::Section179Elected);
        copyResult(KindWS6, WS6_Elected, 1) = 3000;
        copyResult(KindWS6, WS6_Elected, 2) = 4000;
        computeForm4562(1);
        EXPECT_AMT(f4562::Section179Elected, 7000);
        EXPECT_AMT(f4562::Section179Total, status == '3' ? 2500 : 5000);
        EXPECT_AMT(f4562::TotalDepreciation, status == '3' ? 2500 : 5000);
    }
}

TEST_F(Form4562, LinesTakeOnlyTheWorksheetsAttachedToThemOnThisCopy) {
    const int other = attach(Kind4562, business, sch_c::Depreciation);
    attach(KindWS7, form, f4562::Acrs5Year);    // copy 1
    attach(KindWS7, form, f4562::Prior5Year);   // copy 2
    attach(KindWS7, other, f4562::Acrs5Year);   // copy 3: the other Form 4562
    attach(KindWS7, form, f4562::Acrs5Year);    // copy 4
    // Doubling amounts make each sum show which copies went into it: 900 can only be 100 + 800,
    // copies 1 and 4. Index 0 is a filler because copies count from 1.
    const float acrs[] = {0, 100, 200, 400, 800};
    for (int k = 1; k <= 4; ++k) copyResult(KindWS7, WS7_Deduction, k) = acrs[k];
    attach(KindWS8, form, f4562::Amortization);
    copyResult(KindWS8, WS8_Amortization, 1) = 60;
    attach(KindWS12, form, f4562::ListedPropertyDepreciation);
    copyResult(KindWS12, WS12_Depreciation, 1) = 1000;
    copyResult(KindWS12, WS12_Section179, 1) = 500;
    set(f4562::Acrs15YearUtility, 30);   // typed, nothing attached
    set(f4562::Pre1981Property, 7);
    set(f4562::NonAcrsProperty, 3);

    // Lines with worksheets attached are replaced by their sums, while typed amounts on lines
    // without any stay, as the 30 does.
    computeForm4562(1);
    EXPECT_AMT(f4562::Acrs5Year, 900);
    EXPECT_AMT(f4562::Prior5Year, 200);
    EXPECT_AMT(f4562::Acrs15YearUtility, 30);
    EXPECT_AMT(f4562::PriorTotal, 200);
    EXPECT_AMT(f4562::Amortization, 60);
    EXPECT_AMT(f4562::ListedPropertyDepreciation, 1000);
    EXPECT_AMT(f4562::ListedDepreciation, 1000);
    EXPECT_AMT(f4562::ListedPropertySection179, 500);
    // The listed-property section 179 amount reaches line 3 on the next computation.
    EXPECT_AMT(f4562::Section179Total, 0);
    EXPECT_AMT(f4562::TotalDepreciation, 900 + 30 + 1000 + 200 + 7 + 3);
    // The stored result is the total depreciation of 2140 plus the amortization of 60, which the
    // total line leaves out.
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 1), 2140 + 60);
    // The second pass finds the 500 written by the first and raises both the section 179 total and
    // the stored result by that amount.
    computeForm4562(1);
    EXPECT_AMT(f4562::Section179Total, 500);
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 1), 2640 + 60);

    // The second form has just copy 3 attached, so the 900 of the first form must give way to 400.
    computeForm4562(2);
    EXPECT_AMT(f4562::Acrs5Year, 400);
}

}  // namespace
