// fieldInputLoop and checkMenuField over a small menu-screen fixture: wrapping to a dialog's
// first field, exit keys, the page checks, and F1 passing a field that fails its check.
#include "input/InputEngine.h"

#include <cctype>
#include <cstdlib>

#include "InputFixture.h"
#include "input/KeyMap.h"
#include "input/Question.h"
#include "screens/Drawing.h"
#include "screens/Binding.h"

namespace {

class InputEngineTest : public InputTest {
protected:
    Value values[8];

    // Page `page` holds fields first..first+count-1 on rows 5, 6, ...; `lead` leading fields
    // are protected.
    void definePage(int page, int first, int count, char type, int width, int lead = 0) {
        MenuIndex.pageCount = static_cast<int16_t>(page > MenuIndex.pageCount ? page : MenuIndex.pageCount);
        MenuIndex.firstField[page] = static_cast<int16_t>(first);
        MenuIndex.lastField[page] = static_cast<int16_t>(first + count - 1);
        if (MenuIndex.lastFieldIndex < first + count - 1)
            MenuIndex.lastFieldIndex = static_cast<int16_t>(first + count - 1);
        for (int i = 0; i < count; ++i) {
            FieldDef& f = MenuFields[first + i];
            f.position = static_cast<int16_t>((6 + i) * 100 + 20);
            f.type = type;
            f.width = static_cast<int16_t>(width);
            f.protectFlag = i < lead ? 'Y' : 'N';
            values[i] = Value{};
            if (type == 'A' || type == 'B') values[i].text[0] = ' ';
            f.dialogValue = &values[i];
        }
        drawPage(MenuFields, MenuLabels, &MenuIndex, page, 0);
    }
    void dialogKeys() {
        clearKeyBar();
        KeyBar[0] = LabelHelp;
        KeyBar[1] = LabelEnter;
        ExitKeys[0] = '+';
        ExitKeys[1] = KeyEsc;
        WrapKey = '+';
    }
};

TEST_F(InputEngineTest, TabFromTheLastFieldSubmitsADialog) {
    definePage(3, 0, 3, 'A', 4);
    dialogKeys();
    pushKeys({BiosTab, BiosTab, BiosTab});
    EXPECT_EQ(fieldInputLoop(3), '+');
}

// Typing fills the fields and moves on, but never past the last one: that field keeps the
// cursor, refuses further characters, and only a key pressed for it submits the page.
TEST_F(InputEngineTest, FillingTheLastFieldNeverSubmitsADialog) {
    struct Case {
        const char* name;
        std::initializer_list<BiosKey> after;  // the keys after "bcd" has filled the last field
        int result;
        const char* last;  // the last field's value
        int beeps;
    } cases[] = {
        {"overflow refused, Esc", {biosChar('e'), biosChar('f'), biosChar('g'), BiosEsc}, KeyEsc, "bcd", 3},
        {"Tab submits", {BiosTab}, '+', "bcd", 0},
        {"Enter submits", {BiosEnter}, '+', "bcd", 0},
        {"F2 submits", {biosF(2)}, 211, "bcd", 0},
        {"Backspace behind the text", {BiosBackspace, biosChar('x'), BiosEsc}, KeyEsc, "bcx", 0},
        {"Left, then overtype", {BiosLeft, biosChar('z'), BiosEsc}, KeyEsc, "bcz", 0},
        {"Del behind the text", {BiosDel, BiosEsc}, KeyEsc, "bcd", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useHeadlessBackend();
        definePage(3, 0, 2, 'A', 3);
        dialogKeys();
        pushKeys({biosChar('a'), BiosTab, biosChar('b'), biosChar('c'), biosChar('d')});
        for (BiosKey k : c.after) headlessPushKey(k);
        EXPECT_EQ(fieldInputLoop(3), c.result);
        EXPECT_EQ(std::string(values[0].text, 3), "a  ");
        EXPECT_EQ(std::string(values[1].text, 3), c.last);
        EXPECT_EQ(headlessBeeps(), c.beeps);
        EXPECT_EQ(headlessKeysLeft(), 0u);
    }
}

// A field that Tab would not wrap from moves on when typing fills it, as before.
TEST_F(InputEngineTest, FillingAnInnerFieldMovesOn) {
    definePage(3, 0, 2, 'B', 1);
    dialogKeys();
    pushKeys({biosChar('x'), biosChar('y'), biosChar('+')});
    EXPECT_EQ(fieldInputLoop(3), '+');
    EXPECT_EQ(values[0].text[0], 'x');
    EXPECT_EQ(values[1].text[0], 'y');
}

TEST_F(InputEngineTest, WrappingLandsOnAProtectedFirstFieldWithoutSubmitting) {
    definePage(3, 0, 3, 'A', 4, 1);
    dialogKeys();
    pushKeys({BiosTab, BiosTab, BiosEsc});
    EXPECT_EQ(fieldInputLoop(3), KeyEsc);
    EXPECT_EQ(headlessKeysLeft(), 0u);
}

TEST_F(InputEngineTest, ExitKeysComeBackPositive) {
    definePage(3, 0, 2, 'A', 4);
    dialogKeys();
    pushKeys({biosF(2)});
    EXPECT_EQ(fieldInputLoop(3), 211);
    pushKeys({biosChar('+')});
    EXPECT_EQ(fieldInputLoop(3), '+');
}

TEST_F(InputEngineTest, PageChecksRejectWithMessageTwoAndKeepTheCursor) {
    struct Case {
        int page;
        char type;
        int width;
        int field;  // offset on the page
        const char* typed;
        bool accepted;
    } cases[] = {
        {4, 'I', 2, 0, "18", true},   {4, 'I', 2, 0, "19", false},  {4, 'I', 2, 1, "99", true},
        {10, 'B', 1, 0, "c", true},   {10, 'B', 1, 2, "5", false},  {10, 'B', 1, 1, "5", true},
        {11, 'I', 2, 1, "7", true},   {11, 'I', 2, 2, "8", false},  {11, 'I', 2, 0, "9", true},
        {12, 'B', 1, 0, "d", true},   {12, 'B', 1, 0, "x", false},  {12, 'B', 1, 1, "y", true},
        {13, 'B', 1, 0, "x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " field " << c.field << " " << c.typed);
        resetCatalogue();
        resetMessages();
        definePage(c.page, 2, 5, c.type, c.width);
        values[c.field] = Value{};
        values[c.field].text[0] = c.typed[0];
        values[c.field].integer = static_cast<int16_t>(std::atoi(c.typed));
        EXPECT_EQ(checkMenuField(2 + c.field, c.page), c.accepted ? 1 : 0);
        EXPECT_EQ(MessageShown, !c.accepted);
        if (c.page == 12) {  // list marks are upper-cased in place
            EXPECT_EQ(values[c.field].text[0], std::toupper(c.typed[0]));
        }
    }
}

TEST_F(InputEngineTest, F1PassesAFieldThatFailsItsCheck) {
    definePage(10, 0, 2, 'B', 1);
    clearKeyBar();
    KeyBar[0] = LabelHelp;
    ExitKeys[0] = KeyEsc;
    values[0].text[0] = '5';  // not a drive letter
    drawPage(MenuFields, MenuLabels, &MenuIndex, 10, 0);
    pushKeys({biosF(1)});
    EXPECT_EQ(fieldInputLoop(10), 210);
    EXPECT_FALSE(MessageShown);
    // Esc is checked: the field is kept until it holds a letter.
    pushKeys({BiosEsc, biosChar('d'), BiosEsc});
    EXPECT_EQ(fieldInputLoop(10), KeyEsc);
    EXPECT_EQ(values[0].text[0], 'd');
}

TEST_F(InputEngineTest, PgDnMovesBetweenPagesOnlyWhilePaging) {
    definePage(1, 0, 2, 'A', 4);
    definePage(2, 2, 2, 'A', 4);
    clearKeyBar();
    ExitKeys[0] = KeyEsc;
    editorPaging = true;
    pushKeys({BiosPgDn, biosChar('z'), BiosEsc});
    EXPECT_EQ(fieldInputLoop(1), KeyEsc);
    EXPECT_EQ(valueOf(MenuFields[2])->text[0], 'z');  // typed on page 2's first field
}

TEST_F(InputEngineTest, QuestionAnswers) {
    struct Case {
        std::initializer_list<BiosKey> keys;
        int answer;
        int beeps;  // besides the question's own
    } cases[] = {
        {{biosChar('y')}, 1, 0},
        {{biosChar('n')}, 0, 0},
        {{BiosEnter}, 0, 0},
        {{biosF(9)}, 1, 0},
        {{biosF(10)}, 0, 0},
        {{BiosEsc}, 0, 0},
        {{biosChar('Y'), BiosUp}, 1, 0},  // typing fills the field: answered at once
        {{BiosUp, biosChar('y')}, 1, 1},
        {{biosChar('x'), BiosEnter}, 0, 1},
    };
    for (const Case& c : cases) {
        useHeadlessBackend();
        for (BiosKey k : c.keys) headlessPushKey(k);
        EXPECT_EQ(askYesNo("OK to quit w/o saving return (Y/N)? ==>"), c.answer);
        EXPECT_EQ(headlessBeeps(), 1 + c.beeps);
    }
}

TEST_F(InputEngineTest, QuestionShowsItsKeysAndClearsItsLine) {
    pushKeys({BiosUp, BiosEnter});
    askYesNo("Sure?");
    EXPECT_NE(headlessRow(24).find("  Yes "), std::string::npos);
    EXPECT_NE(headlessRow(24).find("  No  "), std::string::npos);
    EXPECT_EQ(screenText(23, 0, 54), std::string(54, ' '));
}

}  // namespace
