// The calculator's arithmetic by key scripts: operators applied left to right, division by 0,
// the memory keys, clearing, leaving with and without the result, and Num Lock while it runs.
#include "EntryFixture.h"
#include "entry/Calculator.h"

namespace {

// Feeds key scripts to runCalculator and checks its return value, the float it writes and what it
// leaves on screen. A script must contain its own leaving key: running out of keys throws
// KeyScriptEnded, which the tests use on purpose to inspect the calculator while it is still open.
// The fixture supplies the bound menu page and the headless screen and keyboard.
class CalculatorTest : public EntryTest {};

struct Step {
    const char* text;  // typed characters; "" for none
    int fkey;          // then this function key (0: none)
};

struct CalcCase {
    const char* name;
    std::vector<Step> steps;
    int returned;
    float cell;
};

// Within a step the text goes in before the function key, so {"5+3=", 5} finishes the sum at 8 and
// then presses F5.
void push(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        headlessPushText(s.text);
        if (s.fkey) headlessPushKey(biosF(s.fkey));
    }
}

TEST_F(CalculatorTest, Arithmetic) {
    // Memory plus twice: 5+3= gives 8, F5 twice makes the memory 16, F7 recalls it. The NoSave and
    // Esc rows still expect 42 in the cell: only the returned 0 tells the caller not to use it.
    const CalcCase cases[] = {
        {"12 + 30 =", {{"12+30=", 9}}, 1, 42},
        {"Enter completes like =", {{"12+30\r", 9}}, 1, 42},
        {"7 / 0 leaves 7", {{"7/0=", 9}}, 1, 7},
        {"left to right", {{"2+3*4=", 9}}, 1, 20},
        {"minus is subtraction", {{"-5=", 9}}, 1, -5},
        {"division", {{"9/4=", 9}}, 1, 2.25f},
        {"memory plus twice, recalled", {{"5+3=", 5}, {"", 5}, {"", 7}, {"=", 9}}, 1, 16},
        {"memory minus", {{"9=", 6}, {"", 7}, {"=", 9}}, 1, -9},
        {"clear memory", {{"4=", 5}, {"", 3}, {"", 7}, {"=", 9}}, 1, 0},
        {"C Line brings the result back", {{"5+3=", 2}, {"*2=", 9}}, 1, 16},
        {"C All keeps the cell", {{"6*7=", 4}, {"", 9}}, 1, 42},
        {"a new calculation after =", {{"6*7=1+1=", 9}}, 1, 2},
        {"NoSave", {{"12+30=", 10}}, 0, 42},
        {"Esc", {{"12+30=\x1b", 0}}, 0, 42},
        {"nothing typed", {{"", 9}}, 1, 0},
        {"help on the way", {{"12+", 1}, {" 30=", 9}}, 1, 42},  // help takes the blank
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.name);
        headlessClearKeys();
        push(c.steps);
        float cell = 0;
        EXPECT_EQ(runCalculator(&cell), c.returned);
        EXPECT_FLOAT_EQ(cell, c.cell);
        // Leftover keys would mean the calculator closed before the script's last key.
        EXPECT_EQ(headlessKeysLeft(), 0u);
    }
}

TEST_F(CalculatorTest, ThePageShowsTheValuesAndTheKeys) {
    headlessPushText("5+3=");
    headlessPushKey(biosF(5));
    headlessPushText("2");
    float cell = 0;
    EXPECT_THROW(runCalculator(&cell), KeyScriptEnded);
    const std::string screen = headlessScreen();
    EXPECT_NE(screen.find("CALCULATOR"), std::string::npos);
    const int first = MenuIndex.firstField[15];
    auto shown = [&](int i) {
        const FieldDef& f = MenuFields[first + i];
        // A position packs row and column, both from 1, as row * 100 + column: 512 is headless row
        // 4, column 11.
        return headlessRow(f.position / 100 - 1).substr(f.position % 100 - 1, f.width);
    };
    EXPECT_EQ(shown(0), "          8.00") << "memory";
    EXPECT_EQ(shown(1), "          8.00") << "the finished result";
    EXPECT_EQ(shown(3), " ") << "no operator after =";
    EXPECT_EQ(headlessRow(24), " 1 Help  2C Line 3C Mem  4C All  5Mem +  6Mem -  7R Mem  8       9Save R 0NoSave");
}

TEST_F(CalculatorTest, NumLockIsOnWhileItRunsAndRestoredAfter) {
    for (uint8_t before : {uint8_t(0), KbdCapsLock, KbdNumLock, uint8_t(KbdCapsLock | KbdNumLock)}) {
        SCOPED_TRACE(int(before));
        for (int leave : {9, 10}) {
            kbdSetFlags(before);
            headlessClearKeys();
            headlessPushKey(biosF(leave));
            float cell = 0;
            runCalculator(&cell);
            EXPECT_EQ(kbdFlags(), before);
        }
        // With no key to leave by, the exception skips the restoring of the flags, so Num Lock can
        // be seen switched on over whatever was set before.
        kbdSetFlags(before);
        headlessClearKeys();
        float cell = 0;
        EXPECT_THROW(runCalculator(&cell), KeyScriptEnded);
        EXPECT_EQ(kbdFlags(), before | KbdNumLock);
        EXPECT_EQ(headlessRow(23).substr(54, 3), "NUM");
    }
}

}  // namespace
