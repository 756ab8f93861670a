// The headless backend: the cell buffer and its dumps, the key script, the clock and the bell.
// Every test above the platform runs on it, so its behaviour is pinned down here.
#include <gtest/gtest.h>

#include "platform/Headless.h"

namespace {

// The screen, keys, clock and beeps are state of the whole process, so the backend is chosen anew
// before each test to start from its defaults.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { useHeadlessBackend(); }
};

TEST_F(HeadlessTest, StartsBlankWithAttributeSevenAndOnlyScreenCellsAreWritten) {
    EXPECT_EQ(headlessRow(0), std::string(80, ' '));
    EXPECT_EQ(videoAttrAt(24, 79), 7);
    videoPut(24, 79, 'Z', 0x1F);
    // Each pair is one step past a different edge. In a flat buffer (0, 80) would be the first
    // cell of row 1, so the column has to be checked by itself.
    for (auto [row, col] : {std::pair{-1, 0}, {25, 0}, {0, -1}, {0, 80}}) {
        videoPut(row, col, 'X', 0x70);
        EXPECT_EQ(videoCharAt(row, col), 0);
        EXPECT_EQ(videoAttrAt(row, col), 0);
    }
    EXPECT_EQ(headlessScreen().find('X'), std::string::npos);
    EXPECT_EQ(videoCharAt(24, 79), 'Z');
    EXPECT_EQ(headlessRow(24).back(), 'Z');
    // 25 rows of 80 characters with one separator between rows and none after the last.
    EXPECT_EQ(headlessScreen().size(), 25u * 80u + 24u);
}

TEST_F(HeadlessTest, ClearIsClippedToTheScreenAndUsesItsAttribute) {
    for (int c = 0; c < 80; ++c) videoPut(3, c, '#', 7);
    // The far corner (30, 200) lies off the screen and is cut back to (24, 79), which still gets
    // the new attribute.
    videoClear(3, 70, 30, 200, 0x4E);
    EXPECT_EQ(headlessRow(3), std::string(70, '#') + std::string(10, ' '));
    EXPECT_EQ(videoAttrAt(3, 69), 7);
    EXPECT_EQ(videoAttrAt(24, 79), 0x4E);
    std::string attrs = headlessAttrRow(3);
    EXPECT_EQ(static_cast<uint8_t>(attrs[70]), 0x4E);
    std::string dump = headlessAttrDump();
    // A cell takes two hex digits and a row ends with one separator, so a row is 161 characters.
    // Offset 138 is column 69: "07" is the last cell left alone and "4E" the first one cleared.
    EXPECT_EQ(dump.substr(3 * 161 + 138, 4), "074E");
}

TEST_F(HeadlessTest, PcGlyphsDumpAsTheirClosestAscii) {
    struct Case {
        uint8_t ch;
        char shown;
    };
    // Single and double lines keep different dashes but share "|" and "+". 0x00 and 0xFF show as
    // blanks, and 0x01, which has no likeness, as "?".
    const Case cases[] = {{0xC4, '-'}, {0xCD, '='}, {0xB3, '|'}, {0xBA, '|'}, {0xC9, '+'},
                          {0xD9, '+'}, {0xB1, '#'}, {0xDB, '#'}, {0x82, 'e'}, {0x9C, 'L'},
                          {0x00, ' '}, {0x01, '?'}, {0xFF, ' '}, {'A', 'A'},  {0xF8, 'o'}};
    int col = 0;
    for (const Case& c : cases) videoPut(5, col++, c.ch, 7);
    std::string row = headlessRow(5);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(row[i], cases[i].shown) << "character " << int(cases[i].ch);
}

TEST_F(HeadlessTest, KeyScriptIsReadInOrderPeekedWithoutConsumingAndEndsWithAThrow) {
    headlessPushText("a1\r\t\x1b");
    headlessPushKey(biosF(10));
    BiosKey peeked;
    ASSERT_TRUE(kbdPeek(&peeked));
    EXPECT_EQ(peeked, biosChar('a'));
    // Five characters and F10 make six keys; the peek took none of them.
    EXPECT_EQ(headlessKeysLeft(), 6u);
    const BiosKey expected[] = {{'a', 0x1E}, {'1', 0x02}, BiosEnter, BiosTab, BiosEsc, {0, 0x44}};
    for (BiosKey k : expected) EXPECT_EQ(kbdRead(), k);
    EXPECT_FALSE(kbdPeek(&peeked));
    // An empty script throws where a real keyboard would wait, so a test that runs out of keys
    // fails instead of hanging. A peek just reports that nothing is there.
    EXPECT_THROW(kbdRead(), KeyScriptEnded);
    headlessPushText("xyz");
    headlessClearKeys();
    EXPECT_THROW(kbdRead(), KeyScriptEnded);
}

TEST_F(HeadlessTest, ClockBeepsFlagsAndCursorAreKeptAndResetBySetUp) {
    headlessSetClock(DateTime{1986, 4, 15, 23, 59, 7});
    DateTime t = clockNow();
    EXPECT_EQ(t.year, 1986);
    EXPECT_EQ(t.minute, 59);
    speakerBeep();
    speakerBeep();
    EXPECT_EQ(headlessBeeps(), 2);
    kbdSetFlags(KbdCapsLock | KbdNumLock);
    EXPECT_EQ(kbdFlags(), 0x60);
    videoSetCursor(12, 40);
    videoShowCursor(false);
    EXPECT_EQ(videoCursorRow(), 12);
    EXPECT_EQ(videoCursorCol(), 40);
    EXPECT_FALSE(videoCursorVisible());
    // Leaves a key and a changed cell behind, so that the next choice of backend has something to
    // clear.
    headlessPushText("q");
    videoPut(0, 0, 'X', 0x70);

    useHeadlessBackend();
    EXPECT_EQ(headlessBeeps(), 0);
    EXPECT_EQ(kbdFlags(), 0);
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_EQ(videoCharAt(0, 0), ' ');
    EXPECT_TRUE(videoCursorVisible());
    EXPECT_EQ(currentBackend(), BackendKind::Headless);
}

}  // namespace
