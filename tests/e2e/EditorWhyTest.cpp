// The "why this number" window from the form editor: F7 on a calculated line shows its rule
// and inputs, Enter follows a calculated input down, Esc goes back a level, F10 closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "screens/lines/1040.h"
#include "screens/Binding.h"

namespace {

namespace F = f1040;


// A line number as the line column of the window holds it, five characters wide.
std::string fitted(const char* line) {
    std::string s = line;
    s.resize(5, ' ');
    return s;
}

class EditorWhyTest : public ScreenHistoryTest {};

// From a typed line F7 explains TAX, the total tax; Enter follows the first input down (lines
// 50, 46, 40 and the tax of line 38), Down and Enter take the Tax Table's tax and then the
// taxable income, Esc goes back one level and F10 closes the window.
TEST_F(EditorWhyTest, F7ExplainsTheTaxAndFollowsItDownToTaxableIncome) {
    goTo(Kind1040, 2, F::WagesYou.field);
    keys("30000");
    fkey(7);
    for (int level = 0; level < 4; ++level) key(BiosEnter);
    down();
    key(BiosEnter);
    down();
    key(BiosEnter);
    key(BiosEsc);
    fkey(10);
    runNewReturn();
    // The screen before each of the last keys: the total tax before the first Enter, the Tax
    // Table's tax before the last Down, taxable income before Esc, the Tax Table's tax again
    // before F10.
    ASSERT_GE(history().size(), 12u);
    const size_t n = history().size();
    const std::string& total = history()[n - 10];
    const std::string& tableTax = history()[n - 4];
    const std::string& taxable = history()[n - 2];
    const std::string& back = history()[n - 1];
    const std::string closed = headlessScreen();
    EXPECT_TRUE(has(total, "Why this number")) << total;
    EXPECT_TRUE(has(total, "line 56 = the total of lines 50 through 55")) << total;
    EXPECT_TRUE(has(tableTax, "tax from the 1985 Tax Table")) << tableTax;
    EXPECT_TRUE(has(tableTax, "5 levels down")) << tableTax;
    EXPECT_TRUE(has(taxable, "line 37 = line 35 - line 36, but not less than 0")) << taxable;
    EXPECT_TRUE(has(taxable, "6 levels down")) << taxable;
    EXPECT_TRUE(has(back, "tax from the 1985 Tax Table")) << back;
    EXPECT_FALSE(has(closed, "Why this number")) << closed;
    EXPECT_TRUE(has(closed, "7 Why")) << closed;
}

// The window reads as a table: each input's line number in one column, a caption too long for
// its column carried to the next row between words, an untouched line called blank, and the
// first Enter one level down.
TEST_F(EditorWhyTest, TheWindowKeepsItsColumnsAndWrapsCaptions) {
    goTo(Kind1040, 2, F::WagesYou.field);
    keys("30000");
    fkey(7);
    key(BiosEnter);
    fkey(10);
    runNewReturn();
    ASSERT_GE(history().size(), 2u);
    const std::string& total = history()[history().size() - 2];
    const std::string& down = history()[history().size() - 1];
    auto rowOf = [](const std::string& screen, int r) { return screen.substr(static_cast<size_t>(r) * 81, 80); };
    // Rows 9 on: lines 50 to 55, with 51 and 52 taking two rows each.
    const char* lines[] = {"50", "51", "", "52", "", "53", "54", "55"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rowOf(total, 9 + i).substr(17, 5), fitted(lines[i])) << rowOf(total, 9 + i);
    EXPECT_NE(rowOf(total, 10).find("Self-employment tax (Schedule "), std::string::npos) << total;
    EXPECT_EQ(rowOf(total, 11).substr(23, 4), "SE) ") << total;
    EXPECT_NE(rowOf(total, 10).find("0.00 blank"), std::string::npos) << total;
    EXPECT_FALSE(has(total, "levels down")) << total;
    EXPECT_TRUE(has(down, " 1 level down ")) << down;
}

// F7 on 21b, a typed line, shows what the benefits worksheet gives; what was typed stays.
TEST_F(EditorWhyTest, F7OnTaxableBenefitsShowsTheWorksheet) {
    goTo(Kind1040, pageOf(FormIndex[Kind1040], F::SocialSecurityTotal.field), F::SocialSecurityTotal.field);
    keys("6000\t500\t26000\t");  // 21a, 21b, 22
    key(BiosShiftTab);
    key(BiosShiftTab);
    fkey(7);
    fkey(10);
    runNewReturn();
    ASSERT_GE(history().size(), 1u);
    const std::string& window = history().back();
    EXPECT_TRUE(has(window, "line 21b  Taxable amount")) << window;
    EXPECT_TRUE(has(window, "1985 benefits worksheet: 2,000.00 taxable")) << window;
    EXPECT_TRUE(has(window, "Line 21b holds 500.00 as entered.")) << window;
    EXPECT_FLOAT_EQ(value(Kind1040, F::SocialSecurityTaxable.field).number, 500.0f);
}

// F7 on an overridden line says the value was typed over the calculation and what the
// calculation gives now; Enter follows its first input, line 32.
TEST_F(EditorWhyTest, F7OnAnOverriddenLineShowsWhatTheCalculationGives) {
    goTo(Kind1040, 2, F::WagesYou.field);
    keys("30000");
    for (int page = 2; page < 5; ++page) key(BiosPgDn);
    tabTo(Kind1040, firstEnterableField(FormFields[Kind1040], FormIndex[Kind1040], 5), F::IncomeLessDeductions.field);
    fkey(9);
    keys("1234");
    fkey(7);
    key(BiosEnter);
    fkey(10);
    runNewReturn();
    ASSERT_GE(history().size(), 2u);
    const std::string& window = history()[history().size() - 2];
    const std::string& drilled = history()[history().size() - 1];
    EXPECT_TRUE(has(drilled, "line 32 = line 23 - line 31, but not less than 0")) << drilled;
    EXPECT_TRUE(has(window, "line 35 = line 32 - line 34a - line 34b")) << window;
    EXPECT_TRUE(has(window, "line 35  Line 32 less line 34a or 34b             1,234.00")) << window;
    EXPECT_TRUE(has(window, "The value was typed over the calculation, which gives 30,000.00 now.")) << window;
    EXPECT_TRUE(has(window, "Itemized deductions (Schedule             0.00 blank")) << window;
    EXPECT_EQ(overrideOf(FormFields[Kind1040][F::IncomeLessDeductions.field]), 'Y');
}

// A line the calculation still works out while it is typed over: a farm income of 20,000
// allows a Keogh deduction of 25% of it, whatever is typed over line 27.
TEST_F(EditorWhyTest, F7OnAnOverriddenKeoghDeductionShowsWhatTheLimitGives) {
    goTo(Kind1040, 3, F::FarmIncome.field);
    keys("20000");
    key(BiosPgDn);
    tabTo(Kind1040, firstEnterableField(FormFields[Kind1040], FormIndex[Kind1040], 4), F::KeoghYou.field);
    fkey(9);
    keys("9000");
    fkey(7);
    fkey(10);
    runNewReturn();
    ASSERT_GE(history().size(), 1u);
    const std::string& window = history().back();
    EXPECT_TRUE(has(window, "The value was typed over the calculation, which gives 5,000.00 now.")) << window;
    EXPECT_TRUE(has(window, "Farm income or (loss) (Schedule      20,000.00 entered")) << window;
    EXPECT_EQ(value(Kind1040, F::KeoghYou.field).number, 9000.0f);
}

}  // namespace
