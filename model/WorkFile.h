// The work file that holds the field values of the copies of multi-copy kinds that are
// not resident: one fixed-size record per copy, rewritten in place on every store.
#pragma once

#include <cstddef>
#include "platform/Status.h"

// Creates the work file empty (truncating an old one); 1 ok, 0 when it cannot be created.
int createWorkFile();
void closeWorkFile();
void deleteWorkFile();
bool workFileOpen();
// The DOS name of the work file, built from workDir at start-up.
const char* workFileName();
void setWorkFileName(const char* dosName);
// From now on the work file is held in memory alone, with no file that another program could
// open (for commands, which must never touch a work file another program may be using).
void usePrivateWorkFile();

// Each shows the message of a failure at once (19, or 1 for a disk without room) and says
// what failed and why.
Status storeCopy(int instance);
Status fetchCopy(int instance);
// Failed stores and fetches of the return's work file, and the last of them (also a failed
// creation).
long workFileFailures();
// The stored records as this program last wrote or read them (nullptr when none): what the
// computation compares to tell whether a pass changed a copy that is not in memory.
const unsigned char* workFileImage(size_t* size);
const Status& lastWorkFileFailure();

// Learns the first failure of the work file while it lives (watches nest): a load, a save or
// a recalculation that switches copies many times learns from it whether every switch went
// right, and why not.
class WorkFileWatch {
public:
    WorkFileWatch();
    ~WorkFileWatch();
    WorkFileWatch(const WorkFileWatch&) = delete;
    WorkFileWatch& operator=(const WorkFileWatch&) = delete;
    const Status& status() const { return first_; }
    // Shows the last failure met since this watch (or one inside it) last told one, if any, and
    // marks it told for this watch and every watch around it: a failure is told once.
    void tellUntold();
    // The work file's own: tells every open watch of a failure.
    static void noteFailure(const Status& failure);

private:
    Status first_;
    Status last_;
    bool untold_ = false;
    WorkFileWatch* outer_;
};
// Closed, named "TEMP!.S85", no failures counted: the state of a fresh start.
void resetWorkFile();
