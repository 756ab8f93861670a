// The work file: the bytes of a copy's record, records rewritten in place, copies keeping
// their own values across switches, unchanged copies costing no file call, failures
// reported, and the lock on the file.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "model/Copies.h"
#include "model/WorkRecord.h"
#include "ModelFixture.h"
#include "platform/FileFaults.h"
#include "screens/FormLayout.h"
#include "screens/Video.h"
#include "screens/Binding.h"

namespace {

std::vector<unsigned char> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WorkFileTest : public ModelTest {
protected:
    // The bytes of the instance's record as they stand in the file.
    std::vector<unsigned char> recordInFile(int instance) const {
        const std::vector<unsigned char> all = fileBytes(folder / "TEMP!.S85");
        const long pos = openReturn().table.rec[instance].workPos;
        const size_t size = workRecordSize(openReturn().table.rec[instance].kind);
        if (pos < 0 || static_cast<size_t>(pos) + size > all.size()) return {};
        return {all.begin() + pos, all.begin() + pos + static_cast<long>(size)};
    }
    // The record a store of the resident copy of the kind would write now.
    static std::vector<unsigned char> residentRecord(int kind) {
        static unsigned char buffer[MaxWorkRecordSize];
        return {buffer, buffer + encodeWorkRecord(kind, buffer)};
    }
    // The work file emptied and given these bytes from outside, as a run that did not write
    // them finds it: every record must be read from the disk.
    void reopenWorkFile(const std::vector<unsigned char>& bytes) const {
        ASSERT_EQ(createWorkFile(), 1);
        std::ofstream(folder / "TEMP!.S85", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    static long fileCalls() {
        return fileFaultCalls(FileOp::Seek) + fileFaultCalls(FileOp::Read) + fileFaultCalls(FileOp::Write);
    }
    // Three Schedule C copies, each with values of its own, all stored; copy 0 resident.
    void threeStoredCopies(int (&copies)[3]) {
        for (int i = 0; i < 3; ++i) {
            copies[i] = addInstance(KindC, 0, 40);
            open(copies[i]);
            var(KindC, 8).number = 10.0f * (i + 1);
            setText(KindC, 3, i == 0 ? "ALPHA" : i == 1 ? "BRAVO" : "CHARLIE");
        }
        open(copies[0]);
    }
};

TEST(WorkRecordSize, EachTypeTakesItsBytes) {
    struct Case {
        char type;
        int width;
        size_t entry;
    } cases[] = {
        {'B', 1, 5}, {'Y', 1, 5}, {'I', 4, 6}, {'$', 12, 8}, {'%', 6, 8}, {'N', 8, 8},
        {'A', 30, 34}, {'A', 1, 5}, {'X', 3, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(4 + fieldValueSize(c.type, c.width), c.entry) << c.type << c.width;
}

TEST_F(WorkFileTest, RecordBytesAreTheFieldEntriesInOrder) {
    // A three-copy Schedule C; copy 1 holds known values and is stored by switching away.
    const int c1 = addInstance(KindC, 0, 40);
    const int c2 = addInstance(KindC, 0, 40);
    open(c1);
    var(KindC, 0).text[0] = '2';
    var(KindC, 1).integer = 0x0102;
    var(KindC, 2).number = 0.25f;
    setText(KindC, 3, "JOES DINER");
    var(KindC, 5).number = -2.0f;
    overrideOf(FormFields[KindC][8]) = 'Y';
    linkOf(FormFields[KindC][9]) = 0x0203;
    open(c2);

    const std::vector<unsigned char> bytes = fileBytes(folder / "TEMP!.S85");
    using namespace std::string_literals;
    const std::string entries =
        "BN\0\0" "2"s                           // C:0 owner code
        + "IN\0\0\x02\x01"s                   // C:1 integer 0x0102
        + "%N\0\0\0\0\x80\x3e"s             // C:2 0.25
        + "AN\0\0" "JOES DINER"s + std::string(20, ' ')  // C:3 width 30, no NUL
        + "YN\0\0_"s                            // C:4 unanswered
        + "NN\0\0\0\0\0\xc0"s               // C:5 -2.0
        + "BN\0\0" "1" "BN\0\0" "1"s          // C:6, C:7 the defaults
        + "$Y\0\0\0\0\0\0"s                 // C:8 overridden 0
        + "$N\x03\x02\0\0\0\0"s;            // C:9 link 0x0203
    const std::vector<unsigned char> want(entries.begin(), entries.end());
    EXPECT_EQ(bytes, want);
    EXPECT_EQ(workRecordSize(KindC), want.size());
    EXPECT_EQ(openReturn().table.rec[c1].workPos, 0);
}

TEST_F(WorkFileTest, SwitchingCopiesKeepsEachCopysValuesFlagsAndLinks) {
    int copies[3];
    for (int i = 0; i < 3; ++i) {
        copies[i] = addInstance(KindC, 0, 40);
        open(copies[i]);
        var(KindC, 8).number = 100.0f * (i + 1);
        setText(KindC, 3, i == 0 ? "FIRST" : i == 1 ? "SECOND" : "THIRD");
        overrideOf(FormFields[KindC][8]) = i == 1 ? 'Y' : 'N';
        linkOf(FormFields[KindC][9]) = static_cast<int16_t>(40 + i);
    }
    const int order[] = {0, 2, 1, 0, 1, 2, 2, 0};
    for (int i : order) {
        open(copies[i]);
        EXPECT_EQ(var(KindC, 8).number, 100.0f * (i + 1));
        EXPECT_EQ(textOf(KindC, 3).substr(0, 6), i == 0 ? "FIRST " : i == 1 ? "SECOND" : "THIRD ");
        EXPECT_EQ(overrideOf(FormFields[KindC][8]), i == 1 ? 'Y' : 'N');
        EXPECT_EQ(linkOf(FormFields[KindC][9]), 40 + i);
    }
}

TEST_F(WorkFileTest, StoresRewriteTheRecordInPlace) {
    EXPECT_EQ(workFileLength(), 0);
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    open(b);
    const long once = workFileLength();
    EXPECT_EQ(once, static_cast<long>(workRecordSize(KindC)));
    for (int i = 0; i < 4; ++i) {
        open(a);
        var(KindC, 8).number = static_cast<float>(i);
        open(b);
    }
    EXPECT_EQ(openReturn().table.rec[a].workPos, 0);
    EXPECT_EQ(openReturn().table.rec[b].workPos, once);
    EXPECT_EQ(workFileLength(), 2 * once);
}

// A form whose screen file gave it no fields has a record of no bytes: storing and fetching a
// copy of it works in a work file that holds nothing yet, and writes nothing.
TEST_F(WorkFileTest, ACopyOfAFormWithoutFieldsIsStoredAndFetchedInAnEmptyFile) {
    FormIndex[KindD].lastFieldIndex = -1;  // as a screen file without fields leaves the form
    ASSERT_EQ(workRecordSize(KindD), 0u);
    const int empty = addInstance(KindD, 0, 40);
    ASSERT_GT(empty, 0);
    EXPECT_TRUE(storeCopy(empty).ok());
    EXPECT_TRUE(fetchCopy(empty).ok());
    EXPECT_TRUE(storeCopy(empty).ok());
    EXPECT_EQ(workFileLength(), 0);
}

TEST_F(WorkFileTest, ADeletedCopysRecordIsNeverReused) {
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    open(b);
    open(a);  // both have records now
    const long size = static_cast<long>(workRecordSize(KindC));
    ASSERT_EQ(workFileLength(), 2 * size);
    deleteInstance(a);
    compactInstances();
    const int c = addInstance(KindC, 0, 40);
    open(c);                       // never stored: starts blank
    EXPECT_EQ(var(KindC, 8).number, 0.0f);
    open(findCopy(KindC, 1));      // stores the new copy
    EXPECT_EQ(openReturn().table.rec[c].workPos, 2 * size);
    EXPECT_EQ(workFileLength(), 3 * size);
}

TEST_F(WorkFileTest, MakingCurrentFollowsTheResidentCopyRules) {
    // A single-copy kind never touches the file.
    const int b = addInstance(KindB, 0, 34);
    var(KindB, 0).number = 5.0f;
    open(b);
    open(0);
    EXPECT_EQ(workFileLength(), 0);
    EXPECT_EQ(var(KindB, 0).number, 5.0f);

    // The first copy of a kind after a blank return takes over its table as it is.
    const int c1 = addInstance(KindC, 0, 40);
    var(KindC, 8).number = 7.0f;
    open(c1);
    EXPECT_EQ(copiesOf(KindC).residentCopy, c1);
    EXPECT_EQ(var(KindC, 8).number, 7.0f);
    open(c1);  // already resident: nothing written
    EXPECT_EQ(workFileLength(), 0);

    // A copy never written starts blank, overrides off, links cleared.
    const int c2 = addInstance(KindC, 0, 40);
    overrideOf(FormFields[KindC][8]) = 'Y';
    linkOf(FormFields[KindC][9]) = 9;
    open(c2);
    EXPECT_EQ(var(KindC, 8).number, 0.0f);
    EXPECT_EQ(overrideOf(FormFields[KindC][8]), 'N');
    EXPECT_EQ(linkOf(FormFields[KindC][9]), 0);
    EXPECT_EQ(textOf(KindC, 3), std::string(30, ' '));
    EXPECT_EQ(var(KindC, 4).text[0], '_');
}

TEST_F(WorkFileTest, SwitchingUnchangedCopiesCostsNoFileCallAndLeavesTheRecordsAFreshStoreWrites) {
    int c[3];
    threeStoredCopies(c);
    const std::vector<unsigned char> before = fileBytes(folder / "TEMP!.S85");
    ASSERT_EQ(before.size(), 3 * workRecordSize(KindC));
    fileFaultReset();
    for (int i : {1, 2, 0, 2, 1, 0}) {
        open(c[i]);
        EXPECT_EQ(var(KindC, 8).number, 10.0f * (i + 1));
    }
    EXPECT_EQ(fileCalls(), 0);
    EXPECT_EQ(fileBytes(folder / "TEMP!.S85"), before);
    // Each record is byte for byte what storing its copy writes.
    for (int i : c) {
        open(i);
        EXPECT_EQ(recordInFile(i), residentRecord(KindC)) << "copy " << i;
    }
}

TEST_F(WorkFileTest, EveryKindOfChangeToACopyIsWritten) {
    struct Case {
        const char* what;
        void (*edit)();
    } cases[] = {
        {"amount", [] { var(KindC, 8).number = 99.5f; }},
        {"integer", [] { var(KindC, 1).integer = 7; }},
        {"last character of a text", [] { var(KindC, 3).text[29] = 'Z'; }},
        {"one-character field", [] { var(KindC, 0).text[0] = '2'; }},
        {"overridden flag", [] { overrideOf(FormFields[KindC][9]) = 'Y'; }},
        {"supporting link", [] { linkOf(FormFields[KindC][8]) = 0x0105; }},
        {"the record's last byte alone", [] { var(KindC, 9).number = 2.0f; }},  // 00 00 00 40
    };
    int c[3];
    threeStoredCopies(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        open(c[1]);
        k.edit();
        const std::vector<unsigned char> edited = residentRecord(KindC);
        ASSERT_NE(recordInFile(c[1]), edited);
        const long writes = fileFaultCalls(FileOp::Write);
        open(c[2]);
        EXPECT_EQ(fileFaultCalls(FileOp::Write), writes + 1);
        EXPECT_EQ(recordInFile(c[1]), edited);
        open(c[1]);
        EXPECT_EQ(residentRecord(KindC), edited);
    }
    EXPECT_EQ(fileBytes(folder / "TEMP!.S85").size(), 3 * workRecordSize(KindC));
}

TEST_F(WorkFileTest, AfterAFailedStoreTheCopyKeepsItsEditsAndTheNextStoreWritesThem) {
    const long size = static_cast<long>(workRecordSize(KindC));
    struct Case {
        const char* what;
        bool newRecord;  // the failing store appends the copy's first record
        long room;       // bytes the disk takes; -1: the write call fails outright
    } cases[] = {
        {"write refused", false, -1}, {"disk full at once", false, 0}, {"disk full in the first entry", false, 3},
        {"disk full halfway", false, size / 2}, {"disk full one byte short", false, size - 1},
        {"seek refused", false, -2}, {"new record, write refused", true, -1},
        {"new record, disk full after 3 bytes", true, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        resetInstanceTable();
        blankReturn(openReturn());
        startNewReturnTable();
        ASSERT_EQ(createWorkFile(), 1);
        int c[3];
        threeStoredCopies(c);
        int victim = c[0];
        if (k.newRecord) {
            victim = addInstance(KindC, 0, 40);
            open(victim);
        }
        var(KindC, 8).number = 555.0f;
        setText(KindC, 3, "CHANGED EVERYWHERE IN THE TEXT");
        const std::vector<unsigned char> edited = residentRecord(KindC);
        std::vector<unsigned char> others[3];
        for (int i = 0; i < 3; ++i) others[i] = recordInFile(c[i]);
        fileFaultReset();
        if (k.room == -2) fileFaultFailNth(FileOp::Seek, 1);
        else if (k.room < 0) fileFaultFailNth(FileOp::Write, 1);
        else fileFaultDiskFull(k.room);
        clearWindow(23, 0, 23, 79);
        const long failures = workFileFailures();
        open(c[1]);
        fileFaultReset();
        EXPECT_EQ(workFileFailures(), failures + 1);
        // A disk without room says the work file cannot be allocated, any other fault that
        // the temporary file failed.
        EXPECT_NE(headlessRow(23).find(k.room >= 0 ? "Unable to allocate work file" : "Error with temp storage file"),
                  std::string::npos)
            << headlessRow(23);
        EXPECT_EQ(copiesOf(KindC).residentCopy, c[1]);

        int later = -1;
        std::vector<unsigned char> laterRecord;
        if (k.newRecord) {
            // A copy added now goes past the record that never reached the disk, not over it.
            later = addInstance(KindC, 0, 40);
            open(later);
            setText(KindC, 3, "LATER");
            laterRecord = residentRecord(KindC);
            open(c[1]);
            EXPECT_GE(openReturn().table.rec[later].workPos, openReturn().table.rec[victim].workPos + size);
        }

        // The copy comes back with its edits, from memory: the file may hold part of them.
        fileFaultReset();
        const long fetchFailures = workFileFailures();
        open(victim);
        EXPECT_EQ(workFileFailures(), fetchFailures);
        EXPECT_EQ(fileFaultCalls(FileOp::Read), 0);
        EXPECT_EQ(residentRecord(KindC), edited);

        // With the disk well, the next store writes the record whole even though the edits
        // are unchanged since the failed one; once written, a switch costs no write again.
        fileFaultReset();
        open(c[2]);
        EXPECT_EQ(fileFaultCalls(FileOp::Write), 1);
        EXPECT_EQ(workFileFailures(), fetchFailures);
        EXPECT_EQ(recordInFile(victim), edited);
        for (int i = 0; i < 3; ++i) {
            if (c[i] != victim) {
                EXPECT_EQ(recordInFile(c[i]), others[i]) << "copy " << c[i] << " was spoiled";
            }
        }
        if (later >= 0) {
            EXPECT_EQ(recordInFile(later), laterRecord) << "the copy added after it was spoiled";
        }
        open(victim);
        fileFaultReset();
        open(c[2]);
        EXPECT_EQ(fileFaultCalls(FileOp::Write), 0);
        // What a fresh run reads from the file is the copy with its edits.
        reopenWorkFile(fileBytes(folder / "TEMP!.S85"));
        fileFaultReset();
        open(victim);
        EXPECT_GT(fileFaultCalls(FileOp::Read), 0);
        EXPECT_EQ(residentRecord(KindC), edited);
    }
}

TEST_F(WorkFileTest, AFaultAnywhereInASwitchIsToldAndNoCopyDisagreesWithItsRecord) {
    // A switch from an edited copy to one whose record is known from the last store, and to
    // one that must be read from the disk (a file this run never wrote).
    for (const bool fromDisk : {false, true}) {
        SCOPED_TRACE(fromDisk ? "incoming record read from the disk" : "incoming record stored by this run");
        int c[3];
        resetInstanceTable();
        blankReturn(openReturn());
        startNewReturnTable();
        ASSERT_EQ(createWorkFile(), 1);
        threeStoredCopies(c);
        open(c[1]);
        open(c[0]);
        const std::vector<unsigned char> work = fileBytes(folder / "TEMP!.S85");
        const InstanceTableData table = openReturn().table;
        std::vector<unsigned char> expected[3] = {{}, recordInFile(c[1]), recordInFile(c[2])};
        auto restore = [&] {
            reopenWorkFile(work);
            openReturn().table = table;
            copiesOf(KindC).residentCopy = static_cast<int16_t>(c[0]);
            selectForm(KindC);
            ASSERT_TRUE(fetchCopy(c[0]).ok());
            if (!fromDisk) {
                open(c[1]);  // known from this fetch on
                open(c[0]);
            }
            var(KindC, 8).number = 777.0f;
            expected[0] = residentRecord(KindC);
        };
        long seeks = 0, reads = 0, writes = 0;  // the calls of the last switch
        auto switchOver = [&](auto arm) {
            restore();
            fileFaultReset();
            arm();
            clearWindow(23, 0, 23, 79);
            const long failures = workFileFailures();
            open(c[1]);
            seeks = fileFaultCalls(FileOp::Seek);
            reads = fileFaultCalls(FileOp::Read);
            writes = fileFaultCalls(FileOp::Write);
            fileFaultReset();
            return workFileFailures() != failures;
        };
        EXPECT_FALSE(switchOver([] {}));
        EXPECT_EQ(var(KindC, 8).number, 20.0f);
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(reads, fromDisk ? 1 : 0);
        std::vector<std::function<void()>> faults;
        for (long n = 1; n <= seeks; ++n) faults.push_back([n] { fileFaultFailNth(FileOp::Seek, n); });
        for (long n = 1; n <= reads; ++n) faults.push_back([n] { fileFaultFailNth(FileOp::Read, n); });
        for (long n = 1; n <= writes; ++n) faults.push_back([n] { fileFaultFailNth(FileOp::Write, n); });
        const size_t calls = faults.size();
        for (long room = 0; room < static_cast<long>(workRecordSize(KindC)); room += 9)
            faults.push_back([room] { fileFaultDiskFull(room); });
        for (size_t f = 0; f < faults.size(); ++f) {
            SCOPED_TRACE(testing::Message() << "fault " << f);
            const bool failed = switchOver(faults[f]);
            EXPECT_TRUE(failed);
            EXPECT_NE(headlessRow(23).find(f < calls ? "Error with temp storage file" : "Unable to allocate work file"),
                      std::string::npos)
                << headlessRow(23);
            EXPECT_EQ(copiesOf(KindC).residentCopy, c[1]);
            // With the disk well again, every copy loads with its own values, the edited one
            // with its edits, and once each has been stored the file holds them all.
            for (int i : {2, 0, 1, 2}) {
                open(c[i]);
                EXPECT_EQ(residentRecord(KindC), expected[i]) << "copy " << c[i];
            }
            for (int i = 0; i < 3; ++i) EXPECT_EQ(recordInFile(c[i]), expected[i]) << "copy " << c[i];
        }
    }
}

TEST_F(WorkFileTest, AMismatchedTypeLetterFailsTheFetchAndReadsOnFromTheNextByte) {
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    var(KindC, 8).number = 42.0f;
    open(b);  // a is stored at 0
    // The screen file changed under the work file: field 1 is now an amount.
    FormFields[KindC][1].type = '$';
    noteFieldTablesChanged();  // as reading the changed file does
    selectForm(KindC);
    EXPECT_FALSE(fetchCopy(a).ok());
    EXPECT_NE(headlessRow(23).find("Error with temp storage file"), std::string::npos);
}

TEST_F(WorkFileTest, FailedWritesAndReadsReportFailureAndTheSwitchCompletes) {
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    var(KindC, 8).number = 11.0f;
    fileFaultReset();
    fileFaultFailNth(FileOp::Write, 1);
    selectForm(KindC);
    EXPECT_FALSE(storeCopy(a).ok());
    EXPECT_NE(headlessRow(23).find("Error with temp storage file"), std::string::npos);
    makeCurrent(KindC, b);
    EXPECT_EQ(copiesOf(KindC).residentCopy, b);

    // The copy's record is good after a later store; a failing read is reported too.
    open(a);
    var(KindC, 8).number = 12.0f;
    open(b);
    reopenWorkFile(fileBytes(folder / "TEMP!.S85"));
    fileFaultFailNth(FileOp::Read, 1);
    selectForm(KindC);
    EXPECT_FALSE(fetchCopy(a).ok());
    fileFaultReset();
    EXPECT_TRUE(fetchCopy(a).ok());
    EXPECT_EQ(var(KindC, 8).number, 12.0f);
}

TEST_F(WorkFileTest, ACopyThatFailedToLoadIsNotStoredOverItsRecord) {
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    setText(KindC, 3, "COPY A");
    open(b);
    setText(KindC, 3, "COPY B");
    fileFaultReset();
    fileFaultFailNth(FileOp::Read, 1);
    open(a);  // the read fails: the table still holds copy b's values
    fileFaultReset();
    EXPECT_EQ(copiesOf(KindC).residentCopy, a);
    open(b);  // leaving a must not write b's values as a's
    EXPECT_EQ(textOf(KindC, 3).substr(0, 6), "COPY B");
    open(a);
    EXPECT_EQ(textOf(KindC, 3).substr(0, 6), "COPY A");
    open(b);
    open(a);  // loaded well, so stored again normally
    EXPECT_EQ(textOf(KindC, 3).substr(0, 6), "COPY A");
}

TEST_F(WorkFileTest, ASecondProgramCannotTakeALockedWorkFile) {
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    open(b);
    const std::vector<unsigned char> before = fileBytes(folder / "TEMP!.S85");
    ASSERT_FALSE(before.empty());

    const pid_t child = fork();
    if (child == 0) {
        // The second program in the same folder: it must neither empty nor delete the file.
        const int created = createWorkFile();
        deleteWorkFile();
        _exit(created == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second program got the lock";
    EXPECT_EQ(fileBytes(folder / "TEMP!.S85"), before);

    // The holder deletes its own file at exit.
    deleteWorkFile();
    EXPECT_FALSE(std::filesystem::exists(folder / "TEMP!.S85"));
}

TEST_F(WorkFileTest, AClosedWorkFileNobodyHoldsIsDeletedAtExit) {
    closeWorkFile();
    ASSERT_TRUE(std::filesystem::exists(folder / "TEMP!.S85"));
    deleteWorkFile();
    EXPECT_FALSE(std::filesystem::exists(folder / "TEMP!.S85"));
}

TEST_F(WorkFileTest, TheWorkFileIsRemovedWhereItWasMadeAfterTheLocationMoves) {
    std::filesystem::create_directory(folder / "NEW");
    ASSERT_TRUE(std::filesystem::exists(folder / "TEMP!.S85"));
    setWorkFileName("C:\\NEW\\TEMP!.S85");  // the settings page moved the work location
    deleteWorkFile();
    EXPECT_FALSE(std::filesystem::exists(folder / "TEMP!.S85"));

    // A return begun after the move makes its work file in the new place; the old one goes.
    setWorkFileName("TEMP!.S85");
    ASSERT_EQ(createWorkFile(), 1);
    setWorkFileName("C:\\NEW\\TEMP!.S85");
    ASSERT_EQ(createWorkFile(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "TEMP!.S85"));
    EXPECT_TRUE(std::filesystem::exists(folder / "NEW" / "TEMP!.S85"));
    closeWorkFile();
    deleteWorkFile();
    EXPECT_FALSE(std::filesystem::exists(folder / "NEW" / "TEMP!.S85"));
}

}  // namespace
