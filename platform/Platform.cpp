// The platform core: the cell buffer and cursor, the keyboard flag byte, the clock, and the
// choice of backend that keys, the bell and the display go to.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/Backend.h"
#include "platform/Headless.h"

namespace {

VideoState Video;
BackendKind Current = BackendKind::Headless;
uint8_t KbdFlagByte = 0;
// Grows by one for each cell put and by one for a whole videoClear, and callers can add to it
// through platformNoteActivity. Cursor moves and videoReset leave it alone.
unsigned long Activity = 0;
WaitTask Task = nullptr;
bool InTask = false;
// Run at most once: platformWaitPass clears it before the call.
void (*TerminationTask)() = nullptr;
// Holds 0 until a signal is noted. The type is one that a signal handler may write while the main
// program reads it.
volatile sig_atomic_t TerminationSignal = 0;

bool onScreen(int row, int col) { return row >= 0 && row < ScreenRows && col >= 0 && col < ScreenCols; }

}  // namespace

VideoState& videoState() { return Video; }
unsigned long platformActivity() { return Activity; }
void platformNoteActivity() { ++Activity; }

// Marks each row dirty as well, so nothing shown earlier counts as still up to date.
void videoReset() {
    for (int r = 0; r < ScreenRows; ++r)
        for (int c = 0; c < ScreenCols; ++c) {
            Video.ch[r][c] = ' ';
            Video.attr[r][c] = 7;
        }
    for (bool& d : Video.rowDirty) d = true;
    Video.row = Video.col = 0;
    Video.visible = true;
    Video.dirty = true;
}

void videoPut(int row, int col, uint8_t ch, uint8_t attr) {
    if (!onScreen(row, col)) return;
    Video.ch[row][col] = ch;
    Video.attr[row][col] = attr;
    Video.dirty = true;
    Video.rowDirty[row] = true;
    ++Activity;
}

void videoPutText(int row, int col, const char* chars, int n, uint8_t attr) {
    if (row < 0 || row >= ScreenRows) return;
    // first and end are indexes into chars. With col = -2 and n = 5, first is 2 and end 5, so
    // three characters land in columns 0 to 2; with col = 78, end is 2 and the last three are
    // dropped.
    const int first = col < 0 ? -col : 0;  // the part left or right of the screen is cut off
    const int end = n < ScreenCols - col ? n : ScreenCols - col;
    if (end <= first) return;
    const size_t count = static_cast<size_t>(end - first);
    std::memcpy(&Video.ch[row][col + first], chars + first, count);
    std::memset(&Video.attr[row][col + first], attr, count);
    Video.dirty = true;
    Video.rowDirty[row] = true;
    // Counts one per cell written, to match what separate videoPut calls would add.
    Activity += count;
}

uint8_t videoCharAt(int row, int col) { return onScreen(row, col) ? Video.ch[row][col] : 0; }
uint8_t videoAttrAt(int row, int col) { return onScreen(row, col) ? Video.attr[row][col] : 0; }

// The bounds are inclusive and cut to the screen; a rectangle with right before left blanks
// nothing.
void videoClear(int top, int left, int bottom, int right, uint8_t attr) {
    if (top < 0) top = 0;
    if (left < 0) left = 0;
    if (bottom >= ScreenRows) bottom = ScreenRows - 1;
    if (right >= ScreenCols) right = ScreenCols - 1;
    for (int r = top; r <= bottom; ++r) {
        if (left <= right) {
            const size_t n = static_cast<size_t>(right - left + 1);
            std::memset(&Video.ch[r][left], ' ', n);
            std::memset(&Video.attr[r][left], attr, n);
        }
        Video.rowDirty[r] = true;
    }
    Video.dirty = true;
    ++Activity;
}

