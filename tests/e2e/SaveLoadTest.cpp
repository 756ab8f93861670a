// A return saved from the form editor, the menu left and entered again, and the return
// loaded with choice 2: the editor opens on it with the same totals line.
#include <gtest/gtest.h>

#include "../shell/ShellFixture.h"
#include "model/InstanceTable.h"
#include "shell/Startup.h"
#include "support/PrinterFile.h"

namespace {

class SaveLoadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        copyDataFiles();
    }
};

TEST_F(SaveLoadTest, ALoadedReturnShowsTheTotalsItWasSavedWith) {
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    // A new return with wages of 20000 on line 7, saved as WAGES.
    keys("1\r");
    key(BiosPgDn);
    keys("20000");
    key(biosF(4));
    key(biosF(2));
    keys("WAGES\tTWENTY THOUSAND");
    key(biosF(2));
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    ASSERT_TRUE(exists("WAGES.R85"));
    const std::string totals = row(23).substr(0, 52);
    ASSERT_NE(totals.find("TAX ="), std::string::npos) << totals;
    ASSERT_NE(totals.find_first_of("123456789"), std::string::npos) << "a tax on 20000: " << totals;

    // The menu again (the return in memory is blanked), then choice 2 and the return's mark.
    keys("2\r");
    keys("Y+");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_STREQ(ReturnName, "WAGES   ");
    EXPECT_STREQ(ReturnDescription, "TWENTY THOUSAND          ");
    EXPECT_EQ(row(23).substr(0, 52), totals);
    EXPECT_EQ(InstanceTable.lastInstance, 0);
}

// Two saved returns whose file names differ only in case: both are listed and marked, and the
// row chosen is the file loaded and saved over; the other is never read or written.
TEST_F(SaveLoadTest, ReturnsWhoseNamesDifferOnlyInCaseAreEachTheirOwnFile) {
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    keys("1\rJOHN");
    key(biosF(2));
    keys("SMITH\tJOHN'S");
    key(biosF(2));
    key(biosF(10));
    keys("1\rLOWER");
    key(biosF(2));
    keys("OTHER\tLOWER'S");
    key(biosF(2));
    key(biosF(10));
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    closeWorkFile();
    std::filesystem::rename(folder / "OTHER.R85", folder / "smith.r85");
    const std::string john = read("SMITH.R85");

    blankReturn();
    keys("2\r");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_EQ(row(7).substr(8, 10), "SMITH   * ");
    EXPECT_EQ(row(8).substr(8, 10), "smith   * ");
    EXPECT_TRUE(screenHas("* another file differs only in case"));

    blankReturn();
    keys("2\rNY+");  // the second row: smith.r85
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_STREQ(ReturnName, "smith   ");
    EXPECT_STREQ(ReturnDescription, "LOWER'S                  ");
    EXPECT_EQ(std::string(FormFields[Kind1040][0].data->text, 5), "LOWER");

    blankReturn();
    keys("2\rNY+LOWERED");  // loaded again, the first name typed over
    key(biosF(2));
    key(biosF(2));
    keys("Y");  // write over the file it was loaded from
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_EQ(read("SMITH.R85"), john);
    EXPECT_NE(read("smith.r85").find("LOWERED"), std::string::npos);
    EXPECT_EQ(read("smith.r85").find("JOHN"), std::string::npos);

    // Printed: the row's own return.
    PrinterFile printer(folder);
    blankReturn();
    keys("3\rNY+2");
    key(biosF(2));
    keys(" ");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_NE(read("PRN.TXT").find("LOWERED"), std::string::npos);
    EXPECT_EQ(read("PRN.TXT").find("JOHN"), std::string::npos);
}

}  // namespace
