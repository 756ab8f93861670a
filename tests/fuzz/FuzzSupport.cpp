// What every fuzz target shares: the private folder on drive C (in memory, or on the disk when
// Q85_FUZZ_DISK is set), writing inputs into it, the delivered forms, and the byte picture of a
// field used to compare states.
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/MemoryFiles.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "support/MemoryDisk.h"

namespace {

// Empty until fuzzSetUp has chosen a folder, which is how a later call of it knows to return at
// once. The read and write helpers below put it in front of every name.
std::string Folder;
std::string DataFolder = Q85_DATA_DIR;
bool OnDisk = false;

// Registered with atexit for a folder on disk only. The error code overload keeps a failed removal
// from throwing during exit. A fault ends in abort, which runs no exit handlers, so the folder
// then stays on disk.
void removeFolder() {
    std::error_code ignored;
    if (!Folder.empty()) std::filesystem::remove_all(Folder, ignored);
}

}  // namespace

void fuzzSetUp() {
    if (!Folder.empty()) return;
    OnDisk = std::getenv("Q85_FUZZ_DISK") != nullptr;
    if (OnDisk) {
        // mkdtemp replaces the X's in place, so this must be a writable array, and its result
        // points into the array; Folder takes a copy before the block ends.
        char pattern[] = "/tmp/quillon85-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) fuzzFault("no temporary folder");
        Folder = made;
        std::atexit(removeFolder);
    } else {
        Folder = "/fuzz";
        useMemoryDiskWithDeliveredData(Folder);
        DataFolder = MemoryDataFolder;
    }
    useHeadlessBackend();
    dosResetDrives();
    dosSetDriveFolder('C', Folder);
    dosSetCurrentDrive('C');
}

const std::string& fuzzFolder() { return Folder; }

void fuzzWriteFile(const char* name, const uint8_t* data, size_t size) {
    if (!OnDisk) {
        memoryWriteFile(Folder + "/" + name, std::string(reinterpret_cast<const char*>(data), size));
        return;
    }
    // A long run outlives careless cleaners of the temporary folder: the folder comes back.
    std::error_code ignored;
    std::filesystem::create_directories(Folder, ignored);
    std::ofstream out(Folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    // The close comes before this test because it flushes the buffered bytes: a full disk may show
    // only then.
    if (!out) fuzzFault("the input could not be written to the temporary folder");
}

void fuzzReadFile(const char* name, std::string* bytes) {
    bytes->clear();
    if (!OnDisk) {
        memoryReadFile(Folder + "/" + name, bytes);
        return;
    }
    std::ifstream in(Folder + "/" + name, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fuzzReadFile(const char* name) {
    std::string bytes;
    fuzzReadFile(name, &bytes);
    return bytes;
}

void fuzzLoadDeliveredForms() {
    resetCatalogue();
    resetVariables();
    resetScreens();
    resetSettings();
    if (!allocateTextPools()) fuzzFault("text pools");
    dosSetDriveFolder('D', DataFolder);
    std::strcpy(Settings.programDir.combined, "D:");
    if (!loadScreens(MenuFields, MenuLabels, &MenuIndex, "D:SCREENS.S85", MenuKind))
        fuzzFault("delivered menu screens");
    for (int kind = 0; kind < FormKinds; ++kind) ensureFormScreens(kind);
    bindFields(1);
    bindFields(2);
    // The fresh settings also wipe the "D:" that was set for loading, so the locations are filled
    // in after this line: programs on D, returns and work on C.
    Settings = SettingsData{};
    std::strcpy(Settings.programDir.combined, "D:");
    std::strcpy(Settings.returnDir.combined, "C:");
    std::strcpy(Settings.workDir.combined, "C:");
}

bool fuzzSetUpReturnOnce() {
    static bool ready = false;
    if (ready) return false;
    fuzzSetUp();
    fuzzLoadDeliveredForms();
    setWorkFileName("C:TEMP!.S85");
    ready = true;
    return true;
}

void fuzzFault(const char* what) {
    // Saved first, as the printing below may itself change errno.
    const int error = errno;
    std::fprintf(stderr, "fuzz target fault: %s (last host error: %s)\n", what, std::strerror(error));
    std::fflush(stderr);
    std::abort();
}

// The override mark and the link go in even for a field without a value, so two states that differ
// only there still compare as different.
void appendFieldState(std::string& s, const FieldDef& f) {
    s += overrideOf(f);
    const int16_t link = linkOf(f);
    s.append(reinterpret_cast<const char*>(&link), sizeof link);
    if (!valueOf(f)) return;
    switch (f.type) {
        // The whole width is taken, past any terminator: with width 5, "AB" followed by different
        // leftover bytes gives different states. A negative width counts as 0, since the cast
        // would turn it into a huge length.
        case 'A': s.append(valueOf(f)->text, static_cast<size_t>(f.width > 0 ? f.width : 0)); break;
        case 'B':
        case 'Y': s += valueOf(f)->text[0]; break;
        case 'I': s.append(reinterpret_cast<const char*>(&valueOf(f)->integer), 2); break;
        // Raw bytes, not a numeric comparison: 0.0 and -0.0 differ, while a NaN equals its own
        // copy.
        default: s.append(reinterpret_cast<const char*>(&valueOf(f)->number), 4);
    }
}
