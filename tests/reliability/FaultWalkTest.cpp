// Walks a file fault over every call of a save, a load, a switch of copies and the settings
// write: each call of each kind fails in turn, then the disk fills at steps through the
// bytes written. After each: no crash, the right message, nothing saved lost or changed.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/RecoveryCopy.h"
#include "files/ReturnFile.h"
#include "model/WorkRecord.h"
#include "reliability/ReliabilityFixture.h"
#include "shell/Options.h"

namespace {

// Drives one file operation at a time through a series of injected faults and compares files and
// memory with pictures taken beforehand. Each test first does the operation cleanly, to count its
// calls and keep the expected bytes, then gives walk() a callback. That callback receives `arm`,
// brings its own starting state about, calls `arm` just before the operation, and clears the fault
// before it checks anything. As one step's result must not leak into the next, the callbacks put
// files or memory back as they were, either on entry or at the end.
class FaultWalkTest : public ReliabilityTest {
protected:
    // gtest makes a new fixture for every test, so this counts the faults of a single walk.
    long tried = 0;

    // The fault plans of a walk: the n-th call of every kind, then a full disk every `step`
    // bytes up to what the clean run wrote.
    template <class Run>
    void walk(const std::vector<long>& calls, long bytesWritten, long step, Run&& run) {
        // calls[k] belongs to AllFileOps[k], so `calls` must hold a count for each kind in that
        // order. A kind with a count of 0 is passed over.
        for (size_t k = 0; k < std::size(AllFileOps); ++k)
            for (long n = 1; n <= calls[k]; ++n) {
                SCOPED_TRACE(testing::Message() << "failing " << fileOpName(AllFileOps[k]) << " #" << n);
                run([&] { fileFaultFailNth(AllFileOps[k], n); });
                ++tried;
                // A failed ASSERT inside the callback returns from the callback alone, so the walk
                // has to look for it here or it would go on from a broken state.
                if (HasFatalFailure()) return;
            }
        // Both ends are included: with 4096 bytes and a step of 512 the disk fills after 0, 512
        // and so on up to 4096, which makes 9 runs.
        for (long room = 0; room <= bytesWritten; room += step) {
            SCOPED_TRACE(testing::Message() << "disk full after " << room << " bytes");
            run([&] { fileFaultDiskFull(room); });
            ++tried;
            if (HasFatalFailure()) return;
        }
    }
    static long sizeOf(const std::string& s) { return static_cast<long>(s.size()); }
};

// The file on disk and the return in memory are made to differ first, so that a save which touches
// the old file, or a failure which rolls memory back, shows up in the comparison.
TEST_F(FaultWalkTest, AFailedSaveKeepsTheSavedFileAndTheReturnInMemory) {
    sampleReturn();
    std::strcpy(openReturn().description, "JONES 1985               ");
    ASSERT_EQ(writeReturn(openReturn(), "C:JONES.R85"), 1);
    const std::string saved = fileBytes("JONES.R85");
    // Changes since the last save, on the Form 1040 and on a resident Schedule copy.
    var(Kind1040, 21).number = 4242.0f;
    // Takes the last Schedule copy of KindC, or of KindLIST if there is none of KindC. An index
    // above 0 is required, and the kind is then read back from the table because either may have
    // been chosen.
    const int copy = copiesOf(KindC).copyCount ? copiesOf(KindC).lastCopy : copiesOf(KindLIST).lastCopy;
    ASSERT_GT(copy, 0);
    const int kind = openReturn().table.rec[copy].kind;
    selectForm(kind);
    makeCurrent(kind, copy);
    // The edit is made while the copy is resident, so the save has to take in values that have not
    // been through a switch of copies.
    fill(kind, 40);
    selectForm(Kind1040);
    const ReturnPicture before = pictureOfReturn();

    // The clean save goes to a second name, which gives the expected bytes while JONES.R85 still
    // holds the old ones. NEW.R85 stays in the folder, so the list of names is taken after it.
    const std::vector<long> calls = callsOf([] { ASSERT_EQ(writeReturn(openReturn(), "C:NEW.R85"), 1); });
    const std::string fresh = fileBytes("NEW.R85");
    ASSERT_NE(fresh, saved);
    const std::vector<std::string> names = folderNames();
    ASSERT_EQ(before, pictureOfReturn());

    // The limit lies 4096 bytes beyond the size of the new file, so the last steps leave room for
    // more than the file itself.
    walk(calls, sizeOf(fresh) + 4096, 61, [&](auto arm) {
        arm();
        const int ok = writeReturn(openReturn(), "C:JONES.R85");
        // Status and message row are read before the reset and before the checks do any file work
        // of their own.
        const Status status = lastFileStatus();
        const std::string row = headlessRow(23);
        fileFaultReset();
        if (ok) {
            EXPECT_EQ(fileBytes("JONES.R85"), fresh) << "a save that succeeded wrote another file";
            // Puts the older file back, or the next failing save would be compared with the wrong
            // bytes.
            writeFile("JONES.R85", saved);
        } else {
            const std::string message = statusMessage(status);
            EXPECT_TRUE(message == MessageTable[MsgDriveNotReady] || message == MessageTable[MsgCannotWrite]) << message;
            EXPECT_NE(row.find(message), std::string::npos) << row;
            EXPECT_EQ(fileBytes("JONES.R85"), saved) << "a failed save changed the saved return";
        }
        EXPECT_EQ(folderNames(), names) << "a file was left behind or lost";
        EXPECT_EQ(pictureOfReturn(), before) << "the save changed the return in memory";
    });
    std::printf("[ walk     ] save: %ld faults injected\n", tried);
}

// The recovery copy is written over the same name each time, so the test keeps both the earlier
// and the later bytes and sets the file back to the earlier ones before each fault.
TEST_F(FaultWalkTest, AFailedRecoveryWriteKeepsTheLastCopyWholeAndTheSavedReturnAlone) {
    resetRecovery();
    sampleReturn();
    std::strcpy(openReturn().name, "JONES   ");
    std::strcpy(openReturn().description, "JONES 1985               ");
    ASSERT_EQ(writeReturn(openReturn(), "C:JONES.R85"), 1);
    const std::string saved = fileBytes("JONES.R85");
    recoveryBegin();
    ASSERT_EQ(writeRecoveryCopy(), 1);
    const std::string previous = fileBytes("TEMP!.RCV");
    selectForm(Kind1040);
    fill(Kind1040, 40);
    const ReturnPicture before = pictureOfReturn();

    const std::vector<long> calls = callsOf([] { ASSERT_EQ(writeRecoveryCopy(), 1); });
    const std::string fresh = fileBytes("TEMP!.RCV");
    ASSERT_TRUE(fresh != previous) << "the change is in the new copy";
    // The counting run has just replaced the copy, so the earlier one is put back before the walk
    // starts.
    writeFile("TEMP!.RCV", previous);
    const std::vector<std::string> names = folderNames();

    walk(calls, sizeOf(fresh) + 4096, 61, [&](auto arm) {
        arm();
        const int ok = writeRecoveryCopy();
        fileFaultReset();
        const std::string copy = fileBytes("TEMP!.RCV");
        if (ok) {
            EXPECT_EQ(copy, fresh) << "a write that succeeded left another copy";
        } else {
            // A fault may strike before or after the new copy takes the old one's place, so either
            // whole file is accepted after a failure, but never a mixture or a part.
            EXPECT_TRUE(copy == previous || copy == fresh) << "the recovery copy is neither the last one nor the new one";
        }
        EXPECT_EQ(fileBytes("JONES.R85"), saved) << "the saved return was touched";
        EXPECT_EQ(folderNames(), names) << "a file was left behind or lost";
        EXPECT_EQ(pictureOfReturn(), before) << "the write changed the return in memory";
        writeFile("TEMP!.RCV", previous);
    });
    // Ending recovery removes the copy, and must do so without touching the saved return.
    recoveryEnd();
    EXPECT_FALSE(exists("TEMP!.RCV"));
    EXPECT_EQ(fileBytes("JONES.R85"), saved);
    std::printf("[ walk     ] recovery copy: %ld faults injected\n", tried);
}

TEST_F(FaultWalkTest, AFailedLoadSaysSoAndTheSavedFileStaysWhole) {
    sampleReturn();
    std::strcpy(openReturn().description, "JONES 1985               ");
    ASSERT_EQ(writeReturn(openReturn(), "C:JONES.R85"), 1);
    const std::string saved = fileBytes("JONES.R85");

    // Blanks the return and makes a new work file before every load, so nothing from the last step
    // can pass for loaded data. The fault is armed only after this, and is disarmed before the
    // caller takes a picture of the return. It ends with disarmFaults because another
    // fileFaultReset would clear the counts that callsOf needs.
    auto load = [&](auto arm) {
        blankReturn(openReturn());
        resetCopyResults();
        EXPECT_EQ(createWorkFile(), 1);
        std::strcpy(openReturn().name, "JONES   ");
        fileFaultReset();  // the counters count the load alone
        arm();
        const int ok = loadReturn(openReturn());
        disarmFaults();
        return ok;
    };
    ASSERT_EQ(load([] {}), 1);
    // The reference is a loaded return and not the one that was saved, so that like is compared
    // with like.
    const ReturnPicture loaded = pictureOfReturn();
    const std::vector<long> calls = callsOf([&] { load([] {}); });

    walk(calls, 4096, 512, [&](auto arm) {
        const int ok = load(arm);
        if (ok) {
            const ReturnPicture now = pictureOfReturn();
            EXPECT_TRUE(now == loaded) << "a load that succeeded gave another return: " << differences(now, loaded);
        } else {
            // The return's own file fails as a damaged or missing return, the work file with its
            // own message: a disk without room cannot hold the work file.
            const Status& status = lastFileStatus();
            const std::string message = statusMessage(status);
            if (status.role == FileRole::WorkFile) {
                EXPECT_EQ(message, MessageTable[status.error == ENOSPC ? MsgWorkFile : MsgTempFile]) << describe(status);
            } else {
                EXPECT_EQ(status.role, FileRole::Return) << describe(status);
                EXPECT_TRUE(message == MessageTable[MsgDriveNotReady] || message == MessageTable[MsgLoadError]) << message;
            }
            EXPECT_NE(headlessRow(23).find(message), std::string::npos) << headlessRow(23);
        }
        EXPECT_EQ(fileBytes("JONES.R85"), saved);
    });
    // Once the disk is well again the return loads as it was saved.
    ASSERT_EQ(load([] {}), 1);
    EXPECT_EQ(pictureOfReturn(), loaded);
    std::printf("[ walk     ] load: %ld faults injected\n", tried);
}

// Copy a is resident with edits and copy b is asked for, so the switch has to put a's record away
// before b's can take its place. A fault in either half must leave a's edits and every other copy
// as they were.
TEST_F(FaultWalkTest, AFailedSwitchOfCopiesNeverSpoilsAnotherCopysRecord) {
    sampleReturn(12);
    int kind = -1;
    // Takes the first kind after 0 that has at least two copies, since a switch needs one to leave
    // and one to go to.
    for (int k = 1; k < FormKinds && kind < 0; ++k)
        if (copiesOf(k).copyCount >= 2) kind = k;
    ASSERT_GE(kind, 0);
    const int a = copiesOf(kind).firstCopy;
    const int b = openReturn().table.rec[a].nextCopy;
    ASSERT_NE(a, b);
    selectForm(kind);
    makeCurrent(kind, b);
    // Goes to b and back, so that a is the resident copy when the starting picture is taken.
    makeCurrent(kind, a);
    const ReturnPicture start = pictureOfReturn();
    closeWorkFile();
    // The bytes of the work file, the instance table and the form catalogue are kept together,
    // because restore() must bring back all three for them to agree with each other.
    const std::string work = fileBytes("TEMP!.S85");
    const InstanceTableData table = openReturn().table;
    FormDef catalogue[FormKinds];
    std::memcpy(catalogue, FormCatalogue, sizeof catalogue);
    std::string edited;

    // Back to copy a resident with an edit, the work file as it was.
    auto restore = [&] {
        closeWorkFile();
        ASSERT_EQ(createWorkFile(), 1);
        writeFile("TEMP!.S85", work);
        openReturn().table = table;
        std::memcpy(FormCatalogue, catalogue, sizeof catalogue);
        selectForm(kind);
        ASSERT_TRUE(fetchCopy(a).ok());
        fill(kind, 60);
        edited = kindPicture(kind);
    };
    // Makes the switch from a fresh start and returns whether it failed, judged by a change in the
    // count of work file failures. Row 23 is cleared first, so a message from an earlier step
    // cannot satisfy the check.
    auto switchOver = [&](auto arm) {
        restore();
        const long failures = workFileFailures();
        clearWindow(23, 0, 23, 79);
        fileFaultReset();
        arm();
        selectForm(kind);
        makeCurrent(kind, b);
        disarmFaults();
        return workFileFailures() != failures;
    };
    const std::vector<long> calls = callsOf([&] { switchOver([] {}); });
    // After a clean switch the form shows b's own values, with nothing of the edits made to a.
    ASSERT_EQ(start.copies[b], kindPicture(kind));

    // The limit is the size of one record of this kind, so the disk fills at every seventh byte
    // through it.
    walk(calls, static_cast<long>(workRecordSize(kind)), 7, [&](auto arm) {
        const bool failed = switchOver(arm);
        if (failed)
            EXPECT_TRUE(messageShows(
                MessageTable[lastWorkFileFailure().error == ENOSPC ? MsgWorkFile : MsgTempFile]))
                << headlessRow(23);
        else
            EXPECT_EQ(kindPicture(kind), start.copies[b]);
        // Checked after success and failure alike: a holds its edits whether or not the switch
        // went through, and each other instance matches the starting picture.
        const ReturnPicture after = pictureOfReturn();
        for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
            if (i == a) {
                EXPECT_EQ(after.copies[i], edited) << "copy " << i << " lost its edits";
            } else {
                EXPECT_EQ(after.copies[i], start.copies[i]) << "copy " << i << " was spoiled";
            }
        }
    });
    std::printf("[ walk     ] switch of copies: %ld faults injected\n", tried);
}

