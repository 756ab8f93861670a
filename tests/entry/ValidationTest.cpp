// The checks made when a form field is left, over the delivered form tables: the rules by line
// reference and form, the filing status with the fields it opens and closes, the warnings of
// the Form 1040, the Schedule R boxes and the Form 2441 answer.
#include <cmath>
#include <functional>

#include "EntryFixture.h"
#include "entry/Validation.h"
#include "screens/Binding.h"

namespace {

// Exercises the check run when a field is left, by writing values straight into the bound fields
// and then calling it with the form and field. The tests read back its return value, the message
// row with its beep, and what it did to the protect flags and contents of other fields. A refusal
// returns 0 with a message and one beep, while a warning returns 1 with a message and no beep.
// Filing status sits in field 13 of the Form 1040 and affects checks on other forms, so the rule
// cases set it before the value under test.
class ValidationTest : public EntryTest {};

// One row of the rule table. The entry step is a std::function because some rows capture a field
// index found at run time, which a plain function pointer could not hold.
struct RuleCase {
    const char* name;
    int kind;
    int field;
    std::function<void()> enter;
    char filingStatus;
    int accepted;
    const char* message;  // "" when none is shown
};

// These short forms work outside the fixture because its helpers are public and static; they act
// on the same shared values.
void text(int kind, int n, const char* t) { EntryTest::setText(kind, n, t); }
void one(int kind, int n, char c) { EntryTest::setChar(kind, n, c); }
void integer(int kind, int n, int v) { EntryTest::value(kind, n).integer = static_cast<int16_t>(v); }

// Positions in the Form 1040 field table, counted from 0, not line numbers of the form.
constexpr int Wages7a = 30;
constexpr int Tax38 = 80;
// Sets the override mark along with the amount: 'N' stands for a computed figure, 'Y' for one the
// user has put in its place.
void calculated(int n, char overridden, float v) {
    overrideOf(FormFields[Kind1040][n]) = overridden;
    EntryTest::value(Kind1040, n).number = v;
}

// The first field of the kind with this line reference.
int fieldWithRef(int kind, const char* ref) {
    // The last index is itself a field, hence the <=. A field may have no line reference, so the
    // pointer is tested before the comparison.
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n)
        if (FormFields[kind][n].lineRef && std::strcmp(FormFields[kind][n].lineRef, ref) == 0) return n;
    // Callers must rule out -1 before using the result as an index.
    return -1;
}

