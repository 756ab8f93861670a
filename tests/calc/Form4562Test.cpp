// Form 4562 and its worksheets: section 179 elections, ACRS assets by the line they support,
// automobiles and listed property, other straight-line property, and the form's own totals.
#include "ComputeFixture.h"

namespace {

// A Form 4562 hangs under a Schedule C here, because its worksheets are added up by the form and
// the line they are attached to. Both members hold instance indexes and are used as the parent in
// later attach calls.
class Form4562 : public ComputeFixture {
protected:
    int business = 0;
    int form = 0;
    // The base fixture has to run first. The attachments are made anew on every call, so tests
    // that call SetUp inside a loop get fresh indexes.
    void SetUp() override {
        ComputeFixture::SetUp();
        business = attach(KindC, 0, 40);
        form = attach(Kind4562, business, 31);
    }
    // An ACRS asset of basis 10000 on `line` of the form.
    void acrsAsset(int line, const char* method, int period, int year, int month) {
        const int i = attach(KindWS7, form, line);
        type(KindWS7, 5, method);
        setInt(KindWS7, 4, period);
        setInt(KindWS7, 2, year);
        setInt(KindWS7, 1, month);
        set(KindWS7, 3, 10000);
        // The computation takes the copy number, so it is looked up from the instance that was
        // just attached.
        computeAcrsWorksheet(InstanceTable.rec[i].copy);
    }
};

TEST_F(Form4562, SectionElectionNeverExceedsTheCost) {
    set(KindWS6, 1, 3000);
    set(KindWS6, 2, 3500);
    computeSection179Worksheet(2);
    // An election of 3500 on a cost of 3000 is lowered in the field itself, and the lowered amount
    // is what gets published.
    EXPECT_FLOAT_EQ(get(KindWS6, 2), 3000);
    EXPECT_FLOAT_EQ(copyResult(KindWS6, WS6_Elected, 2), 3000);
    set(KindWS6, 2, 1000);
    computeSection179Worksheet(2);
    EXPECT_FLOAT_EQ(copyResult(KindWS6, WS6_Elected, 2), 1000);
}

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
    // There is no SetUp between cases, so every case attaches one more worksheet, and the copy
    // count is also the number of the copy just computed.
    for (const Case& c : cases) {
        acrsAsset(c.line, c.method, c.period, c.year, c.month);
        EXPECT_STREQ(txt(KindWS7, 5), c.methodAfter) << c.what;
        EXPECT_EQ(intVal(KindWS7, 4), c.periodAfter) << c.what;
        EXPECT_NEAR(get(KindWS7, 6), c.percent, 1e-4) << c.what;
        EXPECT_NEAR(get(KindWS7, 7), 10000 * c.percent / 100, 0.01) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindWS7, WS7_Deduction, FormCatalogue[KindWS7].copyCount), get(KindWS7, 7)) << c.what;
    }
}

// Without the overrides this line would turn the period of 12 into 10 and the rate into 8%. Both
// typed values must stay, and the deduction is 30% of 10000.
TEST_F(Form4562, AcrsWorksheetOverridesStay) {
    override(KindWS7, 4);
    override(KindWS7, 6);
    set(KindWS7, 6, 30);
    acrsAsset(6, "PRE", 12, 85, 6);
    EXPECT_EQ(intVal(KindWS7, 4), 12);
    EXPECT_FLOAT_EQ(get(KindWS7, 6), 30);
    EXPECT_FLOAT_EQ(get(KindWS7, 7), 3000);
}

TEST_F(Form4562, PrescribedMethodIsWrittenBlankFilledToTheFieldWidth) {
    // Widening the field shows that the method is padded to the field's own width: PRE gets three
    // blanks at width 6.
    FormFields[KindWS7][5].width = 6;
    acrsAsset(5, "SL    ", 0, 84, 6);
    EXPECT_STREQ(txt(KindWS7, 5), "PRE   ");
    EXPECT_EQ(intVal(KindWS7, 4), 5);
    EXPECT_FLOAT_EQ(get(KindWS7, 6), 22);
}

// Total miles of 0 mean listed property, where the typed use counts; otherwise the use comes from
// the miles. First case: (10000 x 80% - 1000) x 15% = 1050.
TEST_F(Form4562, ListedPropertyAndAutomobiles) {
    // Automobile at its limit: 16000 x 25% = 4000 is cut to 80% of 4000 = 3200. At 40% use the
    // rate drops to straight line, 100 / 3 / 2, and the section 179 amount is lost. In the July
    // case the limit is 3200; section 179 takes it up, leaving no depreciation.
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
        set(KindWS12, 10, c.totalMiles);
        set(KindWS12, 11, c.businessMiles);
        set(KindWS12, 12, c.commuting);
        set(KindWS12, 3, c.use);
        set(KindWS12, 4, c.basis);
        set(KindWS12, 9, c.section179);
        type(KindWS12, 6, c.method);
        setInt(KindWS12, 5, c.period);
        setInt(KindWS12, 2, c.year);
        setInt(KindWS12, 1, c.month);
        // Copy 3 is computed although nothing is attached: the worksheet works on the fields in
        // memory and needs the number just to store its results.
        computeAutoListedWorksheet(3);
        EXPECT_NEAR(get(KindWS12, 3), c.useAfter, 1e-4) << c.what;
        EXPECT_NEAR(get(KindWS12, 7), c.percent, 1e-4) << c.what;
        EXPECT_NEAR(get(KindWS12, 8), c.depreciation, 0.01) << c.what;
        EXPECT_NEAR(get(KindWS12, 9), c.section179After, 0.01) << c.what;
        EXPECT_NEAR(get(KindWS12, 12), c.commutingAfter, 0.01) << c.what;
        EXPECT_NEAR(get(KindWS12, 13), c.otherMiles, 0.01) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindWS12, WS12_Depreciation, 3), get(KindWS12, 8)) << c.what;
        EXPECT_FLOAT_EQ(copyResult(KindWS12, WS12_Section179, 3), get(KindWS12, 9)) << c.what;
    }
}

