// DOS paths on the host: drive folders, the environment override, case-insensitive names,
// paths that climb out of their drive, and directory search with DOS wildcards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/Platform.h"

namespace {

// TempFolder has already pointed drive C and the current drive at the new folder, so each DOS
// spelling can be compared with a full host path. "C:\TAX\..\NEW.R85" goes one level down and one
// back up, which ends at NEW.R85 in the drive folder itself.
TEST(DosPaths, DriveFolderSubfoldersAndRelativeNames) {
    TempFolder dir;
    dir.write("TAX/JONES.R85", "x");
    struct Case {
        const char* dos;
        std::string host;
    };
    // A drive with or without its backslash gives the folder with no slash at the end. Parts that
    // exist come back as the disk spells them, so "c:\tax\jones.r85" gives TAX/JONES.R85, while
    // "." parts and doubled slashes vanish.
    const Case cases[] = {
        {"C:", dir.path()},
        {"C:\\", dir.path()},
        {"C:\\TAX", dir.host("TAX")},
        {"c:\\tax\\jones.r85", dir.host("TAX/JONES.R85")},
        {"TAX\\JONES.R85", dir.host("TAX/JONES.R85")},
        {"C:TAX\\.\\JONES.R85", dir.host("TAX/JONES.R85")},
        {"C:\\TAX\\..\\NEW.R85", dir.host("NEW.R85")},
        {"C:\\TAX\\New.r85", dir.host("TAX/New.r85")},  // a new file keeps the name as given
        {"C:/TAX//JONES.R85", dir.host("TAX/JONES.R85")},
    };
    for (const Case& c : cases) EXPECT_EQ(dosHostPath(c.dos), c.host) << c.dos;
}

// The data drive names nothing until its folder is set: never the root of the host.
TEST(DosPaths, TheDataDriveReadsOnlyTheFolderItIsGiven) {
    TempFolder dir;
    dir.write("SCREENS.S85", "x");
    dosResetDrives();
    EXPECT_FALSE(dosDriveReady(DataDrive));
    // An empty string is the refusal: the caller gets no host path at all, not one relative to
    // some other folder.
    EXPECT_EQ(dosHostPath("@:SCREENS.S85"), "");
    dosSetDriveFolder(DataDrive, dir.path());
    EXPECT_TRUE(dosDriveReady(DataDrive));
    EXPECT_EQ(dosHostPath("@:screens.s85"), dir.host("SCREENS.S85"));
    // Having a folder does not loosen the rule: one ".." from the top of the drive is already
    // outside it.
    EXPECT_EQ(dosHostPath("@:..\\OUT.TXT"), "");
    dosResetDrives();
}

TEST(DosPaths, PathsClimbingOutOfTheirDriveOrMalformedAreRefused) {
    TempFolder dir;
    dir.write("secret.txt", "keep out");
    // "C:\TAX\..\..\x" goes one level down and two up, so it ends above the drive and is refused.
    // "1:\x" has no letter for its drive, and "C:\A:B" has a second colon inside a name.
    for (const char* bad : {"..\\secret.txt", "C:\\..", "C:\\TAX\\..\\..\\x", "C:..\\x", "", "1:\\x",
                            "C:\\A:B"}) {
        EXPECT_EQ(dosHostPath(bad), "") << bad;
    }
    // Drive C moves one level down, which leaves secret.txt just outside it. The file really is
    // there, so NoFile from the open below comes from the refusal and not from a missing file.
    dosSetDriveFolder('C', dir.host("inner"));
    std::filesystem::create_directory(dir.host("inner"));
    EXPECT_EQ(dosOpen("..\\secret.txt", OpenMode::Read), NoFile);
    EXPECT_EQ(dosCreate("C:\\..\\made.txt"), NoFile);
    // Looks on the host itself, since a refused create must also leave nothing behind above the
    // drive.
    EXPECT_FALSE(dir.exists("made.txt"));
}

TEST(DosPaths, ExactSpellingWinsOverAnotherCase) {
    TempFolder dir;
    dir.write("data.s85", "lower");
    dir.write("DATA.S85", "upper");
    EXPECT_EQ(dosHostPath("DATA.S85"), dir.host("DATA.S85"));
    EXPECT_EQ(dosHostPath("data.s85"), dir.host("data.s85"));
    // Neither is spelt so: which was meant cannot be told, so the name is kept as given, and
    // what is written under it goes to a file of its own.
    EXPECT_EQ(dosHostPath("Data.S85"), dir.host("Data.S85"));
    EXPECT_EQ(dosOpen("Data.S85", OpenMode::Read), NoFile);
    dir.write("Single.TXT", "one");
    EXPECT_EQ(dosHostPath("SINGLE.txt"), dir.host("Single.TXT"));  // one in another case is taken
}

// Each name is matched against the folder as it is at that moment: a file another program made,
// renamed or removed since the last look is seen, and an entry there as spelt (a folder or a
// link to nothing included) is taken over one in another case.
TEST(DosPaths, NamesAreMatchedAgainstTheFolderAsItIsNow) {
    TempFolder dir;
    EXPECT_EQ(dosHostPath("ret.r85"), dir.host("ret.r85"));
    dir.write("RET.R85", "made by another program");
    EXPECT_EQ(dosHostPath("ret.r85"), dir.host("RET.R85"));
    // A spelling remembered from the previous lookup would still give RET.R85 here.
    std::filesystem::rename(dir.host("RET.R85"), dir.host("Ret.R85"));
    EXPECT_EQ(dosHostPath("ret.r85"), dir.host("Ret.R85"));
    std::filesystem::remove(dir.host("Ret.R85"));
    EXPECT_EQ(dosHostPath("ret.r85"), dir.host("ret.r85"));

    // Matching goes part by part. TAX is taken as spelt although only tax holds a one.r85, and
    // since TAX is empty the file name stays as given.
    dir.write("tax/one.r85", "x");
    std::filesystem::create_directory(dir.host("TAX"));
    EXPECT_EQ(dosHostPath("TAX\\ONE.R85"), dir.host("TAX/ONE.R85"));  // the folder as spelt
    dir.write("gone.r85", "x");
    // The link points to nothing, so a test that follows links would call it absent and fall back
    // to gone.r85. The entry itself has to count.
    std::filesystem::create_symlink(dir.host("nowhere"), dir.host("GONE.R85"));
    EXPECT_EQ(dosHostPath("GONE.R85"), dir.host("GONE.R85"));
    EXPECT_EQ(dosHostPath("gone.r85"), dir.host("gone.r85"));
}

// During start-up a folder is listed once: a file another program makes meanwhile is seen from
// the next look after it (as if made just after start-up), the program's own files at once.
TEST(DosPaths, StartUpListsAFolderOnceAndKeepsTheListingUpToDateWithItsOwnFiles) {
    TempFolder dir;
    dosKeepListings(true);
    EXPECT_EQ(dosHostPath("NOTE.TXT"), dir.host("NOTE.TXT"));
    dir.write("note.txt", "made by another program");
    EXPECT_EQ(dosHostPath("NOTE.TXT"), dir.host("NOTE.TXT"));

    const FileHandle own = dosCreate("Own.txt");
    ASSERT_NE(own, NoFile);
    dosClose(own);
    EXPECT_EQ(dosHostPath("OWN.TXT"), dir.host("Own.txt"));
    ASSERT_EQ(dosRename("Own.txt", "Moved.txt"), 1);
    EXPECT_EQ(dosHostPath("OWN.TXT"), dir.host("OWN.TXT"));
    EXPECT_EQ(dosHostPath("MOVED.TXT"), dir.host("Moved.txt"));
    ASSERT_EQ(dosDelete("Moved.txt"), 1);
    EXPECT_EQ(dosHostPath("MOVED.TXT"), dir.host("MOVED.TXT"));

    // The first look for a key ends it: the folder is read afresh again.
    kbdPeek(nullptr);
    EXPECT_EQ(dosHostPath("NOTE.TXT"), dir.host("note.txt"));
    dir.write("Later.txt", "x");
    EXPECT_EQ(dosHostPath("LATER.TXT"), dir.host("Later.txt"));
}

TEST(DosPaths, EnvironmentMapsADriveAndCurrentDriveDecidesBarePaths) {
    TempFolder dir;
    std::filesystem::create_directory(dir.host("floppy"));
    dir.write("floppy/Ret.R85", "r");
    // The variable takes effect at the reset that follows. Its value ends in a slash, yet the
    // expected path has just one slash before the file name.
    setenv("Q85_DRIVE_A", dir.host("floppy/").c_str(), 1);
    dosResetDrives();
    EXPECT_EQ(dosHostPath("A:\\RET.R85"), dir.host("floppy/Ret.R85"));
    EXPECT_TRUE(dosDriveReady('a'));
    EXPECT_EQ(dosCurrentDrive(), 'C');
    // Drive letters are taken in either case and reported in upper case. From here a path without
    // a drive is looked up on A.
    dosSetCurrentDrive('a');
    EXPECT_EQ(dosCurrentDrive(), 'A');
    EXPECT_EQ(dosHostPath("ret.r85"), dir.host("floppy/Ret.R85"));
    // A mapping to a folder that does not exist leaves the drive not ready. The same reset also
    // puts the current drive back to C.
    setenv("Q85_DRIVE_B", dir.host("missing").c_str(), 1);
    dosResetDrives();
    EXPECT_FALSE(dosDriveReady('B'));
    EXPECT_EQ(dosCurrentDrive(), 'C');
    // The environment belongs to the whole process, so the variables would otherwise reach later
    // tests. With them gone, drive A falls back to the working directory.
    unsetenv("Q85_DRIVE_A");
    unsetenv("Q85_DRIVE_B");
    dosResetDrives();
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    EXPECT_EQ(dosHostPath("A:"), std::string(cwd));
}

// Only Q85_DRIVE_ with an upper-case letter names a drive; an empty value, a lower-case letter
// or a longer name leaves the drive at the start folder; a relative folder is under it.
TEST(DosPaths, OnlyTheDriveVariablesAsSpeltMapADrive) {
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    const std::string start = cwd;
    setenv("Q85_DRIVE_D", "disk/", 1);
    setenv("Q85_DRIVE_E", "", 1);
    setenv("Q85_DRIVE_f", "/elsewhere", 1);
    setenv("Q85_DRIVE_GG", "/elsewhere", 1);
    dosResetDrives();
    struct Case {
        const char* path;
        std::string host;
    } cases[] = {{"D:", start + "/disk"}, {"E:", start}, {"F:", start}, {"G:", start}, {"Z:", start}};
    for (const Case& c : cases) EXPECT_EQ(dosHostPath(c.path), c.host) << c.path;
    for (const char* name : {"Q85_DRIVE_D", "Q85_DRIVE_E", "Q85_DRIVE_f", "Q85_DRIVE_GG"}) unsetenv(name);
    dosResetDrives();
}

// Runs one search to its end, with the DosFindData carrying its state from call to call. Names
// stay in the order delivered, so comparing with a list checks the order too; no match gives an
// empty list.
std::vector<std::string> findAll(const char* pattern) {
    std::vector<std::string> names;
    DosFindData d;
    for (int more = dosFindFirst(pattern, &d); more; more = dosFindNext(&d)) names.push_back(d.name);
    return names;
}

using Names = std::vector<std::string>;

TEST(DosFind, WildcardsFollowDosRulesOverEightThreeNames) {
    TempFolder dir;
    // Some of these must never be found because they do not fit eight-three: TOOLONGNAME has
    // eleven characters before its dot, two.dots.r85 has two dots, and .hidden has nothing before
    // its dot.
    for (const char* name : {"JONES.R85", "smith.r85", "A.R85", "AB.R85", "NOEXT", "X.R8",
                             "TOOLONGNAME.R85", "two.dots.r85", "TEMP!.S85", ".hidden"})
        dir.write(std::string("TAX/") + name, "1234");
    // Its name fits "*.R85", so its absence from the results shows that folders are passed over.
    std::filesystem::create_directory(dir.host("TAX/DIR.R85"));
    struct Case {
        const char* pattern;
        Names names;
    };
    // A "?" also matches the end of a part: "A?.R85" finds A.R85, and "?.R8?" finds X.R8 but not
    // AB.R85. "*" without a dot asks for an empty extension and finds NOEXT alone, while "*.*"
    // takes names with or without one. Results are sorted without regard to case.
    const Case cases[] = {
        {"C:\\TAX\\*.R85", {"A.R85", "AB.R85", "JONES.R85", "smith.r85"}},
        {"c:\\tax\\*.r85", {"A.R85", "AB.R85", "JONES.R85", "smith.r85"}},
        {"C:\\TAX\\A?.R85", {"A.R85", "AB.R85"}},
        {"C:\\TAX\\?.R8?", {"A.R85", "X.R8"}},
        {"C:\\TAX\\*", {"NOEXT"}},
        {"C:\\TAX\\*.*", {"A.R85", "AB.R85", "JONES.R85", "NOEXT", "smith.r85", "TEMP!.S85", "X.R8"}},
        {"C:\\TAX\\J*S.R85", {"JONES.R85"}},  // text after "*" in a part is ignored, as on DOS
        {"C:\\TAX\\*.S85", {"TEMP!.S85"}},
        {"C:\\TAX\\*.Q85", {}},
        {"C:\\NOWHERE\\*.R85", {}},
        {"C:\\..\\*.*", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(findAll(c.pattern), c.names) << c.pattern;
    DosFindData d;
    ASSERT_EQ(dosFindFirst("C:\\TAX\\JONES.R85", &d), 1);
    EXPECT_EQ(d.size, 4u);
    EXPECT_EQ(dosFindNext(&d), 0);
    // Asking again after the end goes on giving 0.
    EXPECT_EQ(dosFindNext(&d), 0);
}

TEST(DosFind, PatternWithoutFolderSearchesTheCurrentDrive) {
    TempFolder dir;
    dir.write("ONE.R85", "");
    EXPECT_EQ(findAll("*.R85"), Names{"ONE.R85"});
    EXPECT_EQ(findAll("C:*.R85"), Names{"ONE.R85"});
}

}  // namespace
