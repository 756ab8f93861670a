// The open return as one object: its fields' values and flags, the tree of its copies with each
// kind's counters, the per-copy results, its header texts, its changes, its work file and the
// working values of its computation. A thread works on the return it has put in use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/Status.h"
#include "screens/Binding.h"

constexpr int MaxInstances = 100;

struct FormInstance {
    int16_t kind = 0;         // -1: deleted, waiting for compaction
    int16_t copy = 0;
    int16_t parentKind = 0;
    int16_t parentCopy = 0;
    int16_t parentField = 0;
    int16_t lineField = 0;
    uint8_t printMark = 0;
    int16_t nextCopy = 0;
    int16_t depth = 0;
    char name[21] = {};
    int16_t firstChild = -1;
    int16_t prevSibling = -1;
    int16_t nextSibling = -1;
    int32_t workPos = -1;
};

// The copies of one kind in the return: how many, the chain's first and last instance, and
// the one whose values the field table holds (0: none yet).
struct KindCopies {
    int16_t copyCount = 0;
    int16_t firstCopy = 0;
    int16_t lastCopy = 0;
    int16_t residentCopy = 0;
};

// The tree of copies: a tree of supporting copies rooted at the Form 1040 (instance 0) and,
// per kind, a chain of copies.
struct InstanceTableData {
    FormInstance rec[MaxInstances];
    int16_t lastInstance = 0;
    KindCopies kinds[FormKinds];
};

constexpr int MaxCopyHint = 50;  // the most copies a kind allows
constexpr int MaxResultSlots = 9;
constexpr int MaxCopyNumber = 50;

// What the computation of a multi-copy kind leaves for its parents, indexed by copy number.
struct CopyResultArrays {
    float value[FormKinds][MaxResultSlots][MaxCopyNumber + 1];
    char owner[FormKinds][MaxCopyNumber + 1];  // the owner code of kinds C, 2106 and the W-2 worksheet
};

// The records of the copies that are not in memory: the work file's handle and lock while the
// return is open (or the image alone, for a return that has no file), the bytes of the file as
// it was last written or read, and the failures met.
struct WorkStore {
    char made[64] = "";            // where the file was made: it is removed there
    FileHandle handle = NoFile;    // open, and locked by this program, while the return is open
    bool memoryOpen = false;       // the image alone is open for the return
    long failures = 0;
    Status lastFailure;
    int32_t unfetched[MaxInstances] = {};  // records whose last fetch failed, by position
    int unfetchedCount = 0;
    std::vector<unsigned char> image;
    std::vector<unsigned char> known;  // the state of each byte of the image
};

// The bytes of a snapshot of the computation: `size` of them in use, in `room` that only grows
// (and is never cleared first, as a vector's would be).
struct SnapshotBytes {
    std::unique_ptr<unsigned char[]> bytes;
    size_t room = 0;
    size_t size = 0;
};

// The working values a computation leaves for the next: the zero bracket amount of the filing
// status, whether the last whole-return computation settled, and its snapshots.
struct ComputationState {
    float zeroBracketAmount = 0;
    bool settled = true;
    SnapshotBytes before;
    SnapshotBytes after;
};

struct TaxReturn {
    // A return with values of its own, and the program's first return, whose values are the
    // screens' first (both built with the program).
    TaxReturn() : ownValues_(std::make_unique<ReturnValues>()), values(*ownValues_) {}
    constexpr explicit TaxReturn(ReturnValues& first) : values(first) {}
    TaxReturn(const TaxReturn&) = delete;
    TaxReturn& operator=(const TaxReturn&) = delete;

private:
    std::unique_ptr<ReturnValues> ownValues_;

public:
    ReturnValues& values;
    InstanceTableData table;
    int16_t copyHints[FormKinds][MaxCopyHint + 1] = {};  // where copy n of a kind was last found
    CopyResultArrays results{};
    // The return's name (the base name of its file) and its description, blank-filled and
    // terminated, and the file it was listed from as spelt on the disk ("smith.r85").
    char name[9] = "        ";
    char description[26] = "                         ";
    char fileName[13] = "";
    bool changed = false;
    unsigned long changeCount = 0;  // grows with every change and never goes back
    bool blankedWhole = false;      // blankReturn has blanked every form of it once
    WorkStore work;
    ComputationState computed;
};

// The program's first return, the one the editor and the commands open: built with the program,
// so no code runs for it at start. clang (the fuzzing builds) cannot build the standard library's
// strings at compile time, so there it is built as the program starts.
#if defined(__clang__)
#define Q85_FIRST_RETURN_INIT
#else
#define Q85_FIRST_RETURN_INIT constinit
#endif
extern Q85_FIRST_RETURN_INIT TaxReturn FirstReturn;
// The return this thread works on: the one last put in use, else the first return (so a thread
// of its own puts its return in use before it touches one).
extern thread_local constinit TaxReturn* ReturnOfThread;
inline TaxReturn& openReturn() { return *ReturnOfThread; }

// Puts a return in use on this thread for as long as it lives (they nest).
class ReturnInUse {
public:
    explicit ReturnInUse(TaxReturn& r);
    ~ReturnInUse();
    ReturnInUse(const ReturnInUse&) = delete;
    ReturnInUse& operator=(const ReturnInUse&) = delete;

private:
    TaxReturn* outer_;
};
