// The Save dialog and the load menu driven by keys on the headless screen: saving under a
// typed name, the overwrite question, refused names, choosing a return from the listing,
// paging and a failed load that returns to the listing.
#include "input/KeyMap.h"
#include "files/LoadReturn.h"
#include "files/ReturnFile.h"
#include "files/SaveDialog.h"
#include "model/Copies.h"
#include "FilesFixture.h"

namespace {

// Queues a script of keys and then calls the dialog, which takes its input from that queue. The
// keys have to be pushed before the call; when the dialog wants a further key and the queue is
// empty, KeyScriptEnded is thrown, and that is how a test shows that the dialog stayed open.
// Results are then read from the open return, the files in the test folder and the headless
// screen, whose row 23 holds the message.
class DialogTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        loadMenuScreens();
    }
    static void keys(const std::string& text) { headlessPushText(text); }
    static void key(BiosKey k) { headlessPushKey(k); }
};

TEST_F(DialogTest, SavingUnderATypedNameAndTheOverwriteQuestion) {
    setText(Kind1040, 0, "SMITH");
    // The tab moves from the name to the description, and F2 below accepts both.
    keys("MY RET\tFIRST TRY");
    key(biosF(2));
    ASSERT_EQ(saveDialog(), 1);
    ASSERT_TRUE(std::filesystem::exists(folder / "MYRET.R85")) << "blanks dropped from the name";
    EXPECT_STREQ(openReturn().name, "MY RET  ");
    EXPECT_STREQ(openReturn().description, "FIRST TRY                ");
    const Bytes first = fileBytes("MYRET.R85");

    // The dialog offers the same name again; answering no writes nothing.
    setText(Kind1040, 0, "JONES");
    // F2 meets the file saved above, so N answers the overwrite question; the dialog then stays
    // open, and Esc is needed to leave it with 0.
    key(biosF(2));
    keys("N\r");
    key(BiosEsc);
    EXPECT_EQ(saveDialog(), 0);
    EXPECT_EQ(fileBytes("MYRET.R85"), first);

    key(biosF(2));
    keys("Y\r");
    EXPECT_EQ(saveDialog(), 1);
    // The fixture fixes the date and time stamps, so the difference comes from SMITH becoming
    // JONES and not from the clock.
    EXPECT_NE(fileBytes("MYRET.R85"), first);
}

TEST_F(DialogTest, ANameThatIsNotAFileNameIsRefused) {
    for (const char* name : {"..\\X", "C:NAME", "A/B", "*", "        "}) {
        SCOPED_TRACE(name);
        // Blanks the name so that what was typed in the round before is not left in the field.
        std::memset(openReturn().name, ' ', 8);
        keys(name);
        key(biosF(2));
        // The dialog shows the message and waits for the next key.
        EXPECT_THROW(saveDialog(), KeyScriptEnded);
        EXPECT_TRUE(messageIs("Invalid value")) << headlessRow(23);
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename() != "TEMP!.S85") left.push_back(e.path().filename().string());
        // Google Test evaluates the streamed part on failure alone, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(left.empty()) << left.front();
    }
}

TEST_F(DialogTest, AFailedWriteIsShownAndTheDialogStays) {
    keys("DISK");
    fileFaultFailNth(FileOp::Create, 1);
    key(biosF(2));
    EXPECT_THROW(saveDialog(), KeyScriptEnded);
    EXPECT_TRUE(messageIs("Disk drive not available"));
    EXPECT_FALSE(std::filesystem::exists(folder / "DISK.R85"));
}

TEST_F(DialogTest, AReturnChosenFromTheListingIsLoaded) {
    setText(Kind1040, 0, "FIRST");
    ASSERT_EQ(writeReturn(openReturn(), "C:ALPHA.R85"), 1);
    setText(Kind1040, 0, "SECOND");
    const int c = addInstance(KindC, 0, 40);
    open(c);
    setText(KindC, 3, "SHOP");
    open(0);
    std::memcpy(openReturn().description, "THE SECOND ONE           ", 25);
    ASSERT_EQ(writeReturn(openReturn(), "C:BETA.R85"), 1);
    // Clears the return in memory, so that what is checked below has to come from BETA.R85.
    blankReturn(openReturn());
    startNewReturnTable();

    key(biosF(2));     // no mark yet: the listing is read and shown again
    keys("\tY+");      // the second row's mark, confirmed
    ASSERT_EQ(loadReturnMenu(), 1);
    EXPECT_EQ(headlessKeysLeft(), 0u);
    EXPECT_STREQ(openReturn().name, "BETA    ");
    EXPECT_STREQ(openReturn().description, "THE SECOND ONE           ");
    EXPECT_EQ(textOf(Kind1040, 0).substr(0, 6), "SECOND");
    EXPECT_EQ(openReturn().table.lastInstance, 1);
    EXPECT_EQ(textOf(KindC, 3).substr(0, 4), "SHOP");
}

TEST_F(DialogTest, TheListingPagesThirteenRowsAtATime) {
    for (int i = 0; i < 20; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "R%02d.R85", i);
        writeFile(name, headerRecord("RETURN " + std::to_string(i)));
    }
    const int count = listReturns();
    ASSERT_EQ(count, 20);
    char marks[MaxListedReturns];
    key(BiosPgDn);
    key(BiosPgDn);  // no page after the second: nothing changes
    key(BiosEsc);
    // Twenty rows at thirteen a page put R00 to R12 on the first page and R13 to R19 on the
    // second.
    EXPECT_EQ(chooseReturns(count, 7, marks), KeyEsc);
    EXPECT_TRUE(screenHas("R13"));
    EXPECT_TRUE(screenHas("R19"));
    EXPECT_FALSE(screenHas("R12 "));
    EXPECT_FALSE(screenHas("Continued on next page..."));

    key(BiosPgDn);
    key(BiosPgUp);
    key(biosF(10));
    EXPECT_EQ(chooseReturns(count, 7, marks), keyF(10));
    EXPECT_TRUE(screenHas("R00"));
    EXPECT_TRUE(screenHas("R12"));
    EXPECT_FALSE(screenHas("R13"));
    EXPECT_TRUE(screenHas("Continued on next page..."));
}

TEST_F(DialogTest, ABadFileReturnsToTheListingWithItsMessage) {
    // The header is sound, so the file is listed as BROKEN, but its form record announces 45 bytes
    // and ends after 5.
    writeFile("BAD.R85", headerRecord("BROKEN") + std::string("\x2d\0F\x07\0", 5));
    keys("Y+");
    EXPECT_THROW(loadReturnMenu(), KeyScriptEnded);
    EXPECT_TRUE(messageIs("Error loading tax return")) << headlessRow(23);
    EXPECT_TRUE(screenHas("BROKEN"));
}

TEST_F(DialogTest, NoSavedReturnGoesStraightBack) {
    // No key is queued, so a wait for one would throw instead of returning 0.
    EXPECT_EQ(loadReturnMenu(), 0);
    EXPECT_TRUE(messageIs("No tax returns on diskette"));
}

}  // namespace
