// A return saved from the form editor, the menu left and entered again, and the return
// loaded with choice 2: the editor opens on it with the same totals line.
#include <gtest/gtest.h>

#include <filesystem>

#include "../shell/ShellFixture.h"
#include "model/InstanceTable.h"
#include "shell/Startup.h"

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

// A sound return whose form's screen file cannot be read is not called damaged: the message
// names the screen file.
TEST_F(SaveLoadTest, AScreenFileThatCannotBeReadIsNamedNotTheReturn) {
    std::filesystem::copy(std::filesystem::path(Q85_SOURCE_DIR) / "tests" / "shell" / "returns" / "ONE.R85", folder / "ONE.R85");
    std::filesystem::remove(folder / "1040.S85");
    std::filesystem::create_directory(folder / "1040.S85");
    ASSERT_EQ(startUp(), ExitOk);
    bindingPhase();
    keys("2\r");
    keys("Y+");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_NE(row(23).find("Screen file 1040.S85 cannot be read"), std::string::npos) << row(23);
    EXPECT_TRUE(screenHas("ONE")) << "the listing is shown again";
}

}  // namespace
