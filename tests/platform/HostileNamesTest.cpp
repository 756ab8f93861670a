// What another user of a shared folder may leave under the names the program uses: links,
// pipes, devices and folders. The files the program writes never go through a link, and
// nothing but a regular file is opened, without ever waiting on a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "platform/Platform.h"

namespace {

// A stuck open ends the test with a failure instead of holding the whole run.
struct Watchdog {
    Watchdog() { alarm(20); }
    ~Watchdog() { alarm(0); }
};

struct Opener {
    const char* what;
    std::function<FileHandle(const char*)> open;
};
const Opener Writers[] = {
    {"create", [](const char* n) { return dosCreate(n); }},
    {"open for writing", [](const char* n) { return dosOpen(n, OpenMode::Write); }},
    {"open for reading and writing", [](const char* n) { return dosOpen(n, OpenMode::ReadWrite); }},
    {"create locked", [](const char* n) { return dosCreateLocked(n); }},
};

TEST(HostileNames, NoWriterGoesThroughALinkAndANewFileReplacesIt) {
    TempFolder dir;
    dir.write("victim.txt", "precious");
    for (const Opener& w : Writers) {
        std::filesystem::remove(dir.host("XY.$$$"));
        ASSERT_EQ(symlink(dir.host("victim.txt").c_str(), dir.host("XY.$$$").c_str()), 0);
        const FileHandle h = w.open("XY.$$$");
        EXPECT_EQ(h, NoFile) << w.what;
        if (h != NoFile) {
            dosWrite(h, "junk", 4);
            dosClose(h);
        }
        EXPECT_EQ(dir.read("victim.txt"), "precious") << w.what;
    }
    // A temporary file is made new: the link (or a stale file) under its name goes first.
    const FileHandle h = dosCreateNew("XY.$$$");
    ASSERT_NE(h, NoFile);
    EXPECT_EQ(dosWrite(h, "new", 3), 3);
    EXPECT_EQ(dosClose(h), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.host("XY.$$$"))));
    EXPECT_EQ(dir.read("XY.$$$"), "new");
    EXPECT_EQ(dir.read("victim.txt"), "precious");

    dir.write("STALE.$$$", "left by a killed save");
    const FileHandle again = dosCreateNew("stale.$$$");
    ASSERT_NE(again, NoFile);
    dosClose(again);
    EXPECT_EQ(dir.read("STALE.$$$"), "");
}

TEST(HostileNames, AFileReadThroughALinkReadsAsUsual) {
    TempFolder dir;
    dir.write("elsewhere/JONES.R85", "saved");
    ASSERT_EQ(symlink(dir.host("elsewhere/JONES.R85").c_str(), dir.host("JONES.R85").c_str()), 0);
    const FileHandle h = dosOpen("JONES.R85", OpenMode::Read);
    ASSERT_NE(h, NoFile);
    char buf[8] = {};
    EXPECT_EQ(dosRead(h, buf, sizeof buf), 5);
    dosClose(h);
    DosFindData found;
    ASSERT_EQ(dosFindFirst("C:\\*.R85", &found), 1);
    EXPECT_STREQ(found.name, "JONES.R85");
}

TEST(HostileNames, PipesDevicesAndFoldersAreTreatedAsMissingWithoutWaiting) {
    Watchdog watchdog;
    TempFolder dir;
    ASSERT_EQ(mkfifo(dir.host("DEV85.OPT").c_str(), 0666), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.host("SCREENS.S85").c_str()), 0);
    ASSERT_EQ(mkfifo(dir.host("FIFO.R85").c_str(), 0666), 0);
    std::filesystem::create_directory(dir.host("TEMP!.S85"));
    for (const char* name : {"DEV85.OPT", "SCREENS.S85", "FIFO.R85", "TEMP!.S85"}) {
        EXPECT_EQ(dosOpen(name, OpenMode::Read), NoFile) << name;
        for (const Opener& w : Writers) EXPECT_EQ(w.open(name), NoFile) << name << ", " << w.what;
        EXPECT_EQ(dosExists(name), 1) << name;
    }
    EXPECT_EQ(hostOpenRead(dir.host("FIFO.R85").c_str()), NoFile);  // a return named on the command line
    EXPECT_EQ(std::filesystem::status(dir.host("DEV85.OPT")).type(), std::filesystem::file_type::fifo);
    DosFindData found;
    EXPECT_EQ(dosFindFirst("C:\\*.R85", &found), 0);
    EXPECT_EQ(dosExists("NOTHERE.R85"), 0);
}

}  // namespace