TEST_F(ValidationTest, RulesByLineAndForm) {
    const int ssn = fieldWithRef(Kind1040, "P4");
    ASSERT_GE(ssn, 0);
    const char* invalid = "Invalid value";
    const char* notJoint = "Invalid -- not filing joint return";
    // Many rows come in pairs on either side of a limit. Month 0 counts as blank and passes while
    // 13 fails, but a blank filing status is refused. 999999936 is the last float below 1e9, so
    // those two rows are neighbours. Decimals refused in a typed amount are accepted on a
    // calculated or overridden line, yet an overridden figure must still fit its field.
    const RuleCase cases[] = {
        {"EE taxpayer", KindC, 0, [] { one(KindC, 0, '1'); }, '1', 1, ""},
        {"EE spouse on a single return", KindC, 0, [] { one(KindC, 0, '2'); }, '1', 0, notJoint},
        {"EE spouse on a joint return", KindSE, 0, [] { one(KindSE, 0, '2'); }, '2', 1, ""},
        {"EE other code", Kind2106, 0, [] { one(Kind2106, 0, '3'); }, '2', 0, invalid},
        {"mm 12", KindWS3, 1, [] { integer(KindWS3, 1, 12); }, '1', 1, ""},
        {"mm 0", KindWS3, 1, [] { integer(KindWS3, 1, 0); }, '1', 1, ""},
        {"mm 13", KindWS3, 1, [] { integer(KindWS3, 1, 13); }, '1', 0, invalid},
        {"dd 31", KindWS4, 2, [] { integer(KindWS4, 2, 31); }, '1', 1, ""},
        {"dd 32", KindWS4, 2, [] { integer(KindWS4, 2, 32); }, '1', 0, invalid},
        {"P4 digits and dashes", Kind1040, ssn, [=] { text(Kind1040, ssn, "123-45-6789"); }, '1', 1, ""},
        {"P4 blank", Kind1040, ssn, [=] { text(Kind1040, ssn, ""); }, '1', 1, ""},
        {"P4 letter", Kind1040, ssn, [=] { text(Kind1040, ssn, "12A-45-6789"); }, '1', 0, invalid},
        {"P4 too few digits", Kind1040, ssn, [=] { text(Kind1040, ssn, "12345"); }, '1', 0, invalid},
        {"P4 letters", Kind1040, ssn, [=] { text(Kind1040, ssn, "SSNABCXYZ"); }, '1', 0, invalid},
        {"P4 dashes misplaced", Kind1040, ssn, [=] { text(Kind1040, ssn, "1234-5-6789"); }, '1', 0, invalid},
        {"P4 digits without dashes", Kind1040, ssn, [=] { text(Kind1040, ssn, "123456789"); }, '1', 0, invalid},
        {"P4 employer number on Schedule C", KindC, 5, [] { text(KindC, 5, "12-3456789"); }, '1', 1, ""},
        {"P4 on Schedule C", KindC, 5, [] { text(KindC, 5, "12/3"); }, '1', 0, invalid},
        {"F1 5", Kind1040, 13, [] { one(Kind1040, 13, '5'); }, '5', 1, ""},
        {"F1 6", Kind1040, 13, [] { one(Kind1040, 13, '6'); }, '6', 0, invalid},
        {"F1 0", Kind1040, 13, [] { one(Kind1040, 13, '0'); }, '0', 0, invalid},
        {"F1 blank", Kind1040, 13, [] { one(Kind1040, 13, ' '); }, ' ', 0, invalid},
        {"DE 3", KindC, 6, [] { one(KindC, 6, '3'); }, '1', 1, ""},
        {"DE 4", KindC, 6, [] { one(KindC, 6, '4'); }, '1', 0, invalid},
        {"WS7 sl", KindWS7, 5, [] { text(KindWS7, 5, "sl"); }, '1', 1, ""},
        {"WS7 PRE", KindWS7, 5, [] { text(KindWS7, 5, "PRE"); }, '1', 1, ""},
        {"WS7 other letters", KindWS7, 5, [] { text(KindWS7, 5, "ABC"); }, '1', 0, invalid},
        {"WS10 p", KindWS10, 1, [] { one(KindWS10, 1, 'p'); }, '1', 1, ""},
        {"WS10 S", KindWS10, 1, [] { one(KindWS10, 1, 'S'); }, '1', 1, ""},
        {"WS10 x", KindWS10, 1, [] { one(KindWS10, 1, 'x'); }, '1', 0, invalid},
        {"a form without rules", KindA, 1, [] { value(KindA, 1).number = -5; }, '1', 1, ""},
        // The value itself, however it came into the field (a calculator result transferred).
        {"amount with cents", Kind1040, Wages7a, [] { value(Kind1040, Wages7a).number = 100.12f; }, '1', 1, ""},
        {"amount with three decimals", Kind1040, Wages7a, [] { value(Kind1040, Wages7a).number = 100.123f; }, '1', 0, invalid},
        {"widest amount with cents", Kind1040, Wages7a, [] { value(Kind1040, Wages7a).number = 999999936.0f; }, '1', 1, ""},
        {"amount too wide", Kind1040, Wages7a, [] { value(Kind1040, Wages7a).number = 1e9f; }, '1', 0, invalid},
        {"amount not finite", Kind1040, Wages7a, [] { value(Kind1040, Wages7a).number = HUGE_VALF; }, '1', 0, invalid},
        {"whole number", KindWS5, 4, [] { value(KindWS5, 4).number = 1500; }, '1', 1, ""},
        {"whole number with decimals", KindWS5, 4, [] { value(KindWS5, 4).number = 1500.5f; }, '1', 0, invalid},
        {"count beyond its digits", KindWS3, 3, [] { integer(KindWS3, 3, 100); }, '1', 0, invalid},
        {"yes/no box X", Kind1040, 17, [] { one(Kind1040, 17, 'X'); }, '1', 0, invalid},
        {"yes/no box unanswered", Kind1040, 17, [] { one(Kind1040, 17, '_'); }, '1', 1, ""},
        {"calculated line with the computation's decimals", Kind1040, Tax38,
         [] { calculated(Tax38, 'N', 4158.1234f); }, '1', 1, ""},
        {"overridden line keeping the computation's decimals", Kind1040, Tax38,
         [] { calculated(Tax38, 'Y', 4158.1234f); }, '1', 1, ""},
        {"overridden line too wide to show", Kind1040, Tax38, [] { calculated(Tax38, 'Y', 1e13f); }, '1', 0, invalid},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects its own count of 0 or 1 beeps and its own message flag, so both start
        // afresh.
        useHeadlessBackend();
        MessageShown = false;
        // Must come before the entry step: the filing status rows write the same field, and their
        // value has to be the one checked.
        one(Kind1040, 13, c.filingStatus);
        c.enter();
        selectForm(c.kind);
        EXPECT_EQ(validateField(c.kind, c.field), c.accepted);
        const std::string shown = message();
        // With an empty expected message this compares nothing; the flag and the beep count below
        // are what catch an unwanted message.
        EXPECT_EQ(shown.substr(0, std::strlen(c.message)), c.message);
        EXPECT_EQ(MessageShown, c.message[0] != 0);
        EXPECT_EQ(headlessBeeps(), c.message[0] ? 1 : 0);
    }
}

