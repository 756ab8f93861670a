// Drawing pages from the screen tables: field values by type, the "*" and "O" markers, the
// repeat escape, the row-0 clearing, and the colours each part is drawn in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScreensFixture.h"
#include "platform/Headless.h"
#include "screens/Drawing.h"
#include "screens/Video.h"
#include "screens/Binding.h"

namespace {

// Fills a screen row with a character so that a test sees what a drawing leaves alone.
void paintRow(int row, char ch) {
    setAttribute(7);
    for (int c = 0; c < ScreenCols; ++c) writeCharAt(row, c, ch);
}

}  // namespace

class DrawingTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Settings.labelColour = 0x02;
        Settings.fieldColour = 0x03;
    }
    // A one-page set of the given fields (page 1) and labels (page 1).
    void page(int fieldCount, int labelCount) {
        index_ = ScreenIndex{};
        index_.pageCount = 1;
        index_.firstField[1] = 0;
        index_.lastField[1] = static_cast<int16_t>(fieldCount - 1);
        index_.firstLabel[1] = 0;
        index_.lastLabel[1] = static_cast<int16_t>(labelCount - 1);
    }
    FieldDef fields_[8];
    LabelDef labels_[8];
    Value values_[8];
    ScreenIndex index_;
};

TEST_F(DrawingTest, FieldValuesByType) {
    struct Case {
        char type;
        int width;
        float number;
        int16_t integer;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {'$', 10, 1234.5f, 0, "", "   1234.50"},
        {'$', 10, 0.0f, 0, "", "          "},
        {'%', 6, 12.25f, 0, "", " 12.25"},
        {'N', 5, 3.75f, 0, "", "    3"},
        {'I', 4, 0.0f, -12, "", "-  12"},
        {'I', 4, 0.0f, 0, "", "    "},
        {'A', 8, 0.0f, 0, "SMITH   ", "SMITH   "},
        {'Y', 1, 0.0f, 0, "Y", "Y"},
        {'B', 1, 0.0f, 0, "X", "X"},
    };
    for (const Case& c : cases) {
        paintRow(4, '.');
        values_[0] = Value{};
        values_[0].number = c.number;
        values_[0].integer = c.integer;
        std::strcpy(values_[0].text, c.text);
        fields_[0] = FieldDef{};
        fields_[0].position = 510;  // screen row 4, column 9
        fields_[0].type = c.type;
        fields_[0].width = static_cast<int16_t>(c.width);
        fields_[0].dialogValue = &values_[0];
        page(1, 0);
        drawPage(fields_, labels_, &index_, 1, 0);
        std::string shown = c.shown;
        EXPECT_EQ(headlessRow(4).substr(9, shown.size()), shown) << c.type;
        EXPECT_EQ(headlessRow(4)[9 + shown.size()], '.') << c.type;
        EXPECT_EQ(videoAttrAt(4, 9), 0x03) << c.type;
    }
}

TEST_F(DrawingTest, SupportAndOverrideMarkers) {
    struct Case {
        int16_t supportLink;
        char overridden;
        char marker;
    };
    const Case cases[] = {{0, 'N', '.'}, {3, 'N', '*'}, {0, 'Y', 'O'}, {3, 'Y', 'O'}};
    for (const Case& c : cases) {
        paintRow(6, '.');
        fields_[0] = FieldDef{};
        fields_[0].position = 720;  // screen row 6, column 19: the marker goes at column 16
        fields_[0].type = '$';
        fields_[0].width = 8;
        fields_[0].bright = 1;
        linkOf(fields_[0]) = c.supportLink;
        overrideOf(fields_[0]) = c.overridden;
        fields_[0].dialogValue = &values_[0];
        values_[0].number = 5.0f;
        page(1, 0);
        drawPage(fields_, labels_, &index_, 1, 1);
        EXPECT_EQ(headlessRow(6)[16], c.marker) << c.supportLink << c.overridden;
        if (c.marker != '.') {
            EXPECT_EQ(videoAttrAt(6, 16), 0x02 | 8);
        }
        EXPECT_EQ(videoAttrAt(6, 19), 0x03 | 8);  // a bright field
    }
}

