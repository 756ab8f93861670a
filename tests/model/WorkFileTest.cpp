// The work file: the bytes of a copy's record, records rewritten in place, copies keeping
// their own values across switches, failures reported, and the lock on the file.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "model/Copies.h"
#include "model/WorkRecord.h"
#include "ModelFixture.h"
#include "platform/FileFaults.h"

namespace {

std::vector<unsigned char> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WorkFileTest : public ModelTest {};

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
    FormFields[KindC][8].overridden = 'Y';
    FormFields[KindC][9].supportLink = 0x0203;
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
    EXPECT_EQ(InstanceTable.rec[c1].workPos, 0);
}

TEST_F(WorkFileTest, SwitchingCopiesKeepsEachCopysValuesFlagsAndLinks) {
    int copies[3];
    for (int i = 0; i < 3; ++i) {
        copies[i] = addInstance(KindC, 0, 40);
        open(copies[i]);
        var(KindC, 8).number = 100.0f * (i + 1);
        setText(KindC, 3, i == 0 ? "FIRST" : i == 1 ? "SECOND" : "THIRD");
        FormFields[KindC][8].overridden = i == 1 ? 'Y' : 'N';
        FormFields[KindC][9].supportLink = static_cast<int16_t>(40 + i);
    }
    const int order[] = {0, 2, 1, 0, 1, 2, 2, 0};
    for (int i : order) {
        open(copies[i]);
        EXPECT_EQ(var(KindC, 8).number, 100.0f * (i + 1));
        EXPECT_EQ(textOf(KindC, 3).substr(0, 6), i == 0 ? "FIRST " : i == 1 ? "SECOND" : "THIRD ");
        EXPECT_EQ(FormFields[KindC][8].overridden, i == 1 ? 'Y' : 'N');
        EXPECT_EQ(FormFields[KindC][9].supportLink, 40 + i);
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
    EXPECT_EQ(InstanceTable.rec[a].workPos, 0);
    EXPECT_EQ(InstanceTable.rec[b].workPos, once);
    EXPECT_EQ(workFileLength(), 2 * once);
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
    EXPECT_EQ(InstanceTable.rec[c].workPos, 2 * size);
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
    EXPECT_EQ(FormCatalogue[KindC].residentCopy, c1);
    EXPECT_EQ(var(KindC, 8).number, 7.0f);
    open(c1);  // already resident: nothing written
    EXPECT_EQ(workFileLength(), 0);

    // A copy never written starts blank, overrides off, links cleared.
    const int c2 = addInstance(KindC, 0, 40);
    FormFields[KindC][8].overridden = 'Y';
    FormFields[KindC][9].supportLink = 9;
    open(c2);
    EXPECT_EQ(var(KindC, 8).number, 0.0f);
    EXPECT_EQ(FormFields[KindC][8].overridden, 'N');
    EXPECT_EQ(FormFields[KindC][9].supportLink, 0);
    EXPECT_EQ(textOf(KindC, 3), std::string(30, ' '));
    EXPECT_EQ(var(KindC, 4).text[0], '_');
}

TEST_F(WorkFileTest, AMismatchedTypeLetterFailsTheFetchAndReadsOnFromTheNextByte) {
    const int a = addInstance(KindC, 0, 40);
    const int b = addInstance(KindC, 0, 40);
    open(a);
    var(KindC, 8).number = 42.0f;
    open(b);  // a is stored at 0
    // The screen file changed under the work file: field 1 is now an amount.
    FormFields[KindC][1].type = '$';
    selectForm(KindC);
    EXPECT_EQ(fetchCopy(a), 0);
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
    EXPECT_EQ(storeCopy(a), 0);
    EXPECT_NE(headlessRow(23).find("Error with temp storage file"), std::string::npos);
    makeCurrent(KindC, b);
    EXPECT_EQ(FormCatalogue[KindC].residentCopy, b);

    // The copy's record is good after a later store; a failing read is reported too.
    open(a);
    var(KindC, 8).number = 12.0f;
    open(b);
    fileFaultFailNth(FileOp::Read, 1);
    selectForm(KindC);
    EXPECT_EQ(fetchCopy(a), 0);
    fileFaultReset();
    EXPECT_EQ(fetchCopy(a), 1);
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
    EXPECT_EQ(FormCatalogue[KindC].residentCopy, a);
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

}  // namespace
