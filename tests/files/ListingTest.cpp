// The listing of saved returns: what is listed from each file's header record, what is
// left out, and the limit of 50.
#include "files/ReturnListing.h"
#include "FilesFixture.h"

namespace {

// Small files are written into the test folder, listReturns is called, and its count, the
// ReturnListing entries and the message row are compared. Row 23 keeps its text between calls, so
// it is cleared wherever an earlier message could be mistaken for a new one.
class ListingTest : public FilesTest {};

TEST_F(ListingTest, AnEmptyFolderListsNothing) {
    EXPECT_EQ(listReturns(), 0);
    EXPECT_TRUE(messageIs("No tax returns on diskette"));
}

TEST_F(ListingTest, OnlyFilesThatBeginWithAHeaderAreListed) {
    writeFile("JONES.R85", headerRecord("JONES FAMILY 1985"));
    writeFile("FORM.R85", std::string("\x2d\0F", 3) + std::string(42, '\0'));
    writeFile("EMPTY.R85", "");
    writeFile("ONE.R85", "\x29");
    // The size bytes agree with the content, 259 being 3 + 256, and the type is H, yet a record
    // this long is not taken as a header.
    writeFile("LONG.R85", std::string("\x03\x01H", 3) + std::string(256, ' '));
    writeFile("CUT.R85", std::string("\x29\0H12-22", 8));
    writeFile("NOTRET.TXT", headerRecord("NOT A RETURN"));
    writeFile("SHORT.R85", std::string("\x0b\0H01-02-85", 11));
    ASSERT_EQ(listReturns(), 2);
    // The search gives names in order: JONES, SHORT.
    EXPECT_STREQ(ReturnListing[0].name, "JONES");
    EXPECT_STREQ(ReturnListing[0].date, "12-22-85");
    EXPECT_STREQ(ReturnListing[0].time, " 9:05");
    EXPECT_STREQ(ReturnListing[0].description, "JONES FAMILY 1985        ");
    EXPECT_STREQ(ReturnListing[1].name, "SHORT");
    EXPECT_STREQ(ReturnListing[1].date, "01-02-85");
    EXPECT_STREQ(ReturnListing[1].time, "     ") << "a short header lists blanks";
}

TEST_F(ListingTest, FiftyReturnsAtMost) {
    // The message comes with exactly 50 files, not just from the 51st. The second pass rewrites
    // the first 50 and adds one.
    for (int files : {50, 51}) {
        SCOPED_TRACE(files);
        for (int i = 0; i < files; ++i) writeFile("R" + std::to_string(i) + ".R85", headerRecord("X"));
        headlessClearKeys();
        videoClear(23, 0, 23, 79, 7);
        EXPECT_EQ(listReturns(), 50);
        EXPECT_TRUE(messageIs("Maximum of 50 returns listed"));
    }
    // Two of the 51 files go, leaving 49, the first count below the limit.
    std::filesystem::remove(folder / "R0.R85");
    std::filesystem::remove(folder / "R1.R85");
    videoClear(23, 0, 23, 79, 7);
    EXPECT_EQ(listReturns(), 49);
    EXPECT_FALSE(messageIs("Maximum of 50 returns listed"));
}

}  // namespace
