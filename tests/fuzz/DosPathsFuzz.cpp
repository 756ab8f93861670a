// Fuzz target of the DOS path mapping and the folder search: each line of the input is a DOS
// path or pattern, mapped, searched, created, opened, renamed or deleted on two drives beside a
// folder that belongs to neither. No path may lead out of its drive's folder, nothing outside
// the drives may change, and a search hands out only files of the folder it searched.
#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/MemoryFiles.h"
#include "platform/Platform.h"

namespace {

bool OnDisk = false;
std::string Root, DriveC, DriveD, Outside;

std::vector<std::string> namesIn(const std::string& folder) {
    if (!OnDisk) return memoryFolderNames(folder);
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& e : std::filesystem::directory_iterator(folder, ignored)) names.push_back(e.path().filename().string());
    return names;
}

// The file's bytes, or false when `path` is no file (a folder).
bool fileBytes(const std::string& path, std::string* bytes) {
    if (!OnDisk) return memoryReadFile(path, bytes);
    if (!std::filesystem::is_regular_file(path)) return false;
    std::ifstream in(path, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void put(const std::string& path, const std::string& bytes) {
    if (!OnDisk) {
        memoryWriteFile(path, bytes);
        return;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every entry outside the drives' folders below `folder` ("name/" for a folder), with the bytes
// of each file. The walk goes below the drives too, to see that no entry . or .. was made.
void snapshot(const std::string& folder, bool inDrive, std::map<std::string, std::string>* out) {
    for (const std::string& name : namesIn(folder)) {
        const std::string path = folder + "/" + name;
        if (name == "." || name == ".." || name.empty()) fuzzFault("an entry named . or .. was made");
        const bool drive = inDrive || path == DriveC || path == DriveD;
        std::string bytes;
        if (fileBytes(path, &bytes)) {
            if (!drive) (*out)[path] = bytes;
        } else {
            if (!drive) (*out)[path + "/"] = "";
            snapshot(path, drive, out);
        }
    }
}

// The drives and the folder beside them as every input finds them.
void freshTree() {
    if (OnDisk) {
        std::error_code ignored;
        for (const std::string& f : {DriveC, DriveD, Outside}) std::filesystem::remove_all(f, ignored);
    } else {
        useMemoryFileSystem();
    }
    put(DriveC + "/SMITH.R85", "upper");
    put(DriveC + "/smith.r85", "lower");
    put(DriveC + "/LONGERNAME.R85", "long");
    put(DriveC + "/TAX/JONES.R85", "jones");
    put(DriveC + "/tax/Jones.r85", "other jones");
    put(DriveC + "/TAX/DEEP/A.R85", "deep");
    put(DriveD + "/DATA.S85", "data");
    put(Outside + "/SECRET.R85", "secret");
    put(Root + "/ROOT.R85", "root");
}

void setUpOnce() {
    static bool ready = false;
    if (ready) return;
    fuzzSetUp();
    OnDisk = std::getenv("Q85_FUZZ_DISK") != nullptr;
    Root = fuzzFolder();
    DriveC = Root + "/c";
    DriveD = Root + "/d";
    Outside = Root + "/outside";
    // Every other drive letter is a folder that does not exist: not ready.
    for (char drive = 'A'; drive <= 'Z'; ++drive) dosSetDriveFolder(drive, Root + "/none");
    dosSetDriveFolder(DataDrive, "");
    dosSetDriveFolder('C', DriveC);
    dosSetDriveFolder('D', DriveD);
    dosSetCurrentDrive('C');
    ready = true;
}

// The folder of the path's drive; empty for what is no drive letter.
std::string driveFolderOf(const std::string& path) {
    char drive = 'C';
    if (path.size() >= 2 && path[1] == ':') drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    if (drive < 'A' || drive > 'Z') return "";
    return drive == 'C' ? DriveC : drive == 'D' ? DriveD : Root + "/none";
}

// The host path of a DOS path is its drive's folder or a plain name below it, part by part.
void checkMapping(const std::string& path) {
    const std::string host = dosHostPath(path.c_str());
    if (host.empty()) return;
    const std::string folder = driveFolderOf(path);
    if (folder.empty()) fuzzFault("a path without a drive letter was mapped");
    if (host.compare(0, folder.size(), folder) != 0) fuzzFault("a path left its drive's folder");
    size_t at = folder.size();
    while (at < host.size()) {
        if (host[at] != '/') fuzzFault("a path left its drive's folder (a longer name beside it)");
        const size_t next = host.find('/', at + 1);
        const std::string part = host.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (part.empty() || part == "." || part == "..") fuzzFault("a mapped path holds an empty, . or .. part");
        at = next == std::string::npos ? host.size() : next;
    }
}

// What a search hands out: files of the searched folder, each once, in name order.
void checkSearch(const std::string& pattern) {
    const size_t cut = pattern.find_last_of("\\/");
    std::string folder = cut != std::string::npos ? pattern.substr(0, cut + 1)
                         : pattern.size() >= 2 && pattern[1] == ':' ? pattern.substr(0, 2)
                                                                    : std::string("C:");
    const std::string host = dosHostPath(folder.c_str());
    DosFindData found;
    std::string previous;
    int count = 0;
    for (int more = dosFindFirst(pattern.c_str(), &found); more; more = dosFindNext(&found)) {
        if (++count > 64) fuzzFault("a search that does not end");
        if (found.name[sizeof found.name - 1] != 0) fuzzFault("a found name without its terminator");
        const std::string name = found.name;
        if (host.empty()) fuzzFault("a search found files in a folder that does not map");
        checkMapping(folder + name);
        std::string bytes;
        if (!fileBytes(host + "/" + name, &bytes)) fuzzFault("a search handed out what is no file of its folder");
        if (found.size != bytes.size()) fuzzFault("a found file's size is not its size");
        if (!previous.empty() && strcasecmp(previous.c_str(), name.c_str()) > 0) fuzzFault("found names out of order");
        if (previous == name) fuzzFault("a name found twice");
        previous = name;
    }
}

void run(char op, const std::string& arg) {
    switch (op) {
        case 'f': checkSearch(arg); return;
        case 'e': dosFolderExists(arg.c_str()); return;
        case 'c':
        case 'n':
        case 'l': {
            checkMapping(arg);
            const FileHandle h = op == 'c' ? dosCreate(arg.c_str()) : op == 'n' ? dosCreateNew(arg.c_str())
                                                                           : dosCreateLocked(arg.c_str());
            if (h == NoFile) return;
            dosWrite(h, "made", 4);
            dosClose(h);
            if (dosExists(arg.c_str()) != 1) fuzzFault("a file just made is not there under its name");
            return;
        }
        case 'o': {
            const FileHandle h = dosOpen(arg.c_str(), OpenMode::Read);
            if (h == NoFile) return;
            char buf[16];
            dosRead(h, buf, sizeof buf);
            dosClose(h);
            return;
        }
        case 'x': dosDelete(arg.c_str()); return;
        case 'r': {
            const size_t bar = arg.find('|');
            if (bar == std::string::npos) return;
            const std::string from = arg.substr(0, bar), to = arg.substr(bar + 1);
            checkMapping(from);
            checkMapping(to);
            dosRename(from.c_str(), to.c_str());
            return;
        }
        default: checkMapping(std::string(1, op) + arg);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    freshTree();
    static std::map<std::string, std::string> before;  // every input starts from the same tree
    if (before.empty()) snapshot(Root, false, &before);
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    for (int lines = 0; at < input.size() && lines < 32; ++lines) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line.find('\0') != std::string::npos) continue;
        run(line[0], line.substr(1));
        checkMapping(line.substr(1));
    }
    std::map<std::string, std::string> after;
    snapshot(Root, false, &after);
    if (before != after) fuzzFault("something outside the drives' folders changed");
    return 0;
}
