// The cursor movements over a small hand-made field table: skipping protected fields,
// wrapping around pages and the set, Enter's move to another row, and a field's page.
#include "input/Movement.h"

#include <gtest/gtest.h>

namespace {

// Page 1: fields 0-4; page 2: fields 5-10 (5, 6 and 10 protected); page 3: fields 11-12.
// Rows: fields 7 and 8 share row 4; field 9 is on row 6.
struct Table {
    FieldDef fields[13];
    ScreenIndex index;
    Table() {
        const int rows[13] = {2, 3, 4, 5, 6, 2, 3, 4, 4, 6, 7, 2, 3};
        for (int n = 0; n < 13; ++n) {
            fields[n].position = static_cast<int16_t>(rows[n] * 100 + 10);
            fields[n].protectFlag = 'N';
        }
        fields[5].protectFlag = fields[6].protectFlag = fields[10].protectFlag = 'Y';
        index.pageCount = 3;
        index.firstField[1] = 0;  index.lastField[1] = 4;
        index.firstField[2] = 5;  index.lastField[2] = 10;
        index.firstField[3] = 11; index.lastField[3] = 12;
        index.lastFieldIndex = 12;
    }
};

TEST(Movement, HomeAndEndSkipFieldsTheCursorPassesOver) {
    Table t;
    EXPECT_EQ(firstEnterableField(t.fields, t.index, 2), 7);
    EXPECT_EQ(lastEnterableField(t.fields, t.index, 2), 9);
    EXPECT_EQ(firstEnterableField(t.fields, t.index, 1), 0);
    EXPECT_EQ(lastEnterableField(t.fields, t.index, 3), 12);
}

TEST(Movement, StepsBetweenFields) {
    Table t;
    struct Case {
        const char* what;
        int got;
        int want;
    } cases[] = {
        {"Tab inside page", nextField(t.fields, t.index, 7, 2), 8},
        {"Tab past page end wraps to its first enterable", nextField(t.fields, t.index, 9, 2), 7},
        {"Tab past the set's end", nextField(t.fields, t.index, 12, 3), 11},
        {"Enter skips the same row", nextLine(t.fields, t.index, 7, 2), 9},
        {"Enter past the set's end", nextLine(t.fields, t.index, 12, 3), 11},
        {"Enter onto another page", nextLine(t.fields, t.index, 4, 1), 0},
        {"Up inside page", prevField(t.fields, t.index, 9, 2), 8},
        {"Up skips protected and leaves page", prevField(t.fields, t.index, 7, 2), 9},
        {"Up past field 0", prevField(t.fields, t.index, 0, 1), 4},
        {"PgDn", nextPage(t.fields, t.index, 1), 7},
        {"PgDn after the last page", nextPage(t.fields, t.index, 3), 0},
        {"PgUp", prevPage(t.fields, t.index, 3), 7},
        {"PgUp before page 1", prevPage(t.fields, t.index, 1), 11},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Movement, PageOfAField) {
    Table t;
    EXPECT_EQ(pageOf(t.index, 0), 1);
    EXPECT_EQ(pageOf(t.index, 6), 2);
    EXPECT_EQ(pageOf(t.index, 12), 3);
    EXPECT_EQ(pageOf(t.index, 40), 3);  // beyond every page: the page count
}

TEST(Movement, APageWithoutEnterableFieldsEndsTheSearch) {
    Table t;
    for (FieldDef& f : t.fields) f.protectFlag = 'Y';
    EXPECT_EQ(firstEnterableField(t.fields, t.index, 2), 5);
    EXPECT_EQ(nextField(t.fields, t.index, 7, 2), 5);
    EXPECT_EQ(prevField(t.fields, t.index, 7, 2), 10);
}

}  // namespace

// Records out of reading order (field 1 drawn below fields 2 and 3): the cursor still goes
// down the screen, and back up with Shift-Tab.
TEST(Movement, FollowsTheScreenNotTheOrderOfTheRecords) {
    FieldDef fields[4];
    const int positions[4] = {210, 510, 310, 410};
    for (int n = 0; n < 4; ++n) {
        fields[n].position = static_cast<int16_t>(positions[n]);
        fields[n].protectFlag = 'N';
    }
    ScreenIndex index;
    index.pageCount = 1;
    index.firstField[1] = 0;
    index.lastField[1] = 3;
    index.lastFieldIndex = 3;
    EXPECT_EQ(nextField(fields, index, 0, 1), 2);
    EXPECT_EQ(nextField(fields, index, 3, 1), 1);
    EXPECT_EQ(nextField(fields, index, 1, 1), 0);
    EXPECT_EQ(nextLine(fields, index, 0, 1), 2);
    EXPECT_EQ(prevField(fields, index, 1, 1), 3);
    EXPECT_EQ(prevField(fields, index, 0, 1), 1);
    EXPECT_EQ(lastEnterableField(fields, index, 1), 1);
    EXPECT_EQ(firstEnterableField(fields, index, 1), 0);
}
