// The work file: one fixed-size record of field entries per stored copy, rewritten in
// place, and the exclusive lock that keeps a second program off a file in use.
#include "model/WorkFile.h"

#include <cstdio>
#include <cstring>

#include "model/InstanceTable.h"
#include "model/WorkRecord.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"

namespace {

char Name[64] = "TEMP!.S85";
FileHandle Handle = NoFile;  // open, and locked by this program, while a return is worked on

unsigned char Buffer[MaxWorkRecordSize];
long Failures = 0;

// Records whose last fetch failed: the field table does not hold that copy's values, so a
// store must not write them over its record. Kept by position, which compaction never moves.
int32_t Unfetched[MaxInstances];
int UnfetchedCount = 0;

bool isUnfetched(int32_t pos) {
    for (int i = 0; i < UnfetchedCount; ++i)
        if (Unfetched[i] == pos) return true;
    return false;
}

void markFetched(int32_t pos, bool fetched) {
    for (int i = 0; i < UnfetchedCount; ++i) {
        if (Unfetched[i] != pos) continue;
        if (fetched) Unfetched[i] = Unfetched[--UnfetchedCount];
        return;
    }
    if (!fetched && UnfetchedCount < MaxInstances) Unfetched[UnfetchedCount++] = pos;
}

int failed() {
    ++Failures;
    showMessage(MsgTempFile);
    return 0;
}

bool validInstance(int instance) {
    return instance >= 0 && instance <= InstanceTable.lastInstance &&
           InstanceTable.rec[instance].kind >= 0 && InstanceTable.rec[instance].kind < FormKinds;
}

}  // namespace

int createWorkFile() {
    closeWorkFile();
    UnfetchedCount = 0;
    // The lock is taken before the file is emptied: a file another program holds stays whole.
    Handle = dosCreateLocked(Name);
    return Handle == NoFile ? 0 : 1;
}

void closeWorkFile() {
    if (Handle != NoFile) dosClose(Handle);
    Handle = NoFile;
}

void deleteWorkFile() {
    if (Handle != NoFile) {
        dosDelete(Name);
        closeWorkFile();
        return;
    }
    // Closed since the last return: delete it only if no other program has taken it over.
    FileHandle h = dosOpen(Name, OpenMode::ReadWrite);
    if (h == NoFile) return;
    if (dosLockExclusive(h)) dosDelete(Name);
    dosClose(h);
}

long workFileFailures() { return Failures; }

void resetWorkFile() {
    closeWorkFile();
    std::snprintf(Name, sizeof Name, "%s", "TEMP!.S85");
    Failures = 0;
    UnfetchedCount = 0;
}

bool workFileOpen() { return Handle != NoFile; }

const char* workFileName() { return Name; }

void setWorkFileName(const char* dosName) {
    std::snprintf(Name, sizeof Name, "%s", dosName ? dosName : "");
}

int storeCopy(int instance) {
    if (!validInstance(instance) || Handle == NoFile) {
        return failed();
    }
    FormInstance& r = InstanceTable.rec[instance];
    if (r.workPos != -1 && isUnfetched(r.workPos)) return failed();
    long pos;
    if (r.workPos != -1) {
        pos = dosSeek(Handle, r.workPos, SEEK_SET);
        // Writing anywhere but at the record's own place would spoil another record.
        if (pos != r.workPos) {
            return failed();
        }
    } else {
        pos = dosSeek(Handle, 0, SEEK_END);
        if (pos < 0) {
            return failed();
        }
        r.workPos = static_cast<int32_t>(pos);
    }
    selectForm(r.kind);
    const size_t size = encodeWorkRecord(r.kind, Buffer);
    if (dosWrite(Handle, Buffer, size) != static_cast<long>(size)) {
        return failed();
    }
    return 1;
}

int fetchCopy(int instance) {
    if (!validInstance(instance) || Handle == NoFile) {
        return failed();
    }
    const FormInstance& r = InstanceTable.rec[instance];
    const long pos = dosSeek(Handle, r.workPos, SEEK_SET);
    selectForm(r.kind);
    if (r.workPos < 0 || pos != r.workPos) {
        // Reading from wherever the file happens to stand would load another copy's bytes.
        if (r.workPos >= 0) markFetched(r.workPos, false);
        return failed();
    }
    const size_t want = workRecordSize(r.kind);
    long got = dosRead(Handle, Buffer, want);
    if (got < 0) got = 0;
    const bool ok = decodeWorkRecord(r.kind, Buffer, static_cast<size_t>(got));
    markFetched(r.workPos, ok);
    return ok ? 1 : failed();
}
