// The status row and bottom bar: the function-key bar, numbered messages, CAPS and NUM, the
// clock, the date and time texts and the function-key help screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScreenLines.h"
#include "ScreensFixture.h"
#include "platform/BiosKeys.h"
#include "platform/Headless.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/Messages.h"
#include "screens/Video.h"

namespace {
// Fills whole rows, top and bottom included, with one character so that later changes stand out.
// It leaves attribute 7 in force, so a test that needs another attribute sets it afterwards.
void paintRows(int top, int bottom, char ch) {
    setAttribute(7);
    for (int r = top; r <= bottom; ++r)
        for (int c = 0; c < ScreenCols; ++c) writeCharAt(r, c, ch);
}
}  // namespace

using StatusTest = ScreensTest;

TEST_F(StatusTest, KeyBarShowsNumbersAndLabelsAndBlanksEmptySlots) {
    Settings.keyBarColour = 0x03;
    paintRows(0, 24, '#');
    clearKeyBar();
    KeyBar[0] = LabelHelp;
    KeyBar[9] = LabelReturn;
    drawKeyBar();
    // Each slot takes 8 columns: a space, the key digit and six columns of label. Slot 0 shows as
    // 1 and slot 9 as 0; "Return" fills all six label columns, so it touches its digit.
    EXPECT_EQ(headlessRow(24),
              " 1 Help  2       3       4       5       6       7       8       9       0Return");
    EXPECT_EQ(videoAttrAt(24, 1), 0x03);
    // The label attribute is the bar colour with foreground and background exchanged, so 0x03
    // becomes 0x30.
    EXPECT_EQ(videoAttrAt(24, 2), 0x30);  // labels in the background colour
    EXPECT_EQ(videoAttrAt(24, 12), 0x30);  // a blank slot too
    for (int r = 2; r <= 21; ++r) ASSERT_EQ(headlessRow(r), std::string(80, ' ')) << r;
    EXPECT_EQ(headlessRow(1), std::string(80, '#'));  // the header rows stay
    EXPECT_EQ(headlessRow(22), std::string(80, '#'));
    EXPECT_EQ(headlessRow(23), std::string(80, ' '));
}

// With Yes and No in the last two slots the bar belongs to a question, so rows 2 to 21 are kept
// for the user to see what is being asked. The status row is still cleared.
TEST_F(StatusTest, KeyBarOfAQuestionKeepsTheBody) {
    paintRows(0, 24, '#');
    clearKeyBar();
    KeyBar[8] = LabelYes;
    KeyBar[9] = LabelNo;
    drawKeyBar();
    EXPECT_EQ(headlessRow(24).substr(64), " 9  Yes  0  No  ");
    EXPECT_EQ(headlessRow(10), std::string(80, '#'));
    EXPECT_EQ(headlessRow(23), std::string(80, ' '));
}

// clearKeyBar resets just the slots and exit keys, so a wrap key set earlier stays in force until
// resetScreens clears it together with the paging flag.
TEST_F(StatusTest, ClearKeyBarEmptiesSlotsAndExitKeysButNotTheWrapKey) {
    KeyBar[3] = 8;
    ExitKeys[2] = 27;
    WrapKey = '+';
    editorPaging = true;
    clearKeyBar();
    for (int i = 0; i < KeySlots; ++i) {
        EXPECT_EQ(KeyBar[i], 0);
        EXPECT_EQ(ExitKeys[i], 0);
    }
    EXPECT_EQ(WrapKey, '+');
    resetScreens();
    EXPECT_EQ(WrapKey, 0);
    EXPECT_FALSE(editorPaging);
}