// Earlier depreciation is cut to the basis, and this year's amount to what is left: 1000 / 5 =
// 200, but with 900 taken before, 100 remains. A period of 0 gives 0 and no division.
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
        set(KindWS13, 3, c.basis);
        set(KindWS13, 4, c.earlier);
        setInt(KindWS13, 6, c.period);
        setInt(KindWS13, 2, c.year);
        computeOtherDepreciationWorksheet(5);
        EXPECT_FLOAT_EQ(get(KindWS13, 4), static_cast<float>(c.earlierAfter)) << c.basis << " " << c.earlier;
        EXPECT_FLOAT_EQ(get(KindWS13, 8), static_cast<float>(c.depreciation)) << c.basis << " " << c.earlier;
        EXPECT_FLOAT_EQ(copyResult(KindWS13, WS13_Depreciation, 5), static_cast<float>(c.depreciation));
    }
    // The basis of 10000 is still there from the last case. A rate of 50% would give 5000, but
    // with 8000 taken earlier, 2000 is the most that can follow.
    override(KindWS13, 7);
    set(KindWS13, 7, 50);
    set(KindWS13, 4, 8000);
    computeOtherDepreciationWorksheet(5);
    EXPECT_FLOAT_EQ(get(KindWS13, 8), 2000);
}

TEST_F(Form4562, SectionTotalIsLimited) {
    // Filing status '3' halves the limit, so the elections of 3000 + 4000 = 7000 are cut to 2500
    // instead of 5000.
    for (char status : {'1', '3'}) {
        SetUp();
        setChr(Kind1040, 13, status);
        attach(KindWS6, form, 1);
        attach(KindWS6, form, 1);
        copyResult(KindWS6, WS6_Elected, 1) = 3000;
        copyResult(KindWS6, WS6_Elected, 2) = 4000;
        computeForm4562(1);
        EXPECT_FLOAT_EQ(get(Kind4562, 1), 7000);
        EXPECT_FLOAT_EQ(get(Kind4562, 3), status == '3' ? 2500 : 5000);
        EXPECT_FLOAT_EQ(get(Kind4562, 24), status == '3' ? 2500 : 5000);
    }
}

TEST_F(Form4562, LinesTakeOnlyTheWorksheetsAttachedToThemOnThisCopy) {
    const int other = attach(Kind4562, business, 31);
    attach(KindWS7, form, 5);    // copy 1
    attach(KindWS7, form, 14);   // copy 2
    attach(KindWS7, other, 5);   // copy 3: the other Form 4562
    attach(KindWS7, form, 5);    // copy 4
    // Indexed by copy number, so entry 0 is not used. Doubling amounts make each possible sum
    // unique and show which copies were added.
    const float acrs[] = {0, 100, 200, 400, 800};
    for (int k = 1; k <= 4; ++k) copyResult(KindWS7, WS7_Deduction, k) = acrs[k];
    attach(KindWS8, form, 25);
    copyResult(KindWS8, WS8_Amortization, 1) = 60;
    attach(KindWS12, form, 26);
    copyResult(KindWS12, WS12_Depreciation, 1) = 1000;
    copyResult(KindWS12, WS12_Section179, 1) = 500;
    set(Kind4562, 7, 30);   // typed, nothing attached
    set(Kind4562, 22, 7);
    set(Kind4562, 23, 3);

    computeForm4562(1);
    // Copies 1 and 4 give 100 + 800. Copy 2 is on another line and copy 3 on the other form.
    EXPECT_FLOAT_EQ(get(Kind4562, 5), 900);
    EXPECT_FLOAT_EQ(get(Kind4562, 14), 200);
    // A line with no worksheet attached keeps its typed amount; a plain sum over copies would have
    // cleared it.
    EXPECT_FLOAT_EQ(get(Kind4562, 7), 30);
    EXPECT_FLOAT_EQ(get(Kind4562, 21), 200);
    EXPECT_FLOAT_EQ(get(Kind4562, 25), 60);
    EXPECT_FLOAT_EQ(get(Kind4562, 26), 1000);
    EXPECT_FLOAT_EQ(get(Kind4562, 12), 1000);
    EXPECT_FLOAT_EQ(get(Kind4562, 27), 500);
    // The listed-property section 179 amount reaches line 3 on the next computation.
    EXPECT_FLOAT_EQ(get(Kind4562, 3), 0);
    EXPECT_FLOAT_EQ(get(Kind4562, 24), 900 + 30 + 1000 + 200 + 7 + 3);
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 1), 2140 + 60);
    computeForm4562(1);
    EXPECT_FLOAT_EQ(get(Kind4562, 3), 500);
    EXPECT_FLOAT_EQ(copyResult(Kind4562, F4562_Dep, 1), 2640 + 60);

    computeForm4562(2);
    // For the second form, the same line takes worksheet copy 3 and replaces the 900 left by the
    // first form.
    EXPECT_FLOAT_EQ(get(Kind4562, 5), 400);
}

}  // namespace
