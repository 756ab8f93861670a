// The recovery copy: when it is written (after a change, spaced in time, and at a
// termination), when it goes, and its reading at start-up with a damaged copy set aside.
#include "files/RecoveryCopy.h"

#include <cstdio>
#include <cstring>

#include "files/ReturnFile.h"
#include "input/LineEditor.h"
#include "model/BlankReturn.h"
#include "model/ReturnChanges.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"

namespace {

constexpr size_t PathCapacity = 80;

char Path[PathCapacity];
bool Open = false;          // a return is open in the editor
bool Kept = false;          // the copy on disk is another run's, left unanswered: not ours to touch
unsigned long Written = 0;  // the change mark the copy on disk holds
bool Pending = false;       // a change is not yet written
long long PendingSince = 0; // the second it was first seen
bool FailureShown = false;

// The work file's path with another extension ("TEMP!.S85" -> "TEMP!.RCV").
void besideWorkFile(char* out, const char* extension) {
    std::snprintf(out, PathCapacity, "%s", workFileName());
    char* dot = std::strrchr(out, '.');
    const char* slash = std::strrchr(out, '\\');
    if (dot && (!slash || dot > slash)) *dot = 0;
    const size_t length = std::strlen(out);
    if (length + std::strlen(extension) < PathCapacity) {
        std::strcat(out, extension);
    } else {
        out[0] = 0;
    }
}

// Seconds of the clock, counted from a fixed day (only differences matter).
long long clockSeconds() {
    const DateTime t = clockNow();
    // Days from civil, after H. Hinnant's algorithm.
    const int y = t.month <= 2 ? t.year - 1 : t.year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (t.month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + t.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe;
    return ((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

// Everything that may have changed what the copy would hold: the return's changes and the
// keys typed into the field being edited.
unsigned long changeMark() { return returnChangeCount() + typedKeyCount(); }

bool copyExists() {
    const FileHandle h = dosOpen(recoveryCopyPath(), OpenMode::Read);
    if (h == NoFile) return false;
    dosClose(h);
    return true;
}

void removeCopy() {
    if (Kept) return;
    dosDelete(recoveryCopyPath());
    Pending = false;
    Written = changeMark();
}

// A damaged copy goes to the first free name of TEMP!.BAD, TEMP!.BA1 ... TEMP!.BA9, TEMP!.B10
// ... TEMP!.B99, so one set aside earlier is never replaced; with all of them taken it stays
// where it is. The message already shown says under which name it was kept.
void setAsideDamaged(const char* path) {
    for (int n = 0; n < 100; ++n) {
        char extension[8];
        if (n == 0)
            std::snprintf(extension, sizeof extension, ".BAD");
        else
            std::snprintf(extension, sizeof extension, n < 10 ? ".BA%d" : ".B%d", n);
        char bad[PathCapacity];
        besideWorkFile(bad, extension);
        if (!bad[0]) return;
        if (dosRenameNew(path, bad)) {
            const char* name = std::strrchr(bad, '\\');
            name = name ? name + 1 : (bad[0] && bad[1] == ':' ? bad + 2 : bad);
            const std::string message = statusMessage(lastFileStatus());
            char text[PathCapacity + 96];
            std::snprintf(text, sizeof text, "%s, kept as %s", message.c_str(), name);
            showMessageText(text);
            return;
        }
        if (!dosExists(bad)) return;  // not taken, and still not renamed: nothing more will do
    }
}

void installTasks() {
    kbdSetWaitTask(recoveryWaitTask);
    setTerminationTask(recoveryAtTermination);
}

}  // namespace

const char* recoveryCopyPath() {
    besideWorkFile(Path, ".RCV");
    return Path;
}

void resetRecovery() {
    Open = Kept = Pending = FailureShown = false;
    Written = 0;
    PendingSince = 0;
}

void recoveryBegin(bool adopted) {
    installTasks();
    Open = true;
    Kept = !adopted && copyExists();
    Written = changeMark();
    Pending = false;
    FailureShown = false;
}

void recoveryEnd() {
    if (!Open) return;
    removeCopy();
    Open = false;
}

void recoverySaved() {
    if (Open) removeCopy();
}

int writeRecoveryCopy() {
    const unsigned long mark = changeMark();
    storeOpenEdit();
    Status written;
    written.role = FileRole::RecoveryCopy;
    written.step = FileStep::Create;  // another run's copy, or no name for it
    if (!Kept) {
        char temporary[PathCapacity];
        besideWorkFile(temporary, ".RC$");
        const DateTime t = clockNow();
        char date[16], time[16];
        std::snprintf(date, sizeof date, "%02d-%02d-%02d", t.month % 100, t.day % 100, t.year % 100);
        std::snprintf(time, sizeof time, "%02d:%02d", t.hour % 100, t.minute % 100);
        if (recoveryCopyPath()[0] && temporary[0]) {
            written = writeReturnFile(openReturn(), recoveryCopyPath(), temporary, date, time, openReturn().description, openReturn().name);
            written.role = FileRole::RecoveryCopy;
        }
    }
    if (written.ok()) {
        Written = mark;
        Pending = false;
        FailureShown = false;
        return 1;
    }
    // Tried again after the spacing; told once until a write succeeds.
    PendingSince = clockSeconds();
    if (!FailureShown) {
        FailureShown = true;
        showStatus(written);
    }
    return 0;
}

long recoveryWaitTask() {
    if (!Open) return -1;
    const unsigned long mark = changeMark();
    if (mark == Written) {
        Pending = false;
        return -1;
    }
    const long long now = clockSeconds();
    if (!Pending) {
        Pending = true;
        PendingSince = now;
    }
    // A clock set back starts the spacing again rather than waiting for the old time.
    if (now < PendingSince) PendingSince = now;
    const long long left = PendingSince + RecoverySpacingSeconds - now;
    if (left > 0) return static_cast<long>(left * 1000);
    // Nothing unsaved (keys typed into a dialog, a value typed back as it was): no copy.
    if (!returnChanged() && !openEditTouched()) {
        Written = mark;
        Pending = false;
        return -1;
    }
    writeRecoveryCopy();
    return Pending ? RecoverySpacingSeconds * 1000 : -1;
}

void recoveryAtTermination() {
    if (!Open || Kept || changeMark() == Written) return;
    if (!returnChanged() && !openEditTouched()) return;
    writeRecoveryCopy();
}

int findRecoveryCopy(RecoveryInfo* info) {
    const char* path = recoveryCopyPath();
    if (!path[0]) return 0;
    const FileHandle h = dosOpen(path, OpenMode::Read);
    if (h == NoFile) return 0;
    readDueFormScreens();  // the copy is read by the forms' field tables
    blankReturn(openReturn());
    if (!loadReturnFrom(openReturn(), h)) {  // the load's message is shown
        // Only a copy whose bytes are not sound is set aside; one that could not be loaded for
        // the work file, a screen file or a failing read stays for the next start.
        if (lastFileStatus().step == FileStep::Content) setAsideDamaged(path);
        blankReturn(openReturn());
        return -1;
    }
    const ReturnHeaderTexts& header = lastReadHeader();
    std::memcpy(openReturn().name, header.name, sizeof openReturn().name);
    std::memcpy(openReturn().description, header.description, sizeof openReturn().description);
    markReturnChanged();
    if (info) {
        std::memcpy(info->name, header.name, sizeof info->name);
        std::memcpy(info->description, header.description, sizeof info->description);
        std::memcpy(info->date, header.date, sizeof info->date);
        std::memcpy(info->time, header.time, sizeof info->time);
    }
    return 1;
}

void deleteRecoveryCopy() {
    dosDelete(recoveryCopyPath());
    Kept = false;
}
