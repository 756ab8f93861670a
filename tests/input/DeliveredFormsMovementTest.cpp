// Moving over the pages of every delivered form: Tab visits each field the cursor may stop on
// once, in reading order (row, then column), Shift-Tab the reverse, and Enter goes down a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/Movement.h"
#include "support/ScreenTables.h"

namespace {

class DeliveredFormsMovement : public ::testing::Test {
protected:
    void SetUp() override {
        resetScreenTables();
        dosResetDrives();
        dosSetDriveFolder('D', Q85_DATA_DIR);
        ASSERT_EQ(loadDeliveredScreens(), "");
    }
};

// The fields of the page the cursor stops on, in reading order.
std::vector<int> readingOrder(int kind, int page) {
    const ScreenIndex& index = FormIndex[kind];
    std::vector<int> order;
    for (int n = index.firstField[page]; n <= index.lastField[page]; ++n)
        if (FormFields[kind][n].protectFlag == 'N') order.push_back(n);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return FormFields[kind][a].position < FormFields[kind][b].position; });
    return order;
}

std::string names(const std::vector<int>& fields) {
    std::string s;
    for (int n : fields) s += " " + std::to_string(n);
    return s;
}

TEST_F(DeliveredFormsMovement, EveryPageIsVisitedInReadingOrder) {
    for (int kind = 0; kind < FormKinds; ++kind) {
        const FieldDef* fields = FormFields[kind];
        const ScreenIndex& index = FormIndex[kind];
        for (int page = 1; page <= index.pageCount; ++page) {
            SCOPED_TRACE(std::string(formFileCode(kind)) + " page " + std::to_string(page));
            const std::vector<int> expected = readingOrder(kind, page);
            ASSERT_FALSE(expected.empty());

            std::vector<int> tabbed{firstEnterableField(fields, index, page)};
            for (size_t i = 1; i < expected.size(); ++i)
                tabbed.push_back(nextField(fields, index, tabbed.back(), page));
            EXPECT_EQ(names(tabbed), names(expected)) << "Tab";
            EXPECT_EQ(nextField(fields, index, tabbed.back(), page), expected.front()) << "Tab after the last";

            std::vector<int> back{lastEnterableField(fields, index, page)};
            for (size_t i = 1; i < expected.size(); ++i)
                back.push_back(prevField(fields, index, back.back(), page));
            std::reverse(back.begin(), back.end());
            EXPECT_EQ(names(back), names(expected)) << "Shift-Tab";

            // Enter: the first field of the next row that has one.
            for (size_t i = 0; i < expected.size(); ++i) {
                const int row = fields[expected[i]].position / 100;
                size_t j = i + 1;
                while (j < expected.size() && fields[expected[j]].position / 100 == row) ++j;
                const int want = j < expected.size() ? expected[j] : expected.front();
                EXPECT_EQ(nextLine(fields, index, expected[i], page), want) << "Enter from " << expected[i];
            }
        }
    }
}

}  // namespace
