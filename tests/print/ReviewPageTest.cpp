// The review of the return in print: alone under its own code, last in the entire return and
// not in other selections, with its heading, date and time, and pages that never split a
// finding.
#include <sstream>
#include <vector>

#include "PrintFixture.h"
#include "input/HeaderTexts.h"
#include "print/PrintOrder.h"
#include "screens/Binding.h"

namespace {

// Prints a small return with a fixed name, date and time and checks the text that reached the
// printer. SetUp writes a short form layout, each test may override fields, and run() then prints
// one selection and hands back the output. lines() cuts only at line feeds, so a page break shows
// as a line that begins with a form feed.
class ReviewPageTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        writeLayout("1040", "FORM 1040 !NAME\n@\n");
        std::strcpy(DateText.text, "04-10-86");
        std::strcpy(TimeText.text, "14:30");
        setText(Kind1040, 0, "JOHN");
        setText(Kind1040, 2, "SMITH");
    }
    // gtest's ASSERT macros return void, so a function that returns a string has to use EXPECT.
    // The device gathers bytes before it writes them, hence the close before printed().
    std::string run(int selection) {
        EXPECT_EQ(openPrinterDevice(), 1);
        printReturn(selection);
        closePrinterDevice();
        return printed();
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) out.push_back(line);
        return out;
    }
};

TEST_F(ReviewPageTest, ItsOwnCodePrintsTheReviewAloneWithTheDateTimeAndFindings) {
    overrideOf(FormFields[Kind1040][30]) = 'Y';
    setAmount(Kind1040, 30, 500);
    const std::string out = run(ReviewSelection);
    const std::vector<std::string> l = lines(out);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0] + "\n", Line("REVIEW OF THE RETURN").at(65, "04-10-86  14:30").str());
    EXPECT_EQ(l[1] + "\n", Line("JOHN SMITH").str());
    EXPECT_NE(out.find("OVERRIDDEN LINES"), std::string::npos) << out;
    EXPECT_NE(out.find("  FORM 1040 1, line 7a: The line is typed over the calculation. (typed 500.00)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("MISSING ENTRIES"), std::string::npos) << "the social security number is blank";
    EXPECT_EQ(out.find("FORM 1040 JOHN"), std::string::npos) << "no form prints under the review's code";
    EXPECT_EQ(out.back(), '\f');
}

TEST_F(ReviewPageTest, TheEntireReturnPrintsItLastAndTheOtherSelectionsLeaveItOut) {
    const std::string whole = run(1);
    // rfind from position 0 can match only at the very start, so this reads as "begins with".
    EXPECT_EQ(whole.rfind("FORM 1040 JOHN SMITH", 0), 0u) << whole;
    const size_t review = whole.find("\fREVIEW OF THE RETURN");
    EXPECT_NE(review, std::string::npos) << "after the form's new page";
    // The search begins at the review's heading, so a form printed after it would be found here.
    EXPECT_EQ(whole.find("FORM 1040 JOHN", review), std::string::npos);
    for (int selection : {2, 17}) EXPECT_EQ(run(selection).find("REVIEW"), std::string::npos) << selection;
}

TEST_F(ReviewPageTest, ALongReviewGoesOnUnderAContinuedHeadingWithoutSplittingAFinding) {
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n) overrideOf(FormFields[Kind1040][n]) = 'Y';
    const std::vector<std::string> l = lines(run(ReviewSelection));
    int pages = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].rfind("\fREVIEW OF THE RETURN (continued)", 0) != 0) continue;
        ++pages;
        ASSERT_LT(i + 3, l.size());
        EXPECT_EQ(l[i - 1].rfind("      ", 0), 0u) << "the page before ends with a finding's last line";
        EXPECT_EQ(l[i + 3].rfind("  FORM 1040 1", 0), 0u) << "the page starts with a finding: " << l[i + 3];
        // Continued heading 1 may stand at index 60 at most, heading 2 at 120: no more than 60
        // lines a page on average.
        EXPECT_LE(i, 60u * static_cast<size_t>(pages));
    }
    EXPECT_GE(pages, 1);
}

}  // namespace
