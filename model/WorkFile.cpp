// The work file: one fixed-size record of field entries per stored copy, rewritten in
// place, the exclusive lock that keeps a second program off a file in use, and a copy of
// its bytes in memory so that a switch of copies costs no file call when nothing changed
// (for the commands that copy is the whole work file).
#include "model/WorkFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/InstanceTable.h"
#include "model/TaxReturn.h"
#include "model/WorkRecord.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"

namespace {

char Name[64] = "TEMP!.S85";  // where the work file of a return opened from now on goes
bool Private = false;         // the work file is the image in memory alone, with no file

thread_local unsigned char Buffer[MaxWorkRecordSize];
thread_local WorkFileWatch* Innermost = nullptr;

// The work file of the return in use: its handle and lock, the records whose last fetch failed
// (the field table does not hold that copy's values, so a store must not write them over its
// record; kept by position, which compaction never moves) and the image of its bytes.
WorkStore& store() { return openReturn().work; }

bool isUnfetched(int32_t pos) {
    WorkStore& w = store();
    for (int i = 0; i < w.unfetchedCount; ++i)
        if (w.unfetched[i] == pos) return true;
    return false;
}

void markFetched(int32_t pos, bool fetched) {
    WorkStore& w = store();
    for (int i = 0; i < w.unfetchedCount; ++i) {
        if (w.unfetched[i] != pos) continue;
        if (fetched) w.unfetched[i] = w.unfetched[--w.unfetchedCount];
        return;
    }
    if (!fetched && w.unfetchedCount < MaxInstances) w.unfetched[w.unfetchedCount++] = pos;
}

// The bytes of the file as this program last wrote or read them, and the records whose
// write failed. A byte is on disk when the last call that touched it put it there or took it
// from there and succeeded. A record whose store failed keeps the copy's bytes here as
// unwritten: a fetch of that copy gives its values back, and its next store writes them
// again, since the file holds who knows what of them. Otherwise the image only spares writing
// what the file already holds and reading back what was just written. It grows once per new
// record, never on a switch, and its end is past every record placed (even one never written).
constexpr unsigned char Unknown = 0, OnDisk = 1, Unwritten = 2;
constexpr size_t ImageReserve = 256 * 1024;  // a full return's records, taken once

// The image holds the copy's bytes there, on disk or not.
// A record of no bytes (a form without fields) is known wherever it lies inside the image,
// which may hold nothing yet and so have no storage to point into.
bool imageKnows(long pos, size_t n) {
    WorkStore& w = store();
    if (pos < 0 || static_cast<size_t>(pos) + n > w.known.size()) return false;
    return n == 0 || std::memchr(w.known.data() + pos, Unknown, n) == nullptr;
}

// The file itself holds these bytes there.
bool imageHolds(long pos, const unsigned char* bytes, size_t n) {
    WorkStore& w = store();
    if (!imageKnows(pos, n)) return false;
    return n == 0 || (std::memchr(w.known.data() + pos, Unwritten, n) == nullptr &&
                      std::memcmp(w.image.data() + pos, bytes, n) == 0);
}

void imageLearn(long pos, const unsigned char* bytes, size_t n, unsigned char state) {
    WorkStore& w = store();
    if (pos < 0 || n == 0) return;
    const size_t end = static_cast<size_t>(pos) + n;
    if (end > w.image.size()) {
        if (w.image.capacity() < ImageReserve) {
            // Taken when the first record is learnt, not for a work file that never holds one.
            w.image.reserve(ImageReserve);
            w.known.reserve(ImageReserve);
        }
        w.image.resize(end);
        w.known.resize(end, Unknown);
    }
    std::memcpy(w.image.data() + pos, bytes, n);
    std::memset(w.known.data() + pos, state, n);
}

void imageClear() {
    WorkStore& w = store();
    w.image.clear();
    w.known.clear();
}

Status failed(Status status) {
    WorkStore& w = store();
    ++w.failures;
    w.lastFailure = status;
    WorkFileWatch::noteFailure(status);
    showStatus(status);
    return status;
}

// A host call of the work file failed just now.
Status hostFailedAt(FileStep step) { return failed(hostFailed(FileRole::WorkFile, step)); }

// A store or fetch that cannot be made, for a reason of the program's own.
Status refused(FileStep step, const char* why) {
    Status s;
    s.role = FileRole::WorkFile;
    s.step = step;
    s.problem = why;
    return failed(s);
}

// A store of the record at `pos` failed: the copy's bytes stay in the image, unwritten.
Status keepUnwritten(long pos, size_t size, Status why) {
    imageLearn(pos, Buffer, size, Unwritten);
    return failed(why);
}

bool validInstance(int instance) {
    return instance >= 0 && instance <= openReturn().table.lastInstance &&
           openReturn().table.rec[instance].kind >= 0 && openReturn().table.rec[instance].kind < FormKinds;
}

// Removes a closed work file, unless another program has taken it over (it holds the lock).
void removeUnheld(const char* name) {
    FileHandle h = dosOpen(name, OpenMode::Read);  // the lock needs no writing
    if (h == NoFile) return;
    if (dosLockExclusive(h)) dosDelete(name);
    dosClose(h);
}

}  // namespace

