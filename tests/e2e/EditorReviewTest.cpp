// The Review key of the form editor: the count of findings beside the title, the list of
// findings by group, Enter taking the cursor to a finding's line, on this copy or on another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "screens/lines/1040.h"
#include "screens/lines/WS1.h"

namespace {

namespace F = f1040;


class EditorReviewTest : public ScreenHistoryTest {};

TEST_F(EditorReviewTest, F3ListsTheFindingsByGroupAndEscReturnsToThePage) {
    fkey(3);
    key(BiosEsc);
    runNewReturn();
    ASSERT_GE(history().size(), 2u);
    const std::string page = before(2);
    const std::string list = before(1);
    EXPECT_EQ(page.substr(52, 7), "REVIEW ") << page.substr(0, 80);
    EXPECT_TRUE(has(list, "REVIEW OF THE RETURN")) << list;
    EXPECT_TRUE(has(list, "Missing entries (")) << list;
    EXPECT_TRUE(has(list, "Your name is missing.")) << list;
    EXPECT_TRUE(has(list, "Your social security number is missing.")) << list;
    EXPECT_FALSE(has(list, "Overridden lines")) << "a group without findings has no heading";
    EXPECT_NE(row(2).find("Your first name"), std::string::npos);
    EXPECT_EQ(row(24).substr(17, 7), "3Review");
}

TEST_F(EditorReviewTest, EnterOnAFindingOfThisFormTakesTheCursorToItsLine) {
    fkey(3);
    down();  // the second finding: the social security number
    key(BiosEnter);
    keys("123-45-6789");
    runNewReturn();
    EXPECT_EQ(std::string(value(Kind1040, F::SocialSecurityNumber.field).text, 11), "123-45-6789");
}

TEST_F(EditorReviewTest, EnterOnAFindingOfAnotherCopyOpensItAtItsLineAndTheListFollows) {
    goTo(Kind1040, 2, F::WagesYou.field);
    fkey(6);
    keys("1\t20000\t");  // a W-2 without its employer
    fkey(10);
    fkey(3);
    key(BiosEnd);  // the last finding: the W-2's employer
    key(BiosEnter);
    keys("ACME TOOLS");
    fkey(10);
    key(BiosEsc);
    runNewReturn();
    // Before Enter, before the first letter typed ("ACME TOOLS" is ten keys), before Esc.
    const std::string listed = before(13);
    const std::string opened = before(12);
    const std::string after = before(1);
    EXPECT_TRUE(has(listed, "A W-2 names no employer.")) << listed;
    EXPECT_TRUE(has(opened, "W-2 INCOME")) << opened;
    EXPECT_TRUE(has(after, "REVIEW OF THE RETURN")) << "F10 on the W-2 goes back to the list";
    EXPECT_FALSE(has(after, "A W-2 names no employer.")) << after;
    EXPECT_EQ(std::string(value(KindWS1, ws1::EmployerName.field).text, 10), "ACME TOOLS");
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
}

// From the W-2's editor a finding of the Form 1040 opens the Form 1040 at its line; leaving that
// editor returns to the list without the quit question, which only the outermost editor asks.
TEST_F(EditorReviewTest, TheFormOpenedFromANestedListReturnsToItWithoutTheQuitQuestion) {
    goTo(Kind1040, 2, F::WagesYou.field);
    fkey(6);
    keys("1ACME TOOLS\t20000\t");
    fkey(3);
    down();  // the social security number
    key(BiosEnter);
    keys("123-45-6789");
    fkey(10);
    key(BiosEsc);
    fkey(10);
    runNewReturn();
    EXPECT_TRUE(has(before(3), "FORM 1040")) << before(3);
    EXPECT_TRUE(has(before(2), "REVIEW OF THE RETURN")) << before(2);
    EXPECT_FALSE(has(before(2), "OK to quit")) << before(2);
    EXPECT_TRUE(has(before(1), "W-2 INCOME")) << before(1);
    EXPECT_EQ(std::string(value(Kind1040, F::SocialSecurityNumber.field).text, 11), "123-45-6789");
    EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
}

}  // namespace
