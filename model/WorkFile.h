// The work file that holds the field values of the copies of multi-copy kinds that are
// not resident: one fixed-size record per copy, rewritten in place on every store.
#pragma once

#include <cstddef>

// Creates the work file empty (truncating an old one); 1 ok, 0 when it cannot be created.
int createWorkFile();
void closeWorkFile();
void deleteWorkFile();
bool workFileOpen();
// The DOS name of the work file, built from workDir at start-up.
const char* workFileName();
void setWorkFileName(const char* dosName);
// From now on the work file is a scratch file without a name that nobody else can open
// (for commands, which must never touch a work file another program may be using).
void usePrivateWorkFile();

int storeCopy(int instance);  // 1 ok, 0 failed (message 19)
int fetchCopy(int instance);  // 1 ok, 0 failed (message 19)
// Failed stores and fetches since the program started: a caller that must know whether a
// whole pass of switches went right compares the count before and after.
long workFileFailures();
// The stored records as this program last wrote or read them (nullptr when none): what the
// computation compares to tell whether a pass changed a copy that is not in memory.
const unsigned char* workFileImage(size_t* size);
// Closed, named "TEMP!.S85", no failures counted: the state of a fresh start.
void resetWorkFile();
