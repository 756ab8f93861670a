// A return saved from the form editor, the menu left and entered again, and the return
// loaded with choice 2: the editor opens on it with the same totals line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "EditorFixture.h"
#include "model/InstanceTable.h"
#include "shell/Startup.h"
#include "support/PrinterFile.h"
#include "screens/Binding.h"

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
    EXPECT_STREQ(openReturn().name, "WAGES   ");
    EXPECT_STREQ(openReturn().description, "TWENTY THOUSAND          ");
    EXPECT_EQ(row(23).substr(0, 52), totals);
    EXPECT_EQ(openReturn().table.lastInstance, 0);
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

    blankReturn(openReturn());
    keys("2\r");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_EQ(row(7).substr(8, 10), "SMITH   * ");
    EXPECT_EQ(row(8).substr(8, 10), "smith   * ");
    EXPECT_TRUE(screenHas("* another file differs only in case"));

    blankReturn(openReturn());
    keys("2\rNY+");  // the second row: smith.r85
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_STREQ(openReturn().name, "smith   ");
    EXPECT_STREQ(openReturn().description, "LOWER'S                  ");
    EXPECT_EQ(std::string(valueOf(FormFields[Kind1040][0])->text, 5), "LOWER");

    blankReturn(openReturn());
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
    blankReturn(openReturn());
    keys("3\rNY+2");
    key(biosF(2));
    keys(" ");
    EXPECT_THROW(mainMenu(), KeyScriptEnded);
    EXPECT_NE(read("PRN.TXT").find("LOWERED"), std::string::npos);
    EXPECT_EQ(read("PRN.TXT").find("JOHN"), std::string::npos);
}

// A form whose screen file cannot be read is named wherever it is wanted: a sound return that
// holds it is not called damaged, a new return or a Supp does not go quietly nowhere.
TEST_F(SaveLoadTest, AScreenFileThatCannotBeReadIsNamedWhereverItsFormIsWanted) {
    std::filesystem::copy(std::filesystem::path(Q85_SOURCE_DIR) / "tests" / "shell" / "returns" / "ONE.R85",
                          folder / "ONE.R85");
    const struct {
        const char* what;
        const char* file;
        bool folder;  // a folder under the name, or no file at all
        std::function<void()> keys;
        const char* message;
    } cases[] = {
        {"loading a return", "1040.S85", true, [] { keys("2\rY+"); }, "Screen file 1040.S85 cannot be read"},
        {"a new return", "1040.S85", false, [] { keys("1\r"); }, "Screen file 1040.S85 not found"},
        {"Supp on line 8", "B.S85", true,
         [] {
             readDueFormScreens();  // the keys are planned by the form's tables
             keys("1\r");
             goTo(Kind1040, 2, 34);  // line 8
             key(biosF(6));
         },
         "Screen file B.S85 cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / c.file);
        if (c.folder) std::filesystem::create_directory(folder / c.file);
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
        c.keys();
        EXPECT_THROW(mainMenu(), KeyScriptEnded);
        EXPECT_NE(row(23).find(c.message), std::string::npos) << row(23);
        std::filesystem::remove_all(folder / c.file);
        std::filesystem::copy(std::filesystem::path(Q85_DATA_DIR) / c.file, folder / c.file);
        headlessClearKeys();
        closeWorkFile();
        resetCatalogue();
        resetScreens();
    }
}

}  // namespace