// A date of the capital-gain worksheets (month, day, year in fields 1, 2, 3): whichever part
// is left, the three must be a day of the calendar; parts still blank are not compared.
TEST_F(ValidationTest, ADateIsADayOfTheCalendar) {
    struct Case {
        int month, day, year;
        int left;  // 1 month, 2 day, 3 year
        int accepted;
    };
    // 2/31 fails even with the year blank, since no February has 31 days, but 2/29 with a blank
    // year passes because only the year can settle it: 84 is a leap year, 85 is not. With the
    // month or day at 0 there is no date to compare, so 0/31/85 passes. Month 13 fails by its own
    // range.
    const Case cases[] = {
        {2, 31, 99, 2, 0}, {2, 31, 99, 3, 0}, {2, 31, 0, 1, 0}, {4, 31, 85, 2, 0},
        {2, 29, 85, 3, 0}, {2, 29, 84, 3, 1}, {2, 29, 0, 2, 1}, {12, 31, 85, 3, 1},
        {1, 31, 85, 1, 1}, {0, 31, 85, 2, 1}, {2, 0, 85, 3, 1}, {13, 1, 85, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year) +
                     " leaving part " + std::to_string(c.left));
        useHeadlessBackend();
        MessageShown = false;
        // All three parts are written each time, so nothing from the previous date takes part in
        // the comparison.
        integer(KindWS3, 1, c.month);
        integer(KindWS3, 2, c.day);
        integer(KindWS3, 3, c.year);
        selectForm(KindWS3);
        // The part number doubles as the field index, because month, day and year are fields 1 to
        // 3.
        EXPECT_EQ(validateField(KindWS3, c.left), c.accepted);
        // "Invalid value" is exactly 13 characters long, so an accepted date must leave the same
        // stretch blank.
        EXPECT_EQ(message().substr(0, 13), c.accepted ? std::string(13, ' ') : "Invalid value");
    }
}

TEST_F(ValidationTest, TheMethodCodeIsUpperCasedInPlaceAndOtherCodesKeepTheirCase) {
    text(KindWS7, 5, "sl");
    EXPECT_EQ(validateField(KindWS7, 5), 1);
    // The field is three wide, so the two-letter code keeps its trailing blank after being changed
    // to capitals.
    EXPECT_STREQ(value(KindWS7, 5).text, "SL ");
    one(KindWS10, 1, 'p');
    EXPECT_EQ(validateField(KindWS10, 1), 1);
    // Either case is accepted here, but the letter stays as typed; code that reads this field has
    // to expect both.
    EXPECT_EQ(value(KindWS10, 1).text[0], 'p');
}

TEST_F(ValidationTest, TheFilingStatusOpensClosesAndResets) {
    struct Case {
        char status;
        const char* open;  // '1' open for 14, 15, 16, then 20, 21, 22, 31, 56, 61, 64
        char answers;      // 1040:20..22 afterwards ('-' unchanged)
    };
    // Each digit goes with the field at the same position in the list below: "1000000000" for
    // status 3 opens field 14 alone, while status 2 opens the last seven. The '-' of status 2 is
    // never compared, since that case takes its own branch.
    const Case cases[] = {
        {'1', "0000000000", 'N'}, {'2', "0001111111", '-'}, {'3', "1000000000", 'N'},
        {'4', "0100000000", 'N'}, {'5', "0010000000", 'N'},
    };
    const int fields[] = {14, 15, 16, 20, 21, 22, 31, 56, 61, 64};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Filled again for every status, because all but the joint return wipe them; without this
        // a later case could pass on what an earlier one had reset.
        for (int n : {20, 21, 22}) one(Kind1040, n, 'Y');
        for (int n : {31, 61, 64}) value(Kind1040, n).number = 700;
        one(Kind1040, 13, c.status);
        ASSERT_EQ(validateField(Kind1040, 13), 1);
        // The flags are checked for all ten fields, so a status must also close what the previous
        // one opened.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(FormFields[Kind1040][fields[i]].protectFlag, c.open[i] == '1' ? 'N' : 'Y') << fields[i];
        if (c.status == '2') {
            EXPECT_EQ(value(Kind1040, 20).text[0], 'Y');
            EXPECT_FLOAT_EQ(value(Kind1040, 31).number, 700) << "a joint return keeps the spouse's wages";
        } else {
            // The answers become 'N' rather than blank, while the amounts below go to zero.
            for (int n : {20, 21, 22}) EXPECT_EQ(value(Kind1040, n).text[0], c.answers);
            for (int n : {31, 61, 64}) EXPECT_FLOAT_EQ(value(Kind1040, n).number, 0) << n;
        }
    }
}

