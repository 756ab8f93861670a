// The listing of the saved returns in the returns location: up to 50 entries, each the
// return's name and the date, time and description of its header record.
#include "files/ReturnListing.h"

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/ReturnFile.h"
#include "model/BlankReturn.h"
#include "platform/Platform.h"
#include "screens/Messages.h"
#include "screens/TextRoutines.h"

ReturnEntry ReturnListing[MaxListedReturns];

namespace {

// Reads the first record of the found file into the entry; false when it is not a header,
// or when its name before the extension is no return name: a host name such as "A\B.R85"
// would be opened as A\B.R85, another file, so it is not offered at all.
bool readEntry(const char* foundName, ReturnEntry& entry) {
    char base[13];
    int n = 0;
    for (; n < 12 && foundName[n] && foundName[n] != '.'; ++n) base[n] = foundName[n];
    base[n] = 0;
    if (!validReturnName(base)) return false;
    char path[ReturnPathCapacity];
    if (!returnPath(path, foundName, "")) return false;
    const FileHandle h = dosOpen(path, OpenMode::Read);
    if (h == NoFile) return false;
    unsigned char lengthBytes[2];
    unsigned char body[256];
    bool ok = dosRead(h, lengthBytes, 2) == 2;
    const int bodyLength = ok ? static_cast<uint16_t>(lengthBytes[0] | (lengthBytes[1] << 8)) - 2 : 0;
    ok = ok && bodyLength >= 1 && bodyLength <= 256 && dosRead(h, body, bodyLength) == bodyLength &&
         body[0] == 'H';
    dosClose(h);
    if (!ok) return false;
    std::memcpy(entry.name, base, sizeof entry.name);
    std::snprintf(entry.fileName, sizeof entry.fileName, "%s", foundName);
    entry.caseTwin = false;
    // Body offsets are one less than the record's: date 1-8, time 9-13, description 14-.
    takeHeaderText(entry.date, body, bodyLength, 1, 8);
    takeHeaderText(entry.time, body, bodyLength, 9, 5);
    takeHeaderText(entry.description, body, bodyLength, 14, 25);
    return true;
}

// Marks each entry whose file name is, but for case, that of another file found.
void markCaseTwins(int count, const std::vector<std::string>& names) {
    for (int i = 0; i < count; ++i) {
        ReturnEntry& e = ReturnListing[i];
        for (const std::string& other : names)
            if (other != e.fileName && strcasecmp(other.c_str(), e.fileName) == 0) e.caseTwin = true;
    }
}

}  // namespace

int listReturns() {
    char pattern[ReturnPathCapacity];
    int count = 0;
    DosFindData found;
    std::vector<std::string> names;
    if (returnPath(pattern, "*", ".R85") && dosFindFirst(pattern, &found)) {
        do {
            names.push_back(found.name);
            if (count < MaxListedReturns && readEntry(found.name, ReturnListing[count])) ++count;
        } while (dosFindNext(&found));
    }
    markCaseTwins(count, names);
    if (count == 0) showMessage(MsgNoReturns);
    if (count == MaxListedReturns) showMessage(MsgMaxReturns);
    return count;
}

void selectListedReturn(const ReturnEntry& entry) {
    padText(openReturn().name, entry.name, 8);
    padText(openReturn().description, entry.description, 25);
    std::snprintf(openReturn().fileName, sizeof openReturn().fileName, "%s", entry.fileName);
}

void resetReturnListing() {
    for (ReturnEntry& e : ReturnListing) e = ReturnEntry{};
    resetReturnsFolder();
}
