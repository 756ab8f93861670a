// Directory search with DOS wildcards: "*" and "?" over 8.3 names, ignoring case; the names of
// one search are taken at find-first and handed out in name order.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Platform.h"

namespace {

// Splits a find-first pattern into a folder and a name part, lists the folder on the host and
// keeps the regular files whose 11 columns match. The hits go sorted into Found, and handOut
// copies them out one by one, NextFound being the next. Both calls share this one state, so a new
// find-first ends the search before it.
std::vector<DosFindData> Found;
size_t NextFound = 0;

// The 11 columns of an 8.3 name or pattern: name blank-padded to 8, extension to 3; a "*"
// fills the rest of its part with "?". False when the text is not an 8.3 name.
bool expand83(const std::string& text, char out[11]) {
    std::memset(out, ' ', 11);
    size_t dot = text.find('.');
    std::string base = text.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (ext.find('.') != std::string::npos) return false;
    auto fill = [](const std::string& part, char* col, size_t width) {
        size_t k = 0;
        for (char c : part) {
            if (c == '*') {
                while (k < width) col[k++] = '?';
                // What follows the star in its part is ignored: "A*B.C" gives "A", seven "?", then
                // "C" and two blanks.
                return true;
            }
            if (k == width) return false;
            col[k++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return true;
    };
    return fill(base, out, 8) && fill(ext, out + 8, 3);
}

// A "?" also matches a padding blank, so "*.*" takes names without an extension too, while "*"
// alone, whose extension stays blank, takes only those.
bool matches(const char pattern[11], const char name[11]) {
    for (int i = 0; i < 11; ++i)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

bool isPlainName(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.size() > 12) return false;
    for (char c : name)
        if (c == ' ' || c == '*' || c == '?' || static_cast<unsigned char>(c) < 33) return false;
    return true;
}

int handOut(DosFindData* out) {
    if (NextFound >= Found.size()) return 0;
    // With a null out the entry is still used up.
    if (out) *out = Found[NextFound];
    ++NextFound;
    return 1;
}

}  // namespace

int dosFolderExists(const char* path) {
    const std::string host = dosHostPath(path);
    return !host.empty() && fileSystem().isFolder(host) ? 1 : 0;
}

int dosFindFirst(const char* pattern, DosFindData* out) {
    Found.clear();
    NextFound = 0;
    if (!pattern) return 0;
    std::string text = pattern;
    size_t cut = text.find_last_of("\\/");
    std::string folder, namePattern;
    if (cut != std::string::npos) {
        folder = text.substr(0, cut + 1);
        namePattern = text.substr(cut + 1);
    } else if (text.size() >= 2 && text[1] == ':') {
        folder = text.substr(0, 2);
        namePattern = text.substr(2);
    } else {
        folder = std::string(1, dosCurrentDrive()) + ":";
        namePattern = text;
    }
    char want[11];
    if (namePattern.empty() || !expand83(namePattern, want)) return 0;
    std::string host = dosHostPath(folder.c_str());
    if (host.empty()) return 0;
    std::vector<std::string> names;
    if (!fileSystem().listFolder(host, &names)) return 0;
    for (const std::string& name : names) {
        char cols[11];
        if (!isPlainName(name) || !expand83(name, cols) || !matches(want, cols)) continue;
        uint64_t size = 0;
        if (!fileSystem().regularFileSize(host + "/" + name, &size)) continue;
        DosFindData d;
        std::strncpy(d.name, name.c_str(), sizeof d.name - 1);
        d.size = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
        Found.push_back(d);
    }
    // Names that differ only in case come out in one order every time: capitals first.
    std::sort(Found.begin(), Found.end(), [](const DosFindData& a, const DosFindData& b) {
        const int folded = strcasecmp(a.name, b.name);
        return folded != 0 ? folded < 0 : std::strcmp(a.name, b.name) < 0;
    });
    return handOut(out);
}

int dosFindNext(DosFindData* out) { return handOut(out); }
