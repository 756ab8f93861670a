// The delivered menu screen file: it loads within the menu tables and pool, and every page
// has the fields, types and widths that the screens binding it rely on.
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "input/Movement.h"

namespace {

// Checks the delivered menu screen file against what the menu's screens expect, on a fresh copy
// loaded for each test. SetUp fills the shared tables MenuFields, MenuLabels and MenuIndex; the
// tests then find fields through the first and last field index of a page, so field numbers count
// from 0 within a page. A failed ASSERT in SetUp keeps the test body from running on half-loaded
// tables.
class MenuFileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(allocateTextPools(), 1);
        ASSERT_EQ(loadScreens(MenuFields, MenuLabels, &MenuIndex, "SCREENS.S85", MenuKind), 1);
    }
    // Both ends are inclusive: a page with first 10 and last 9 counts 0 fields.
    int fieldCount(int page) { return MenuIndex.lastField[page] - MenuIndex.firstField[page] + 1; }
    const FieldDef& field(int page, int d) { return MenuFields[MenuIndex.firstField[page] + d]; }
    // Checks only as many fields as there are widths, so further fields on the page pass unseen
    // unless fieldCount is checked too. The types string needs a letter for each width.
    void expectFields(int page, const char* types, std::initializer_list<int> widths) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        int d = 0;
        for (int w : widths) {
            EXPECT_EQ(field(page, d).type, types[d]) << "field " << d;
            EXPECT_EQ(field(page, d).width, w) << "field " << d;
            ++d;
        }
    }
};

TEST_F(MenuFileTest, FitsTheMenuTables) {
    EXPECT_EQ(MenuIndex.pageCount, 15);
    // This is the index of the last entry, so it must stay below the capacity.
    EXPECT_LT(MenuIndex.lastFieldIndex, MenuFieldCapacity);
    EXPECT_LT(MenuIndex.lastLabelIndex, MenuLabelCapacity);
    std::ifstream in(std::string(Q85_DATA_DIR) + "/SCREENS.S85", std::ios::binary);
    std::string line;
    int labelBytes = 0;
    int previousPage = -1;
    while (std::getline(in, line)) {
        EXPECT_LE(line.size(), 79u) << line;
        const int page = std::stoi(line.substr(0, 2));
        EXPECT_GE(page, previousPage) << "pages in increasing order";
        previousPage = page;
        // The text starts after 8 bytes and counts one byte more for its end: a line of 20 bytes
        // adds 13.
        if (line[7] == 'T') labelBytes += static_cast<int>(line.size()) - 8 + 1;
    }
    EXPECT_LE(labelBytes, MenuTextPoolSize);
}

TEST_F(MenuFileTest, EveryPageHasTheFieldsItsScreenBinds) {
    EXPECT_EQ(MenuIndex.firstField[1], 0);  // date and time are fields 0 and 1
    expectFields(1, "AA", {8, 5});
    EXPECT_EQ(fieldCount(1), 2);
    expectFields(2, "B", {1});
    EXPECT_EQ(field(2, 0).protectFlag, 'N');
    expectFields(4, "IYYY", {2, 1, 1, 1});
    expectFields(5, "A", {26});
    expectFields(6, "A", {25});
    expectFields(8, "AA", {8, 25});
    expectFields(10, "BABABA", {1, 20, 1, 20, 1, 20});
    expectFields(11, "YIIIIII", {1, 1, 1, 1, 1, 1, 1});
    // 14 rows of 5 fields make 70; page 13 has 13 rows of 5 and a single field after them, 66.
    EXPECT_EQ(fieldCount(12), 70);
    EXPECT_EQ(fieldCount(13), 66);
    expectFields(15, "$$$B", {14, 14, 14, 1});
    EXPECT_EQ(field(15, 2).protectFlag, 'N');
    for (int d : {0, 1, 3}) EXPECT_EQ(field(15, d).protectFlag, 'Y');
    // Pages of labels only: an empty range of fields (page 0 comes first, so its range is
    // field 0 alone, the header's date, which the help screen draws harmlessly).
    for (int page : {3, 7, 9, 14})
        EXPECT_LT(MenuIndex.lastField[page], MenuIndex.firstField[page]) << "page " << page;
    EXPECT_EQ(MenuIndex.lastField[0], 0);
}

TEST_F(MenuFileTest, ListRowsHaveAnEnterableMarkThenTexts) {
    for (int r = 0; r < 14; ++r) {
        EXPECT_EQ(field(12, 5 * r).protectFlag, 'N');
        // The last two decimal digits of a position are the column: 513 gives 13.
        EXPECT_EQ(field(12, 5 * r + 1).position % 100, 13) << "title column";
        EXPECT_EQ(field(12, 5 * r + 4).width, 20) << "copy name";
        for (int d = 1; d < 5; ++d) EXPECT_EQ(field(12, 5 * r + d).type, 'A');
    }
    for (int r = 0; r < 13; ++r) {
        EXPECT_EQ(field(13, 5 * r).protectFlag, 'N');
        const int widths[5] = {1, 8, 8, 5, 25};
        for (int d = 0; d < 5; ++d) EXPECT_EQ(field(13, 5 * r + d).width, widths[d]);
    }
    EXPECT_EQ(field(13, 65).type, 'A');
    EXPECT_EQ(field(13, 65).protectFlag, 'Y');
}

TEST_F(MenuFileTest, EveryDialogPageHasAnEnterableField) {
    for (int page : {2, 4, 8, 10, 11, 12, 13, 15}) {
        const int n = firstEnterableField(MenuFields, MenuIndex, page);
        // fieldOnPage is tested first, so MenuFields is not read with a number outside the page.
        EXPECT_TRUE(fieldOnPage(MenuIndex, n, page) && MenuFields[n].protectFlag == 'N') << page;
    }
}

}  // namespace
