// Fault injection in the DOS file calls, for tests of what the program does when the disk
// fails: the n-th call of an operation fails, or the disk fills up. Works on both backends.
#pragma once

enum class FileOp { Create, Open, Read, Write, Seek, Flush, Close, Rename, Delete };
constexpr int FileOpCount = 9;

// The n-th call of `op` counted from now (n >= 1) fails once: create and open give NoFile,
// read, write and seek -1, flush, close, rename and delete 0 (a failed close still releases
// the handle). n <= 0 disarms the operation.
void fileFaultFailNth(FileOp op, long n);
// After `bytes` more bytes written to disk files, every write is short (it writes what fits,
// then nothing). A negative value disarms it.
void fileFaultDiskFull(long bytes);
long fileFaultCalls(FileOp op);  // calls of `op` since the last reset
void fileFaultReset();           // nothing armed, every counter 0
