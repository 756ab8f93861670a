// The one interface between the program and the host: an 80x25 cell screen, BIOS-style keys,
// the keyboard flag byte, the bell, the clock and DOS-style files, drives and the printer device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int ScreenRows = 25;
constexpr int ScreenCols = 80;

// ---- Video: one cell buffer of (character, PC attribute byte); backends show it. ----
void videoPut(int row, int col, uint8_t ch, uint8_t attr);  // ignored outside the screen
// The n characters from (row, col) on, as n calls of videoPut would put them.
void videoPutText(int row, int col, const char* chars, int n, uint8_t attr);
uint8_t videoCharAt(int row, int col);                       // 0 outside the screen
uint8_t videoAttrAt(int row, int col);
void videoClear(int top, int left, int bottom, int right, uint8_t attr);
void videoSetCursor(int row, int col);
int videoCursorRow();
int videoCursorCol();
void videoShowCursor(bool visible);
bool videoCursorVisible();
void videoFlush();  // make the device show the buffer (the key calls flush on their own)

// ---- Keyboard: the BIOS pair (character, scan code); character 0 marks an extended key. ----
struct BiosKey {
    uint8_t ch = 0;
    uint8_t scan = 0;
};
BiosKey kbdRead();              // waits for a key
bool kbdPeek(BiosKey* key);     // true when a key is waiting; consumes nothing
// Shows the screen and sleeps until a key is waiting, the clock's minute turns or a signal
// comes, whichever is first: what a caller that only waits for a key does between peeks.
// Returns at once on the headless backend.
void kbdIdleWait();
void kbdDiscardWaiting();       // drops every key typed so far and not yet read
uint8_t kbdFlags();             // the keyboard flag byte, held by the layer
void kbdSetFlags(uint8_t flags);
constexpr uint8_t KbdCapsLock = 0x40;
constexpr uint8_t KbdNumLock = 0x20;

void speakerBeep();

// ---- Work done while a key is waited for, and the end on a signal ----
// The wait task runs at every pass of a key wait (kbdRead, kbdPeek) and must be short; it
// gives the milliseconds until it wants to run again, or -1 when nothing of it is pending.
using WaitTask = long (*)();
void kbdSetWaitTask(WaitTask task);  // nullptr: none
// A hang-up or termination signal (SIGHUP, SIGTERM, SIGINT, SIGQUIT) is only noted by its
// handler; the key wait it wakes then runs the termination task (outside the handler, so it
// may write files), restores the terminal and ends the program by that signal. A second
// signal before then ends the program at once.
void setTerminationTask(void (*task)());  // nullptr: none