int createWorkFile() {
    WorkStore& w = store();
    closeWorkFile();
    if (w.made[0] && std::strcmp(w.made, Name) != 0) {
        removeUnheld(w.made);  // made before the work location changed
        w.made[0] = 0;
    }
    w.unfetchedCount = 0;
    // The lock is taken before the file is emptied: a file another program holds stays whole.
    if (Private) {
        w.memoryOpen = true;
        return 1;
    }
    w.handle = dosCreateLocked(Name);
    if (w.handle == NoFile) {
        w.lastFailure = hostFailed(FileRole::WorkFile, FileStep::Create, Name);
        return 0;
    }
    std::snprintf(w.made, sizeof w.made, "%s", Name);
    return 1;
}

void closeWorkFile() {
    WorkStore& w = store();
    if (w.handle != NoFile) dosClose(w.handle);
    w.handle = NoFile;
    w.memoryOpen = false;
    imageClear();
}

void deleteWorkFile() {
    WorkStore& w = store();
    if (Private) {
        closeWorkFile();  // nothing on the disk to delete
        return;
    }
    char name[sizeof w.made];
    std::snprintf(name, sizeof name, "%s", w.made[0] ? w.made : Name);
    w.made[0] = 0;
    if (w.handle != NoFile) {
        dosDelete(name);
        closeWorkFile();
        return;
    }
    // Closed since the last return: delete it only if no other program has taken it over.
    removeUnheld(name);
}

long workFileFailures() { return store().failures; }

const unsigned char* workFileImage(size_t* size) {
    WorkStore& w = store();
    *size = w.image.size();
    return w.image.empty() ? nullptr : w.image.data();
}

const Status& lastWorkFileFailure() { return store().lastFailure; }

WorkFileWatch::WorkFileWatch() : outer_(Innermost) { Innermost = this; }

WorkFileWatch::~WorkFileWatch() { Innermost = outer_; }

void WorkFileWatch::noteFailure(const Status& failure) {
    for (WorkFileWatch* w = Innermost; w; w = w->outer_) {
        if (w->first_.ok()) w->first_ = failure;
        w->last_ = failure;
        w->untold_ = true;
    }
}

void WorkFileWatch::tellUntold() {
    if (!untold_) return;
    showStatus(last_);
    for (WorkFileWatch* w = this; w; w = w->outer_) w->untold_ = false;
}

void resetWorkFile() {
    WorkStore& w = store();
    closeWorkFile();
    std::snprintf(Name, sizeof Name, "%s", "TEMP!.S85");
    Private = false;
    w.made[0] = 0;
    w.failures = 0;
    w.lastFailure = Status{};
    w.unfetchedCount = 0;
    imageClear();
}

bool workFileOpen() { return store().handle != NoFile || store().memoryOpen; }

const char* workFileName() { return Name; }

void usePrivateWorkFile() { Private = true; }