TEST_F(DrawingTest, LabelsWithTheRepeatEscape) {
    struct Case {
        const char* text;
        const char* shown;  // columns 10.. of row 3, painted with '.' before
    };
    const Case cases[] = {
        {"Wages", "Wages....."},
        {"[05]-", "-----....."},
        {"AB[03] CD", "AB...CD..."},  // a space fill skips and leaves the screen alone
        {"[02]=x", "==x......."},
        {"[03]]", "]]]......."},        // the fourth character is skipped, whatever it is
        {"a[b", "a[b......."},        // a bracket without digits is an ordinary character
        {"ab[0", "ab[0......"},
        {"ab[05]", "ab........"},     // an escape cut short ends the text
    };
    for (const Case& c : cases) {
        paintRow(3, '.');
        labels_[0] = LabelDef{411, 0, c.text};  // screen row 3, column 10
        page(0, 1);
        drawLabels(labels_, &index_, 1);
        EXPECT_EQ(headlessRow(3).substr(10, 10), c.shown) << c.text;
    }
    EXPECT_EQ(videoAttrAt(3, 10), 0x02);
    labels_[0] = LabelDef{411, 1, "X"};
    drawLabels(labels_, &index_, 1);
    EXPECT_EQ(videoAttrAt(3, 10), 0x02 | 8);
}

TEST_F(DrawingTest, ARowZeroLabelClearsColumns15To60First) {
    paintRow(0, '#');
    labels_[0] = LabelDef{121, 0, "[05] "};  // only a skip: nothing but the clearing shows
    page(0, 1);
    drawLabels(labels_, &index_, 1);
    std::string row = headlessRow(0);
    EXPECT_EQ(row.substr(0, 15), std::string(15, '#'));
    EXPECT_EQ(row.substr(15, 46), std::string(46, ' '));
    EXPECT_EQ(row.substr(61), std::string(19, '#'));
    EXPECT_EQ(videoAttrAt(0, 30), 7);

    paintRow(1, '#');
    labels_[0] = LabelDef{221, 0, "[05] "};  // any other row: no clearing
    drawLabels(labels_, &index_, 1);
    EXPECT_EQ(headlessRow(1), std::string(80, '#'));
}

TEST_F(DrawingTest, PageDrawsOnlyItsOwnRunsAndSkipsUnboundFields) {
    index_ = ScreenIndex{};
    index_.firstField[1] = 0;
    index_.lastField[1] = 0;
    index_.firstField[2] = 1;
    index_.lastField[2] = 1;
    index_.firstLabel[2] = 0;
    index_.lastLabel[2] = 0;
    labels_[0] = LabelDef{301, 0, "Page two"};
    fields_[0] = FieldDef{};
    fields_[0].position = 401;
    fields_[0].type = 'A';
    fields_[0].width = 3;
    fields_[0].dialogValue = &values_[0];
    std::strcpy(values_[0].text, "ONE");
    fields_[1] = FieldDef{};
    fields_[1].position = 501;
    fields_[1].type = '$';
    fields_[1].width = 6;  // not bound: nothing is drawn for it
    drawPage(fields_, labels_, &index_, 2, 0);
    EXPECT_EQ(headlessRow(2).substr(0, 8), std::string(8, ' '));  // with-labels 0
    EXPECT_EQ(headlessRow(3).substr(0, 3), "   ");
    EXPECT_EQ(headlessRow(4).substr(0, 6), std::string(6, ' '));
    drawPage(fields_, labels_, &index_, 2, 1);
    EXPECT_EQ(headlessRow(2).substr(0, 8), "Page two");
    EXPECT_TRUE(videoCursorVisible());
}
