// Faults met by printing a saved return from the main menu as a person would: what the
// screen shows while the run waits at a new page.
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace {

// A new return saved as PAUSE, then choice 3 on it: Form 1040 only, with the page pause on.
TEST_F(EditorTest, ThePagePausePromptReadsCleanlyOverThePrinterBox) {
    fkey(2);
    keys("PAUSE");
    fkey(2);
    fkey(10);           // saved: the editor leaves without a question
    keys("3\rY+");      // the only return, marked and confirmed
    keys("2\t\t\tY+");  // Form 1040, with the page pause
    keys(" ");          // the printer is ready; the run stops at its first new page
    runNewReturn();
    EXPECT_EQ(cells(7, 18, 35), "READY TO GO TO A NEW PAGE......... ");
    EXPECT_EQ(cells(8, 18, 35), std::string(35, ' '));
    EXPECT_EQ(cells(9, 18, 35), "STRIKE ANY KEY WHEN READY TO PRINT ");
}

}  // namespace
