// What another user of a shared folder may leave under the names the program uses: links,
// pipes, devices and folders. The files the program writes never go through a link, and
// nothing but a regular file is opened, without ever waiting on a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A hard link under a fixed name shares its file with a name elsewhere: a writer that opened
// it would write the outside file. Each writer that makes the name new leaves the outside file
// as it was and writes a file of its own; one that opens the file as it is refuses it.
TEST(HostileNames, AHardLinkedNameIsMadeNewAndTheOutsideFileIsNeverWritten) {
    TempFolder dir;
    struct Case {
        const char* name;
        std::function<FileHandle()> open;
        bool madeNew;  // false: refused
    };
    const Case cases[] = {
        {"PRN.TXT", [] { return dosCreate("PRN"); }, true},
        {"WORK.DAT", [] { return dosCreate("WORK.DAT"); }, true},
        {"TEMP!.S85", [] { return dosCreateLocked("TEMP!.S85"); }, true},
        {"OPEN.DAT", [] { return dosOpen("OPEN.DAT", OpenMode::Write); }, false},
        {"BOTH.DAT", [] { return dosOpen("BOTH.DAT", OpenMode::ReadWrite); }, false},
    };
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.path().c_str()), 0);  // the printer file lies in the start folder
    dosResetDrives();
    dosSetDriveFolder('C', dir.path());
    unsetenv("Q85_PRINTER");
    for (const Case& c : cases) {
        std::filesystem::remove(dir.host("elsewhere/precious.txt"));
        dir.write("elsewhere/precious.txt", "precious");
        ASSERT_EQ(link(dir.host("elsewhere/precious.txt").c_str(), dir.host(c.name).c_str()), 0);
        const FileHandle h = c.open();
        if (h != NoFile) {
            EXPECT_EQ(dosWrite(h, "new", 3), 3) << c.name;
            EXPECT_EQ(dosClose(h), 1) << c.name;
        }
        EXPECT_EQ(h != NoFile, c.madeNew) << c.name;
        EXPECT_EQ(dir.read("elsewhere/precious.txt"), "precious") << c.name;
        struct stat st{};
        ASSERT_EQ(stat(dir.host(c.name).c_str(), &st), 0) << c.name;
        EXPECT_EQ(dir.read(c.name), c.madeNew ? "new" : "precious") << c.name;
        EXPECT_EQ(st.st_nlink, c.madeNew ? 1u : 2u) << c.name;
    }
    ASSERT_EQ(chdir(cwd), 0);
    dosResetDrives();
}

// Another running program holds its work file, which someone has linked elsewhere: the lock
// is tried before anything else, so its file keeps its bytes and its name.
TEST(HostileNames, AHeldWorkFileStaysWholeUnderItsNameWhenItIsHardLinked) {
    TempFolder dir;
    dir.write("TEMP!.S85", "the other's records");
    ASSERT_EQ(link(dir.host("TEMP!.S85").c_str(), dir.host("copy.s85").c_str()), 0);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t other = fork();
    if (other == 0) {
        const int fd = open(dir.host("TEMP!.S85").c_str(), O_RDWR);
        const bool held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
        (void)!write(ready[1], held ? "y" : "n", 1);
        char c;
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    struct stat before{};
    ASSERT_EQ(stat(dir.host("TEMP!.S85").c_str(), &before), 0);
    EXPECT_EQ(dosCreateLocked("TEMP!.S85"), NoFile);
    struct stat after{};
    ASSERT_EQ(stat(dir.host("TEMP!.S85").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.read("TEMP!.S85"), "the other's records");
    (void)!write(release[1], "x", 1);
    waitpid(other, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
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
