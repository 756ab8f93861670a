// The line editor by field type: what each type accepts, overtype and insert, the editing
// keys, the result codes, and the value stored (or kept) when editing ends.
#include "input/LineEditor.h"

#include <cstring>
#include <functional>
#include <vector>

#include "InputFixture.h"
#include "input/KeyMap.h"
#include "screens/Drawing.h"

namespace {

// Editing is tested by script: keys are queued in the headless backend, editField runs over one
// field at a fixed place on the screen, and the test reads back the result code, the cells, the
// beeps and the value. The table of cases goes through run, which rebuilds the editor state, the
// value and the field before it queues the keys. The field points at the fixture's value, so what
// editing stores is seen there. Tests that need state run would reset call editField directly.
constexpr int Row = 5;   // screen row of the field
constexpr int Col = 20;  // screen column of the field

// One script and what it must lead to. The result is a positive code when Tab, Enter, Down or Up
// ends editing (9, 13, 31, 30) and negative for an exit or function key (-27 for Esc, -210 for
// F1). A null start leaves the value zeroed, and a null shown or check skips that test.
struct Case {
    const char* what;
    char type;
    int width;
    std::function<void(Value&)> start;
    std::vector<BiosKey> keys;
    int result;
    const char* shown;  // the field's cells after editing
    std::function<void(const Value&)> check;
    int beeps = 0;
    bool insert = false;
};

// Tab and Enter can be written inside the string: text("5\t") gives two keys, the second of which
// ends editing. The cast keeps a character above 127 from turning negative where char is signed.
std::vector<BiosKey> text(const char* s) {
    std::vector<BiosKey> keys;
    for (; *s; ++s) keys.push_back(biosChar(static_cast<uint8_t>(*s)));
    return keys;
}
std::vector<BiosKey> operator+(std::vector<BiosKey> a, const std::vector<BiosKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

auto number(float v) { return [v](Value& x) { x.number = v; }; }
// The array is zeroed first so that no bytes of an earlier text remain past the terminator. The
// string must fit in Value::text, since strcpy does not check, and must outlive the case, since
// just the pointer is captured.
auto setText(const char* s) {
    return [s](Value& x) {
        std::memset(x.text, 0, sizeof x.text);
        std::strcpy(x.text, s);
    };
}
auto isNumber(float v) { return [v](const Value& x) { EXPECT_FLOAT_EQ(x.number, v); }; }
auto isText(const char* s) { return [s](const Value& x) { EXPECT_STREQ(x.text, s); }; }

class LineEditorTest : public InputTest {
protected:
    FieldDef field;
    Value value;

    int run(const Case& c) {
        useHeadlessBackend();
        resetLineEditor();
        clearKeyBar();
        // F1 gets a label and F2 is left without one, which is why F1 ends editing while F2 beeps.
        // Esc ends it because it is entered among the exit keys.
        KeyBar[0] = LabelHelp;
        ExitKeys[0] = KeyEsc;
        editorPaging = false;
        value = Value{};
        if (c.start) c.start(value);
        field = FieldDef{};
        // A position packs row and column, both counted from 1, as row * 100 + column: row 5 and
        // column 20 become 621.
        field.position = static_cast<int16_t>((Row + 1) * 100 + Col + 1);
        field.type = c.type;
        field.width = static_cast<int16_t>(c.width);
        field.dialogValue = &value;
        drawField(field);
        if (c.insert) headlessPushKey(BiosIns);
        for (BiosKey k : c.keys) headlessPushKey(k);
        const int beepsBefore = headlessBeeps();
        // The script has to bring editing to an end, because the backend throws KeyScriptEnded
        // once the queue is empty.
        const int result = editField(&field, 0);
        EXPECT_EQ(headlessBeeps() - beepsBefore, c.beeps) << c.what;
        return result;
    }
};

TEST_F(LineEditorTest, BehaviourByFieldType) {
    // In the six-wide case the three Lefts put the cursor at offset 2, so Ctrl-End leaves 12,
    // which fits as 12.00. A one-character yes/no or box field returns 9 as soon as a character is
    // accepted, without a Tab. 9999999.99 shows as 10000000.00 because single precision has steps
    // of 1 at that size.
    const Case cases[] = {
        {"typing at the start replaces an amount", '$', 10, number(8.25f), text("5\t"), 9,
         "      5.00", isNumber(5.0f)},
        {"Right then Tab re-reads the shown amount", '$', 10, number(9.75f), {BiosRight, BiosTab}, 9,
         "      9.75", isNumber(9.75f)},
        {"six digits in a six-wide amount are refused until they fit with cents", '$', 6, nullptr,
         text("123456") + std::vector<BiosKey>{BiosLeft, BiosLeft, BiosLeft, BiosCtrlEnd, BiosTab}, 9,
         " 12.00", isNumber(12.0f), 1},
        {"a minus after the digits is refused", '$', 10, nullptr,
         text("12-\t") + std::vector<BiosKey>{BiosBackspace, BiosTab}, 9, "     12.00", isNumber(12.0f), 1},
        {"a leading minus makes it negative", '$', 10, nullptr, text("-12\t"), 9, "    -12.00",
         isNumber(-12.0f)},
        {"a third decimal is refused", '$', 10, nullptr,
         text("1.255\t") + std::vector<BiosKey>{BiosBackspace, BiosTab}, 9, "      1.25", isNumber(1.25f), 1},
        {"the amount shows as it is held", '$', 12, nullptr, text("9999999.99\t"), 9, " 10000000.00",
         isNumber(9999999.99f)},
        {"amount takes $ and . but beeps at letters", '$', 10, nullptr, text("$1a.5\t"), 9,
         nullptr, isNumber(1.5f), 1},
        {"percentage takes digits and a point only", '%', 8, nullptr, text("7-.5$\t"), 9,
         "    7.50", isNumber(7.5f), 2},
        {"whole number takes digits only", 'N', 6, nullptr, text("4.2\t"), 9, "    42",
         isNumber(42.0f), 1},
        {"yes/no upper-cases y", 'Y', 1, setText("_"), text("y"), 9, "Y", isText("Y")},
        {"yes/no takes n", 'Y', 1, setText("_"), text("n"), 9, "N", isText("N")},
        {"yes/no beeps at other keys", 'Y', 1, setText("_"), text("x1 \t"), 9, "_", isText("_"), 3},
        {"text takes letters, blanks and signs", 'A', 6, nullptr, text("a b+!\r"), 13, "a b+! ",
         isText("a b+! ")},
        {"a box field takes one character", 'B', 1, setText(" "), text("x"), 9, "x", isText("x")},
        {"integer is right-aligned", 'I', 4, nullptr, text("12\t"), 9, "  12",
         [](const Value& x) { EXPECT_EQ(x.integer, 12); }},
        {"Backspace at offset 0 blanks the first character", 'A', 4, setText("abcd"),
         {BiosBackspace, BiosTab}, 9, " bcd", isText(" bcd")},
        {"Backspace moves back and blanks", 'A', 4, setText("abcd"),
         {BiosRight, BiosRight, BiosBackspace, BiosTab}, 9, "a cd", isText("a cd")},
        {"Del pulls the rest left", 'A', 4, setText("abcd"), {BiosRight, BiosDel, BiosTab}, 9,
         "acd ", isText("acd ")},
        {"Ctrl-End clears to the end", 'A', 5, setText("abcde"),
         {BiosRight, BiosRight, BiosCtrlEnd, BiosTab}, 9, "ab   ", isText("ab   ")},
        {"overtype replaces under the cursor", 'A', 4, setText("abcd"),
         std::vector<BiosKey>{BiosRight} + text("X\t"), 9, "aXcd", isText("aXcd")},
        {"insert into a full field drops the last character", 'A', 4, setText("abcd"),
         std::vector<BiosKey>{BiosRight} + text("X\t"), 9, "aXbc", isText("aXbc"), 0, true},
        {"width 0 ignores characters and editing keys silently", 'A', 0, nullptr,
         text("ab") + std::vector<BiosKey>{BiosDel, BiosTab}, 9, "", nullptr},
        {"an exit key ends editing negated", 'A', 4, setText("abcd"), {BiosEsc}, -27, "abcd",
         isText("abcd")},
        {"an active function key ends editing negated", 'A', 4, setText("abcd"), {biosF(1)}, -210,
         "abcd", isText("abcd")},
        {"an inactive function key beeps", 'A', 4, setText("abcd"), {biosF(2), BiosDown}, 31,
         "abcd", isText("abcd"), 1},
        {"Alt-F1 and Ctrl-Home beep", 'A', 4, setText("abcd"),
         {biosAltF(1), BiosCtrlHome, BiosUp}, 30, "abcd", isText("abcd"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c), c.result);
        if (c.shown) {
            EXPECT_EQ(screenText(Row, Col, c.width), c.shown);
        }
        if (c.check) c.check(value);
    }
}

TEST_F(LineEditorTest, AnUntouchedFieldKeepsItsValueExactly) {
    // 1234567.89 has no exact single-precision form and shows rounded; leaving it must not
    // store the rounded text back.
    const Case c{"untouched", '$', 12, number(1234567.89f), {BiosTab}, 9, nullptr, nullptr};
    const float before = 1234567.89f;
    EXPECT_EQ(run(c), 9);
    // Bytes are compared because EXPECT_FLOAT_EQ would let through a value a few steps away.
    EXPECT_EQ(std::memcmp(&value.number, &before, sizeof before), 0);
}

TEST_F(LineEditorTest, InsertModeShowsItsIndicatorAndPersists) {
    const Case c{"insert", 'A', 4, setText("abcd"), {BiosIns, BiosTab}, 9, "abcd", nullptr};
    run(c);
    EXPECT_EQ(screenText(23, 63, 3), "INS");
    EXPECT_EQ(insertMode, 1);
    headlessPushKey(BiosIns);
    headlessPushKey(BiosTab);
    // editField is called without run, which would reset the editor, so the mode set in the first
    // call is seen to last into the second, where Ins turns it off.
    editField(&field, 0);
    EXPECT_EQ(screenText(23, 63, 3), "   ");
    EXPECT_EQ(insertMode, 0);
}

TEST_F(LineEditorTest, TheFirstKeyClearsAShownMessage) {
    const Case c{"message", 'A', 4, setText("abcd"), {}, 9, nullptr, nullptr};
    useHeadlessBackend();
    showMessage(MsgInvalidValue);
    // Without this check the blank row at the end would prove nothing.
    ASSERT_NE(screenText(23, 3, 13), "             ");
    value = Value{};
    std::strcpy(value.text, "abcd");
    field = FieldDef{};
    field.position = static_cast<int16_t>((Row + 1) * 100 + Col + 1);
    field.type = 'A';
    field.width = 4;
    field.dialogValue = &value;
    drawField(field);
    headlessPushKey(BiosRight);
    headlessPushKey(BiosTab);
    editField(&field, 0);
    EXPECT_EQ(screenText(23, 0, 55), std::string(55, ' '));
    EXPECT_FALSE(MessageShown);
}

TEST_F(LineEditorTest, TheClockIsShownWhileWaiting) {
    // With no key waiting the editor refreshes the clock before it waits on.
    DateTime t;
    t.hour = 10;
    t.minute = 41;
    headlessSetClock(t);
    const Case c{"clock", 'A', 4, setText("abcd"), {}, 0, nullptr, nullptr};
    field = FieldDef{};
    field.position = static_cast<int16_t>((Row + 1) * 100 + Col + 1);
    field.type = 'A';
    field.width = 4;
    field.dialogValue = &value;
    // With an empty queue the wait ends in an exception instead of blocking, and the clock has
    // been drawn by then.
    EXPECT_THROW(editField(&field, 0), KeyScriptEnded);
    EXPECT_EQ(screenText(0, 73, 5), "10:41");
    EXPECT_STREQ(TimeText.text, "10:41");
}

TEST_F(LineEditorTest, ManyDigitsLoseSinglePrecision) {
    const Case c{"precision", '$', 12, nullptr, text("123456789\t"), 9, nullptr, nullptr};
    run(c);
    // Between 2^26 and 2^27 floats lie 8 apart, so 123456789 goes to the nearest multiple of 8,
    // 123456792.
    EXPECT_EQ(value.number, 123456792.0f);
}

}  // namespace
