// DOS files on the host: transfers, the exclusive lock, the printer device and its targets,
// and the fault plan that makes the n-th call of an operation fail or the disk fill up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include "TempFolder.h"
#include "platform/FileFaults.h"
#include "platform/Headless.h"
#include "platform/Platform.h"

namespace {

// Reads from the current position to the end, so callers seek first. The seven-byte buffer makes
// longer files cross reads: "hello DOS!!" is 11 bytes and cannot arrive in one. A failed read (-1)
// ends the loop just as end of file (0) does, so an error shows up only as missing text.
std::string readAll(FileHandle h) {
    std::string out;
    char buf[7];
    long got;
    while ((got = dosRead(h, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(got));
    return out;
}

// Passes on dosWrite's count: the full length on success, less when the disk fills up, -1 on
// failure.
long put(FileHandle h, const std::string& s) { return dosWrite(h, s.data(), s.size()); }

TEST(DosFiles, CreateWriteSeekReadAndCloseRoundTrip) {
    TempFolder dir;
    FileHandle h = dosCreate("C:\\WORK.DAT");
    ASSERT_NE(h, NoFile);
    EXPECT_EQ(put(h, "hello world"), 11);
    EXPECT_EQ(dosSeek(h, 6, SEEK_SET), 6);
    // Five bytes at offset 6 cover "world" exactly, so the length must still be 11 in the seek to
    // the end below.
    EXPECT_EQ(put(h, "DOS!!"), 5);
    EXPECT_EQ(dosSeek(h, 0, SEEK_END), 11);
    EXPECT_EQ(dosSeek(h, 0, SEEK_SET), 0);
    EXPECT_EQ(readAll(h), "hello DOS!!");
    EXPECT_EQ(dosFlush(h), 1);
    EXPECT_EQ(dosSeek(h, -1, SEEK_SET), -1);
    EXPECT_EQ(dosClose(h), 1);
    EXPECT_EQ(dosClose(h), 0);  // a closed handle is no handle
    EXPECT_EQ(dosRead(h, nullptr, 0), -1);

    FileHandle again = dosCreate("work.dat");  // another case: the same file, truncated
    ASSERT_NE(again, NoFile);
    EXPECT_EQ(dosSeek(again, 0, SEEK_END), 0);
    dosClose(again);
    // The first create made WORK.DAT; a file spelt in lower case here would mean the second create
    // had made a new one beside it.
    EXPECT_FALSE(dir.exists("work.dat"));
}

TEST(DosFiles, OpenModesAndWhatCannotBeOpened) {
    TempFolder dir;
    dir.write("IN.TXT", "abc");
    std::filesystem::create_directory(dir.host("SUB"));
    FileHandle r = dosOpen("in.txt", OpenMode::Read);
    ASSERT_NE(r, NoFile);
    // The refused write must not move the position either: the read after it still starts at
    // "abc".
    EXPECT_EQ(put(r, "x"), -1);
    EXPECT_EQ(readAll(r), "abc");
    dosClose(r);
    FileHandle w = dosOpen("IN.TXT", OpenMode::Write);  // opening for writing keeps the bytes
    ASSERT_NE(w, NoFile);
    EXPECT_EQ(put(w, "X"), 1);
    dosClose(w);
    // One byte went over the first of three: "abc" became "Xbc", neither cut short nor added to.
    EXPECT_EQ(dir.read("IN.TXT"), "Xbc");
    EXPECT_EQ(dosOpen("MISSING.TXT", OpenMode::Read), NoFile);
    EXPECT_EQ(dosOpen("SUB", OpenMode::Read), NoFile);
    EXPECT_EQ(dosCreate("SUB"), NoFile);
    EXPECT_EQ(dosCreate("NODIR\\X.TXT"), NoFile);
}

TEST(DosFiles, DeleteAndRenameReplacingTheTarget) {
    TempFolder dir;
    dir.write("NEW.TMP", "new");
    dir.write("Old.R85", "old");
    EXPECT_EQ(dosRename("new.tmp", "OLD.R85"), 1);
    // The target was found in another case and keeps its own spelling: the new bytes stand under
    // Old.R85, not OLD.R85.
    EXPECT_EQ(dir.read("Old.R85"), "new");
    EXPECT_FALSE(dir.exists("NEW.TMP"));
    EXPECT_EQ(dosRename("NEW.TMP", "X"), 0);
    // The new name climbs out of the drive. The delete below succeeds only because this refused
    // rename left its source in place.
    EXPECT_EQ(dosRename("OLD.R85", "..\\X"), 0);
    EXPECT_EQ(dosDelete("old.r85"), 1);
    EXPECT_EQ(dosDelete("old.r85"), 0);
}

TEST(DosFiles, HandleTableRunsOutCleanlyAndRecovers) {
    TempFolder dir;
    std::vector<FileHandle> open;
    // 100 is only a bound on the attempts; the table has to run out before it, and the checks
    // below want from 15 to 99 handles.
    for (int i = 0; i < 100; ++i) {
        FileHandle h = dosCreate(("F" + std::to_string(i)).c_str());
        if (h == NoFile) break;
        open.push_back(h);
    }
    EXPECT_GE(open.size(), 15u);
    EXPECT_LT(open.size(), 100u);
    dosClose(open.back());
    open.back() = dosCreate("ONEMORE");
    EXPECT_NE(open.back(), NoFile);
    for (FileHandle h : open) EXPECT_EQ(dosClose(h), 1);
}

// ---- the exclusive lock ----

TEST(DosLock, ASecondHandleOrProgramCannotTakeTheLock) {
    TempFolder dir;
    FileHandle first = dosCreateLocked("TEMP!.S85");
    ASSERT_NE(first, NoFile);
    EXPECT_EQ(put(first, "first's records"), 15);
    FileHandle second = dosCreateLocked("temp!.s85");
    EXPECT_EQ(second, NoFile);
    EXPECT_EQ(dir.read("TEMP!.S85"), "first's records");  // the other's file is left whole

    // The lock does not stop an ordinary open of the same file; it is only asking for the lock on
    // that handle that fails.
    FileHandle plain = dosOpen("TEMP!.S85", OpenMode::ReadWrite);
    ASSERT_NE(plain, NoFile);
    EXPECT_EQ(dosLockExclusive(plain), 0);
    EXPECT_EQ(dosLockExclusive(first), 1);  // the holder may ask again

    // The child tries the lock as a second process and answers through its exit status, since a
    // failed expectation in it would not reach the parent. It leaves by _exit so that its copies
    // of the parent's objects, the TempFolder among them, are not destroyed there.
    pid_t child = fork();
    if (child == 0) {
        FileHandle h = dosCreateLocked("TEMP!.S85");
        _exit(h == NoFile ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Closing the holder is what frees the lock. The plain handle then takes it, and so must be
    // closed in turn before the third create can succeed.
    dosClose(first);
    EXPECT_EQ(dosLockExclusive(plain), 1);
    dosClose(plain);
    FileHandle third = dosCreateLocked("TEMP!.S85");
    ASSERT_NE(third, NoFile);
    EXPECT_EQ(dosSeek(third, 0, SEEK_END), 0);  // taken over: now emptied
    dosClose(third);
}

// ---- the printer device ----

// A path that names a drive or a folder and no file in it: no call makes, writes, deletes or
// moves anything under that name, not even for a drive whose folder is missing (a file would
// stand in the folder's place) or a folder that is there (a rename would move it whole).
TEST(DosFiles, APathWithoutAFileNameIsNeverCreatedWrittenDeletedOrMoved) {
    TempFolder dir;
    const std::string missing = dir.host("floppy");
    // Drive A is given a folder that does not exist, so a call that took "A:" for a file name
    // would make a file at exactly that place.
    dosSetDriveFolder('A', missing);
    std::filesystem::create_directory(dir.host("TAX"));
    dir.write("TAX/KEEP.R85", "kept");
    const struct {
        const char* what;
        std::function<bool(const char*)> call;  // true when the call did something
    } calls[] = {
        {"create", [](const char* p) { return dosClose(dosCreate(p)) == 1; }},
        {"create new", [](const char* p) { return dosClose(dosCreateNew(p)) == 1; }},
        {"create locked", [](const char* p) { return dosClose(dosCreateLocked(p)) == 1; }},
        {"open to write", [](const char* p) { return dosClose(dosOpen(p, OpenMode::ReadWrite)) == 1; }},
        {"delete", [](const char* p) { return dosDelete(p) == 1; }},
        {"rename", [](const char* p) { return dosRename(p, "C:MOVED") == 1; }},
        {"rename to a new name", [](const char* p) { return dosRenameNew(p, "C:MOVED") == 1; }},
    };
    // Each call meets the first five paths; the last, "C:\TAX", is tried only with the two
    // renames, which makes 7 x 5 + 2 = 37 combinations. The state is checked after each one, so a
    // failure points at the call that did the damage.
    for (const auto& c : calls)
        for (const char* path : {"A:", "A:\\", "C:", "C:\\TAX\\", "C:\\TAX\\.", "C:\\TAX"}) {
            SCOPED_TRACE(std::string(c.what) + " " + path);
            const bool folderPath = std::strcmp(path, "C:\\TAX") == 0;
            if (folderPath && std::strncmp(c.what, "rename", 6) != 0) continue;  // a folder's own name: only moves matter
            EXPECT_FALSE(c.call(path));
            EXPECT_FALSE(std::filesystem::exists(missing)) << "something stands where drive A's folder should be";
            EXPECT_EQ(dir.read("TAX/KEEP.R85"), "kept");
            EXPECT_FALSE(std::filesystem::exists(dir.host("MOVED")));
        }
}

class PrinterTest : public ::testing::Test {
protected:
    // The variable and the renderer belong to the whole process. Undoing them here works even when
    // an ASSERT leaves the test body early, so the next test does not print to this one's target.
    void TearDown() override {
        unsetenv("Q85_PRINTER");
        setPdfRenderer(nullptr);
    }
    // Prints one whole run: open, write, close. The close must return 1, since a target may fail
    // only there. A failed ASSERT leaves this helper alone, and the calling test goes on.
    static void print(const char* device, const std::string& text) {
        FileHandle h = dosCreate(device);
        ASSERT_NE(h, NoFile) << device;
        EXPECT_EQ(put(h, text), static_cast<long>(text.size()));
        EXPECT_EQ(dosClose(h), 1);
    }
};

TEST_F(PrinterTest, DeviceNamesOpenThePrinterFileInTheStartFolderFreshEachRun) {
    TempFolder dir;
    unsetenv("Q85_PRINTER");
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    // The start folder is taken up again at the reset, so the reset has to follow the chdir, here
    // and when the old folder is restored below.
    dosResetDrives();
    print("PRN", "first run\r\n");
    print("prn:", "second\r\n");
    EXPECT_EQ(dir.read("PRN.TXT"), "second\r\n");
    // Opening the printer for writing starts a fresh run and empties PRN.TXT, unlike a disk file,
    // whose bytes OpenMode::Write keeps.
    FileHandle h = dosOpen("LPT1", OpenMode::Write);
    ASSERT_NE(h, NoFile);
    dosClose(h);
    EXPECT_EQ(dir.read("PRN.TXT"), "");
    ASSERT_EQ(chdir(cwd), 0);
    dosResetDrives();
    EXPECT_FALSE(dir.exists("PRN"));
}

TEST_F(PrinterTest, TheDefaultFileIsNotWrittenThroughALinkButANamedTargetIsTakenAsNamed) {
    TempFolder dir;
    unsetenv("Q85_PRINTER");
    dir.write("victim.txt", "precious");
    ASSERT_EQ(symlink(dir.host("victim.txt").c_str(), dir.host("PRN.TXT").c_str()), 0);
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    dosResetDrives();
    // PRN.TXT is a link in the start folder, so the default target is refused outright instead of
    // being written through to victim.txt.
    EXPECT_EQ(dosCreate("PRN"), NoFile);
    ASSERT_EQ(chdir(cwd), 0);
    dosResetDrives();
    EXPECT_EQ(dir.read("victim.txt"), "precious");

    // chosen.txt does not exist yet: printing has to follow the link and create the file it points
    // to.
    ASSERT_EQ(symlink(dir.host("chosen.txt").c_str(), dir.host("mine.txt").c_str()), 0);
    setenv("Q85_PRINTER", dir.host("mine.txt").c_str(), 1);
    print("PRN", "the user's choice\r\n");
    EXPECT_EQ(dir.read("chosen.txt"), "the user's choice\r\n");
    setenv("Q85_PRINTER", "/dev/null", 1);  // a device named by the user
    print("PRN", "discarded\r\n");
}

TEST_F(PrinterTest, TargetsAFileOrACommand) {
    TempFolder dir;
    setenv("Q85_PRINTER", dir.host("out/printed.txt").c_str(), 1);
    std::filesystem::create_directory(dir.host("out"));
    print("PRN", "to a file\f");
    EXPECT_EQ(dir.read("out/printed.txt"), "to a file\f");

    // A leading "|" makes the rest a shell command. The file is read straight after the print, so
    // the close has to wait until cat has finished.
    setenv("Q85_PRINTER", ("|cat > '" + dir.host("piped.txt") + "'").c_str(), 1);
    // 100,000 bytes and the line end make 100,002, more than a default Linux pipe holds, so the
    // writing goes on while cat reads.
    print("PRN", std::string(100000, 'x') + "\r\n");
    EXPECT_EQ(dir.read("piped.txt").size(), 100002u);

    setenv("Q85_PRINTER", "|exit 3", 1);
    FileHandle h = dosCreate("PRN");
    ASSERT_NE(h, NoFile);
    EXPECT_EQ(dosClose(h), 0);  // the command failed: the run is not reported as printed

    setenv("Q85_PRINTER", dir.host("no/such/folder/p.txt").c_str(), 1);
    EXPECT_EQ(dosCreate("PRN"), NoFile);
}

TEST_F(PrinterTest, WritingToACommandThatHasEndedFailsWithoutEndingTheProgram) {
    TempFolder dir;
    setenv("Q85_PRINTER", "|true", 1);
    FileHandle h = dosCreate("PRN");
    ASSERT_NE(h, NoFile);
    std::string line(4096, 'y');
    long result = 0;
    // The first writes may still fit in the pipe or come before the command has ended, so the loop
    // runs until one fails, for 1000 x 4096 bytes at most. The failure must come back as -1: the
    // default action of SIGPIPE would end the program.
    for (int i = 0; i < 1000 && result >= 0; ++i) result = put(h, line);
    EXPECT_EQ(result, -1);
    dosClose(h);
}

// The bytes last handed to the renderer, kept for comparison with what was printed.
std::string Rendered;
// Stands in for the PDF renderer. The prefix it puts before the bytes shows that the target holds
// its output and not the raw print text.
int fakeRenderer(const std::string& bytes, std::string* pdf) {
    Rendered = bytes;
    *pdf = "%PDF of " + bytes;
    return 1;
}

TEST_F(PrinterTest, PdfTargetIsCollectedAndHandedToTheRendererAtClose) {
    TempFolder dir;
    setenv("Q85_PRINTER", dir.host("Return.PDF").c_str(), 1);
    FileHandle h = dosCreate("PRN");
    ASSERT_NE(h, NoFile);
    // Without a renderer the open and the write still go through; the lack of one shows only at
    // the close.
    put(h, "page one\f");
    EXPECT_EQ(dosClose(h), 0);  // no renderer set: the run fails
    setPdfRenderer(fakeRenderer);
    print("PRN", "page one\fpage two\r\n");
    EXPECT_EQ(Rendered, "page one\fpage two\r\n");
    EXPECT_EQ(dir.read("Return.PDF"), "%PDF of page one\fpage two\r\n");
    print("PRN", "again\r\n");  // written afresh
    EXPECT_EQ(dir.read("Return.PDF"), "%PDF of again\r\n");
}

// A stuck printer ends the test with a failure instead of holding the whole run.
struct Watchdog {
    // After 20 seconds SIGALRM ends the whole process, which also breaks a wait inside a system
    // call.
    Watchdog() { alarm(20); }
    // Cancels the alarm, which would otherwise strike in a later test.
    ~Watchdog() { alarm(0); }
};

// A printer target that keeps the program waiting: a command that reads nothing, or one still
// running at the close. Keys typed meanwhile are dropped, and an Esc ends the wait, stops the
// command and is left for the print run to read.
TEST_F(PrinterTest, AnEscEndsEveryWaitOnAPrinterCommandAndStopsIt) {
    // Declared first and so destroyed last: the folder's clean-up is still under the alarm. Its 20
    // seconds are shorter than the command's 30-second sleep, so a close that simply waits for the
    // command fails the test.
    Watchdog watchdog;
    TempFolder dir;
    useHeadlessBackend();
    const std::string marker = dir.host("ran.txt");
    // The shell goes on to write the marker once sleep ends, even if sleep alone was killed. A
    // missing marker at the end of the test therefore means that the shell was stopped too.
    setenv("Q85_PRINTER", ("|sleep 30; echo ran > '" + marker + "'").c_str(), 1);
    struct Case {
        const char* what;
        size_t bytes;  // more than a pipe holds: the write waits; a little: the close waits
        bool stopFirst;  // the run was stopped (Esc read by the print run) before the close
    };
    const Case cases[] = {
        {"a write to a full pipe", 1 << 20, false},
        {"the close waiting for the command", 100, false},
        {"a run stopped before its close", 100, true},
    };
    for (const Case& c : cases) {
        // The Esc of the case before is still waiting and would end this run at once.
        headlessClearKeys();
        FileHandle h = dosCreate("PRN");
        ASSERT_NE(h, NoFile) << c.what;
        // Opening the printer clears the stopped state: the first two cases leave it set.
        EXPECT_FALSE(dosPrinterStopped()) << c.what;
        const std::string text(c.bytes, 'x');
        // A large write blocks, so its keys must be queued beforehand. A small one returns at
        // once, and its keys are pushed after it to meet the wait in the close.
        if (c.bytes > 1000) headlessPushText("ab\x1b");
        EXPECT_EQ(put(h, text), c.bytes > 1000 ? -1 : static_cast<long>(c.bytes)) << c.what;
        if (c.stopFirst) dosStopPrinter(h);
        else if (c.bytes < 1000) headlessPushText("ab\x1b");
        EXPECT_EQ(dosClose(h), 0) << c.what;
        // True only when an Esc ended a wait; a run stopped through dosStopPrinter does not count,
        // as its caller already knows.
        EXPECT_EQ(dosPrinterStopped(), !c.stopFirst) << c.what;
        BiosKey waiting;
        if (!c.stopFirst) {
            ASSERT_TRUE(kbdPeek(&waiting)) << c.what;
            EXPECT_EQ(waiting.ch, 0x1B) << c.what << ": the keys before the Esc were dropped";
        }
    }
    headlessClearKeys();
    EXPECT_FALSE(dir.exists("ran.txt")) << "a stopped command goes on no further";
}

// A PDF target is looked at when the printer is opened, as a text file is: a pipe that no
// program reads is not ready, at once.
TEST_F(PrinterTest, APdfTargetThatIsAPipeWithoutAReaderIsNotReady) {
    Watchdog watchdog;
    TempFolder dir;
    // Opening a pipe for writing normally blocks until a reader appears, so the create below has
    // to look without waiting.
    ASSERT_EQ(mkfifo(dir.host("out.pdf").c_str(), 0666), 0);
    setPdfRenderer(fakeRenderer);
    setenv("Q85_PRINTER", dir.host("out.pdf").c_str(), 1);
    FileHandle h = dosCreate("PRN");
    EXPECT_EQ(h, NoFile);
    if (h != NoFile) dosClose(h);
    // A reader there: the PDF goes through the pipe.
    std::string got;
    pid_t reader = fork();
    if (reader == 0) {
        // This open in turn blocks until the parent opens the pipe for writing, and the read loop
        // ends when the parent has closed it.
        const int fd = open(dir.host("out.pdf").c_str(), O_RDONLY);
        char buf[256];
        std::string all;
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
        _exit(all == "%PDF of page\f" ? 0 : 1);
    }
    // The child may not have reached its open yet, so the create is tried again every 5 ms, about
    // 10 seconds in all and within the Watchdog's 20.
    for (int i = 0; i < 2000 && h == NoFile; ++i) {
        h = dosCreate("PRN");
        if (h == NoFile) usleep(5000);
    }
    ASSERT_NE(h, NoFile);
    EXPECT_EQ(put(h, "page\f"), 5);
    EXPECT_EQ(dosClose(h), 1);
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// ---- the fault plan ----

TEST(FileFaults, TheNthCallOfEachOperationFailsOnceAndCountersCount) {
    TempFolder dir;
    dir.write("A.TXT", "abc");
    FileHandle h = dosOpen("A.TXT", OpenMode::ReadWrite);
    ASSERT_NE(h, NoFile);
    // Exactly one: the file written through TempFolder is not counted, only the dos call is.
    EXPECT_EQ(fileFaultCalls(FileOp::Open), 1);

    // One operation, a call that uses it once, and the value that call returns when the fault
    // strikes, which is -1, 0 or NoFile depending on the operation.
    struct Case {
        FileOp op;
        std::function<long()> call;
        long failed;
    };
    char buf[3];
    // Each call must succeed however often it is repeated, or a real failure would pass for the
    // planned one. So the read rewinds its three-byte file first, and rename and delete make their
    // source file anew.
    const Case cases[] = {
        {FileOp::Read, [&] { dosSeek(h, 0, SEEK_SET); return dosRead(h, buf, 1); }, -1},
        {FileOp::Write, [&] { return dosWrite(h, "z", 1); }, -1},
        {FileOp::Seek, [&] { return dosSeek(h, 0, SEEK_SET); }, -1},
        {FileOp::Flush, [&] { return long(dosFlush(h)); }, 0},
        {FileOp::Open, [&] { FileHandle o = dosOpen("A.TXT", OpenMode::Read); if (o != NoFile) dosClose(o); return long(o); }, NoFile},
        {FileOp::Create, [&] { FileHandle o = dosCreate("B.TXT"); if (o != NoFile) dosClose(o); return long(o); }, NoFile},
        {FileOp::Rename, [&] { dir.write("C.TXT", ""); return long(dosRename("C.TXT", "D.TXT")); }, 0},
        {FileOp::Delete, [&] { dir.write("E.TXT", ""); return long(dosDelete("E.TXT")); }, 0},
    };
    for (const Case& c : cases) {
        long before = fileFaultCalls(c.op);
        // The 3 counts from this line, not from the first call ever made: the Read case has
        // already made four seeks, yet the Seek case still fails on its own third.
        fileFaultFailNth(c.op, 3);
        EXPECT_NE(c.call(), c.failed);
        EXPECT_NE(c.call(), c.failed);
        EXPECT_EQ(c.call(), c.failed) << "operation " << int(c.op);
        EXPECT_NE(c.call(), c.failed) << "a fault fires once";
        // The failed call is counted as well, so the four calls raise the count by at least four.
        EXPECT_GE(fileFaultCalls(c.op), before + 4);
    }

    fileFaultFailNth(FileOp::Close, 1);
    EXPECT_EQ(dosClose(h), 0);
    EXPECT_EQ(dosClose(h), 0);  // released anyway: the handle is gone
    fileFaultReset();
    EXPECT_EQ(fileFaultCalls(FileOp::Write), 0);
    // If the zero below did not disarm this, the write of "2" would fail.
    fileFaultFailNth(FileOp::Write, 2);
    fileFaultFailNth(FileOp::Write, 0);  // disarmed
    FileHandle k = dosCreate("K.TXT");
    EXPECT_EQ(put(k, "1"), 1);
    EXPECT_EQ(put(k, "2"), 1);
    dosClose(k);
}

TEST(FileFaults, AFullDiskGivesShortWritesAcrossFilesButNotToACommand) {
    TempFolder dir;
    // The ten bytes are shared by all disk files: A takes 6, B gets 4 of its 6, and the next write
    // to A gets 0. A full disk gives a short count, not -1.
    fileFaultDiskFull(10);
    FileHandle a = dosCreate("A.TXT");
    FileHandle b = dosCreate("B.TXT");
    EXPECT_EQ(put(a, "123456"), 6);
    EXPECT_EQ(put(b, "abcdef"), 4);
    EXPECT_EQ(put(a, "x"), 0);
    dosClose(a);
    dosClose(b);
    EXPECT_EQ(dir.read("A.TXT"), "123456");
    EXPECT_EQ(dir.read("B.TXT"), "abcd");
    setenv("Q85_PRINTER", ("|cat > '" + dir.host("P.TXT") + "'").c_str(), 1);
    FileHandle p = dosCreate("PRN");
    // The disk is still full here, but bytes sent to a command go into a pipe and are not charged
    // to it.
    EXPECT_EQ(put(p, "printed"), 7);
    dosClose(p);
    unsetenv("Q85_PRINTER");
    fileFaultDiskFull(-1);
    FileHandle c = dosCreate("C.TXT");
    EXPECT_EQ(put(c, "room again"), 10);
    dosClose(c);
}

TEST(FileFaults, WalkingTheFailureOverEveryWriteOfAnOperation) {
    TempFolder dir;
    // Saves four records and reports whether all of them and the close succeeded. put stands
    // before "&& ok", so the remaining records are still written after a failure; the count of 4
    // below depends on that order.
    auto save = [] {
        FileHandle h = dosCreate("SAVE.R85");
        if (h == NoFile) return false;
        bool ok = true;
        for (const char* rec : {"header", "form", "field", "field"}) ok = put(h, rec) == long(std::strlen(rec)) && ok;
        return dosClose(h) == 1 && ok;
    };
    ASSERT_TRUE(save());
    // The clean run tells how many writes there are to fail, so the loop below covers each one.
    long writes = fileFaultCalls(FileOp::Write);
    ASSERT_EQ(writes, 4);
    for (long n = 1; n <= writes; ++n) {
        // Sets the counters back to zero, so the count checked below is that of this pass alone.
        fileFaultReset();
        fileFaultFailNth(FileOp::Write, n);
        EXPECT_FALSE(save()) << "write " << n;
        EXPECT_EQ(fileFaultCalls(FileOp::Write), writes);
    }
}

}  // namespace
