// The options file: what the writer puts in each line, the round trip, and how the reader
// takes short, missing, foreign and damaged lines.
#include "shell/Options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "ShellFixture.h"
#include "platform/FileFaults.h"

namespace {

// Drives the options reader and writer with exact bytes and compares them with the global
// Settings. readFile puts bytes on disk and has readOptions take them in; writeFile goes the other
// way and returns what reached the disk. A setting without a line in the file keeps its value, so
// tests that read into used settings call resetSettings first. The last two tests go through
// loadOptions and shutdown instead, as a whole run does.
class OptionsTest : public ShellTest {
protected:
    void readFile(const std::string& bytes) {
        write("DEV85.OPT", bytes);
        const FileHandle h = dosOpen("DEV85.OPT", OpenMode::Read);
        ASSERT_NE(h, NoFile);
        readOptions(h);
    }
    std::string writeFile() {
        const FileHandle h = dosCreate("DEV85.OPT");
        // EXPECT, because a googletest ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(h, NoFile);
        writeOptions(h);
        return read("DEV85.OPT");
    }
    static void setLocation(Location& loc, const char* combined, char drive, const char* dir) {
        // Clearing first leaves zeros behind the single drive letter, so drive reads as a string.
        // The copies below are unchecked: the texts passed must fit their arrays.
        loc = Location{};
        std::strcpy(loc.combined, combined);
        loc.drive[0] = drive;
        std::strcpy(loc.directory, dir);
    }
};

TEST_F(OptionsTest, WritesElevenLinesInOrder) {
    setLocation(Settings.programDir, "C:\\TAX", 'C', "\\TAX");
    setLocation(Settings.returnDir, "A:", 'A', "");
    setLocation(Settings.workDir, "D:\\WORK", 'D', "\\WORK");
    std::memcpy(Settings.printOptions, "NYY", 3);
    Settings.settingE[0] = 'Y';
    Settings.clockColour = 1;
    Settings.statusColour = 2;
    Settings.keyBarColour = 3;
    Settings.messageColour = 4;
    Settings.labelColour = 5;
    Settings.fieldColour = 0x0107;  // two bytes, low first
    // Each line is a letter and its value, and a location gives only its combined text. A colour
    // below 256 takes one byte, so 1 is written as 01, while 0x0107 needs two, 07 01.
    EXPECT_EQ(writeFile(), "AC:\\TAX\nBA:\nCD:\\WORK\nDNYY\nEY\nF\x01\nG\x02\nH\x03\nI\x04\nJ\x05\nK\x07\x01\n");
}

TEST_F(OptionsTest, RoundTripKeepsEverySetting) {
    // A 25-character location: the directory the reader takes from it is cut at 20.
    const std::string longDir = "\\" + std::string(22, 'X');
    // "C:" and the 23 characters of longDir make 25; the directory expected back is the backslash
    // and 19 of the 22 X's.
    setLocation(Settings.programDir, ("C:" + longDir).c_str(), 'C', longDir.substr(0, 20).c_str());
    setLocation(Settings.returnDir, "B:\\RET", 'B', "\\RET");
    setLocation(Settings.workDir, "E:", 'E', "");
    std::memcpy(Settings.printOptions, "YNY", 3);
    Settings.settingE[0] = 'Y';
    // None of these holds a byte 0x0A, 0x0D or 0x1A, which the reader takes as a line end, drops,
    // or takes as the end of the file.
    const uint16_t colours[6] = {1, 7, 0x0203, 0x7F, 0x0E, 0xFFFF};
    uint16_t* fields[6] = {&Settings.clockColour, &Settings.statusColour, &Settings.keyBarColour,
                           &Settings.messageColour, &Settings.labelColour, &Settings.fieldColour};
    for (int i = 0; i < 6; ++i) *fields[i] = colours[i];
    // A copy by value, since the reset and the reading below change Settings itself.
    const SettingsData before = Settings;
    const std::string bytes = writeFile();
    resetSettings();
    readFile(bytes);
    const Location* after[3] = {&Settings.programDir, &Settings.returnDir, &Settings.workDir};
    const Location* was[3] = {&before.programDir, &before.returnDir, &before.workDir};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(after[i]->combined, was[i]->combined);
        EXPECT_STREQ(after[i]->drive, was[i]->drive);
        EXPECT_STREQ(after[i]->directory, was[i]->directory);
    }
    EXPECT_EQ(std::string(Settings.printOptions), "YNY");
    EXPECT_EQ(Settings.settingE[0], 'Y');
    for (int i = 0; i < 6; ++i) EXPECT_EQ(*fields[i], colours[i]) << i;
    EXPECT_EQ(std::strlen(Settings.programDir.combined), 25u);
}