// The settings are written as part of shutdown(), so each step replays the whole exit phase with a
// work file open and the old settings file on disk.
TEST_F(FaultWalkTest, AFailedSettingsWriteKeepsTheLastSettingsFile) {
    std::strcpy(Settings.programDir.combined, "C:\\TAX");
    std::strcpy(Settings.returnDir.combined, "C:\\RETURNS");
    ASSERT_EQ(createWorkFile(), 1);
    shutdown();
    const std::string old = fileBytes("DEV85.OPT");
    ASSERT_FALSE(exists("TEMP!.S85"));
    // Two settings change after the first write, so the old and the new file can be told apart.
    std::strcpy(Settings.returnDir.combined, "B:");
    Settings.fieldColour = 0x1e;

    Status written;
    auto exitPhase = [&](auto arm) {
        writeFile("DEV85.OPT", old);
        EXPECT_EQ(createWorkFile(), 1);
        fileFaultReset();
        arm();
        written = shutdown();
        disarmFaults();
    };
    const std::vector<long> calls = callsOf([&] { exitPhase([] {}); });
    const std::string fresh = fileBytes("DEV85.OPT");
    ASSERT_NE(fresh, old);

    // With a step of 1 the disk fills after each possible number of bytes, from none up to the
    // whole file.
    walk(calls, sizeOf(fresh), 1, [&](auto arm) {
        exitPhase(arm);
        const std::string now = fileBytes("DEV85.OPT");
        EXPECT_TRUE(now == old || now == fresh) << "the settings file was left half written: " << now.size();
        // The returned status must agree with the disk: ok exactly when the new settings are in
        // place.
        EXPECT_EQ(written.ok(), now == fresh) << describe(written);
        std::vector<std::string> names = folderNames();
        std::erase(names, "TEMP!.S85");  // a failed delete may leave the work file; no message
        // Nothing else may remain, such as a partly written file under another name.
        EXPECT_EQ(names, std::vector<std::string>{"DEV85.OPT"});
    });
    std::printf("[ walk     ] settings write: %ld faults injected\n", tried);
}

// A read of "DEV85.OPT" that fails at start-up leaves the settings short of what the file
// holds: the exit phase must not write them over the user's file.
TEST_F(FaultWalkTest, AFailedSettingsReadDoesNotCostTheSavedSettings) {
    std::strcpy(Settings.programDir.combined, "C:\\TAX");
    std::strcpy(Settings.returnDir.combined, "C:\\RETURNS");
    Settings.fieldColour = 0x1e;
    shutdown();
    const std::string saved = fileBytes("DEV85.OPT");
    // Forgets the settings in memory, as at a new start, so that only the file still has the
    // user's values.
    resetSettings();

    fileFaultFailNth(FileOp::Read, 1);
    const FileHandle options = dosOpen(OptionsFileName, OpenMode::Read);
    ASSERT_NE(options, NoFile);
    EXPECT_EQ(describe(readOptions(options)), "settings file DEV85.OPT cannot be read: Input/output error");
    // The fault is cleared before shutdown(), so a write would succeed. The unchanged bytes
    // therefore show that shutdown() held back because of the failed read.
    fileFaultReset();
    shutdown();
    EXPECT_EQ(fileBytes("DEV85.OPT"), saved);
}

}  // namespace