// The position is stored without a range check, so videoCursorRow and videoCursorCol give back
// exactly what was set.
void videoSetCursor(int row, int col) {
    Video.row = row;
    Video.col = col;
    Video.dirty = true;
}
int videoCursorRow() { return Video.row; }
int videoCursorCol() { return Video.col; }
void videoShowCursor(bool visible) {
    Video.visible = visible;
    Video.dirty = true;
}
bool videoCursorVisible() { return Video.visible; }

void videoFlush() {
    if (Current == BackendKind::Terminal) terminalFlush();
    Video.dirty = false;
}

void kbdSetWaitTask(WaitTask task) { Task = task; }
void setTerminationTask(void (*task)()) { TerminationTask = task; }

// Keeps the first signal; false tells the caller that one was already waiting.
bool platformNoteTermination(int sig) {
    if (TerminationSignal) return false;
    TerminationSignal = sig;
    return true;
}

// One pass of a key wait. A noted signal comes first and does not return; otherwise the result is
// the wait task's delay, or -1 with no task or when called from inside it.
long platformWaitPass() {
    if (const int sig = TerminationSignal) {
        if (void (*task)() = TerminationTask) {
            // Cleared first, so a termination task that itself waits for a key gets back here and
            // goes straight on to the shutdown.
            TerminationTask = nullptr;
            task();
        }
        shutdownBackend();
        // With the default action restored, raising the signal again lets the parent process see
        // which signal ended the program. The _exit is reached only if raise returns, and gives
        // 143 for SIGTERM (15).
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        _exit(128 + sig);
    }
    if (!Task || InTask) return -1;
    InTask = true;  // the task's own file calls never run it again
    const long due = Task();
    InTask = false;
    return due;
}

BiosKey kbdRead() {
    dosKeepListings(false);
    if (Current == BackendKind::Terminal) return terminalRead();
    platformWaitPass();
    BiosKey key;
    if (!headlessNextKey(&key, true)) throw KeyScriptEnded();
    return key;
}

bool kbdPeek(BiosKey* key) {
    dosKeepListings(false);
    BiosKey ignored;
    // A caller that only asks whether a key waits may pass null.
    if (!key) key = &ignored;
    if (Current == BackendKind::Terminal) return terminalPeek(key);
    platformWaitPass();
    return headlessNextKey(key, false);
}

void kbdIdleWait() {
    dosKeepListings(false);
    if (Current == BackendKind::Terminal) terminalIdleWait();
}

void kbdDiscardWaiting() {
    dosKeepListings(false);
    if (Current == BackendKind::Terminal)
        terminalDiscardWaiting();
    else
        headlessDiscardTypedAhead();
}

uint8_t kbdFlags() { return KbdFlagByte; }
void kbdSetFlags(uint8_t flags) { KbdFlagByte = flags; }

void speakerBeep() {
    if (Current == BackendKind::Terminal)
        terminalBeep();
    else
        headlessBeep();
}

DateTime clockNow() {
    if (Current == BackendKind::Headless) return headlessClock();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTime t;
    // tm_year counts from 1900 and tm_mon from 0, so 85 and 0 become 1985 and 1.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

bool useTerminalBackend() {
    if (Current == BackendKind::Terminal) return true;
    videoReset();
    KbdFlagByte = 0;
    if (!terminalStart()) return false;
    // Switched only once the terminal has started: after a failure the earlier backend stays in
    // use, though the screen and keyboard flags are already reset.
    Current = BackendKind::Terminal;
    return true;
}

void useHeadlessBackend() {
    if (Current == BackendKind::Terminal) terminalStop();
    Current = BackendKind::Headless;
    videoReset();
    KbdFlagByte = 0;
    headlessReset();
}

// Current is left as it is, so each further call reaches terminalStop again, which has to bear
// that.
void shutdownBackend() {
    if (Current == BackendKind::Terminal) terminalStop();
}

BackendKind currentBackend() { return Current; }

// The terminal is restored before std::exit runs the exit handlers and static destructors.
void programExit(int status) {
    shutdownBackend();
    std::exit(status);
}
