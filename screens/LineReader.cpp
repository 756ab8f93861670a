// Line-by-line reading of text files through the platform's DOS files, with a buffer that
// holds most screen files whole, so that one is read in a call or two.
#include "screens/LineReader.h"

#include <cstring>

namespace {
constexpr char CtrlZ = 0x1A;

// Reads the next part of the file into the buffer; false at its end (or when the read fails,
// which is noted). A read gives less than asked only at the end of the file, so the read
// after a short one is not made.
bool refill(LineReader& reader) {
    if (reader.file == NoFile || reader.lastRead) return false;
    const long got = dosRead(reader.file, reader.buffer, sizeof reader.buffer);
    if (got < 0) reader.failed = true;
    if (got <= 0) return false;
    reader.lastRead = got < static_cast<long>(sizeof reader.buffer);
    reader.length = static_cast<int>(got);
    reader.position = 0;
    return true;
}

// Appends the bytes to the line without its carriage returns, as far as the line has room.
void takeBytes(const char* from, size_t n, char* line, int capacity, int* length, bool* overlong) {
    while (n > 0) {
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', n));
        const size_t part = cr ? static_cast<size_t>(cr - from) : n;
        const size_t room = static_cast<size_t>(capacity - 1 - *length);
        const size_t take = part < room ? part : room;
        std::memcpy(line + *length, from, take);
        *length += static_cast<int>(take);
        if (part > take && overlong) *overlong = true;
        if (!cr) return;
        from = cr + 1;
        n -= part + 1;
    }
}
}  // namespace

void openLineReader(LineReader& reader, FileHandle file) {
    reader.file = file;
    reader.length = 0;
    reader.position = 0;
    reader.ended = false;
    reader.lastRead = false;
    reader.failed = false;
}

int readTextLine(LineReader& reader, char* line, int capacity, bool* overlong) {
    std::memset(line, 0, static_cast<size_t>(capacity));
    if (overlong) *overlong = false;
    if (reader.ended) return 0;
    int n = 0;
    // The line is taken a buffer's span at a time: up to its line feed, or up to a Ctrl-Z.
    while (reader.position < reader.length || refill(reader)) {
        const char* from = reader.buffer + reader.position;
        const size_t left = static_cast<size_t>(reader.length - reader.position);
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', left));
        size_t span = feed ? static_cast<size_t>(feed - from) : left;
        const bool endMark = std::memchr(from, CtrlZ, span) != nullptr;
        if (endMark) span = static_cast<size_t>(static_cast<const char*>(std::memchr(from, CtrlZ, span)) - from);
        takeBytes(from, span, line, capacity, &n, overlong);
        if (endMark) break;
        reader.position += static_cast<int>(span);
        if (feed) {
            ++reader.position;
            return 1;
        }
    }
    // The end of the file; an unterminated last line is discarded.
    reader.ended = true;
    std::memset(line, 0, static_cast<size_t>(capacity));
    if (overlong) *overlong = false;
    return 0;
}
