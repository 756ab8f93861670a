// Faults met by using the listing of saved returns with a full returns location: what the
// listing tells the user must still be in sight once the list page is drawn.
#include <gtest/gtest.h>

#include <string>

#include "../shell/ShellFixture.h"
#include "shell/Startup.h"

namespace {

class Explore2ListingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
    }
    // Return files holding only a header record, named R01.R85, R02.R85 ...
    void writeReturns(int count) {
        const std::string body = "H12-22-8516:39LISTED";
        std::string bytes;
        bytes += static_cast<char>(body.size() + 2);
        bytes += '\0';
        bytes += body;
        for (int i = 1; i <= count; ++i) {
            std::string name = std::to_string(i);
            if (name.size() < 2) name = "0" + name;
            write("R" + name + ".R85", bytes);
        }
    }
};

// Listing, then the list page: drawing the page clears the message line, so the notice
// that some returns were left out has to be shown again on the drawn page.
TEST_F(Explore2ListingTest, TheFullListingNoticeIsShownOnTheListPage) {
    struct Case {
        const char* choice;
        int files;
        bool notice;
    };
    const Case cases[] = {
        {"2\r", 49, false}, {"2\r", 50, true}, {"2\r", 51, true}, {"3\r", 51, true},
    };  // each case adds files to the ones before
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice, 1) + " with " + std::to_string(c.files) + " files");
        writeReturns(c.files);
        headlessClearKeys();
        keys(c.choice);
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        EXPECT_TRUE(screenHas("Continued on next page..."));
        EXPECT_EQ(row(23).substr(3, 28) == "Maximum of 50 returns listed", c.notice) << row(23);
    }
}

}  // namespace
