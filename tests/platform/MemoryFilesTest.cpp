// The in-memory file system answers every DOS file call as the disk does: one transcript of
// calls and results, taken on a folder of the disk and on the in-memory file system, must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/FileFaults.h"
#include "platform/MemoryFiles.h"
#include "platform/Platform.h"

namespace {

// What each call gave, in order; `put` files are made with the file system's own means.
std::vector<std::string> transcript(const std::function<void(const std::string&, const std::string&)>& put) {
    // Results are kept as labelled text, so when the two lists differ the failure shows which call
    // gave another answer.
    std::vector<std::string> out;
    auto note = [&](const std::string& what, long value) { out.push_back(what + " = " + std::to_string(value)); };
    auto readAll = [](FileHandle h) {
        std::string s;
        // Smaller than most of the contents, so a file is read in pieces: ten bytes come as 5, 5
        // and then 0. That also checks that each read moves the position on.
        char buf[5];
        long got;
        while ((got = dosRead(h, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(got));
        return s;
    };
    put("Jones.R85", "saved return");
    put("SUB/INNER.R85", "inner");
    put("smith.r85", "");

    FileHandle h = dosCreate("C:\\WORK.DAT");
    note("create", h != NoFile);
    note("write", dosWrite(h, "0123456789", 10));
    note("seek end", dosSeek(h, 0, SEEK_END));
    // Writing "ab" at position 3 replaces two bytes in the middle and keeps the length, so
    // "0123456789" becomes "012ab56789".
    note("seek 3", dosSeek(h, 3, SEEK_SET));
    note("write over", dosWrite(h, "ab", 2));
    note("seek before start", dosSeek(h, -1, SEEK_SET));
    // Asks where the position is after the refused seek, since the two file systems must also
    // agree on whether a failure moves it.
    note("seek cur", dosSeek(h, 0, SEEK_CUR));
    // Without this the read would start wherever the seeks left off and miss the beginning.
    dosSeek(h, 0, SEEK_SET);
    out.push_back("read " + readAll(h));
    note("flush", dosFlush(h));
    note("close", dosClose(h));
    note("close again", dosClose(h));

    FileHandle r = dosOpen("jones.r85", OpenMode::Read);  // another case, the same file
    out.push_back("read " + readAll(r));
    note("write to a file open for reading", dosWrite(r, "x", 1));
    dosClose(r);
    // Handle numbers may differ between the file systems, so just success or failure is noted.
    note("open missing", dosOpen("NONE.R85", OpenMode::Read) != NoFile);
    note("open folder", dosOpen("SUB", OpenMode::Read) != NoFile);
    note("create in missing folder", dosCreate("NODIR\\X.TXT") != NoFile);
    FileHandle inner = dosOpen("sub\\inner.r85", OpenMode::ReadWrite);
    out.push_back("read inner " + readAll(inner));
    dosClose(inner);

    FileHandle a = dosCreateLocked("TEMP!.S85");
    note("lock", a != NoFile);
    dosWrite(a, "records", 7);
    // Tries the lock again under another case while the first handle still holds it. The read
    // below then shows that the attempt did not empty the file.
    note("second lock", dosCreateLocked("temp!.s85") != NoFile);
    FileHandle plain = dosOpen("TEMP!.S85", OpenMode::ReadWrite);
    note("lock a plain handle", dosLockExclusive(plain));
    out.push_back("work file kept " + readAll(plain));
    dosClose(a);
    // The same handle asks again once the holder is gone, which records that closing a file gives
    // up its lock.
    note("lock after the holder closed", dosLockExclusive(plain));
    dosClose(plain);

    FileHandle t = dosCreateNew("NEW.$$$");
    dosWrite(t, "fresh", 5);
    dosClose(t);
    // The target exists, so this replaces it. The next call repeats the rename with its source
    // gone, and the one after it aims at a folder that does not exist.
    note("rename over", dosRename("NEW.$$$", "JONES.R85"));
    note("rename missing", dosRename("NEW.$$$", "JONES.R85"));
    note("rename into missing folder", dosRename("JONES.R85", "NODIR\\J.R85"));
    r = dosOpen("JONES.R85", OpenMode::Read);
    out.push_back("after rename " + readAll(r));
    dosClose(r);
    note("exists old name", dosExists("NEW.$$$"));
    note("exists folder", dosExists("sub"));
    note("delete", dosDelete("smith.R85"));
    note("delete again", dosDelete("smith.R85"));

    DosFindData d;
    for (int more = dosFindFirst("C:\\*.*", &d); more; more = dosFindNext(&d))
        out.push_back(std::string("found ") + d.name + " " + std::to_string(d.size));
    // Each "?" may also match nothing, so eight of them take INNER, which has five letters.
    for (int more = dosFindFirst("C:\\SUB\\????????.R8?", &d); more; more = dosFindNext(&d))
        out.push_back(std::string("found in sub ") + d.name);
    note("drive ready", dosDriveReady('C'));

    // With room for four bytes, the six-byte write can be taken only in part and the next finds
    // nothing left.
    fileFaultDiskFull(4);
    FileHandle full = dosCreate("FULL.TXT");
    note("short write", dosWrite(full, "123456", 6));
    note("no room", dosWrite(full, "7", 1));
    dosClose(full);
    // The fault holds for the whole process and would spoil the writes of whatever runs next.
    fileFaultReset();
    return out;
}

TEST(MemoryFiles, GiveTheSameResultsAsTheDisk) {
    std::vector<std::string> onDisk, inMemory;
    {
        // The block ends this folder before the file system is switched. Its destructor resets the
        // drives, which would undo the mapping of C made below.
        TempFolder dir;
        onDisk = transcript([&](const std::string& name, const std::string& bytes) { dir.write(name, bytes); });
    }
    useMemoryFileSystem();
    dosResetDrives();
    dosSetDriveFolder('C', "/q85");
    // The folder has to exist before any file is created in it, just as on disk.
    memoryMakeFolder("/q85");
    inMemory = transcript([](const std::string& name, const std::string& bytes) { memoryWriteFile("/q85/" + name, bytes); });
    std::string work;
    // Looks at the stored bytes directly, because two equal transcripts could still share the same
    // mistake.
    EXPECT_TRUE(memoryReadFile("/q85/WORK.DAT", &work));
    EXPECT_EQ(work, "012ab56789");
    // Jones.R85 keeps its old spelling although the rename named JONES.R85. NEW.$$$ was moved and
    // smith.r85 deleted.
    EXPECT_EQ(memoryFolderNames("/q85"), (std::vector<std::string>{"FULL.TXT", "Jones.R85", "SUB", "TEMP!.S85", "WORK.DAT"}));
    useHostFileSystem();
    dosResetDrives();
    EXPECT_EQ(inMemory, onDisk);
    // Makes sure the rename and the read really worked; two runs that failed alike would also
    // match.
    EXPECT_NE(std::find(onDisk.begin(), onDisk.end(), "after rename fresh"), onDisk.end());
}

TEST(MemoryFiles, AreFreshEachTimeAndLeaveTheDiskAlone) {
    TempFolder dir;
    useMemoryFileSystem();
    // Drive C still points at the real temporary folder, so the same path is made in memory. One
    // DOS name can then be checked in both places.
    memoryMakeFolder(dir.path());
    FileHandle h = dosCreate("C:MEM.TXT");
    ASSERT_NE(h, NoFile);
    dosClose(h);
    EXPECT_EQ(dosExists("C:MEM.TXT"), 1);
    EXPECT_FALSE(dir.exists("MEM.TXT"));
    // Choosing the in-memory system again starts an empty one, without the file and without its
    // folder.
    useMemoryFileSystem();
    EXPECT_EQ(dosExists("C:MEM.TXT"), 0);
    useHostFileSystem();
    EXPECT_TRUE(memoryFolderNames("/").empty());
}

}  // namespace
