// Decoding of terminal keys into BIOS pairs: ncurses key codes, characters, Alt-digits for the
// function keys and the escape sequences taught to ncurses.
#include <curses.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/BiosKeys.h"
#include "platform/TerminalKeys.h"

namespace {

// One terminal event and the pair it must give. The flag is needed because ncurses key codes and
// characters are both plain numbers, and only the flag says which kind this one is.
struct KeyCase {
    int code;
    bool isKeyCode;
    BiosKey key;
};

TEST(TerminalKeys, EveryKeyOfTheKeyMapDecodesToItsBiosPair) {
    // ncurses numbers Alt-F1 to Alt-F10 as function keys 49 to 58 here, giving scans 0x68 to 0x71.
    // Characters found on the keyboard carry its scan code; those that exist only as PC glyphs,
    // such as 0x2500 to 0xC4, have scan 0.
    const KeyCase cases[] = {
        {KEY_F(1), true, {0, 0x3B}},     {KEY_F(10), true, {0, 0x44}},
        {KEY_F(49), true, {0, 0x68}},    {KEY_F(58), true, {0, 0x71}},
        {KEY_UP, true, {0, 0x48}},       {KEY_DOWN, true, {0, 0x50}},
        {KEY_LEFT, true, {0, 0x4B}},     {KEY_RIGHT, true, {0, 0x4D}},
        {KEY_HOME, true, {0, 0x47}},     {KEY_END, true, {0, 0x4F}},
        {KEY_PPAGE, true, {0, 0x49}},    {KEY_NPAGE, true, {0, 0x51}},
        {KEY_IC, true, {0, 0x52}},       {KEY_DC, true, {0, 0x53}},
        {KEY_BTAB, true, {0, 0x0F}},     {KEY_ENTER, true, {13, 0x1C}},
        {KEY_BACKSPACE, true, {8, 0x0E}}, {'\r', false, {13, 0x1C}},
        {'\n', false, {13, 0x1C}},       {'\t', false, {9, 0x0F}},
        {127, false, {8, 0x0E}},         {8, false, {8, 0x0E}},
        {'a', false, {'a', 0x1E}},       {'Z', false, {'Z', 0x2C}},
        {'7', false, {'7', 0x08}},       {'$', false, {'$', 0x05}},
        {' ', false, {' ', 0x39}},       {'~', false, {'~', 0x29}},
        {0x2500, false, {0xC4, 0}},      {0x00E9, false, {0x82, 0}},
    };
    for (const KeyCase& c : cases) {
        // Starts with a pair that no case expects, so a decoder that returns true without storing
        // a key is caught.
        BiosKey got{99, 99};
        ASSERT_TRUE(decodeTerminalKey(c.code, c.isKeyCode, &got)) << c.code;
        EXPECT_EQ(got, c.key) << "code " << c.code;
    }
}

TEST(TerminalKeys, ResizeUnknownCodesAndForeignCharactersAreNoKeys) {
    BiosKey got;
    // A resize comes through the same channel as keys, and taking it for one would hand the
    // program input nobody typed.
    EXPECT_FALSE(decodeTerminalKey(KEY_RESIZE, true, &got));
    EXPECT_FALSE(decodeTerminalKey(KEY_MOUSE, true, &got));
    EXPECT_FALSE(decodeTerminalKey(0x4E2D, false, &got));  // a CJK character: no PC glyph
}

TEST(TerminalKeys, AltDigitsAndAltFunctionKeysAreTheOnlyAltKeys) {
    // Digits count up from F1, so '9' gives 0x3B + 8 = 0x43, and '0' stands for F10. A function
    // key after Esc gives its Alt form: F3 is 0x68 + 2 = 0x6A.
    const KeyCase cases[] = {
        {'1', false, {0, 0x3B}}, {'9', false, {0, 0x43}}, {'0', false, {0, 0x44}}, {KEY_F(3), true, {0, 0x6A}},
    };
    for (const KeyCase& c : cases) {
        BiosKey got;
        ASSERT_TRUE(decodeAltKey(c.code, c.isKeyCode, &got)) << c.code;
        EXPECT_EQ(got, c.key) << "code " << c.code;
    }
    // Anything else after Esc is Esc and then that key: "Esc y" typed fast answers a question.
    for (int code : {int('y'), int('Y'), int('n'), int('a'), int('X'), 27, int('['), int(' ')}) {
        BiosKey got;
        EXPECT_FALSE(decodeAltKey(code, false, &got)) << code;
    }
    BiosKey got;
    // Key codes other than function keys are refused as well, so Esc and an arrow stay two keys.
    EXPECT_FALSE(decodeAltKey(KEY_UP, true, &got));
}

TEST(TerminalKeys, SequencesThatNcursesLacksAreInTheTable) {
    // Finds a sequence by its exact bytes. The pair returned for a missing one equals none of the
    // expected keys, so a gap in the table fails the comparison.
    auto lookup = [](const char* bytes) {
        for (int i = 0; i < TerminalSequenceCount; ++i)
            if (std::strcmp(TerminalSequences[i].bytes, bytes) == 0) return TerminalSequences[i].key;
        return BiosKey{0xEE, 0xEE};
    };
    // In these sequences the number after the semicolon is the modifier: 5 for Ctrl, 3 for Alt.
    EXPECT_EQ(lookup("\033[1;5H"), BiosCtrlHome);
    EXPECT_EQ(lookup("\033[1;5F"), BiosCtrlEnd);
    EXPECT_EQ(lookup("\033[1;5C"), BiosCtrlRight);
    EXPECT_EQ(lookup("\033[1;5D"), BiosCtrlLeft);
    EXPECT_EQ(lookup("\033[1;3P"), biosAltF(1));
    EXPECT_EQ(lookup("\033[21;3~"), biosAltF(10));
    EXPECT_EQ(lookup("\033[Z"), BiosShiftTab);
    // Compares each pair of entries once. With a repeated sequence, a search from the front like
    // the one above would never reach the second entry.
    for (int i = 0; i < TerminalSequenceCount; ++i)
        for (int j = i + 1; j < TerminalSequenceCount; ++j)
            EXPECT_STRNE(TerminalSequences[i].bytes, TerminalSequences[j].bytes);
}

TEST(TerminalKeys, CodesLearntFromTheTerminalDecodeBeforeTheBuiltInNames) {
    // Learnt codes are kept outside the test, so they are cleared before it, to prove that the
    // code starts unknown, and again after it for the tests that follow.
    terminalForgetKeys();
    BiosKey got;
    EXPECT_FALSE(decodeTerminalKey(FirstOwnKeyCode + 3, true, &got));
    terminalMapCode(FirstOwnKeyCode + 3, BiosCtrlRight);
    ASSERT_TRUE(decodeTerminalKey(FirstOwnKeyCode + 3, true, &got));
    EXPECT_EQ(got, BiosCtrlRight);
    terminalForgetKeys();
}

}  // namespace
