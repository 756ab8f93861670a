// The "why this number" window from the form editor: F7 on a calculated line shows its rule
// and inputs, Enter follows a calculated input down, Esc goes back a level, F10 closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "screens/lines/1040.h"

namespace {

namespace F = f1040;

// The screen as it stood each time the editor took a key from the script.
std::vector<std::string> Screens;
void keepScreen() { Screens.push_back(headlessScreen()); }

bool has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

class EditorWhyTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Screens.clear();
        headlessSetKeyHook(keepScreen);
    }
    void TearDown() override {
        headlessSetKeyHook(nullptr);
        EditorTest::TearDown();
    }
};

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
    ASSERT_GE(Screens.size(), 12u);
    const size_t n = Screens.size();
    const std::string& total = Screens[n - 10];
    const std::string& tableTax = Screens[n - 4];
    const std::string& taxable = Screens[n - 2];
    const std::string& back = Screens[n - 1];
    const std::string closed = headlessScreen();
    EXPECT_TRUE(has(total, "Why this number")) << total;
    EXPECT_TRUE(has(total, "line 56 = the total of lines 50 through 55")) << total;
    EXPECT_TRUE(has(tableTax, "tax from the 1985 Tax Table")) << tableTax;
    EXPECT_TRUE(has(tableTax, "6 levels down")) << tableTax;
    EXPECT_TRUE(has(taxable, "line 37 = line 35 - line 36, but not less than 0")) << taxable;
    EXPECT_TRUE(has(taxable, "7 levels down")) << taxable;
    EXPECT_TRUE(has(back, "tax from the 1985 Tax Table")) << back;
    EXPECT_FALSE(has(closed, "Why this number")) << closed;
    EXPECT_TRUE(has(closed, "7 Why")) << closed;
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
    ASSERT_GE(Screens.size(), 2u);
    const std::string& window = Screens[Screens.size() - 2];
    const std::string& drilled = Screens[Screens.size() - 1];
    EXPECT_TRUE(has(drilled, "line 32 = line 23 - line 31, but not less than 0")) << drilled;
    EXPECT_TRUE(has(window, "line 35 = line 32 - line 34a - line 34b")) << window;
    EXPECT_TRUE(has(window, "35 Line 32 less line 34a or 34b                   1,234.00")) << window;
    EXPECT_TRUE(has(window, "The value was typed over the calculation, which gives 30,000.00 now.")) << window;
    EXPECT_TRUE(has(window, "Itemized deductions (Schedule A           0.00 entered")) << window;
    EXPECT_EQ(FormFields[Kind1040][F::IncomeLessDeductions.field].overridden, 'Y');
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
    ASSERT_GE(Screens.size(), 1u);
    const std::string& window = Screens.back();
    EXPECT_TRUE(has(window, "The value was typed over the calculation, which gives 5,000.00 now.")) << window;
    EXPECT_TRUE(has(window, "Farm income or (loss) (Schedule      20,000.00 entered")) << window;
    EXPECT_EQ(value(Kind1040, F::KeoghYou.field).number, 9000.0f);
}

}  // namespace