TEST_F(ValidationTest, LineWarningsAreShownWithoutABeepAndAccepted) {
    struct Case {
        int field, first, second;
        float a, b;
        const char* shown;  // "" when no warning
    };
    // The second amount belongs to the field being left and is compared with the one before it.
    // 200 against 100 draws a warning, an equal amount does not, and -1 draws one although it is
    // below 500.
    const Case cases[] = {
        {36, 35, 36, 100, 200, "Invalid value on line  9"},
        {36, 35, 36, 200, 100, ""},
        {36, 35, 36, 200, 200, ""},
        {46, 45, 46, 500, -1, "Invalid value on line 17"},
        {50, 49, 50, 10, 11, "Invalid value on line 20"},
        {52, 51, 52, 0, 5, "Invalid value on line 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        useHeadlessBackend();
        MessageShown = false;
        value(Kind1040, c.first).number = c.a;
        value(Kind1040, c.second).number = c.b;
        // The result is 1 even when a warning appears, so the cursor may move on and the amount
        // stays.
        EXPECT_EQ(validateField(Kind1040, c.field), 1);
        EXPECT_EQ(headlessRow(23).substr(3, 24), c.shown[0] ? c.shown : std::string(24, ' '));
        EXPECT_EQ(MessageShown, c.shown[0] != 0);
        // Silence is what sets a warning apart from a refusal, which beeps once.
        EXPECT_EQ(headlessBeeps(), 0);
    }
}

TEST_F(ValidationTest, AYesInAScheduleRBoxAnswersNoInTheOthers) {
    // All nine boxes start unanswered, so any box the check writes to will show.
    for (int n = 0; n < 9; ++n) one(KindR, n, '_');
    one(KindR, 2, 'N');
    EXPECT_EQ(validateField(KindR, 2), 1);
    for (int n = 0; n < 9; ++n) EXPECT_EQ(value(KindR, n).text[0], n == 2 ? 'N' : '_') << "N changes nothing";
    one(KindR, 2, 'Y');
    EXPECT_EQ(validateField(KindR, 2), 1);
    // The 'N' also goes into boxes that had no answer, both before and after the one marked.
    for (int n = 0; n < 9; ++n) EXPECT_EQ(value(KindR, n).text[0], n == 2 ? 'Y' : 'N') << n;
    EXPECT_EQ(value(KindR, 9).number, 0.0f) << "the amounts after the boxes are left alone";
}

// Form 2441, line 2a: a yes opens line 2b and the employer's number; any other answer closes
// them and blanks what they held, and leaves the expenses after them alone.
TEST_F(ValidationTest, TheForm2441AnswerOpensAndClosesTheEmployerLines) {
    const int a = form2441AnswerField();
    // The rest of this test uses fixed indexes 2, 3 and 4 for the fields after the answer, which
    // is right only while the answer is field 1.
    ASSERT_EQ(a, 1);
    one(Kind2441, a, 'Y');
    EXPECT_EQ(validateField(Kind2441, a), 1);
    EXPECT_EQ(FormFields[Kind2441][2].protectFlag, 'N');
    EXPECT_EQ(FormFields[Kind2441][3].protectFlag, 'N');
    // Filled after the yes has opened the lines, so the blanking further down has something to
    // remove.
    one(Kind2441, 2, 'Y');
    text(Kind2441, 3, "12-3456789");
    value(Kind2441, 4).number = 3000;
    // The first pass clears filled lines; the second shows that an unanswered box also keeps them
    // closed and blank.
    for (char answer : {'N', '_'}) {
        SCOPED_TRACE(answer);
        one(Kind2441, a, answer);
        EXPECT_EQ(validateField(Kind2441, a), 1);
        EXPECT_EQ(FormFields[Kind2441][2].protectFlag, 'Y');
        EXPECT_EQ(FormFields[Kind2441][3].protectFlag, 'Y');
        EXPECT_EQ(value(Kind2441, 2).text[0], ' ');
        // Blanked to the full ten columns with spaces, not cut to an empty string.
        EXPECT_STREQ(value(Kind2441, 3).text, "          ");
        EXPECT_FLOAT_EQ(value(Kind2441, 4).number, 3000);
    }
}

TEST_F(ValidationTest, OpeningTheFormKeepsTheEmployerLinesOfAYes) {
    one(Kind2441, 1, 'N');
    text(Kind2441, 3, "12-3456789");
    // Called directly with 0 as its second argument, the function sets the flags from the answer
    // but leaves the contents. Leaving the field with the same 'N' would have blanked the number,
    // as the test above shows.
    apply2441Answer(1, 0);
    EXPECT_EQ(FormFields[Kind2441][3].protectFlag, 'Y');
    EXPECT_STREQ(value(Kind2441, 3).text, "12-3456789") << "opening a form blanks nothing";
}

}  // namespace