TEST_F(StatusTest, ShowMessageWritesOnRow23BrightAndBeeps) {
    Settings.messageColour = 0x04;
    paintRows(23, 23, '#');
    // This is set after paintRows, which leaves attribute 7 behind, so that the cleared part of
    // the row can be told from the message itself.
    setAttribute(0x10);
    showMessage(MsgInvalidValue);
    std::string row = headlessRow(23);
    EXPECT_EQ(row.substr(0, 3), "   ");
    // The text starts at column 3 and is 13 characters long. Blanks follow from column 16 to 53,
    // so a longer earlier message leaves nothing behind.
    EXPECT_EQ(row.substr(3, 13), "Invalid value");
    EXPECT_EQ(row.substr(16, 38), std::string(38, ' '));  // the whole status field, to column 53
    EXPECT_EQ(row.substr(54), std::string(26, '#'));       // the indicators' side stays
    EXPECT_EQ(videoAttrAt(23, 0), 0x10);                   // cleared with the attribute in force
    // Adding 8 sets the bright bit of the text attribute, which turns 0x04 into 0x0C.
    EXPECT_EQ(videoAttrAt(23, 3), 0x04 | 8);
    EXPECT_TRUE(MessageShown);
    EXPECT_EQ(headlessBeeps(), 1);

    showMessage(99);  // no such number: a blank message, never a read past the table
    EXPECT_EQ(headlessRow(23).substr(0, 54), std::string(54, ' '));
}

TEST_F(StatusTest, LockStateIsRedrawnOnlyWhenItChangesOrIsForced) {
    Settings.statusColour = 0x05;
    paintRows(23, 23, '#');
    drawLockState(0);  // flags 0 as last seen: nothing drawn
    EXPECT_EQ(headlessRow(23).substr(54, 8), "########");

    kbdSetFlags(KbdCapsLock);
    drawLockState(0);
    // NUM has columns 54 to 56 and CAPS 58 to 61. An indicator that is off is written as blanks,
    // while column 57 between them is not touched.
    EXPECT_EQ(headlessRow(23).substr(54, 8), "   #CAPS");
    EXPECT_EQ(videoAttrAt(23, 58), 0x05 | 8);

    kbdSetFlags(KbdCapsLock | KbdNumLock);
    drawLockState(0);
    EXPECT_EQ(headlessRow(23).substr(54, 8), "NUM#CAPS");

    paintRows(23, 23, '#');
    // The flags equal those last drawn, so the painted characters stay. A caller that has
    // overwritten the row must pass 1 to get the indicators back.
    drawLockState(0);
    EXPECT_EQ(headlessRow(23).substr(54, 8), "########");
    drawLockState(1);
    EXPECT_EQ(headlessRow(23).substr(54, 8), "NUM#CAPS");
    kbdSetFlags(0);
    drawLockState(0);
    EXPECT_EQ(headlessRow(23).substr(54, 8), "   #    ");
}

TEST_F(StatusTest, ClockShowsHoursAndMinutesWhenTheyChange) {
    Settings.clockColour = 0x06;
    headlessSetClock(DateTime{1985, 4, 15, 9, 5, 30});
    // The caller keeps the text last drawn, five characters and a terminator. Starting with an
    // empty text makes the first call draw.
    char last[6] = "";
    setCursor(10, 20);
    showClock(last);
    EXPECT_STREQ(last, " 9:05");
    EXPECT_EQ(headlessRow(0).substr(73, 5), " 9:05");
    EXPECT_EQ(videoAttrAt(0, 74), 0x06);
    EXPECT_EQ(videoCursorRow(), 10);  // the cursor stays where the editor left it
    EXPECT_EQ(videoCursorCol(), 20);

    paintRows(0, 0, '#');
    // Seconds are not part of the text, so 9:05:59 still gives " 9:05", which equals the stored
    // text.
    headlessSetClock(DateTime{1985, 4, 15, 9, 5, 59});
    showClock(last);  // same minute: not redrawn
    EXPECT_EQ(headlessRow(0).substr(73, 5), "#####");
    headlessSetClock(DateTime{1985, 4, 15, 23, 0, 0});
    showClock(last);
    EXPECT_EQ(headlessRow(0).substr(73, 5), "23:00");
}

