// DOS drives and paths on the host: each drive letter is a host folder (the start folder
// unless Q85_DRIVE_<letter> says otherwise); names are matched case-insensitively.
#include "platform/DosPaths.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace {

bool Initialised = false;
std::string StartFolder;
// The 26 drive letters, then the data drive "@:" (empty until set: not ready).
constexpr int DataDriveIndex = 26;
std::string DriveFolder[27];
char CurrentDrive = 'C';

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void readDrives() {
    char buf[4096];
    StartFolder = getcwd(buf, sizeof buf) ? buf : ".";
    // One pass over the environment finds every Q85_DRIVE_<letter>; as with getenv, the first
    // entry of a name is the one that counts.
    const char* value[26] = {};
    constexpr char Prefix[] = "Q85_DRIVE_";
    constexpr size_t PrefixLength = sizeof Prefix - 1;
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* e = *entry;
        if (std::strncmp(e, Prefix, PrefixLength) != 0) continue;
        const char letter = e[PrefixLength];
        if (letter < 'A' || letter > 'Z' || e[PrefixLength + 1] != '=') continue;
        if (!value[letter - 'A']) value[letter - 'A'] = e + PrefixLength + 2;
    }
    for (int i = 0; i < 26; ++i) {
        if (value[i] && *value[i]) {
            std::string folder = value[i];
            if (folder[0] != '/') folder = StartFolder + "/" + folder;
            DriveFolder[i] = withoutTrailingSlash(folder);
        } else {
            DriveFolder[i] = StartFolder;
        }
    }
    DriveFolder[DataDriveIndex].clear();
    Initialised = true;
}

void ensureDrives() {
    if (!Initialised) readDrives();
}

// 0..25 for a drive letter of either case, DataDriveIndex for the data drive, -1 otherwise.
int driveIndex(char drive) {
    if (drive == DataDrive) return DataDriveIndex;
    const int i = std::toupper(static_cast<unsigned char>(drive)) - 'A';
    return i >= 0 && i < 26 ? i : -1;
}

// The listings kept during start-up, by folder (dosKeepListings).
bool KeepListings = false;
std::unordered_map<std::string, std::vector<std::string>> KeptListings;

// The entries of `folder`: the kept listing, or one read into `fresh`; nullptr when the
// folder cannot be read.
const std::vector<std::string>* folderEntries(const std::string& folder, std::vector<std::string>* fresh) {
    if (KeepListings) {
        const auto kept = KeptListings.find(folder);
        if (kept != KeptListings.end()) return &kept->second;
    }
    if (!fileSystem().listFolder(folder, fresh)) return nullptr;
    if (!KeepListings) return fresh;
    return &(KeptListings[folder] = std::move(*fresh));
}

// The entry of `folder` whose name equals `name` ignoring case; exact spelling wins. So a name
// that is there as spelt is taken without reading the folder, which only a name in another case
// or a missing one needs (read afresh each time, outside start-up: another program may have
// added the file).
// Two or more entries that differ only in case and none spelt as asked: which one was meant
// cannot be told, so none is taken and the name stays as given (a file written under it is
// a new one, beside them).
std::string matchName(const std::string& folder, const std::string& name) {
    if (fileSystem().exists(folder + "/" + name)) return name;
    std::vector<std::string> fresh;
    const std::vector<std::string>* names = folderEntries(folder, &fresh);
    if (!names) return name;
    std::string found;
    int matches = 0;
    for (const std::string& entry : *names) {
        if (entry == name) return name;
        if (strcasecmp(name.c_str(), entry.c_str()) == 0 && ++matches == 1) found = entry;
    }
    return matches == 1 ? found : name;
}

}  // namespace

void dosKeepListings(bool keep) {
    if (!keep && !KeepListings) return;
    KeepListings = keep;
    KeptListings.clear();
}

void folderEntryChanged(const std::string& path, bool present) {
    if (KeptListings.empty()) return;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;
    const auto kept = KeptListings.find(slash == 0 ? std::string(1, '/') : path.substr(0, slash));
    if (kept == KeptListings.end()) return;
    std::vector<std::string>& names = kept->second;
    const std::string name = path.substr(slash + 1);
    const auto at = std::find(names.begin(), names.end(), name);
    if (present && at == names.end()) names.push_back(name);
    if (!present && at != names.end()) names.erase(at);
}

const std::string& platformStartFolder() {
    ensureDrives();
    return StartFolder;
}

bool isPrinterName(const char* path) {
    if (!path) return false;
    std::string name = path;
    if (!name.empty() && name.back() == ':') name.pop_back();
    return strcasecmp(name.c_str(), "PRN") == 0 || strcasecmp(name.c_str(), "LPT1") == 0;
}

void dosSetDriveFolder(char drive, const std::string& hostFolder) {
    ensureDrives();
    const int i = driveIndex(drive);
    if (i >= 0) DriveFolder[i] = withoutTrailingSlash(hostFolder);
}

void dosResetDrives() {
    dosKeepListings(false);
    readDrives();
    CurrentDrive = 'C';
}

void dosSetCurrentDrive(char drive) {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    if (drive >= 'A' && drive <= 'Z') CurrentDrive = drive;
}

char dosCurrentDrive() { return CurrentDrive; }

bool dosDriveReady(char drive) {
    ensureDrives();
    const int i = driveIndex(drive);
    if (i < 0 || DriveFolder[i].empty()) return false;
    return fileSystem().isFolder(DriveFolder[i]);
}

std::string dosHostPath(const char* path) {
    ensureDrives();
    if (!path || !*path) return "";
    std::string text = path;
    int drive = driveIndex(CurrentDrive);
    if (text.size() >= 2 && text[1] == ':') {
        drive = driveIndex(text[0]);
        if (drive < 0) return "";
        text.erase(0, 2);
    }
    std::vector<std::string> parts;
    std::string part;
    auto endPart = [&]() -> bool {
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            if (parts.empty()) return false;  // would climb out of the drive's folder
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (char c : text) {
        if (c == ':') return "";  // a colon belongs only after the drive letter
        if (c == '\\' || c == '/') {
            if (!endPart()) return "";
        } else {
            part += c;
        }
    }
    if (!endPart()) return "";
    std::string host = DriveFolder[drive];
    if (host.empty()) return "";
    for (const std::string& p : parts) host += "/" + matchName(host, p);
    return host;
}