// ---- Clock ----
struct DateTime {
    int year = 1985, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
DateTime clockNow();

// ---- Files, DOS style. Paths are DOS paths ("C:\TAX\JONES.R85", "TEMP!.S85", "PRN"). ----
using FileHandle = int;  // -1: none
constexpr FileHandle NoFile = -1;
enum class OpenMode { Read, Write, ReadWrite };

// Files written are never reached through a symbolic link, nor are they a file that has other
// names too (a hard link), and every file opened is a regular file (a pipe, device or folder
// under the name is treated as missing); only a file opened for reading may be reached through
// a link, and the printer target the user named is taken as named.
// Create or empty, read/write; a hard-linked file under the name loses the name to a new file.
FileHandle dosCreate(const char* path);
// A new file under the name, read/write: whatever the name held is removed first, and the
// file is made only if nothing took the name in between.
FileHandle dosCreateNew(const char* path);
FileHandle dosOpen(const char* path, OpenMode mode);
long dosRead(FileHandle h, void* buf, size_t n);        // bytes read, -1 on error
long dosWrite(FileHandle h, const void* buf, size_t n); // bytes written, -1 on error
long dosSeek(FileHandle h, long offset, int whence);    // SEEK_SET/CUR/END; new position or -1
int dosFlush(FileHandle h);                             // to the disk; 1 ok, 0 failed
int dosTruncate(FileHandle h);                          // empties a disk file; 1 ok, 0 failed
int dosClose(FileHandle h);                             // 1 ok, 0 failed
int dosDelete(const char* path);                        // 1 ok, 0 failed
int dosExists(const char* path);                        // 1 when anything has the name
int dosRename(const char* from, const char* to);        // replaces `to`; 1 ok, 0 failed
int dosRenameNew(const char* from, const char* to);     // never replaces: 0 when `to` is there
int dosLockExclusive(FileHandle h);                     // 1 when this process now holds the lock
// Opens or creates a file, takes the exclusive lock without waiting and only then empties it
// (or, hard-linked, makes a new one under the name); NoFile when it cannot be opened or
// another program holds the lock (its file and name stay as they are).
FileHandle dosCreateLocked(const char* path);
char dosCurrentDrive();                                 // 'C' unless set
bool dosDriveReady(char drive);                         // the drive's host folder exists

struct DosFindData {
    char name[13] = {};  // 8.3 name as it is on the host, e.g. "JONES.R85"
    uint32_t size = 0;
};
// 1 when the DOS path ("C:", "C:\TAX") names a folder that exists.
int dosFolderExists(const char* path);
// Directory search over a pattern such as "C:\TAX\*.R85"; 1 found, 0 none left.
int dosFindFirst(const char* pattern, DosFindData* out);
int dosFindNext(DosFindData* out);

// ---- Host files named by ordinary paths (the file arguments of a command), relative to the
// current directory. Their handles work with dosRead, dosWrite, dosFlush and dosClose. ----
FileHandle hostOpenRead(const char* path);  // a regular file; NoFile otherwise
// An input: "-" standard input, a regular file as hostOpenRead, a pipe or device copied whole
// into a scratch file first (at most 16 MB), so that every input is read as a file is.
FileHandle hostOpenInput(const char* path);
// What a path that a command is to write names now: nothing, a regular file, a symbolic link,
// a folder, anything else (a device, a pipe), or (also through a link) one of its inputs.
enum class HostTarget { Absent, File, Link, Folder, Other, Input };
HostTarget hostTargetOf(const char* path, const std::vector<std::string>& inputs);
// A new file in the folder of `path` under a unique name (.quillon85-PID-XXXXXX and `suffix`),
// created exclusively (never through a link); its name goes into `temporary`. Until it is
// published or deleted, a signal that ends the program removes it.
FileHandle hostCreateBeside(const char* path, std::string* temporary, const char* suffix = "");
// Removes the temporary files that programs no longer running left in the folder of `path`.
void hostRemoveStaleTemporaries(const char* path);
// Makes the signals that end the program remove the temporary file first.
void hostRemoveTemporaryOnSignals();
// Gives the finished file `temporary` the name `path`, replacing a file of that name only when
// `replace`: 1 done; 0 failed; -1 `path` exists and is not to be replaced. `temporary` is gone
// after 1 and still there otherwise.
int hostPublish(const char* temporary, const char* path, bool replace);
int hostDelete(const char* path);  // 1 ok, 0 failed
// A scratch file no other program can open: made in a private folder and unlinked at once, so
// it goes with its handle however the program ends.
FileHandle hostScratchFile();
// Why the last of the host calls above failed, e.g. "No such file or directory".
const char* hostFailure();

// Drive mapping: by default every drive is the start folder (the current directory when the
// layer starts); Q85_DRIVE_<letter> maps a letter elsewhere; tests set folders directly.
void dosSetDriveFolder(char drive, const std::string& hostFolder);
void dosResetDrives();  // back to the defaults, read again from the environment
void dosSetCurrentDrive(char drive);
// The drive "@:", which no letter names, reads the data folder installed with the program; it
// is not ready until its folder is set with dosSetDriveFolder.
constexpr char DataDrive = '@';
// The folder the running program file lies in ("" when it cannot be told).
std::string hostProgramFolder();

// While start-up runs, up to its first wait for a key, each folder is listed at most once: a
// name not there as spelt is matched against that listing, which the program's own files
// made, renamed and removed keep up to date. A listing read afresh a fraction of a
// millisecond later could differ only by what another program did in that time, which it
// could as well have done just after. Any wait for a key, or dosKeepListings(false), ends it.
void dosKeepListings(bool keep);
// The host path a DOS path maps to ("" when it climbs out of its drive or is not valid).
std::string dosHostPath(const char* path);

// ---- Printer device: opening "PRN" or "LPT1" (any case, optional ':') gives the printer
// target named by Q85_PRINTER: unset, the file PRN.TXT in the start folder; "|command", a pipe
// into the command (a write after it ended fails); otherwise a host file. Each print run
// writes the target afresh. ----
// A target named by a file that ends in ".pdf" is collected and handed to this renderer at
// close, which makes the PDF's bytes (1) or fails (0); they are then written to the file.
using PdfRenderer = int (*)(const std::string& printed, std::string* pdf);
void setPdfRenderer(PdfRenderer renderer);
// No target makes the program wait unwatched: a write to a command or pipe that is not read,
// or the close that waits for the command to end, drops the keys typed meanwhile and ends at
// an Esc (left waiting), stopping the command; dosPrinterStopped then tells so until the next
// printer is opened. dosStopPrinter ends the command of a run the user stopped before its close.
void dosStopPrinter(FileHandle h);
bool dosPrinterStopped();

// ---- Backends ----
enum class BackendKind { Headless, Terminal };
// Terminal: returns false (and prints why) when no terminal can be used.
bool useTerminalBackend();
void useHeadlessBackend();
void shutdownBackend();  // restores the terminal; safe to call more than once
BackendKind currentBackend();

// Ends the program after restoring the terminal.
[[noreturn]] void programExit(int status);
