// Line-by-line reading of text files through the platform's DOS files, with a small buffer so
// that a screen file is read in a few calls.
#include "screens/LineReader.h"

#include <cstring>

namespace {
constexpr char CtrlZ = 0x1A;

// The next byte of the file, or -1 at its end (or when the read fails, which is noted).
int nextByte(LineReader& reader) {
    if (reader.position >= reader.length) {
        if (reader.file == NoFile) return -1;
        long got = dosRead(reader.file, reader.buffer, sizeof reader.buffer);
        if (got < 0) reader.failed = true;
        if (got <= 0) return -1;
        reader.length = static_cast<int>(got);
        reader.position = 0;
    }
    return static_cast<unsigned char>(reader.buffer[reader.position++]);
}
}  // namespace

void openLineReader(LineReader& reader, FileHandle file) {
    reader.file = file;
    reader.length = 0;
    reader.position = 0;
    reader.ended = false;
    reader.failed = false;
}

int readTextLine(LineReader& reader, char* line, int capacity, bool* overlong) {
    std::memset(line, 0, static_cast<size_t>(capacity));
    if (overlong) *overlong = false;
    if (reader.ended) return 0;
    int n = 0;
    for (;;) {
        int c = nextByte(reader);
        if (c < 0 || c == CtrlZ) {
            // The end of the file; an unterminated last line is discarded.
            reader.ended = true;
            std::memset(line, 0, static_cast<size_t>(capacity));
            if (overlong) *overlong = false;
            return 0;
        }
        if (c == '\n') return 1;
        if (c == '\r') continue;
        if (n < capacity - 1)
            line[n++] = static_cast<char>(c);
        else if (overlong)
            *overlong = true;
    }
}