void setWorkFileName(const char* dosName) {
    std::snprintf(Name, sizeof Name, "%s", dosName ? dosName : "");
}

Status storeCopy(int instance) {
    WorkStore& w = store();
    if (!validInstance(instance)) return refused(FileStep::Write, "no such copy");
    if (!workFileOpen()) return refused(FileStep::Write, "not open");
    FormInstance& r = openReturn().table.rec[instance];
    if (r.workPos != -1 && isUnfetched(r.workPos))
        return refused(FileStep::Write, "the copy's values could not be read back before");
    const size_t size = encodeWorkRecord(r.kind, Buffer);
    // Unchanged since it was last stored or fetched: the file already holds these bytes.
    if (r.workPos != -1 && imageHolds(r.workPos, Buffer, size)) return Status{};
    if (w.memoryOpen) {
        // The image is the whole file: a new record goes at its end.
        if (r.workPos == -1) r.workPos = static_cast<int32_t>(w.image.size());
        imageLearn(r.workPos, Buffer, size, OnDisk);
        return Status{};
    }
    long pos;
    if (r.workPos != -1) {
        pos = dosSeek(w.handle, r.workPos, SEEK_SET);
        // Writing anywhere but at the record's own place would spoil another record.
        if (pos != r.workPos) return keepUnwritten(r.workPos, size, hostFailed(FileRole::WorkFile, FileStep::Seek));
    } else {
        pos = dosSeek(w.handle, 0, SEEK_END);
        if (pos < 0) return hostFailedAt(FileStep::Seek);
        // A record whose write failed at the end of the file may reach past it: the new
        // record goes after it, never over it.
        const long placed = static_cast<long>(w.image.size());
        if (pos < placed) {
            pos = dosSeek(w.handle, placed, SEEK_SET);
            if (pos != placed) return hostFailedAt(FileStep::Seek);
        }
        r.workPos = static_cast<int32_t>(pos);
    }
    // A write that fails may leave some of the bytes on the disk: the record is written whole
    // at the next store.
    errno = 0;
    if (dosWrite(w.handle, Buffer, size) != static_cast<long>(size))
        return keepUnwritten(pos, size, hostFailed(FileRole::WorkFile, FileStep::Write));
    imageLearn(pos, Buffer, size, OnDisk);
    return Status{};
}

Status fetchCopy(int instance) {
    WorkStore& w = store();
    if (!validInstance(instance)) return refused(FileStep::Read, "no such copy");
    if (!workFileOpen()) return refused(FileStep::Read, "not open");
    const FormInstance& r = openReturn().table.rec[instance];
    const size_t want = workRecordSize(r.kind);
    constexpr const char* Mismatch = "a record that does not fit the form's fields";
    if (imageKnows(r.workPos, want)) {
        const bool ok = decodeWorkRecord(r.kind, w.image.data() + r.workPos, want);
        markFetched(r.workPos, ok);
        return ok ? Status{} : refused(FileStep::Read, Mismatch);
    }
    if (r.workPos < 0 || w.memoryOpen) {
        return refused(FileStep::Read, "the copy was never stored");
    }
    const long pos = dosSeek(w.handle, r.workPos, SEEK_SET);
    const Status sought = pos != r.workPos ? hostFailed(FileRole::WorkFile, FileStep::Read) : Status{};
    if (!sought.ok()) {
        // Reading from wherever the file happens to stand would load another copy's bytes.
        markFetched(r.workPos, false);
        return failed(sought);
    }
    long got = dosRead(w.handle, Buffer, want);
    const Status read = got < 0 ? hostFailed(FileRole::WorkFile, FileStep::Read) : Status{};
    if (got < 0) got = 0;
    imageLearn(pos, Buffer, static_cast<size_t>(got), OnDisk);
    const bool ok = decodeWorkRecord(r.kind, Buffer, static_cast<size_t>(got));
    markFetched(r.workPos, ok);
    if (ok) return Status{};
    if (!read.ok()) return failed(read);
    return refused(FileStep::Read, static_cast<size_t>(got) < want ? "the copy's record is cut short" : Mismatch);
}
