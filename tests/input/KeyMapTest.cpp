// Key codes from BIOS pairs, reading and polling, and the classes keys fall into under the
// key settings of a screen.
#include "input/KeyMap.h"

#include "InputFixture.h"

namespace {

// Turns BIOS key pairs into key codes and sorts codes into editing classes, checking the exact
// numbers that come out. A pair is converted by keyCodeOf directly, or pushed into the headless
// queue and taken out as a code by pollKey or readKey. classifyKey then gives a class, with -1 for
// a key that ends editing. That answer depends on the shared KeyBar, ExitKeys and editorPaging, so
// they must be set before a key is classified.
class KeyMapTest : public InputTest {};

TEST_F(KeyMapTest, BiosPairsGiveTheirKeyCodes) {
    struct Case {
        BiosKey key;
        int code;
    } cases[] = {
        {BiosUp, 30},          {BiosDown, 31},        {BiosLeft, 29},       {BiosRight, 28},
        {BiosShiftTab, 199},   {BiosHome, 200},       {BiosEnd, 201},       {BiosPgUp, 202},
        {BiosPgDn, 203},       {BiosCtrlHome, 204},   {BiosCtrlEnd, 205},   {BiosIns, 206},
        {BiosDel, 207},        {BiosCtrlRight, 208},  {BiosCtrlLeft, 209},  {biosF(1), 210},
        {biosF(10), 219},      {biosAltF(1), 220},    {biosAltF(10), 229},  {BiosEnter, 13},
        {BiosEsc, 27},         {BiosTab, 9},          {BiosBackspace, 8},   {biosChar('a'), 'a'},
        {BiosKey{0, 0x30}, 255},  // Alt-B: an extended key the table does not name
        {BiosKey{0x1C, 0x2B}, 28},  // Ctrl-\ gives the character code of Right
    };
    for (const Case& c : cases) EXPECT_EQ(keyCodeOf(c.key), c.code) << int(c.key.ch) << "/" << int(c.key.scan);
}

TEST_F(KeyMapTest, PollKeyConsumesOnlyAWaitingKey) {
    EXPECT_EQ(pollKey(), 0);
    headlessPushKey(biosF(3));
    headlessPushKey(biosChar('x'));
    // F1 is 210, so F3 is 212. One key left in the queue shows that pollKey took the key it
    // reported and no more.
    EXPECT_EQ(pollKey(), 212);
    EXPECT_EQ(headlessKeysLeft(), 1u);
    EXPECT_EQ(readKey(), 'x');
    EXPECT_EQ(pollKey(), 0);
}

TEST_F(KeyMapTest, ClassesFollowTheScreenSettings) {
    clearKeyBar();
    KeyBar[0] = LabelHelp;     // F1 active
    ExitKeys[0] = '-';         // a printable exit key
    ExitKeys[1] = KeyEnter;
    ExitKeys[2] = '5';         // digits never exit
    ExitKeys[3] = 'q';         // nor letters
    ExitKeys[4] = ' ';         // nor the blank
    struct Case {
        int key;
        bool paging;
        int keyClass;
    } cases[] = {
        {'0', false, 1},   {'5', false, 1},   {'q', false, 2},   {'Z', false, 2},
        {' ', false, 3},   {'-', false, -1},  {KeyEnter, false, -1}, {210, false, -1},
        {211, false, 0},   {'+', false, 4},   {'}', false, 4},   {'~', false, 0},
        {127, false, 0},   {KeyTab, false, 5}, {KeyUp, false, 5}, {KeyDown, false, 5},
        {KeyShiftTab, false, 5}, {KeyHome, false, 5}, {KeyEnd, false, 5},
        {KeyPgUp, false, 0}, {KeyPgDn, false, 0}, {KeyPgUp, true, 5}, {KeyPgDn, true, 5},
        {KeyCtrlHome, true, 0}, {KeyCtrlLeft, false, 0}, {KeyCtrlRight, false, 0},
        {keyAltF(1), false, 0}, {KeyRight, false, 0}, {KeyLeft, false, 0}, {KeyDel, false, 0},
        {255, false, 0},
    };
    for (const Case& c : cases) {
        // Set anew for each row because PgUp and PgDn are class 5 only while paging is on; with it
        // off the same keys give 0.
        editorPaging = c.paging;
        EXPECT_EQ(classifyKey(c.key), c.keyClass) << "key " << c.key << " paging " << c.paging;
    }
}

TEST_F(KeyMapTest, ListedExitKeysWinOverMovementAndEditing) {
    clearKeyBar();
    ExitKeys[0] = KeyPgDn;
    ExitKeys[1] = KeyTab;
    ExitKeys[2] = KeyIns;
    // With paging on, PgDn would be class 5 like the unlisted PgUp below, so -1 shows that the
    // exit list is looked at first.
    editorPaging = true;
    EXPECT_EQ(classifyKey(KeyPgDn), -1);
    EXPECT_EQ(classifyKey(KeyTab), -1);
    EXPECT_EQ(classifyKey(KeyIns), -1);
    EXPECT_EQ(classifyKey(KeyPgUp), 5);
}

}  // namespace