TEST_F(StatusTest, DateAndTimeTexts) {
    struct Case {
        DateTime when;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {{1985, 3, 7, 8, 4, 9}, " 3-07-85", " 8:04:09"},
        {{1985, 12, 31, 23, 59, 58}, "12-31-85", "23:59:58"},
        {{2026, 10, 1, 0, 0, 0}, "10-01-26", " 0:00:00"},  // two digits of year after 1999
    };
    for (const Case& c : cases) {
        headlessSetClock(c.when);
        char date[DateTextSize];
        char time[TimeTextSize];
        // The first number of each text is padded with a space and the others with a zero, so
        // March 7 reads " 3-07-85" and both texts keep a fixed width.
        readDate(date);
        readTime(time);
        EXPECT_STREQ(date, c.date);
        EXPECT_STREQ(time, c.time);
    }
}

TEST_F(StatusTest, HelpScreenListsTheSentencesOfTheActiveKeysAndWaitsForAKey) {
    // The plain fixture does not allocate the pools, and the menu labels need them before they are
    // loaded.
    ASSERT_EQ(allocateTextPools(), 1);
    writeFile("SCREENS.S85", labelLine(0, 2, 2, 0, "FUNCTION KEYS") + labelLine(0, 3, 2, 0, "F1"));
    ASSERT_EQ(loadScreens(MenuFields, MenuLabels, &MenuIndex, "C:SCREENS.S85", MenuKind), 1);
    paintRows(0, 24, '#');
    clearKeyBar();
    KeyBar[0] = LabelHelp;
    KeyBar[9] = LabelReturn;
    // The key is queued beforehand because showHelp waits for one before it returns.
    headlessPushKey(biosChar('x'));
    showHelp();
    EXPECT_EQ(headlessKeysLeft(), 0u);  // the key is consumed
    // Screen files count rows and columns from 1 and headlessRow from 0, so the label at row 2,
    // column 2 appears in row 1, column 1.
    EXPECT_EQ(headlessRow(1).substr(0, 14), "#FUNCTION KEYS");  // row 1 is not the body
    EXPECT_EQ(headlessRow(2).substr(1, 2), "F1");
    // The sentence for slot n stands in row 3 + n from column 17, so slot 9, the Return key, is in
    // row 12. Empty slots read "Not Used".
    EXPECT_EQ(headlessRow(3).substr(17, 32), "Display function key HELP screen");
    EXPECT_EQ(headlessRow(4).substr(17, 8), "Not Used");
    EXPECT_EQ(headlessRow(12).substr(17, 38), "Return to the previous screen function");
    EXPECT_EQ(headlessRow(13), std::string(80, ' '));  // the body was cleared
    EXPECT_EQ(headlessRow(0), std::string(80, '#'));
    EXPECT_EQ(headlessRow(24), std::string(80, '#'));
}

TEST_F(StatusTest, VideoPrimitives) {
    setAttribute(0x1E);
    writeText(5, 78, "ABCD");  // what falls off the right edge is dropped
    EXPECT_EQ(headlessRow(5).substr(78), "AB");
    EXPECT_EQ(videoAttrAt(5, 78), 0x1E);
    setCursor(5, 79);
    EXPECT_EQ(readCharAtCursor(), 'B');
    setCursor(6, 0);
    EXPECT_EQ(readCharAtCursor(), ' ');
    writeChar('Z');
    EXPECT_EQ(headlessRow(6)[0], 'Z');
    EXPECT_EQ(videoCursorCol(), 0);  // writing a character does not move the cursor
    setAttribute(0x70);
    // The arguments are top, left, bottom and right, with both corners included. This clears one
    // column in two rows, so the 'Z' at the start of row 6 stays.
    clearWindow(5, 79, 6, 79);
    EXPECT_EQ(headlessRow(5)[79], ' ');
    EXPECT_EQ(videoAttrAt(6, 79), 0x70);
    EXPECT_EQ(headlessRow(6)[0], 'Z');
    hideCursor();
    EXPECT_FALSE(videoCursorVisible());
    showCursor();
    EXPECT_TRUE(videoCursorVisible());
    // Mode 3 is the BIOS number for 80-column colour text.
    EXPECT_EQ(readVideoMode(), 3);
    EXPECT_EQ(DefaultFillAttribute, 7);
}