TEST_F(OptionsTest, OnlyAnOptionLineLeavesLocationsEmpty) {
    readFile("EY\n");
    EXPECT_EQ(Settings.settingE[0], 'Y');
    for (const Location* loc : {&Settings.programDir, &Settings.returnDir, &Settings.workDir}) {
        EXPECT_STREQ(loc->combined, "");
        EXPECT_EQ(loc->drive[0], 0);
    }
    EXPECT_STREQ(Settings.printOptions, "NYN");
    EXPECT_EQ(Settings.clockColour, 7);
    EXPECT_EQ(Settings.fieldColour, 7);
}

TEST_F(OptionsTest, AShortLocationLineLeavesTheDirectoryAlone) {
    // The second A line replaces the text and the drive, but has nothing after the colon, so the
    // directory of the first one stays.
    readFile("AC:\\TAX\nAD:\n");
    EXPECT_STREQ(Settings.programDir.combined, "D:");
    EXPECT_EQ(Settings.programDir.drive[0], 'D');
    EXPECT_STREQ(Settings.programDir.directory, "\\TAX");
}

TEST_F(OptionsTest, DamagedFilesAreReadLineByLine) {
    struct Case {
        const char* what;
        std::string bytes;
        char settingE;
        uint16_t clock;
        const char* programDir;
    } cases[] = {
        {"carriage returns are dropped", "EY\r\nF\x03\r\n", 'Y', 3, ""},
        {"an unterminated last line is lost", "EY\nF\x03", 'Y', 7, ""},
        {"Ctrl-Z ends the file", "EY\n\x1a" "F\x03\n", 'Y', 7, ""},
        {"foreign and empty lines are ignored", "\n\nZZZ\nxF\x02\n#A\nF\x02\n", 'N', 2, ""},
        {"a one-byte colour", "F\x05\n", 'N', 5, ""},
        {"an empty colour line reads as 0", "F\n", 'N', 0, ""},
        {"a location longer than it holds is cut", "AC:\\" + std::string(200, 'X') + "\n", 'N', 7,
         "C:\\XXXXXXXXXXXXXXXXXXXXXX"},
        {"binary noise", std::string("\0\xff\x80\n\x01\x02\n", 7) + "EN\n", 'N', 7, ""},
        {"a short print line", "DY\n", 'N', 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSettings();
        readFile(c.bytes);
        EXPECT_EQ(Settings.settingE[0], c.settingE);
        EXPECT_EQ(Settings.clockColour, c.clock);
        EXPECT_STREQ(Settings.programDir.combined, c.programDir);
        EXPECT_EQ(Settings.programDir.combined[sizeof Settings.programDir.combined - 1], 0);
        EXPECT_EQ(Settings.programDir.directory[sizeof Settings.programDir.directory - 1], 0);
    }
    EXPECT_STREQ(Settings.printOptions, "YYN");
}

// Only Y and N are taken for the print options and option E; anything else, a short line
// included, is that setting's default, never a character the options page cannot show.
TEST_F(OptionsTest, PrintOptionsAndOptionETakeOnlyYAndN) {
    const struct {
        const char* line;
        const char* printOptions;
        char settingE;
    } cases[] = {
        {"D\nE\n", "NYN", 'N'},
        {"DQZ!\nEQ\n", "NYN", 'N'},
        {"DYNY\nEY\n", "YNY", 'Y'},
        {"DyNn\nEy\n", "NNN", 'N'},
        {"D\x01N\nE\xff\n", "NNN", 'N'},
    };
    for (const auto& c : cases) {
        readFile(c.line);
        EXPECT_STREQ(Settings.printOptions, c.printOptions) << c.line;
        EXPECT_EQ(Settings.settingE[0], c.settingE) << c.line;
    }
}

// What the user did not change is written back as the file held it; what was changed, as it
// is now.
TEST_F(OptionsTest, OnlyWhatChangedSinceTheStartIsWrittenOverItsLine) {
    readFile("AC:\\NOPE\nBD:\\RET\nDQZ!\nEY\nF\x03\nJ\x02\n");
    defaultLocations();  // as start-up's fallback does for this run
    noteSettingsInEffect();
    Settings.labelColour = 5;
    Settings.printOptions[0] = 'Y';
    shutdown();
    EXPECT_EQ(read("DEV85.OPT"), "AC:\\NOPE\nBD:\\RET\nCC:\nDYYN\nEY\nF\x03\nG\x07\nH\x07\nI\x07\nJ\x05\nK\x07\n");
    // A location the user typed on the settings page is written as typed.
    readFile(read("DEV85.OPT"));
    noteSettingsInEffect();
    std::strcpy(Settings.returnDir.directory, "\\OTHER");
    std::strcpy(Settings.returnDir.combined, "D:\\OTHER");
    shutdown();
    EXPECT_EQ(read("DEV85.OPT").substr(0, 22), "AC:\\NOPE\nBD:\\OTHER\nCC:");
}

// A file that holds every setting, none changed this run, is not written at quit (its other
// lines stay); one change, or a line it lacks, and it is written again.
TEST_F(OptionsTest, AnUnchangedFileIsNotWrittenAtQuit) {
    const std::string whole = "AC:\\TAX\nBC:\nCC:\nDNYN\nEN\nF\x07\nG\x07\nH\x07\nI\x07\nJ\x07\nK\x07\nZ kept\n";
    write("DEV85.OPT", whole);
    struct stat before {};
    ASSERT_EQ(stat((folder / "DEV85.OPT").c_str(), &before), 0);
    loadOptions();
    noteSettingsInEffect();
    shutdown();
    EXPECT_EQ(read("DEV85.OPT"), whole);
    struct stat after {};
    ASSERT_EQ(stat((folder / "DEV85.OPT").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "the file was replaced";

    loadOptions();
    noteSettingsInEffect();
    Settings.labelColour = 4;
    shutdown();
    EXPECT_EQ(read("DEV85.OPT").find("Z kept"), std::string::npos);
    EXPECT_NE(read("DEV85.OPT").find("J\x04\n"), std::string::npos);

    write("DEV85.OPT", "EY\n");  // the other settings' lines are missing
    loadOptions();
    noteSettingsInEffect();
    shutdown();
    const std::string written = read("DEV85.OPT");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 11) << "the eleven lines";
    EXPECT_NE(written.find("EY\n"), std::string::npos);
}

TEST_F(OptionsTest, ShutdownWritesTheFileAndDeletesTheWorkFile) {
    setWorkFileName("TEMP!.S85");
    // The work file must exist beforehand, or finding it gone after shutdown would prove nothing.
    ASSERT_EQ(createWorkFile(), 1);
    Settings.labelColour = 3;
    shutdown();
    EXPECT_FALSE(exists("TEMP!.S85"));
    EXPECT_NE(read("DEV85.OPT").find("J\x03\n"), std::string::npos);
    shutdown();  // no work file now: not an error
    EXPECT_TRUE(exists("DEV85.OPT"));
}

// The settings file and its temporary hard-linked to files elsewhere: the settings are written
// to a file of their own and those files stay as they were.
TEST_F(OptionsTest, HardLinkedSettingsNamesNeverWriteTheFilesTheyShare) {
    write("outside.opt", "EY\n");
    write("outside.tmp", "kept");
    ASSERT_EQ(link((folder / "outside.opt").c_str(), (folder / "DEV85.OPT").c_str()), 0);
    ASSERT_EQ(link((folder / "outside.tmp").c_str(), (folder / "DEV85.$$$").c_str()), 0);
    loadOptions();
    Settings.labelColour = 6;
    shutdown();
    EXPECT_EQ(read("outside.opt"), "EY\n");
    EXPECT_EQ(read("outside.tmp"), "kept");
    EXPECT_NE(read("DEV85.OPT").find("J\x06\n"), std::string::npos);
    EXPECT_FALSE(exists("DEV85.$$$"));
}

TEST_F(OptionsTest, AFileThatIsThereButCannotBeOpenedIsNeverWrittenOver) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const std::string path = (folder / "DEV85.OPT").string();
    const Case cases[] = {
        // No permission (as the owner of the file sees it): the open fails, the file stays.
        {"unreadable", [&] { write("DEV85.OPT", "AC:\\PROG\nJ\x02\n"); fileFaultFailNth(FileOp::Open, 1); },
         "settings file DEV85.OPT: Input/output error"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }, "settings file DEV85.OPT: Invalid argument"},
        {"a folder", [&] { std::filesystem::create_directory(path); }, "settings file DEV85.OPT: Is a directory"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.make();
        const auto type = std::filesystem::symlink_status(path).type();
        Settings.labelColour = 3;
        EXPECT_EQ(describe(loadOptions()), c.reason);
        fileFaultReset();
        EXPECT_EQ(Settings.labelColour, 7) << c.what;  // the defaults for this run
        EXPECT_STREQ(Settings.programDir.combined, "C:") << c.what;
        Settings.labelColour = 4;
        shutdown();
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << c.what;
        if (type == std::filesystem::file_type::regular) {
            EXPECT_EQ(read("DEV85.OPT"), "AC:\\PROG\nJ\x02\n");
        }
        EXPECT_FALSE(exists("DEV85.$$$")) << c.what;
    }
    // Without a file the settings are written at exit, as ever.
    std::filesystem::remove_all(path);
    EXPECT_TRUE(loadOptions().ok());
    EXPECT_TRUE(shutdown().ok());
    EXPECT_EQ(read("DEV85.OPT").substr(0, 3), "AC:");
}

}  // namespace
